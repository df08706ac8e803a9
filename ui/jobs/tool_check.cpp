#include "jobs/tool_check.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "background_threads.h"
#include "jobs/cross_thread.h"
#include "path_rules.h"
#include "process_runner.h"
#include "tool_locations.h"

namespace orbek {

// What the check's thread shares with the window: the running tool (so that the time limit can
// end it) and the way back, closed when the check object goes.
struct ToolCheck::Shared {
    std::mutex lock;
    std::condition_variable ended;
    ToolCheck* owner = nullptr;
    std::shared_ptr<ProcessHandle> proc;
    bool proc_done = false;
    bool limit_hit = false;  // the time limit ended (or will end, once it starts) the tool
};

namespace {

// Runs cmd and returns what it printed, or nothing when it did not end within the limit (it is
// ended then).
std::optional<std::string> run_limited(const std::shared_ptr<ToolCheck::Shared>& shared,
                                       const std::vector<std::string>& cmd, int limit_ms) {
    {
        std::lock_guard lock(shared->lock);
        shared->proc.reset();
        shared->proc_done = false;
        shared->limit_hit = false;
    }
    std::thread watchdog([shared, limit_ms] {
        std::unique_lock lock(shared->lock);
        if (shared->ended.wait_for(lock, std::chrono::milliseconds(limit_ms),
                                   [&] { return shared->proc_done; }))
            return;
        shared->limit_hit = true;
        if (shared->proc) shared->proc->terminate();
    });
    std::string out;
    run_cmd_stream(
        cmd,
        [&out](const std::string& line) {
            if (out.size() < 64 * 1024) out += line + '\n';
        },
        [&shared](std::shared_ptr<ProcessHandle> p) {
            std::lock_guard lock(shared->lock);
            if (!p) return;
            // A tool that starts after its time is up, or after the check object has gone, is
            // ended at once.
            if (shared->limit_hit || !shared->owner) p->terminate();
            shared->proc = std::move(p);
        });
    bool limit_hit = false;
    {
        std::lock_guard lock(shared->lock);
        shared->proc_done = true;
        shared->proc.reset();
        limit_hit = shared->limit_hit;
    }
    shared->ended.notify_all();
    watchdog.join();
    if (limit_hit) return std::nullopt;
    return out;
}

}  // namespace

ToolCheck::ToolCheck(QObject* parent) : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
}

ToolCheck::~ToolCheck() {
    std::lock_guard lock(shared_->lock);
    shared_->owner = nullptr;
    // A tool still being asked is ended; its thread finds no one to report to.
    if (shared_->proc) shared_->proc->terminate();
}

void ToolCheck::start() {
    if (running_) return;
    running_ = true;
    refresh_tool_locations();
    ToolReport found;
    found.yt_dlp_path = YT_DLP_PATH;
    found.ffmpeg_path = join_path(FFMPEG_DIR, "ffmpeg.exe");
    found.deno_path = DENO_PATH;
    found.places = TOOL_PLACES;
    start_background([shared = shared_, report = std::move(found),
                      limit = time_limit_ms_]() mutable {
        const std::string& yt = report.yt_dlp_path;
        const std::string& ffmpeg = report.ffmpeg_path;
        const std::string& deno = report.deno_path;
        report.yt_dlp_found = is_file_at(yt);
        report.ffmpeg_found = is_file_at(ffmpeg);
        report.deno_found = is_file_at(deno);
        if (report.yt_dlp_found) {
            const std::optional<std::string> out = run_limited(shared, {yt, "--version"}, limit);
            if (out)
                report.yt_dlp = parse_yt_dlp_version(*out);
            else
                report.timed_out = true;
        }
        // Once the check object is gone no one waits for the answer: nothing more is started.
        const auto abandoned = [&shared] {
            std::lock_guard lock(shared->lock);
            return shared->owner == nullptr;
        };
        if (report.ffmpeg_found && !abandoned()) {
            const std::optional<std::string> out = run_limited(shared, {ffmpeg, "-version"}, limit);
            if (out)
                report.ffmpeg = parse_ffmpeg_version(*out);
            else
                report.timed_out = true;
        }
        if (report.deno_found && !abandoned()) {
            const std::optional<std::string> out = run_limited(shared, {deno, "--version"}, limit);
            if (out) report.deno = parse_deno_version(*out);
        }
        std::lock_guard lock(shared->lock);
        if (!shared->owner) return;
        ToolCheck* owner = shared->owner;
        post_to(owner, [owner, report] {
            owner->running_ = false;
            owner->last_ = report;
            Q_EMIT owner->checked(report);
        });
    });
}

}  // namespace orbek
