#include "playlist/playlist_lister.h"

#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>

#include "background_threads.h"
#include "jobs/cross_thread.h"
#include "process_runner.h"

namespace orbek {

namespace {
constexpr std::chrono::milliseconds SLICE{8};
constexpr std::size_t KEPT_LINES = 200;
constexpr std::size_t GATHER = 64;
constexpr std::chrono::microseconds GATHER_WAIT{200};
}  // namespace

// What the reader, the parser and the lister share; the threads may outlive the lister.
struct ListingShared {
    std::mutex lock;
    PlaylistLister* owner = nullptr;  // nullptr once the lister is gone
    std::vector<PlaylistEntry> pending;
    bool scheduled = false;  // the linger timer runs, or its start is posted
    std::shared_ptr<ProcessHandle> proc;
    bool canceled = false;

    // The tool's lines as read, on their way to the parser: the reading keeps pace with the
    // tool, as a bare read does, while the lines are made entries on another thread. One text
    // for all and where each line ends, so that a line costs the reader no allocation.
    std::mutex lines_lock;
    std::condition_variable lines_come;
    std::string lines;
    std::vector<std::size_t> line_ends;
    bool parser_waits = false;
    bool read_over = false;
    int exit_code = 1;

    template <class Fn>
    void post(Fn&& fn) {
        // Under the lock: the owner cannot be destroyed between the check and the post.
        std::lock_guard hold(lock);
        if (owner) post_to(owner, std::forward<Fn>(fn));
    }

    void add_line(const std::string& line) {
        std::lock_guard hold(lines_lock);
        lines.append(line);
        line_ends.push_back(lines.size());
        if (parser_waits) lines_come.notify_one();
    }

    void reading_ended(int code) {
        std::lock_guard hold(lines_lock);
        exit_code = code;
        read_over = true;
        lines_come.notify_one();
    }

    void add_entry(PlaylistEntry&& entry) {
        bool wake = false;
        {
            std::lock_guard hold(lock);
            pending.push_back(std::move(entry));
            wake = !scheduled;
            scheduled = true;
        }
        // The first entries wait a slice too: a tool that lists fast has listed many more by
        // then, and the window lays out and paints its rows once instead of twice.
        // The call runs only while its context, the lister, is there, and the lister keeps this.
        if (wake)
            post([self = this] {
                if (self->owner) self->owner->linger_->start();
            });
    }

    // Makes entries of the lines until the reading has ended and every line is read; gives the
    // tool's exit code and keeps its last lines that were no entries.
    int parse(std::deque<QString>& others) {
        std::string batch;
        std::vector<std::size_t> ends;
        for (;;) {
            bool over = false;
            int code = 1;
            {
                std::unique_lock hold(lines_lock);
                if (!read_over && line_ends.empty()) {
                    parser_waits = true;
                    lines_come.wait(hold, [this] { return read_over || !line_ends.empty(); });
                    parser_waits = false;
                }
                // A tool that prints fast is read in runs of lines, taken with one lock: a
                // wake, or a lock, for each line would hold up the reading, and so the tool.
                // Only the end of the reading cuts this wait short.
                if (!read_over && line_ends.size() < GATHER)
                    lines_come.wait_for(hold, GATHER_WAIT, [this] { return read_over; });
                batch.swap(lines);
                ends.swap(line_ends);
                over = read_over;
                code = exit_code;
            }
            std::size_t at = 0;
            for (const std::size_t end : ends) {
                const std::string_view line(batch.data() + at, end - at);
                at = end;
                if (std::optional<PlaylistEntry> entry = read_listing_line(line)) {
                    add_entry(std::move(*entry));
                    continue;
                }
                others.push_back(QString::fromUtf8(line.data(), qsizetype(line.size())));
                if (others.size() > KEPT_LINES) others.pop_front();
            }
            // Kept for the next run of lines: their room is taken over, not made again.
            batch.clear();
            ends.clear();
            // The reading has ended only after its last line was handed over.
            if (over) {
                std::lock_guard hold(lines_lock);
                if (line_ends.empty()) return code;
            }
        }
    }

    // Makes the entries, then ends the listing on the UI thread.
    static void parse_and_end(const std::shared_ptr<ListingShared>& shared) {
        std::deque<QString> others;
        const int code = shared->parse(others);
        QStringList lines(others.begin(), others.end());
        shared->post([shared, code, lines] {
            if (shared->owner) shared->owner->end(code, lines);
        });
    }
};

PlaylistLister::PlaylistLister(Receive receive, QObject* parent)
    : QObject(parent),
      receive_(std::move(receive)),
      shared_(std::make_shared<ListingShared>()),
      linger_(new QTimer(this)) {
    shared_->owner = this;
    linger_->setSingleShot(true);
    linger_->setInterval(SLICE);
    connect(linger_, &QTimer::timeout, this, &PlaylistLister::deliver);
}

PlaylistLister::~PlaylistLister() {
    std::lock_guard hold(shared_->lock);
    shared_->owner = nullptr;
    shared_->canceled = true;
    if (shared_->proc) shared_->proc->terminate();
}

void PlaylistLister::start(std::vector<std::string> cmd) {
    if (running_) return;
    start_background([shared = shared_, cmd = std::move(cmd)] {
        bool parser = false;
        const auto set_proc = [&](std::shared_ptr<ProcessHandle> p) {
            // The parser starts once the tool has: the tool's start waits for no other thread.
            if (p && !parser) {
                try {
                    start_background([shared] { ListingShared::parse_and_end(shared); });
                    parser = true;
                } catch (const std::system_error&) {
                    // Without a thread of its own the lines are made entries after the reading.
                }
            }
            std::lock_guard hold(shared->lock);
            if (p && shared->canceled) p->terminate();
            shared->proc = std::move(p);
        };
        const int code = run_cmd_stream(
            cmd, [&](const std::string& line) { shared->add_line(line); }, set_proc);
        shared->reading_ended(code);
        if (!parser) ListingShared::parse_and_end(shared);
    });
    running_ = true;
}

void PlaylistLister::cancel() {
    std::lock_guard hold(shared_->lock);
    shared_->canceled = true;
    if (shared_->proc) shared_->proc->terminate();
}

// Entries come at most once a slice: those listed meanwhile wait for the timer instead of
// waking the UI thread one by one. A slice without any ends the wait.
void PlaylistLister::deliver() {
    std::vector<PlaylistEntry> batch;
    {
        std::lock_guard hold(shared_->lock);
        if (shared_->pending.empty()) {
            shared_->scheduled = false;
            return;
        }
        batch.swap(shared_->pending);
    }
    const int count = int(batch.size());
    receive_(std::move(batch));
    Q_EMIT entriesArrived(count);
    linger_->start();
}

void PlaylistLister::end(int exit_code, const QStringList& other_lines) {
    std::vector<PlaylistEntry> rest;
    bool canceled = false;
    {
        std::lock_guard hold(shared_->lock);
        rest.swap(shared_->pending);
        canceled = shared_->canceled;
    }
    linger_->stop();
    if (!rest.empty()) {
        const int count = int(rest.size());
        receive_(std::move(rest));
        Q_EMIT entriesArrived(count);
    }
    running_ = false;
    Q_EMIT finished(exit_code, other_lines, canceled);
}

}  // namespace orbek
