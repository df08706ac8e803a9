#pragma once
// Start-up probe shared by the window and its reference: notes when the first frame of a window
// has been painted and, when the window restores cards, when the last of them is in; then waits a
// second of idleness, prints what the launcher reads and quits.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <utility>

#include "bench_util.h"

namespace orbek::bench {

class FirstFrameProbe : public QObject {
  public:
    // all_in: whether every card to restore has been made; cards: how many cards show a
    // thumbnail. Both absent for a window without cards.
    explicit FirstFrameProbe(QWidget* window, std::function<bool()> all_in = {},
                             std::function<int()> cards = {})
        : window_(window), all_in_(std::move(all_in)), cards_(std::move(cards)) {
        qApp->installEventFilter(this);
        // A restore that never ends is reported as it stands, and the launcher says so.
        QTimer::singleShot(30000, this, [this] { report(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window's paint events are delivered inside one backing-store sync, which also flushes
        // the frame to the display; the queued call runs once that sync is over.
        if (frame_at_ == 0 && !painted_ && watched == window_ && event->type() == QEvent::Paint) {
            painted_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    frame_at_ = now_s();
                    maybe_wait();
                },
                Qt::QueuedConnection);
        }
        // The event after the one that made the last card.
        if (all_in_at_ == 0 && (!all_in_ || all_in_())) {
            all_in_at_ = now_s();
            QMetaObject::invokeMethod(
                this, [this] { maybe_wait(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void maybe_wait() {
        if (frame_at_ == 0 || all_in_at_ == 0 || waiting_) return;
        waiting_ = true;
        QTimer::singleShot(1000, this, [this] { report(); });
    }

    void report() {
        if (frame_at_ == 0) {
            std::printf("no frame was painted\n");
            std::fflush(stdout);
            return QCoreApplication::quit();
        }
        std::printf("first_frame_s=%.6f vmhwm_kb=%ld vmrss_kb=%ld cards=%d all_in_s=%.6f\n",
                    frame_at_, status_kb("VmHWM"), status_kb("VmRSS"), cards_ ? cards_() : 0,
                    all_in_at_ > 0 ? all_in_at_ : frame_at_);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QWidget* window_;
    std::function<bool()> all_in_;
    std::function<int()> cards_;
    bool painted_ = false, waiting_ = false;
    double frame_at_ = 0, all_in_at_ = 0;
};

}  // namespace orbek::bench
