#include "window/command_bar.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "common/widgets.h"
#include "jobs/job_controller.h"

/* TRANSLATOR orbek::CommandBar

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

void CommandBar::follow(const JobController& jobs) {
    connect(&jobs, &JobController::runningChanged, this, &CommandBar::set_running);
    // The job's kind is asked for along with the state, because running alone does not tell a
    // download from another job. jobs is also the sender, so the connection ends with it and the
    // captured reference is not used afterwards.
    connect(&jobs, &JobController::stateChanged, this, [this, &jobs](JobController::State state) {
        set_queueing(state == JobController::State::Running &&
                     jobs.job() == JobController::Job::Download);
    });
}

CommandBar::CommandBar(QWidget* parent)
    : QWidget(parent),
      download_(button([] { return tr("Download"); }, "btn_download")),
      list_(button([] { return tr("List Formats"); }, "btn_list")),
      cancel_(button([] { return tr("Cancel"); }, "btn_cancel")),
      toggle_log_(named(new QPushButton, "btn_log")) {
    setObjectName(QStringLiteral("command_bar"));
    auto* open = button([] { return tr("Open Folder"); }, "btn_open");
    cancel_->setEnabled(false);
    retranslated(this, [this] {
        download_->setToolTip(tr("Download (Enter in the link field)"));
        cancel_->setToolTip(tr("Cancel (Esc)"));
        set_log_shown(log_shown_);
    });
    connect(download_, &QPushButton::clicked, this, &CommandBar::downloadRequested);
    connect(list_, &QPushButton::clicked, this, &CommandBar::listFormatsRequested);
    connect(cancel_, &QPushButton::clicked, this, &CommandBar::cancelRequested);
    connect(open, &QPushButton::clicked, this, &CommandBar::openFolderRequested);
    connect(toggle_log_, &QPushButton::clicked, this, &CommandBar::toggleLogRequested);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(0);
    row->addWidget(download_);
    for (QPushButton* b : {list_, cancel_, open, toggle_log_}) {
        row->addSpacing(6);
        row->addWidget(b);
        row->addSpacing(6);
    }
    row->addStretch(1);
}

void CommandBar::set_running(bool running) {
    running_ = running;
    update_enabled();
}

void CommandBar::set_queueing(bool queueing) {
    queueing_ = queueing;
    update_enabled();
}

void CommandBar::set_waiting(int count) {
    waiting_ = count;
    update_enabled();
}

void CommandBar::update_enabled() {
    // With a download running, Download and Cancel are on and List Formats is off. With nothing
    // running and two downloads waiting, all three are on.
    download_->setEnabled(!running_ || queueing_);
    list_->setEnabled(!running_);
    cancel_->setEnabled(running_ || waiting_ > 0);
}

void CommandBar::press_download() {
    download_->click();
}

void CommandBar::press_cancel() {
    cancel_->click();
}

void CommandBar::set_log_shown(bool shown) {
    log_shown_ = shown;
    set_button_text(toggle_log_, shown ? tr("Hide Log") : tr("Show Log"));
}

}  // namespace orbek
