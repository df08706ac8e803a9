#pragma once
// Puts a widget's state on screen at most once a frame (a display frame unless the owner asks
// for a longer one). A change a frame or more after the end of the last showing is shown at once,
// before request() returns, so the user sees it even while the UI thread stays busy; a change
// within the frame is shown when the frame ends, in the state of that moment.
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

namespace orbek {

class FrameGate : public QObject {
  public:
    static constexpr int FRAME_MS = 16;
    // A monotonic clock in milliseconds; tests put in their own.
    using Clock = std::function<qint64()>;

    FrameGate(std::function<void()> show, QObject* parent, int frame_ms = FRAME_MS);

    // The state changed.
    void request();
    // The screen already shows the state (or need not): nothing is pending.
    void drop() { frame_end_.stop(); }
    void set_clock(Clock clock) { clock_ = std::move(clock); }
    int frame_ms() const { return frame_ms_; }

  private:
    void show_now();

    std::function<void()> show_;
    const int frame_ms_;
    Clock clock_;
    QTimer frame_end_;
    std::optional<qint64> last_shown_;
};

}  // namespace orbek
