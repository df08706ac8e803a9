#include "jobs/job_controller.h"

#include <QCoreApplication>

#include <QTimer>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "background_threads.h"
#include "jobs/cross_thread.h"
#include "process_runner.h"

/* TRANSLATOR orbek::JobController

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

// A job's cancel mark; read and written under the process slot's lock only.
struct CancelMark {
    bool set = false;
};

// What the workers share with the controller. A worker holds it by shared pointer and may
// outlive the controller: once it is closed, posts go nowhere, and a call already posted is
// dropped by Qt with its context object.
struct JobShared {
    template <class Fn>
    void post(Fn&& fn) {
        std::lock_guard lock(post_lock);
        if (!controller) return;
        JobController* c = controller;
        post_to(c, [c, fn = std::forward<Fn>(fn)]() mutable { fn(*c); });
    }

    void close() {
        std::lock_guard lock(post_lock);
        controller = nullptr;
    }

    std::mutex post_lock;
    JobController* controller = nullptr;

    // The process slot: the running tool and its job's cancel mark.
    std::mutex proc_lock;
    std::shared_ptr<ProcessHandle> proc;
    std::shared_ptr<CancelMark> proc_mark;
    // The active job's mark, so that a Cancel between its tool runs (or before the first) holds.
    std::shared_ptr<CancelMark> job_mark;
};

using Call = std::function<void(JobController&)>;

// Everything a job's worker sends, run on the UI thread one call at a time in the order sent.
// The calls are taken in slices and the event loop runs between them: Qt runs every call queued
// before it starts in one go, so a tool that floods its output would otherwise hold the window
// (input, timers, paints) for as long as the whole backlog takes.
class JobChannel : public std::enable_shared_from_this<JobChannel> {
  public:
    explicit JobChannel(std::shared_ptr<JobShared> shared) : shared_(std::move(shared)) {}

    // Any thread; never waits for the UI thread.
    void post(Call call) {
        bool wake = false;
        {
            std::lock_guard lock(lock_);
            calls_.push_back({std::move(call), {}});
            wake = note_post();
        }
        if (wake) schedule();
    }

    // A line of the tool's output, handled as post() would. Lines in a row share one entry: a
    // flood then costs no allocation and no lock a line on the UI thread, only a move.
    void post_line(QString line) {
        bool wake = false;
        {
            std::lock_guard lock(lock_);
            if (calls_.empty() || calls_.back().call) calls_.push_back({});
            calls_.back().lines.push_back(std::move(line));
            wake = note_post();
        }
        if (wake) schedule();
    }

  private:
    static constexpr std::chrono::milliseconds SLICE{8};
    // A backlog this long ends a linger at once: a flood then never waits for the timer, while a
    // tool printing a line a millisecond still costs a wake-up a slice.
    static constexpr int WAKE_AT = 1024;

    // Either a call, or (no call) lines of output to handle in order.
    struct Entry {
        Call call;
        std::vector<QString> lines;
        std::size_t next = 0;  // the first line not yet handled
    };

    // Under lock_: whether the caller must schedule a slice.
    bool note_post() {
        ++posted_while_lingering_;
        if (!scheduled_) {
            scheduled_ = true;
            return true;
        }
        if (lingering_ && posted_while_lingering_ >= WAKE_AT) {
            lingering_ = false;
            return true;
        }
        return false;
    }

    void schedule() {
        shared_->post([self = shared_from_this()](JobController& c) { self->run_slice(c); });
    }

    void run_slice(JobController& controller) {
        const auto end = std::chrono::steady_clock::now() + SLICE;
        const bool drained = run_calls(controller, end);
        controller.flush_lines();
        if (drained) linger(controller);
    }

    // Runs calls until the queue is empty (true) or the slice is over (false; the next slice is
    // then scheduled).
    bool run_calls(JobController& controller, std::chrono::steady_clock::time_point end) {
        for (;;) {
            Entry entry;
            {
                std::lock_guard lock(lock_);
                if (calls_.empty()) return true;
                entry = std::move(calls_.front());
                calls_.pop_front();
            }
            if (entry.call) {
                entry.call(controller);
            } else {
                while (entry.next < entry.lines.size()) {
                    controller.handle_line(entry.lines[entry.next++]);
                    if (entry.next < entry.lines.size() &&
                        std::chrono::steady_clock::now() >= end) {
                        // The rest comes first in the next slice.
                        std::lock_guard lock(lock_);
                        calls_.push_front(std::move(entry));
                        break;
                    }
                }
            }
            if (std::chrono::steady_clock::now() >= end) {
                schedule();
                return false;
            }
        }
    }

    // After a slice that emptied the queue, the channel stays scheduled for one more slice's
    // time: what the worker sends meanwhile waits for the timer instead of waking the UI thread
    // on its own. A tool printing a line a millisecond then costs a wake-up a slice, not one a
    // line; a call after a quiet slice runs at once again, and so does a backlog of WAKE_AT.
    void linger(JobController& controller) {
        {
            std::lock_guard lock(lock_);
            lingering_ = true;
            posted_while_lingering_ = 0;
            ++linger_;
        }
        QTimer::singleShot(SLICE, &controller,
                           [self = shared_from_this(), &controller, mine = linger_] {
                               {
                                   std::lock_guard lock(self->lock_);
                                   // A backlog woke a slice meanwhile; it lingers again itself when
                                   // it drains.
                                   if (!self->lingering_ || self->linger_ != mine) return;
                                   self->lingering_ = false;
                                   if (self->calls_.empty()) {
                                       self->scheduled_ = false;
                                       return;
                                   }
                               }
                               self->run_slice(controller);
                           });
    }

    std::shared_ptr<JobShared> shared_;
    std::mutex lock_;
    std::deque<Entry> calls_;
    bool scheduled_ = false;
    bool lingering_ = false;  // only the linger's timer is pending
    int posted_while_lingering_ = 0;
    unsigned linger_ = 0;  // which linger the pending timer belongs to
};

namespace {

// Each tool run gets a sink of its own, made for the job that runs it: the slot holds the
// process while it runs, and is emptied only of that process.
ProcSink make_proc_sink(const std::shared_ptr<JobShared>& shared,
                        const std::shared_ptr<CancelMark>& mark) {
    auto stored = std::make_shared<std::shared_ptr<ProcessHandle>>();
    return [shared, mark, stored](std::shared_ptr<ProcessHandle> p) {
        std::lock_guard lock(shared->proc_lock);
        if (p) {
            // Canceled while it was being started.
            if (mark->set) p->terminate();
            shared->proc = p;
            shared->proc_mark = mark;
            *stored = std::move(p);
        } else if (*stored && shared->proc == *stored) {
            shared->proc.reset();
            shared->proc_mark.reset();
        }
    };
}

bool marked(const std::shared_ptr<JobShared>& shared, const std::shared_ptr<CancelMark>& mark) {
    std::lock_guard lock(shared->proc_lock);
    return mark->set;
}

}  // namespace

JobController::JobController(QObject* parent)
    : QObject(parent), shared_(std::make_shared<JobShared>()) {
    shared_->controller = this;
}

JobController::~JobController() {
    shared_->close();
}

bool JobController::tool_running() const {
    std::lock_guard lock(shared_->proc_lock);
    return shared_->proc != nullptr;
}

bool JobController::accept(std::function<void()> start) {
    switch (state_) {
        case State::Running:
            return false;
        case State::Canceling:
            waiting_ = std::move(start);
            return true;
        case State::Idle:
            start();
            return true;
    }
    return false;
}

bool JobController::list_formats(std::vector<std::string> cmd) {
    return accept([this, cmd = std::move(cmd)]() mutable { start_list(std::move(cmd)); });
}

bool JobController::update_tool(std::vector<std::string> cmd) {
    return accept([this, cmd = std::move(cmd)]() mutable { start_update(std::move(cmd)); });
}

bool JobController::download(AttemptLadder ladder, const QString& out_dir) {
    return accept([this, ladder = std::move(ladder), out_dir]() mutable {
        start_download(std::move(ladder), out_dir);
    });
}

void JobController::start_list(std::vector<std::string> cmd) {
    job_ = Job::Listing;
    Q_EMIT statusChanged(QCoreApplication::translate("orbek::JobController", "Listing formats…"),
                         0);
    Q_EMIT runningChanged(true);
    set_state(State::Running);
    start_background([shared = shared_, cmd = std::move(cmd), mark = start_mark()]() mutable {
        run_list(std::move(shared), std::move(cmd), std::move(mark));
    });
}

void JobController::start_update(std::vector<std::string> cmd) {
    job_ = Job::Update;
    Q_EMIT statusChanged(QCoreApplication::translate("orbek::JobController", "Updating yt-dlp…"),
                         0);
    Q_EMIT runningChanged(true);
    set_state(State::Running);
    start_background([shared = shared_, cmd = std::move(cmd), mark = start_mark()]() mutable {
        run_update(std::move(shared), std::move(cmd), std::move(mark));
    });
}

void JobController::start_download(AttemptLadder ladder, QString out_dir) {
    final_output_path_.reset();
    candidate_path_.reset();
    job_ = Job::Download;
    set_state(State::Running);
    start_background([shared = shared_, ladder = std::move(ladder), out_dir = std::move(out_dir),
                      mark = start_mark()]() mutable {
        run_download(std::move(shared), std::move(ladder), std::move(out_dir), std::move(mark));
    });
}

std::shared_ptr<CancelMark> JobController::start_mark() {
    auto mark = std::make_shared<CancelMark>();
    std::lock_guard lock(shared_->proc_lock);
    shared_->job_mark = mark;
    return mark;
}

bool JobController::cancel() {
    return stop(QCoreApplication::translate("orbek::JobController", "Canceled"),
                QStringLiteral("[User] Cancel requested."));
}

bool JobController::pause() {
    return stop(QCoreApplication::translate("orbek::JobController", "Paused"),
                QStringLiteral("[User] Pause requested."));
}

bool JobController::stop(const QString& status, const QString& note) {
    // A job waiting for a canceled one to end is dropped with it.
    if (state_ == State::Canceling) waiting_ = nullptr;
    {
        std::lock_guard lock(shared_->proc_lock);
        if (shared_->proc) {
            if (shared_->proc_mark) shared_->proc_mark->set = true;
            shared_->proc->terminate();
        } else if (state_ == State::Running && shared_->job_mark) {
            // Between two tool runs: the worker ends the job before (or as) the next one starts.
            shared_->job_mark->set = true;
        } else {
            return false;
        }
    }
    set_state(State::Canceling);
    pending_percent_.reset();  // from before the Cancel: it no longer counts
    clear_details();
    Q_EMIT statusChanged(status, 0);
    add_note(note);
    Q_EMIT runningChanged(false);
    return true;
}

void JobController::set_state(State state) {
    if (state_ == state) return;
    state_ = state;
    if (state_ == State::Idle) job_ = Job::None;
    Q_EMIT stateChanged(state_);
}

// The job's last call: the controller is free again, and a job that waited for it starts.
void JobController::end_job() {
    clear_details();
    {
        std::lock_guard lock(shared_->proc_lock);
        shared_->job_mark.reset();
    }
    set_state(State::Idle);
    if (!waiting_) {
        Q_EMIT jobEnded();
        return;
    }
    std::function<void()> start = std::move(waiting_);
    waiting_ = nullptr;
    start();
}

void JobController::handle_line(const QString& text) {
    const LineInfo info = patterns_.interpret_line(text);
    // A canceled job's last lines are still logged, but the status stays as Cancel left it.
    if (state_ != State::Canceling) {
        if (info.percent) {
            // Only the newest of a slice's progress lines can reach the screen: it is reported
            // when the slice ends, or before anything else the controller reports.
            pending_percent_ = info.percent;
            pending_progress_line_ = text;
        } else if (info.post_processing) {
            report_progress();
            Q_EMIT statusChanged(QCoreApplication::translate("orbek::JobController", "Finalizing…"),
                                 100);
        }
    }
    if (info.final_output_path) final_output_path_ = info.final_output_path;
    if (info.candidate_path && info.candidate_path != candidate_path_) {
        candidate_path_ = info.candidate_path;
        Q_EMIT fileNamed(*candidate_path_);
    }
    pending_lines_.append(text);
}

void JobController::report_progress() {
    if (!pending_percent_) return;
    const double percent = *pending_percent_;
    pending_percent_.reset();
    Q_EMIT statusChanged(QCoreApplication::translate("orbek::JobController", "Downloading…"),
                         percent);
    const ProgressDetails details = read_progress_details(pending_progress_line_);
    if (!details.empty() || details_shown_) {
        details_shown_ = !details.empty();
        Q_EMIT progressDetails(details);
    }
}

void JobController::clear_details() {
    report_progress();
    if (!details_shown_) return;
    details_shown_ = false;
    Q_EMIT progressDetails({});
}

void JobController::flush_lines() {
    report_progress();
    if (pending_lines_.isEmpty()) return;
    const QStringList batch = std::move(pending_lines_);
    pending_lines_.clear();
    Q_EMIT linesAdded(batch);
}

void JobController::add_note(const QString& text) {
    flush_lines();
    Q_EMIT linesAdded({text});
}

void JobController::run_list(std::shared_ptr<JobShared> shared, std::vector<std::string> cmd,
                             std::shared_ptr<CancelMark> mark) {
    const auto channel = std::make_shared<JobChannel>(shared);
    const LineSink on_line = [channel](const std::string& text) {
        channel->post_line(QString::fromStdString(text));
    };
    const int code = run_cmd_stream(cmd, on_line, make_proc_sink(shared, mark));
    channel->post([code](JobController& c) {
        c.flush_lines();
        Q_EMIT c.runningChanged(false);
        Q_EMIT c.statusChanged(
            code == 0
                ? QCoreApplication::translate("orbek::JobController", "Done")
                : QCoreApplication::translate("orbek::JobController", "Error (exit %1)").arg(code),
            0);
        c.end_job();
    });
}

void JobController::run_update(std::shared_ptr<JobShared> shared, std::vector<std::string> cmd,
                               std::shared_ptr<CancelMark> mark) {
    const auto channel = std::make_shared<JobChannel>(shared);
    std::vector<std::string> lines;
    const LineSink on_line = [channel, &lines](const std::string& text) {
        if (lines.size() < 10000) lines.push_back(text);
        channel->post_line(QString::fromStdString(text));
    };
    run_cmd_stream(cmd, on_line, make_proc_sink(shared, mark));
    const UpdateOutcome outcome = read_update_outcome(lines);
    const bool canceled = marked(shared, mark);
    channel->post([outcome, canceled](JobController& c) {
        c.flush_lines();
        if (!canceled) Q_EMIT c.runningChanged(false);
        c.set_state(State::Idle);
        Q_EMIT c.updateFinished(outcome, canceled);
        c.end_job();
    });
}

// What the failure reason reads of a download's output: everything but the progress lines,
// which are nine in ten and never a reason; the newest lines when there are very many.
class KeptLines {
  public:
    void add(const std::string& line) {
        if (line.starts_with("[download]") && line.find('%') != std::string::npos &&
            line.find(" of ") != std::string::npos)
            return;
        if (lines_.size() >= LIMIT) lines_.erase(lines_.begin(), lines_.begin() + LIMIT / 2);
        lines_.push_back(line);
    }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    static constexpr std::size_t LIMIT = 20000;
    std::vector<std::string> lines_;
};

void JobController::run_download(std::shared_ptr<JobShared> shared, AttemptLadder ladder,
                                 QString out_dir, std::shared_ptr<CancelMark> mark) {
    const auto channel = std::make_shared<JobChannel>(shared);
    auto kept = std::make_shared<KeptLines>();
    auto post_line = [channel](const QString& line) { channel->post_line(line); };
    const LineSink on_line = [post_line, kept](const std::string& text) {
        kept->add(text);
        post_line(QString::fromStdString(text));
    };
    auto finish = [channel, out_dir, kept](Outcome outcome) {
        FailureReason reason;
        std::string missing_subtitles;
        if (outcome == Outcome::Failed) reason = find_failure_reason(kept->lines());
        if (outcome == Outcome::Succeeded)
            missing_subtitles = find_missing_subtitles(kept->lines());
        channel->post([outcome, out_dir, reason, missing_subtitles](JobController& c) {
            c.flush_lines();
            DownloadEnd end{outcome,           out_dir, c.final_output_path_,
                            c.candidate_path_, reason,  missing_subtitles};
            if (outcome != Outcome::Canceled) {
                Q_EMIT c.runningChanged(false);
                if (outcome == Outcome::Succeeded)
                    Q_EMIT c.statusChanged(
                        QCoreApplication::translate("orbek::JobController", "✅ Done"), 100);
                else
                    Q_EMIT c.statusChanged(QCoreApplication::translate("orbek::JobController",
                                                                       "❌ All attempts failed"),
                                           0);
            }
            c.set_state(State::Idle);
            Q_EMIT c.downloadFinished(end);
            c.end_job();
        });
    };

    channel->post([](JobController& c) {
        // A Cancel that came before this report has said its word already.
        if (c.state_ != State::Running) return;
        Q_EMIT c.downloadStarted();
        Q_EMIT c.runningChanged(true);
        Q_EMIT c.statusChanged(QCoreApplication::translate("orbek::JobController", "Starting…"), 0);
    });
    const std::size_t n = ladder.attempts.size();
    for (std::size_t i = 1; i <= n; ++i) {
        if (marked(shared, mark)) {
            finish(Outcome::Canceled);
            return;
        }
        std::vector<std::string> cmd = std::move(ladder.attempts[i - 1]);
        // "--" keeps a link that begins with "-" from being read as an option.
        cmd.push_back("--");
        cmd.push_back(ladder.cleaned_link);

        QString header = QStringLiteral("[Attempt %1/%2]").arg(i).arg(n);
        for (const std::string& arg : cmd) header += u' ' + QString::fromStdString(arg);
        kept->add(header.toStdString());
        post_line(header);
        channel->post([i](JobController& c) { Q_EMIT c.attemptStarted(int(i - 1)); });

        const int code = run_cmd_stream(cmd, on_line, make_proc_sink(shared, mark));
        channel->post([](JobController& c) { c.clear_details(); });
        if (code == 0) {
            finish(Outcome::Succeeded);
            return;
        }
        post_line(QStringLiteral("Attempt %1 failed (exit %2)…").arg(i).arg(code));
        if (marked(shared, mark)) {
            finish(Outcome::Canceled);
            return;
        }
        // A Cancel of the next attempt may reach the window before this report does; the
        // status then stays as Cancel left it.
        channel->post([shared, mark](JobController& c) {
            if (marked(shared, mark)) return;
            Q_EMIT c.statusChanged(QCoreApplication::translate("orbek::JobController", "Retrying…"),
                                   0);
        });
    }
    finish(Outcome::Failed);
}

}  // namespace orbek
