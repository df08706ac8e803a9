#pragma once
// The user's Download and List Formats turned into jobs: the checks, in order, each with its box;
// the queue of downloads asked for while one runs; and a finished download turned into a card.
#include <QObject>
#include <deque>
#include <string>
#include <vector>

#include "jobs/job_controller.h"

class QWidget;

namespace orbek {

class DownloadForm;
class Edition;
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
                RecentDownloads& recent, QWidget* window);

    // While a download runs (or others wait), a download that passes the checks joins the queue
    // with the settings of this moment; each starts when the one before has ended.
    void download();
    void list_formats();
    // Settings › Update yt-dlp…: yt-dlp's self-update, refused like any job while one runs.
    void update_yt_dlp();
    // Cancel: ends the running job; with none running (one may still be ending), empties the
    // queue.
    void cancel();
    // File › Clear Queue: the waiting downloads are dropped; the running one goes on.
    void clear_queue();
    int waiting() const { return int(queue_.size()); }

  Q_SIGNALS:
    void waitingChanged(int count);
    // A line for the log ("Queued: <link>").
    void noteAdded(const QString& line);

  private:
    struct QueuedDownload {
        AttemptLadder ladder;
        QString out_dir;
    };

    bool joins_queue() const;
    void start_next();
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
    QWidget* window_;
    std::deque<QueuedDownload> queue_;
};

}  // namespace orbek
