// The two jobs (list formats, download), the line handling that feeds the window from their
// worker threads, and Cancel.
#include <QClipboard>
#include <QGuiApplication>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>

#include "app.h"
#include "dialogs.h"
#include "fs_paths.h"

namespace orbek {

namespace {

const QString ERROR_TITLE = QStringLiteral("Error");

bool exists_at(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(path), ec);
}

// Each tool run gets a sink of its own, made for the job that runs it.
ProcSink make_proc_sink(const std::shared_ptr<WorkerLink>& link,
                        const std::shared_ptr<CancelMark>& mark) {
    auto stored = std::make_shared<std::shared_ptr<ProcessHandle>>();
    return [link, mark, stored](std::shared_ptr<ProcessHandle> p) {
        std::lock_guard lock(link->_proc_lock);
        if (p) {
            link->proc = p;
            link->_proc_mark = mark;
            *stored = std::move(p);
        } else if (*stored && link->proc == *stored) {
            link->proc.reset();
            link->_proc_mark.reset();
        }
    };
}

// Everything a job's worker sends to the window: run on the UI thread one call at a time, in the
// order sent, like the toolkit's own queue. The UI thread takes the calls in slices and lets its
// event loop run between them. The toolkit runs every call queued before it starts in one go, so
// a tool that floods its output would otherwise hold the window (input, timers, paints) for as
// long as the whole backlog takes.
class JobChannel : public std::enable_shared_from_this<JobChannel> {
  public:
    explicit JobChannel(std::shared_ptr<WorkerLink> link) : link_(std::move(link)) {}

    // Any thread; never waits for the UI thread.
    void post(std::function<void(App&)> call) {
        bool wake = false;
        {
            std::lock_guard lock(lock_);
            calls_.push_back(std::move(call));
            wake = !scheduled_;
            scheduled_ = true;
        }
        if (wake) schedule();
    }

    void handle_line(const QString& line) {
        post([line](App& app) { app._handle_line_now(line); });
    }

  private:
    static constexpr std::chrono::milliseconds SLICE{8};

    // Once the window is gone nothing is scheduled again, and the calls left are dropped.
    void schedule() {
        link_->post([self = shared_from_this()](App& app) { self->run_slice(app); });
    }

    void run_slice(App& app) {
        const auto end = std::chrono::steady_clock::now() + SLICE;
        for (;;) {
            std::function<void(App&)> call;
            {
                std::lock_guard lock(lock_);
                if (calls_.empty()) {
                    scheduled_ = false;
                    return;
                }
                call = std::move(calls_.front());
                calls_.pop_front();
            }
            call(app);
            if (std::chrono::steady_clock::now() >= end) {
                schedule();
                return;
            }
        }
    }

    std::shared_ptr<WorkerLink> link_;
    std::mutex lock_;
    std::deque<std::function<void(App&)>> calls_;
    bool scheduled_ = false;
};

LineSink line_sink(const std::shared_ptr<JobChannel>& channel) {
    return
        [channel](const std::string& line) { channel->handle_line(QString::fromStdString(line)); };
}

QString busy_message() {
    return QStringLiteral("Another job is still running. Wait for it to end, or press Cancel.");
}

}  // namespace

// ---- the link between workers and the window ----

void WorkerLink::handle_line(const QString& line) {
    post([line](App& app) { app._handle_line_now(line); });
}

void WorkerLink::close() {
    std::lock_guard lock(post_lock_);
    app_ = nullptr;
}

// ---- lines ----

void App::handle_line(const QString& line) { _link->handle_line(line); }

void App::_handle_line_now(const QString& line) {
    const LineInfo info = _patterns.interpret_line(line);
    if (info.percent)
        set_status(QStringLiteral("Downloading…"), *info.percent);
    else if (info.post_processing)
        set_status(QStringLiteral("Finalizing…"), 100);
    if (info.final_output_path) _final_output_path = info.final_output_path;
    if (info.candidate_path) _candidate_path = info.candidate_path;
    logln(line);
}

QString App::_link_intake() {
    const QString typed = url.get().trimmed();
    if (!typed.isEmpty()) return typed;
    const QString clip = QGuiApplication::clipboard()->text().trimmed();
    if (clip.startsWith(QLatin1String("http"))) {
        url = clip;
        return clip;
    }
    return {};
}

// ---- list formats ----

std::vector<std::string> App::_list_formats_command(const QString& link) const {
    std::vector<std::string> cmd{YT_DLP_PATH};
    std::vector<std::string> cookies = _list_browser_cookie_args();
    if (cookies.empty()) {
        const QString file = cookies_txt.get().trimmed();
        if (!file.isEmpty()) cookies = {"--cookies", file.toStdString()};
    }
    cmd.insert(cmd.end(), cookies.begin(), cookies.end());
    // "--" keeps a link that begins with "-" from being read as an option.
    cmd.insert(cmd.end(), {"-F", "--", link.toStdString()});
    return cmd;
}

void App::on_list() {
    if (_job_active) {
        dialogs::error(this, ERROR_TITLE, busy_message());
        return;
    }
    const QString link = _link_intake();
    if (link.isEmpty()) {
        dialogs::error(this, ERROR_TITLE, QStringLiteral("Paste a YouTube URL first."));
        return;
    }
    if (!exists_at(YT_DLP_PATH)) {
        dialogs::error(this, ERROR_TITLE,
                       QStringLiteral("yt-dlp.exe not found:\n") + qstr(YT_DLP_PATH));
        return;
    }
    std::vector<std::string> cmd = _list_formats_command(link);
    set_status(QStringLiteral("Listing formats…"), 0);
    _set_running(true);
    _job_active = true;
    std::thread(&App::_run_inline, _link, std::move(cmd), std::make_shared<CancelMark>()).detach();
}

