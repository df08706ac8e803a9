#pragma once
// The status line, the progress bar and, right of the bar, the download's size, speed and time
// left.
#include <QString>
#include <QVariant>
#include <QWidget>
#include <optional>

#include "common/frame_gate.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace orbek {

class JobController;

class StatusPanel : public QWidget {
    Q_OBJECT
  public:
    explicit StatusPanel(QWidget* parent = nullptr);

    // Shows the controller's status and a download's size, speed and time left from now on.
    void follow(const JobController& jobs);

    // Either part may be left as it is. The value is clamped to 0..100; what is no number counts
    // as 0. The change is on screen before this returns, even while the UI thread stays busy,
    // unless the panel was already painted so within the current display frame: then it is
    // painted when that frame ends, so a flood of changes costs one repaint a frame.
    void set_status(const std::optional<QString>& text, const std::optional<QVariant>& percent);
    void set_status(const QString& text, double percent) { set_status(text, QVariant(percent)); }

    // Size, speed and time left ("12.3 MiB · 1.2 MiB/s · 0:10 left"), shown with the status in
    // the same frames; empty hides it, and the bar has the whole row again.
    void set_details(const QString& details);
    QString details() const { return details_text_; }

    // "2 waiting" right of the status: the downloads queued behind the running one. Hidden at 0.
    void set_waiting(int count);
    QString waiting() const;

    // The hint under the status: what went wrong and what to do. Hidden while empty. With
    // offer_tools, a "Get the tools…" button beside it (getToolsRequested), once the window has
    // turned the offer on (enable_tools_offer).
    void set_hint(const QString& hint, bool offer_tools = false);
    QString hint() const;
    bool offers_tools() const;
    void enable_tools_offer() { tools_offer_enabled_ = true; }

    // The state, which the screen shows within a frame.
    QString text() const { return text_; }
    double value() const { return value_; }  // exact; the bar shows it rounded

    // How often the screen follows; tests put in a clock of their own.
    FrameGate& frames() { return *frames_; }

  Q_SIGNALS:
    void textChanged(const QString& text);
    void getToolsRequested();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void show_state();
    void fit_details();
    // Shows the state within the frame, or forgets a pending showing when the screen has it.
    void follow();

    QLabel* label_;
    QLabel* hint_;
    QPushButton* get_tools_;
    bool tools_offer_enabled_ = false;
    QProgressBar* bar_;
    QLabel* details_;
    QLabel* waiting_;
    FrameGate* frames_;
    QString text_;
    QString idle_text_;  // "Idle" in the language of the status shown
    int waiting_count_ = 0;
    QString details_text_;
    double value_ = 0;
};

}  // namespace orbek
