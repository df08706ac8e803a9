#pragma once
// The jobs that run tools: listing formats and downloading. Each job runs on a worker thread of
// its own; what it reports reaches the UI thread in the order sent, through a channel that hands
// over its calls in slices of at most 8 ms so that a tool flooding its output cannot hold the
// window. One job at a time. No widgets here: the window listens to the signals.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "failure_reasons.h"
#include "jobs/line_reading.h"
#include "jobs/progress_details.h"
#include "ladder_common.h"
#include "tool_versions.h"

namespace orbek {

struct CancelMark;
class JobChannel;
struct JobShared;

class JobController : public QObject {
    Q_OBJECT
  public:
    enum class State { Idle, Running, Canceling };
    enum class Outcome { Succeeded, Failed, Canceled };

    // How a download ended, with what its output said of the file it produced.
    struct DownloadEnd {
        Outcome outcome;
        QString out_dir;
        std::optional<QString> final_output_path;
        std::optional<QString> candidate_path;
        FailureReason reason;  // Failed: the most telling reason in the attempts' output
        // Succeeded: yt-dlp's words that subtitles asked for were not there; empty otherwise.
        std::string missing_subtitles;
    };

    explicit JobController(QObject* parent = nullptr);
    ~JobController() override;

    State state() const { return state_; }
    // What the active job (running or ending) is; None while Idle.
    enum class Job { None, Listing, Download, Update };
    Job job() const { return job_; }

    // Start a job unless one is running. While a canceled job is still ending, the new job waits
    // for that end and then starts (a later request replaces a waiting one). False: refused.
    bool list_formats(std::vector<std::string> cmd);
    bool download(AttemptLadder ladder, const QString& out_dir);
    // yt-dlp's self-update (cmd: the tool and "-U"), a job like a listing.
    bool update_tool(std::vector<std::string> cmd);
    // Ends the running tool and every process it started; a job whose tool is still starting
    // ends as its tool starts. False when no job is running.
    bool cancel();
    // Cancel, told as a pause: the download's partial files stay for the same attempt to go on.
    bool pause();
    // Whether a tool process of a job is running now.
    bool tool_running() const;

  Q_SIGNALS:
    // The lines of a job's output and its own notes, for the log: what arrived within one slice
    // of the channel comes as one batch, in order.
    void linesAdded(const QStringList& lines);
    void statusChanged(const QString& text, double percent);
    // Size, speed and time left from a download's progress line; empty ones when the attempt
    // that gave them ends (its process ends, Cancel, the job's end).
    void progressDetails(const orbek::ProgressDetails& details);
    void runningChanged(bool running);
    // A download begins (before its first status); its end is downloadFinished.
    void downloadStarted();
    // A download's attempt begins: its place in the ladder handed over, from 0.
    void attemptStarted(int index);
    // The output names the file a download writes (before its end; it may name others later).
    void fileNamed(const QString& path);
    // A job has ended and everything that follows its end is done (a box an edition shows for a
    // new card has been closed); no job waited for it. The controller is free for the next.
    void jobEnded();
    void stateChanged(JobController::State state);
    void downloadFinished(const JobController::DownloadEnd& end);
    // The end of an update: what its output said, and whether it was canceled.
    void updateFinished(const orbek::UpdateOutcome& outcome, bool canceled);

  private:
    friend class JobChannel;
    // Worker thread bodies: they reach the controller only through what they share with it.
    static void run_list(std::shared_ptr<JobShared> shared, std::vector<std::string> cmd,
                         std::shared_ptr<CancelMark> mark);
    static void run_download(std::shared_ptr<JobShared> shared, AttemptLadder ladder,
                             QString out_dir, std::shared_ptr<CancelMark> mark);
    static void run_update(std::shared_ptr<JobShared> shared, std::vector<std::string> cmd,
                           std::shared_ptr<CancelMark> mark);
    void start_list(std::vector<std::string> cmd);
    void start_download(AttemptLadder ladder, QString out_dir);
    void start_update(std::vector<std::string> cmd);
    bool accept(std::function<void()> start);
    bool stop(const QString& status, const QString& note);
    // The job's cancel mark, in the slot from its start to its end.
    std::shared_ptr<CancelMark> start_mark();
    void set_state(State state);
    void end_job();
    void handle_line(const QString& text);
    // Reports the newest progress line held back in this slice, if any.
    void report_progress();
    // The attempt's details no longer hold (after what is held back has been reported).
    void clear_details();
    // Hands the lines gathered so far to the log; called at the end of each slice and before
    // anything else the controller reports.
    void flush_lines();
    void add_note(const QString& text);

    std::shared_ptr<JobShared> shared_;
    State state_ = State::Idle;
    Job job_ = Job::None;
    std::function<void()> waiting_;
    LinePatterns patterns_;
    std::optional<QString> final_output_path_;
    std::optional<QString> candidate_path_;
    QStringList pending_lines_;
    bool details_shown_ = false;
    std::optional<double> pending_percent_;
    QString pending_progress_line_;
};

}  // namespace orbek
