#include "window/job_requests.h"

#include <QFileInfo>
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
#include "window/hints.h"

/* TRANSLATOR orbek::JobRequests

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

// The error_code form does not throw for a path that cannot be looked at: it gives false, and the
// caller reports the tool as not found.
bool exists_at(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(to_fs_path(qstr(path)), ec);
}

// Keeps "no path" apart from an empty path for resolve_final_file.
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
                         JobController& jobs, RecentDownloads& recent, DownloadQueue& queue,
                         const Hints& hints, QWidget* window)
    : QObject(window),
      form_(form),
      settings_(settings),
      edition_(edition),
      jobs_(jobs),
      recent_(recent),
      queue_(queue),
      hints_(hints),
      window_(window) {
    connect(&jobs_, &JobController::downloadFinished, this,
            [this](const JobController::DownloadEnd& end) {
                if (end.outcome == JobController::Outcome::Succeeded) present_result(end);
                download_ended(end);
            });
    connect(&jobs_, &JobController::attemptStarted, this, [this](int index) {
        if (active_) queue_.set_attempt(queue_.row_of(*active_), active_from_ + index);
    });
    // A link's title, once the output names its file ("<title> [<id>].<ext>").
    connect(&jobs_, &JobController::fileNamed, this, [this](const QString& path) {
        const int row = active_ ? queue_.row_of(*active_) : -1;
        if (row < 0 || !queue_.at(row).title.isEmpty()) return;
        const QString name = QFileInfo(path).fileName();
        const qsizetype id = name.lastIndexOf(QLatin1String(" ["));
        const QString title = id > 0 ? name.left(id) : QFileInfo(path).completeBaseName();
        if (!title.trimmed().isEmpty()) queue_.set_title(row, title);
    });
    connect(&jobs_, &JobController::statusChanged, this, [this](const QString&, double percent) {
        if (!active_) return;
        const int row = queue_.row_of(*active_);
        if (row >= 0 && queue_.at(row).state == DownloadQueue::State::Running)
            queue_.set_percent(row, percent);
    });
    // The next download starts once the controller has finished with the last one (a job that
    // waited for a canceled one goes first), whatever its end; from the event loop, never from
    // inside what the last end set off.
    connect(&jobs_, &JobController::jobEnded, this, &JobRequests::start_next, Qt::QueuedConnection);
}

bool JobRequests::joins_queue() const {
    if (held_ || queue_.waiting() > 0 || queue_.running_row() >= 0) return true;
    return jobs_.state() == JobController::State::Running &&
           jobs_.job() == JobController::Job::Download;
}

void JobRequests::report_waiting() {
    const int now = waiting();
    if (now == reported_waiting_) return;
    reported_waiting_ = now;
    Q_EMIT waitingChanged(now);
}

namespace {
// The ladder from attempt on, with the tools where they are now: an item kept from an earlier
// start may name them where they were then.
AttemptLadder ladder_from(const DownloadQueue::Item& item, int attempt) {
    AttemptLadder ladder{{item.attempts->begin() + attempt, item.attempts->end()},
                         item.link.toStdString()};
    const std::string ffmpeg = "--ffmpeg-location=";
    for (Attempt& args : ladder.attempts) {
        if (!args.empty()) args.front() = YT_DLP_PATH;
        for (std::string& arg : args)
            if (arg.starts_with(ffmpeg)) arg = ffmpeg + FFMPEG_DIR;
    }
    return ladder;
}

}  // namespace

// The running item (one that waits for a canceled job to end) or the next in line goes to the
// controller once it is free.
void JobRequests::start_next() {
    if (active_ || jobs_.state() != JobController::State::Idle) return;
    int row = queue_.running_row();
    if (row < 0) {
        // While all is held only an item the user resumed goes.
        row = held_ ? queue_.row_of(let_through_) : queue_.next_row();
        if (row < 0 || queue_.at(row).state != DownloadQueue::State::Waiting) return;
        queue_.set_state(row, DownloadQueue::State::Running);
    }
    const DownloadQueue::Item& item = queue_.at(row);
    active_ = item.id;
    active_from_ = item.attempt;
    report_waiting();
    refresh_tool_locations();
    jobs_.download(ladder_from(item, item.attempt), item.out_dir);
}

void JobRequests::download_ended(const JobController::DownloadEnd& end) {
    if (!active_) return;
    const int row = queue_.row_of(*active_);
    active_.reset();
    if (row < 0) return;  // removed while it ran
    const DownloadQueue::Item& item = queue_.at(row);
    switch (end.outcome) {
        case JobController::Outcome::Succeeded:
            queue_.remove(row);
            break;
        case JobController::Outcome::Failed:
            // A download on its own is as it always was: the hint says why, Download tries again.
            if (item.alone && queue_.count() == 1)
                queue_.remove(row);
            else
                queue_.set_state(row, DownloadQueue::State::Failed, hints_.of_download(end));
            break;
        case JobController::Outcome::Canceled:
            // A paused one stays; one ended otherwise is gone, as a Cancel leaves it.
            if (item.state == DownloadQueue::State::Running) queue_.remove(row);
            break;
    }
}

void JobRequests::cancel() {
    // With nothing running (a second Cancel), the queue goes too; a job waiting for a canceled
    // one is dropped by the controller itself.
    const bool running = jobs_.state() == JobController::State::Running;
    if (running && jobs_.job() == JobController::Job::Download && active_)
        queue_.remove(queue_.row_of(*active_));
    jobs_.cancel();
    if (!running) clear_queue();
}

void JobRequests::clear_queue() {
    const int active_row = active_ ? queue_.row_of(*active_) : -1;
    const bool handed =
        active_row >= 0 && queue_.at(active_row).state == DownloadQueue::State::Running;
    if (queue_.count() == (handed ? 1 : 0)) return;
    queue_.remove_all_but(handed ? *active_ : 0);
    Q_EMIT noteAdded(QStringLiteral("[User] Queue cleared."));
    report_waiting();
}

void JobRequests::pause(quint64 id) {
    const int row = queue_.row_of(id);
    if (row < 0) return;
    const DownloadQueue::State state = queue_.at(row).state;
    if (state != DownloadQueue::State::Waiting && state != DownloadQueue::State::Running) return;
    queue_.set_state(row, DownloadQueue::State::Paused);
    // The controller's end of it comes later; until then nothing else starts.
    if (active_ == id) jobs_.pause();
    report_waiting();
}

void JobRequests::resume(quint64 id) {
    const int row = queue_.row_of(id);
    if (row < 0 || queue_.at(row).state != DownloadQueue::State::Paused) return;
    queue_.put_first_in_line(row);
    // An item the user resumes goes, even while the rest is held.
    if (held_) let_through_ = id;
    report_waiting();
    start_next();
}

void JobRequests::retry(quint64 id) {
    const int row = queue_.row_of(id);
    if (row < 0 || queue_.at(row).state != DownloadQueue::State::Failed) return;
    queue_.set_attempt(row, 0);
    queue_.put_first_in_line(row);
    if (held_) let_through_ = id;
    report_waiting();
    start_next();
}

void JobRequests::remove(quint64 id) {
    const int row = queue_.row_of(id);
    if (row < 0) return;
    if (active_ == id && queue_.at(row).state == DownloadQueue::State::Running) {
        const QString title = queue_.data(queue_.index(row)).toString();
        if (!dialogs::confirm(window_, tr("Remove Download"),
                              tr("%1 is downloading now. Stop it and remove it from the "
                                 "list?")
                                  .arg(title)))
            return;
        queue_.remove(row);
        jobs_.cancel();
    } else {
        queue_.remove(row);
    }
    report_waiting();
}

void JobRequests::move(quint64 id, int by) {
    queue_.move(queue_.row_of(id), by);
}

void JobRequests::pause_all() {
    if (held_) return;
    held_ = true;
    const int row = queue_.running_row();
    if (row >= 0) pause(queue_.at(row).id);
    Q_EMIT noteAdded(QStringLiteral("[User] Downloads paused."));
    Q_EMIT heldChanged(true);
}

void JobRequests::resume_all() {
    const bool was_held = held_;
    held_ = false;
    for (int row = 0; row < queue_.count(); ++row)
        if (queue_.at(row).state == DownloadQueue::State::Paused) queue_.put_first_in_line(row);
    if (was_held) {
        Q_EMIT noteAdded(QStringLiteral("[User] Downloads resumed."));
        Q_EMIT heldChanged(false);
    }
    report_waiting();
    start_next();
}

bool JobRequests::refused_as_busy() {
    // A canceled job that is still ending does not count: the new one waits for it.
    if (jobs_.state() != JobController::State::Running) return false;
    dialogs::error(window_, tr("Error"),
                   tr("Another job is still running. Wait for it to end, or press Cancel."));
    return true;
}

std::optional<QString> JobRequests::checked_link(const QString& missing_link_text, bool queueing) {
    if (!queueing && refused_as_busy()) return std::nullopt;
    const QString link = form_.take_link();
    if (link.isEmpty()) {
        dialogs::error(window_, tr("Error"), missing_link_text);
        return std::nullopt;
    }
    // A tool put beside the program or into the tools folder since the last look is used.
    refresh_tool_locations();
    if (!exists_at(YT_DLP_PATH)) {
        dialogs::error(window_, tr("Error"), tr("yt-dlp.exe not found:\n") + qstr(YT_DLP_PATH));
        return std::nullopt;
    }
    return link;
}

void JobRequests::list_formats() {
    const std::optional<QString> link = checked_link(tr("Paste a YouTube URL first."));
    if (!link) return;
    replace_waiting_download();
    jobs_.list_formats(list_formats_command(*link, edition_, settings_));
}

// A job asked for while a canceled one ends takes the place of a download that waited for that
// end, as the controller's one waiting place has it.
void JobRequests::replace_waiting_download() {
    if (jobs_.state() != JobController::State::Canceling) return;
    const int row = queue_.running_row();
    if (row >= 0 && active_ != queue_.at(row).id) queue_.remove(row);
}

void JobRequests::update_yt_dlp() {
    if (refused_as_busy()) return;
    refresh_tool_locations();
    if (!exists_at(YT_DLP_PATH)) {
        dialogs::error(window_, tr("Error"), tr("yt-dlp.exe not found:\n") + qstr(YT_DLP_PATH));
        return;
    }
    replace_waiting_download();
    jobs_.update_tool({YT_DLP_PATH, "-U"});
}

void JobRequests::set_link_interceptor(std::function<bool(const QString& link)> interceptor) {
    interceptor_ = std::move(interceptor);
}

std::optional<QString> JobRequests::ready_folder(const QString& subfolder) {
    if (!exists_at(join_path(FFMPEG_DIR, "ffmpeg.exe"))) {
        dialogs::error(window_, tr("Error"),
                       tr("ffmpeg.exe not found next to app:\n") + qstr(FFMPEG_DIR));
        return std::nullopt;
    }

    if (const std::optional<QString> problem = download_options_problem(settings_)) {
        dialogs::error(window_, tr("Error"),
                       tr("A download option cannot be used as it stands:\n%1.\n"
                          "Change it in Settings › Preferences… › Downloads.")
                           .arg(*problem));
        return std::nullopt;
    }

    QString folder = settings_.out_dir().get().trimmed();
    if (folder.isEmpty()) folder = qstr(DEFAULT_OUT);
    if (!subfolder.isEmpty()) folder += u'/' + subfolder;
    folder = native_path(folder);
    std::error_code ec;
    std::filesystem::create_directories(to_fs_path(folder), ec);
    if (ec) {
        dialogs::error(window_, tr("Error"),
                       tr("Could not create the output folder:\n%1\n%2")
                           .arg(folder, QString::fromStdString(ec.message())));
        return std::nullopt;
    }
    return folder;
}

std::optional<AttemptLadder> JobRequests::ladder_for(const QString& link, const QString& folder) {
    AttemptLadder ladder;
    try {
        ladder = edition_.build_attempts(settings_, link, folder);
    } catch (const InvalidLinkError& e) {
        dialogs::error(window_, tr("Error"),
                       tr("This link is not a valid URL:\n") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    // The choices of Preferences › Downloads, into every attempt; none at their defaults.
    apply_download_options(ladder, download_options(settings_));
    return ladder;
}

void JobRequests::download() {
    const bool queueing = joins_queue();
    const std::optional<QString> link = checked_link(tr("Paste a YouTube URL."), queueing);
    if (!link) return;
    if (interceptor_ && interceptor_(*link)) return;
    const std::optional<QString> folder = ready_folder({});
    if (!folder) return;
    std::optional<AttemptLadder> ladder = ladder_for(*link, *folder);
    if (!ladder) return;
    DownloadQueue::Item item;
    item.link = QString::fromStdString(ladder->cleaned_link);
    item.attempts = std::make_shared<const std::vector<Attempt>>(std::move(ladder->attempts));
    item.out_dir = *folder;
    item.alone = !queueing;
    std::vector<DownloadQueue::Item> items;
    items.push_back(std::move(item));
    enqueue(std::move(items), queueing);
}

bool JobRequests::queue_links(const std::vector<QueuedLink>& links, const QString& subfolder) {
    if (links.empty()) return true;
    // As for a link of the form: yt-dlp is looked for again first.
    refresh_tool_locations();
    if (!exists_at(YT_DLP_PATH)) {
        dialogs::error(window_, tr("Error"), tr("yt-dlp.exe not found:\n") + qstr(YT_DLP_PATH));
        return false;
    }
    const std::optional<QString> folder = ready_folder(subfolder);
    if (!folder) return false;
    std::vector<DownloadQueue::Item> items;
    items.reserve(links.size());
    for (const QueuedLink& link : links) {
        std::optional<AttemptLadder> ladder = ladder_for(link.link, *folder);
        if (!ladder) return false;
        DownloadQueue::Item item;
        item.link = QString::fromStdString(ladder->cleaned_link);
        item.title = link.title;
        item.attempts = std::make_shared<const std::vector<Attempt>>(std::move(ladder->attempts));
        item.out_dir = *folder;
        item.folder = subfolder;
        items.push_back(std::move(item));
    }
    enqueue(std::move(items), joins_queue());
    return true;
}

// Items into the list; unless they join a queue, the first starts at once (or as soon as a
// canceled job has ended).
void JobRequests::enqueue(std::vector<DownloadQueue::Item> items, bool queueing) {
    for (std::size_t i = queueing ? 0 : 1; i < items.size(); ++i)
        Q_EMIT noteAdded(QStringLiteral("Queued: ") + items[i].link);
    if (!queueing) items.front().state = DownloadQueue::State::Running;
    queue_.append(std::move(items));
    report_waiting();
    if (!queueing) start_next();
}

void JobRequests::present_result(const JobController::DownloadEnd& end) {
    // Looks in the folder the job was given, not the one in the settings, which may have changed
    // while it ran. When no file can be settled on, no card is added.
    const ResolvedFile resolved = resolve_final_file(
        utf8(end.final_output_path), end.out_dir.toStdString(), utf8(end.candidate_path));
    if (resolved.failed() || !resolved.path || resolved.path->empty()) return;

    const QString final_path = native_path(qstr(*resolved.path));
    // The lookup takes the path as resolved; only what the card gets is turned into native form.
    // Without a thumbnail the card is still added.
    const std::optional<std::string> thumb = find_thumbnail_for(*resolved.path);
    recent_.append(final_path,
                   thumb ? std::optional<QString>(native_path(qstr(*thumb))) : std::nullopt);
    // Comes last because an edition may show a box here; the card is already in place by then.
    edition_.after_card_added(window_, final_path);
}

}  // namespace orbek
