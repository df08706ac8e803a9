#include "desktop/launcher_progress.h"

#include <algorithm>
#include <cmath>

#include "desktop/desktop.h"
#include "jobs/job_controller.h"

namespace orbek {

void LauncherProgress::follow(const JobController& jobs) {
    connect(&jobs, &JobController::downloadStarted, this, &LauncherProgress::start);
    connect(&jobs, &JobController::statusChanged, this,
            [this](const QString&, double percent) { set_percent(percent); });
    connect(&jobs, &JobController::runningChanged, this, [this](bool running) {
        if (!running) finish();
    });
}

LauncherProgress::LauncherProgress(std::unique_ptr<TaskbarProgress> taskbar, int interval_ms,
                                   QObject* parent)
    : QObject(parent), taskbar_(std::move(taskbar)), interval_ms_(interval_ms) {
    later_.setSingleShot(true);
    connect(&later_, &QTimer::timeout, this, [this] {
        if (running_ && pending_ >= 0 && pending_ != sent_) send(pending_);
        pending_ = -1;
    });
}

LauncherProgress::~LauncherProgress() = default;

void LauncherProgress::start() {
    later_.stop();
    pending_ = -1;
    running_ = true;
    send(0);
}

void LauncherProgress::set_percent(double percent) {
    if (!running_) return;
    // As the bar shows it: clamped, rounded, and what is no number counts as 0.
    const int whole = std::isnan(percent) ? 0 : int(std::lround(std::clamp(percent, 0.0, 100.0)));
    if (later_.isActive()) {
        pending_ = whole;
        return;
    }
    if (whole == sent_) return;
    if (since_sent_.isValid() && since_sent_.elapsed() < interval_ms_) {
        pending_ = whole;
        later_.start(int(interval_ms_ - since_sent_.elapsed()));
        return;
    }
    send(whole);
}

void LauncherProgress::finish() {
    later_.stop();
    pending_ = -1;
    if (!running_) return;
    running_ = false;
    sent_ = -1;
    taskbar_->clear();
}

void LauncherProgress::send(int percent) {
    sent_ = percent;
    since_sent_.start();
    taskbar_->set(percent / 100.0);
}

}  // namespace orbek
