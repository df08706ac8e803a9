#pragma once
// The user's Download and List Formats turned into jobs: the checks, in order, each with its box;
// the Downloads list run in turn (waiting, paused, retried, reordered); and a finished download
// turned into a card.
#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "jobs/job_controller.h"
#include "playlist/queued_link.h"
#include "queue/download_queue.h"

class QWidget;

namespace orbek {

class DownloadForm;
class Edition;
class Hints;
class RecentDownloads;
class Settings;

// The cookie options of a listing (List Formats, a playlist's): the edition's browser cookies,
// else the cookies file.
std::vector<std::string> list_cookie_args(const Edition& edition, const Settings& settings);

// The list-formats command for link: the edition's browser cookies, else the cookies file.
std::vector<std::string> list_formats_command(const QString& link, const Edition& edition,
                                              const Settings& settings);

class JobRequests : public QObject {
    Q_OBJECT
  public:
    JobRequests(DownloadForm& form, Settings& settings, Edition& edition, JobController& jobs,
                RecentDownloads& recent, DownloadQueue& queue, const Hints& hints, QWidget* window);

    // While a download runs (or others wait), a download that passes the checks joins the queue
    // with the settings of this moment; each starts when the one before has ended.
    void download();

    using QueuedLink = orbek::QueuedLink;
    // The checks a download has (yt-dlp and ffmpeg there, the options usable, the folder made),
    // once; then one download per link, each with the mode, quality, folder and cookies of this
    // moment, into out_dir/subfolder when subfolder is not empty (a name already made safe), in
    // order, the first started at once when nothing runs. False: a box has said why; nothing
    // queued.
    bool queue_links(const std::vector<QueuedLink>& links, const QString& subfolder);
    // Called by download() with the link taken from the form, after the checks of the link and
    // of yt-dlp and before anything else; returning true means the link was taken over (nothing
    // more happens in download()). Unset: download() is as today.
    void set_link_interceptor(std::function<bool(const QString& link)> interceptor);

    // The Downloads list's actions, by item id. Pause ends the running download's tools and
    // keeps its partial files (the next waiting one starts); Resume and Retry put an item first
    // in line, a resume at the attempt it was paused in, a retry from the first.
    void pause(quint64 id);
    void resume(quint64 id);
    void retry(quint64 id);
    // The running one only after the user said yes; it is then canceled.
    void remove(quint64 id);
    void move(quint64 id, int by);
    // Pause all: the running one paused, and nothing starts until Resume all, which puts every
    // paused item back in line.
    void pause_all();
    void resume_all();
    bool held() const { return held_; }
    void list_formats();
    // Settings › Update yt-dlp…: yt-dlp's self-update, refused like any job while one runs.
    void update_yt_dlp();
    // Cancel: ends the running job; with none running (one may still be ending), empties the
    // queue.
    void cancel();
    // File › Clear Queue: the waiting downloads are dropped; the running one goes on.
    void clear_queue();
    int waiting() const { return queue_.waiting(); }

  Q_SIGNALS:
    void waitingChanged(int count);
    void heldChanged(bool held);
    // A line for the log ("Queued: <link>").
    void noteAdded(const QString& line);

  private:
    bool joins_queue() const;
    void start_next();
    void report_waiting();
    void replace_waiting_download();
    void download_ended(const JobController::DownloadEnd& end);
    // The output folder made (with subfolder under it), after the checks of ffmpeg and the
    // options; nothing when a box has said why not.
    std::optional<QString> ready_folder(const QString& subfolder);
    // The edition's ladder with the download options, or nothing (a box has said why).
    std::optional<AttemptLadder> ladder_for(const QString& link, const QString& folder);
    void enqueue(std::vector<DownloadQueue::Item> items, bool queueing);
    // The link of a request after the checks every job has, or nothing (a box has told why).
    std::optional<QString> checked_link(const QString& missing_link_text, bool queueing = false);
    // Shows the box and says true while another job runs.
    bool refused_as_busy();
    void present_result(const JobController::DownloadEnd& end);

    DownloadForm& form_;
    Settings& settings_;
    Edition& edition_;
    JobController& jobs_;
    RecentDownloads& recent_;
    DownloadQueue& queue_;
    const Hints& hints_;
    QWidget* window_;
    std::function<bool(const QString&)> interceptor_;
    // The item handed to the controller, until its end is reported; the attempt it began at.
    std::optional<quint64> active_;
    int active_from_ = 0;
    bool held_ = false;
    quint64 let_through_ = 0;  // resumed while all is held
    int reported_waiting_ = 0;
};

}  // namespace orbek
