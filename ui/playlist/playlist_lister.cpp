#include "playlist/playlist_lister.h"

#include <QTimer>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "background_threads.h"
#include "jobs/cross_thread.h"
#include "process_runner.h"

namespace orbek {

namespace {
constexpr std::chrono::milliseconds SLICE{8};
constexpr std::size_t KEPT_LINES = 200;
}  // namespace

// What the worker shares with the lister; the worker may outlive it.
struct ListingShared {
    std::mutex lock;
    PlaylistLister* owner = nullptr;  // nullptr once the lister is gone
    std::vector<PlaylistEntry> pending;
    bool scheduled = false;  // a delivery is posted or its linger timer runs
    std::shared_ptr<ProcessHandle> proc;
    bool canceled = false;

    template <class Fn>
    void post(Fn&& fn) {
        // Under the lock: the owner cannot be destroyed between the check and the post.
        std::lock_guard hold(lock);
        if (owner) post_to(owner, std::forward<Fn>(fn));
    }
};

PlaylistLister::PlaylistLister(QObject* parent)
    : QObject(parent), shared_(std::make_shared<ListingShared>()) {
    shared_->owner = this;
}

PlaylistLister::~PlaylistLister() {
    std::lock_guard hold(shared_->lock);
    shared_->owner = nullptr;
    shared_->canceled = true;
    if (shared_->proc) shared_->proc->terminate();
}

void PlaylistLister::start(std::vector<std::string> cmd) {
    if (running_) return;
    running_ = true;
    start_background([shared = shared_, cmd = std::move(cmd)] {
        std::deque<QString> others;
        const auto on_line = [&](const std::string& line) {
            if (std::optional<PlaylistEntry> entry = read_listing_line(line)) {
                bool wake = false;
                {
                    std::lock_guard hold(shared->lock);
                    shared->pending.push_back(std::move(*entry));
                    wake = !shared->scheduled;
                    shared->scheduled = true;
                }
                if (wake)
                    shared->post([shared] {
                        if (shared->owner) shared->owner->deliver();
                    });
                return;
            }
            others.push_back(QString::fromStdString(line));
            if (others.size() > KEPT_LINES) others.pop_front();
        };
        const auto set_proc = [&](std::shared_ptr<ProcessHandle> p) {
            std::lock_guard hold(shared->lock);
            if (p && shared->canceled) p->terminate();
            shared->proc = std::move(p);
        };
        const int code = run_cmd_stream(cmd, on_line, set_proc);
        QStringList lines(others.begin(), others.end());
        shared->post([shared, code, lines] {
            if (shared->owner) shared->owner->end(code, lines);
        });
    });
}

void PlaylistLister::cancel() {
    std::lock_guard hold(shared_->lock);
    shared_->canceled = true;
    if (shared_->proc) shared_->proc->terminate();
}

void PlaylistLister::deliver() {
    std::vector<PlaylistEntry> batch;
    {
        std::lock_guard hold(shared_->lock);
        batch.swap(shared_->pending);
    }
    if (!batch.empty()) Q_EMIT entriesArrived(batch);
    linger();
}

// After a delivery the lister stays scheduled for a slice: entries listed meanwhile wait for
// the timer instead of waking the UI thread one by one.
void PlaylistLister::linger() {
    QTimer::singleShot(SLICE, this, [this] {
        {
            std::lock_guard hold(shared_->lock);
            if (shared_->pending.empty()) {
                shared_->scheduled = false;
                return;
            }
        }
        deliver();
    });
}

void PlaylistLister::end(int exit_code, const QStringList& other_lines) {
    std::vector<PlaylistEntry> rest;
    bool canceled = false;
    {
        std::lock_guard hold(shared_->lock);
        rest.swap(shared_->pending);
        canceled = shared_->canceled;
    }
    if (!rest.empty()) Q_EMIT entriesArrived(rest);
    running_ = false;
    Q_EMIT finished(exit_code, other_lines, canceled);
}

}  // namespace orbek