void App::_run_inline(std::shared_ptr<WorkerLink> link, std::vector<std::string> cmd,
                      std::shared_ptr<CancelMark> mark) {
    const auto channel = std::make_shared<JobChannel>(link);
    const int code = run_cmd_stream(cmd, line_sink(channel), make_proc_sink(link, mark));
    channel->post([code](App& app) {
        app._set_running(false);
        app.set_status(code == 0 ? QStringLiteral("Done") : QStringLiteral("Error (exit %1)").arg(code),
                       0);
        app._job_active = false;
    });
}

// ---- cancel ----

void App::on_cancel() {
    {
        std::lock_guard lock(_link->_proc_lock);
        if (!_link->proc) return;
        if (_link->_proc_mark) _link->_proc_mark->set = true;
        _link->proc->terminate();
    }
    set_status(QStringLiteral("Canceled"), 0);
    logln(QStringLiteral("[User] Cancel requested."));
    _set_running(false);
}

// ---- download ----

void App::paste_and_download() {
    paste_link();
    on_download();
}

void App::on_download() {
    if (_job_active) {
        dialogs::error(this, ERROR_TITLE, busy_message());
        return;
    }
    const QString link = _link_intake();
    if (link.isEmpty()) {
        dialogs::error(this, ERROR_TITLE, QStringLiteral("Paste a YouTube URL."));
        return;
    }
    if (!exists_at(YT_DLP_PATH)) {
        dialogs::error(this, ERROR_TITLE,
                       QStringLiteral("yt-dlp.exe not found:\n") + qstr(YT_DLP_PATH));
        return;
    }
    if (!exists_at(join_path(FFMPEG_DIR, "ffmpeg.exe"))) {
        dialogs::error(this, ERROR_TITLE,
                       QStringLiteral("ffmpeg.exe not found next to app:\n") + qstr(FFMPEG_DIR));
        return;
    }

    QString folder = out_dir.get().trimmed();
    if (folder.isEmpty()) folder = qstr(DEFAULT_OUT);
    std::error_code ec;
    std::filesystem::create_directories(to_fs_path(folder), ec);
    if (ec) {
        dialogs::error(this, ERROR_TITLE,
                       QStringLiteral("Could not create the output folder:\n%1\n%2")
                           .arg(folder, QString::fromStdString(ec.message())));
        return;
    }

    _candidate_path.reset();
    _final_output_path.reset();

    AttemptLadder ladder;
    try {
        ladder = build_attempts(_download_request(link, folder));
    } catch (const InvalidLinkError& e) {
        dialogs::error(this, ERROR_TITLE,
                       QStringLiteral("This link is not a valid URL:\n") + QString::fromUtf8(e.what()));
        return;
    }

    _job_active = true;
    std::thread(&App::worker, _link, std::move(ladder), folder, std::make_shared<CancelMark>())
        .detach();
}

void App::worker(std::shared_ptr<WorkerLink> link, AttemptLadder ladder, QString out_dir,
                 std::shared_ptr<CancelMark> mark) {
    const auto channel = std::make_shared<JobChannel>(link);
    channel->post([](App& app) {
        app._set_running(true);
        app.set_status(QStringLiteral("Starting…"), 0);
    });
    const std::size_t n = ladder.attempts.size();
    for (std::size_t i = 1; i <= n; ++i) {
        std::vector<std::string> cmd = std::move(ladder.attempts[i - 1]);
        cmd.push_back("--");
        cmd.push_back(ladder.cleaned_link);

        QString header = QStringLiteral("[Attempt %1/%2]").arg(i).arg(n);
        for (const std::string& arg : cmd) header += u' ' + QString::fromStdString(arg);
        channel->handle_line(header);

        const int code = run_cmd_stream(cmd, line_sink(channel), make_proc_sink(link, mark));
        if (code == 0) {
            channel->post([out_dir](App& app) {
                app._job_active = false;
                app.done_ok(out_dir);
            });
            return;
        }
        channel->handle_line(QStringLiteral("Attempt %1 failed (exit %2)…").arg(i).arg(code));
        bool canceled = false;
        {
            std::lock_guard lock(link->_proc_lock);
            canceled = mark->set;
        }
        if (canceled) {
            channel->post([](App& app) { app._job_active = false; });
            return;
        }
        // A Cancel of the next attempt may reach the window before this report does; the
        // status then stays as Cancel left it.
        channel->post([mark](App& app) {
            {
                std::lock_guard lock(app._link->_proc_lock);
                if (mark->set) return;
            }
            app.set_status(QStringLiteral("Retrying…"), 0);
        });
    }
    channel->post([](App& app) {
        app._job_active = false;
        app.done_fail();
    });
}

void App::done_ok(const QString& out_dir) {
    _set_running(false);
    set_status(QStringLiteral("✅ Done"), 100);
    _present_result(out_dir);
}

void App::done_fail() {
    _set_running(false);
    set_status(QStringLiteral("❌ All attempts failed"), 0);
}

}  // namespace orbek
