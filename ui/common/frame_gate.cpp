#include "common/frame_gate.h"

#include <QElapsedTimer>

namespace orbek {

namespace {
qint64 steady_ms() {
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}
}  // namespace

FrameGate::FrameGate(std::function<void()> show, QObject* parent, int frame_ms)
    : QObject(parent), show_(std::move(show)), frame_ms_(frame_ms), clock_(&steady_ms) {
    frame_end_.setSingleShot(true);
    frame_end_.setTimerType(Qt::PreciseTimer);
    connect(&frame_end_, &QTimer::timeout, this, [this] { show_now(); });
}

void FrameGate::request() {
    const qint64 now = clock_();
    if (!last_shown_ || now - *last_shown_ >= frame_ms_) {
        show_now();
    } else if (!frame_end_.isActive()) {
        frame_end_.start(static_cast<int>(frame_ms_ - (now - *last_shown_)));
    }
}

void FrameGate::show_now() {
    frame_end_.stop();
    show_();
    // The frame counts from the end of the showing: a showing that outlasts a frame must not
    // make the next change look like the first after a quiet frame, or every change would be
    // shown at once, inside its caller.
    last_shown_ = clock_();
}

}  // namespace orbek
