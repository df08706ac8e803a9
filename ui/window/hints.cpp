#include "window/hints.h"

#include "common/fs_paths.h"
#include "jobs/advice.h"
#include "jobs/tool_check.h"
#include "tool_locations.h"
#include "window/edition.h"
#include "window/status_panel.h"

namespace orbek {

Hints::Hints(StatusPanel& status, const JobController& jobs, ToolCheck& tools,
             const Edition& edition, QObject* parent)
    : QObject(parent), status_(status), jobs_(jobs), tools_(tools), edition_(edition) {
    connect(&tools_, &ToolCheck::checked, this, &Hints::tools_checked);
    // A job starts with a clean hint; its end may leave one.
    connect(&jobs_, &JobController::stateChanged, this, [this](JobController::State state) {
        if (state != JobController::State::Running) return;
        update_failure_.clear();
        status_.set_hint({});
    });
    connect(&jobs_, &JobController::downloadFinished, this,
            [this](const JobController::DownloadEnd& end) {
                if (end.outcome == JobController::Outcome::Failed)
                    status_.set_hint(of_download(end));
            });
    connect(&jobs_, &JobController::updateFinished, this,
            [this](const UpdateOutcome& outcome, bool canceled) {
                if (canceled) return;
                update_failure_ = update_hint(outcome);
                status_.set_status(update_status(outcome), 0);
                status_.set_hint(update_failure_);
                // The version as it is now, for Preferences and the next failure's hint.
                tools_.start();
            });
}

QString Hints::of_download(const JobController::DownloadEnd& end) const {
    if (end.outcome != JobController::Outcome::Failed) return {};
    std::optional<YtDlpVersion> yt;
    if (tools_.last()) yt = tools_.last()->yt_dlp;
    return failure_hint(end.reason, edition_.cookie_advice(), yt, local_today());
}

void Hints::tools_checked(const ToolReport& report) {
    // A job started meanwhile has its own hint to give.
    if (jobs_.state() != JobController::State::Idle) return;
    const QString folder = BASE.empty() ? QString() : qstr(PROGRAM_DIR);
    status_.set_hint(update_failure_.isEmpty() ? tool_report_hint(report, folder, local_today())
                                               : after_failed_update_hint(update_failure_, report,
                                                                          folder, local_today()));
}

}  // namespace orbek
