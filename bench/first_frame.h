#pragma once
// Start-up probe shared by the window and its reference: notes when the first frame of a window
// has been painted, waits a second of idleness, then prints what the launcher reads and quits.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "bench_util.h"

namespace orbek::bench {

class FirstFrameProbe : public QObject {
  public:
    explicit FirstFrameProbe(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window's paint events are delivered inside one backing-store sync, which also flushes
        // the frame to the display; the queued call runs once that sync is over.
        if (!seen_ && watched == window_ && event->type() == QEvent::Paint) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this, [this] { frame_painted(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void frame_painted() {
        const double at = now_s();
        QTimer::singleShot(1000, this, [at] {
            std::printf("first_frame_s=%.6f vmhwm_kb=%ld vmrss_kb=%ld\n", at, status_kb("VmHWM"),
                        status_kb("VmRSS"));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

    QWidget* window_;
    bool seen_ = false;
};

}  // namespace orbek::bench
