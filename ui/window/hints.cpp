#include "window/hints.h"

#include <QFileInfo>

#include "common/fs_paths.h"
#include "common/widgets.h"
#include "jobs/advice.h"
#include "jobs/tool_check.h"
#include "tool_locations.h"
#include "window/edition.h"
#include "window/status_panel.h"

namespace orbek {

namespace {

// The failures of `yt-dlp -U` that say this copy cannot update itself where it is, whatever the
// network does: installed by a package manager or pip, built or run from elsewhere than yt-dlp's
// releases, or in a file it may not write. (Unreachable and Other may pass with a retry.)
bool says_it_cannot_update_itself(UpdateFailure failure) {
    switch (failure) {
        case UpdateFailure::PackageManager:
        case UpdateFailure::Pip:
        case UpdateFailure::UnpackagedExecutable:
        case UpdateFailure::FromSource:
        case UpdateFailure::UnofficialBuild:
        case UpdateFailure::NotWritable:
            return true;
        case UpdateFailure::Unreachable:
        case UpdateFailure::Other:
            break;
    }
    return false;
}

// Whether file (a resolved path) lies in folder or below it, the folder resolved as well.
bool lies_in(const QString& file, const QString& folder) {
    QString resolved = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
    if (resolved.isEmpty()) return false;
    if (!resolved.endsWith(u'/')) resolved += u'/';
#ifdef Q_OS_WIN
    return file.startsWith(resolved, Qt::CaseInsensitive);
#else
    return file.startsWith(resolved);
#endif
}

// A yt-dlp that is a link to a file outside the program's folder and the tools folder, which
// this user may not write: a package's copy (Debian's /usr/bin/yt-dlp linked in beside the
// program). Its `-U` could only fail, and the program may not replace what it points at.
bool elsewhere_and_read_only(const std::string& yt_dlp_path) {
    const QFileInfo link(qstr(yt_dlp_path));
    const QString target = link.canonicalFilePath();
    if (target.isEmpty()) return false;
    if (lies_in(target, qstr(PROGRAM_DIR)) || lies_in(target, qstr(TOOLS_DIR))) return false;
    return !QFileInfo(target).isWritable();
}

// Whether a failed download would have gone better with the tools the window can get.
bool wants_tools(FailureKind kind) {
    return kind == FailureKind::NoJsRuntime || kind == FailureKind::FfmpegMissing;
}

}  // namespace

Hints::Hints(StatusPanel& status, const JobController& jobs, ToolCheck& tools,
             const Edition& edition, QObject* parent)
    : QObject(parent), status_(status), jobs_(jobs), tools_(tools), edition_(edition) {
    connect(&tools_, &ToolCheck::checked, this, &Hints::tools_checked);
    // A job starts with a clean hint; its end may leave one.
    connect(&jobs_, &JobController::stateChanged, this, [this](JobController::State state) {
        if (state != JobController::State::Running) return;
        update_failure_.clear();
        language_note_.clear();
        from_check_ = false;
        status_.set_hint({});
    });
    connect(&jobs_, &JobController::downloadFinished, this,
            [this](const JobController::DownloadEnd& end) {
                from_check_ = false;
                if (end.outcome == JobController::Outcome::Failed)
                    status_.set_hint(of_download(end), wants_tools(end.reason.kind));
                else if (!end.missing_subtitles.empty())
                    status_.set_hint(missing_subtitles_hint(end.missing_subtitles));
            });
    // The tool check's findings in the new language; what a job's end said stays as it was said.
    // The note on where to switch has done its work.
    retranslated(&status_, [this] {
        const bool had_note = !language_note_.isEmpty();
        language_note_.clear();
        if (!from_check_) return;
        if (tools_.last())
            tools_checked(*tools_.last());
        else if (had_note)
            status_.set_hint({});
    });
    connect(&jobs_, &JobController::updateFinished, this,
            [this](const UpdateOutcome& outcome, bool canceled) {
                if (!canceled) update_finished(outcome);
            });
}

void Hints::update_finished(const UpdateOutcome& outcome) {
    const bool refused = outcome.result == UpdateOutcome::Result::Failed &&
                         says_it_cannot_update_itself(outcome.failure);
    if (outcome.result != UpdateOutcome::Result::Failed || refused)
        refused_update_of_ = refused ? YT_DLP_PATH : std::string();
    update_failure_ = update_hint(outcome);
    from_check_ = false;
    status_.set_status(update_status(outcome), 0);
    const std::optional<ToolReport>& last = tools_.last();
    status_.set_hint(update_failure_, refused && last && offers_tools(*last));
    // The version as it is now, for Preferences and the next failure's hint.
    tools_.start();
}

QString Hints::of_download(const JobController::DownloadEnd& end) const {
    if (end.outcome != JobController::Outcome::Failed) return {};
    std::optional<YtDlpVersion> yt;
    if (tools_.last()) yt = tools_.last()->yt_dlp;
    return failure_hint(end.reason, edition_.cookie_advice(), yt, local_today());
}

void Hints::set_newer_releases(const QString& words) {
    newer_releases_ = words;
    if (tools_.last()) tools_checked(*tools_.last());
}

void Hints::set_language_note(const QString& words) {
    language_note_ = words;
    if (jobs_.state() != JobController::State::Idle) return;
    if (tools_.last())
        tools_checked(*tools_.last());
    else
        status_.set_hint(language_note_);
    // Said while idle, as the check's findings are.
    from_check_ = true;
}

void Hints::tools_changed() {
    update_failure_.clear();
    refused_update_of_.clear();
    newer_releases_.clear();
}

bool Hints::cannot_update_itself(const ToolReport& report) const {
    if (!refused_update_of_.empty() && refused_update_of_ == report.yt_dlp_path) return true;
    return elsewhere_and_read_only(report.yt_dlp_path);
}

// Getting the tools is offered when yt-dlp or ffmpeg is missing, and when yt-dlp is old and
// cannot update itself (see cannot_update_itself); what yt-dlp's own update can mend, it mends.
bool Hints::offers_tools(const ToolReport& report) const {
    if (!report.yt_dlp_found || !report.ffmpeg_found) return true;
    if (!report.yt_dlp || yt_dlp_age_days(*report.yt_dlp, local_today()) <= YT_DLP_OLD_AFTER_DAYS)
        return false;
    return cannot_update_itself(report);
}

void Hints::tools_checked(const ToolReport& report) {
    // A job started meanwhile has its own hint to give.
    if (jobs_.state() != JobController::State::Idle) return;
    const QString folder = BASE.empty() ? QString() : qstr(PROGRAM_DIR);
    QString hint = update_failure_.isEmpty()
                       ? tool_report_hint(report, folder, local_today())
                       : after_failed_update_hint(update_failure_, report, folder, local_today());
    if (!newer_releases_.isEmpty())
        hint = hint.isEmpty() ? newer_releases_ : hint + u' ' + newer_releases_;
    if (!language_note_.isEmpty())
        hint = hint.isEmpty() ? language_note_ : language_note_ + u' ' + hint;
    status_.set_hint(hint, offers_tools(report) || !newer_releases_.isEmpty());
    from_check_ = true;
}

}  // namespace orbek
