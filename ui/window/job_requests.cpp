#include "window/job_requests.h"

#include <filesystem>
#include <system_error>

#include "common/dialogs.h"
#include "common/fs_paths.h"
#include "gallery/recent_downloads.h"
#include "link_cleaning.h"
#include "path_rules.h"
#include "result_lookup.h"
#include "settings/settings.h"
#include "tool_locations.h"
#include "window/download_form.h"
#include "window/edition.h"

namespace orbek {

namespace {

const QString ERROR_TITLE = QStringLiteral("Error");

bool exists_at(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(to_fs_path(qstr(path)), ec);
}

std::optional<std::string> utf8(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return text->toStdString();
}

}  // namespace

std::vector<std::string> list_cookie_args(const Edition& edition, const Settings& settings) {
    std::vector<std::string> cookies = edition.list_browser_cookie_args();
    if (cookies.empty()) {
        const QString file = native_path(settings.cookies_txt().get().trimmed());
        if (!file.isEmpty()) cookies = {"--cookies", file.toStdString()};
    }
    return cookies;
}

std::vector<std::string> list_formats_command(const QString& link, const Edition& edition,
                                              const Settings& settings) {
    std::vector<std::string> cmd{YT_DLP_PATH};
    const std::vector<std::string> cookies = list_cookie_args(edition, settings);
    cmd.insert(cmd.end(), cookies.begin(), cookies.end());
    // "--" keeps a link that begins with "-" from being read as an option.
    cmd.insert(cmd.end(), {"-F", "--", link.toStdString()});
    return cmd;
}

JobRequests::JobRequests(DownloadForm& form, Settings& settings, Edition& edition,
                         JobController& jobs, RecentDownloads& recent, QWidget* window)
    : QObject(window),
      form_(form),
      settings_(settings),
      edition_(edition),
      jobs_(jobs),
      recent_(recent),
      window_(window) {
    connect(&jobs_, &JobController::downloadFinished, this,
            [this](const JobController::DownloadEnd& end) {
                if (end.outcome == JobController::Outcome::Succeeded) present_result(end);
            });
    // The next download starts once the controller has finished with the last one (a job that
    // waited for a canceled one goes first), whatever its end; from the event loop, never from
    // inside what the last end set off.
    connect(&jobs_, &JobController::jobEnded, this, &JobRequests::start_next, Qt::QueuedConnection);
}

bool JobRequests::joins_queue() const {
    if (!queue_.empty()) return true;
    return jobs_.state() == JobController::State::Running &&
           jobs_.job() == JobController::Job::Download;
}

void JobRequests::start_next() {
    if (queue_.empty() || jobs_.state() != JobController::State::Idle) return;
    QueuedDownload next = std::move(queue_.front());
    queue_.pop_front();
    Q_EMIT waitingChanged(waiting());
    jobs_.download(std::move(next.ladder), next.out_dir);
}

void JobRequests::cancel() {
    // With nothing running (a second Cancel), the queue goes too; a job waiting for a canceled
    // one is dropped by the controller itself.
    const bool running = jobs_.state() == JobController::State::Running;
    jobs_.cancel();
    if (!running) clear_queue();
}

void JobRequests::clear_queue() {
    if (queue_.empty()) return;
    queue_.clear();
    Q_EMIT noteAdded(QStringLiteral("[User] Queue cleared."));
    Q_EMIT waitingChanged(0);
}

bool JobRequests::refused_as_busy() {
    // A canceled job that is still ending does not count: the new one waits for it.
    if (jobs_.state() != JobController::State::Running) return false;
    dialogs::error(
        window_, ERROR_TITLE,
        QStringLiteral("Another job is still running. Wait for it to end, or press Cancel."));
    return true;
}

std::optional<QString> JobRequests::checked_link(const QString& missing_link_text, bool queueing) {
    if (!queueing && refused_as_busy()) return std::nullopt;
    const QString link = form_.take_link();
    if (link.isEmpty()) {
        dialogs::error(window_, ERROR_TITLE, missing_link_text);
        return std::nullopt;
    }
    // A tool put beside the program or into the tools folder since the last look is used.
    refresh_tool_locations();
    if (!exists_at(YT_DLP_PATH)) {
        dialogs::error(window_, ERROR_TITLE,
                       QStringLiteral("yt-dlp.exe not found:\n") + qstr(YT_DLP_PATH));
        return std::nullopt;
    }
    return link;
}

void JobRequests::list_formats() {
    const std::optional<QString> link = checked_link(QStringLiteral("Paste a YouTube URL first."));
    if (!link) return;
    jobs_.list_formats(list_formats_command(*link, edition_, settings_));
}

void JobRequests::update_yt_dlp() {
    if (refused_as_busy()) return;
    refresh_tool_locations();
    if (!exists_at(YT_DLP_PATH)) {
        dialogs::error(window_, ERROR_TITLE,
                       QStringLiteral("yt-dlp.exe not found:\n") + qstr(YT_DLP_PATH));
        return;
    }
    jobs_.update_tool({YT_DLP_PATH, "-U"});
}

void JobRequests::download() {
    const bool queueing = joins_queue();
    const std::optional<QString> link =
        checked_link(QStringLiteral("Paste a YouTube URL."), queueing);
    if (!link) return;
    if (!exists_at(join_path(FFMPEG_DIR, "ffmpeg.exe"))) {
        dialogs::error(window_, ERROR_TITLE,
                       QStringLiteral("ffmpeg.exe not found next to app:\n") + qstr(FFMPEG_DIR));
        return;
    }

    if (const std::optional<QString> problem = download_options_problem(settings_)) {
        dialogs::error(window_, ERROR_TITLE,
                       QStringLiteral("A download option cannot be used as it stands:\n%1.\n"
                                      "Change it in Settings › Preferences… › Downloads.")
                           .arg(*problem));
        return;
    }

    QString folder = settings_.out_dir().get().trimmed();
    if (folder.isEmpty()) folder = qstr(DEFAULT_OUT);
    folder = native_path(folder);
    std::error_code ec;
    std::filesystem::create_directories(to_fs_path(folder), ec);
    if (ec) {
        dialogs::error(window_, ERROR_TITLE,
                       QStringLiteral("Could not create the output folder:\n%1\n%2")
                           .arg(folder, QString::fromStdString(ec.message())));
        return;
    }

    AttemptLadder ladder;
    try {
        ladder = edition_.build_attempts(settings_, *link, folder);
    } catch (const InvalidLinkError& e) {
        dialogs::error(
            window_, ERROR_TITLE,
            QStringLiteral("This link is not a valid URL:\n") + QString::fromUtf8(e.what()));
        return;
    }
    // The choices of Preferences › Downloads, into every attempt; none at their defaults.
    apply_download_options(ladder, download_options(settings_));
    if (queueing) {
        Q_EMIT noteAdded(QStringLiteral("Queued: ") + QString::fromStdString(ladder.cleaned_link));
        queue_.push_back({std::move(ladder), folder});
        Q_EMIT waitingChanged(waiting());
        return;
    }
    jobs_.download(std::move(ladder), folder);
}

void JobRequests::present_result(const JobController::DownloadEnd& end) {
    const ResolvedFile resolved = resolve_final_file(
        utf8(end.final_output_path), end.out_dir.toStdString(), utf8(end.candidate_path));
    if (resolved.failed() || !resolved.path || resolved.path->empty()) return;

    const QString final_path = native_path(qstr(*resolved.path));
    const std::optional<std::string> thumb = find_thumbnail_for(*resolved.path);
    recent_.append(final_path,
                   thumb ? std::optional<QString>(native_path(qstr(*thumb))) : std::nullopt);
    edition_.after_card_added(window_, final_path);
}

}  // namespace orbek
