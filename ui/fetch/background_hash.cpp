#include "fetch/background_hash.h"

#include <utility>

#include "fetch/sha256.h"

namespace orbek::fetch {

BackgroundHash::BackgroundHash(qsizetype max_queued, QObject* parent)
    : QObject(parent), max_queued_(max_queued), thread_([this] { run(); }) {}

BackgroundHash::~BackgroundHash() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

bool BackgroundHash::add(QByteArray block) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (finishing_ || stopping_) return false;
        if (queued_ > 0 && queued_ + block.size() > max_queued_) {
            refused_ = true;
            return false;
        }
        queued_ += block.size();
        queue_.push_back(std::move(block));
    }
    wake_.notify_one();
    return true;
}

void BackgroundHash::finish() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        finishing_ = true;
    }
    wake_.notify_one();
}

void BackgroundHash::run() {
    Sha256 hash;
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        wake_.wait(hold, [this] { return stopping_ || finishing_ || !queue_.empty(); });
        if (stopping_) return;
        if (queue_.empty()) break;  // finishing, and everything is hashed
        QByteArray block = std::move(queue_.front());
        queue_.pop_front();
        hold.unlock();
        hash.add(block);
        hold.lock();
        queued_ -= block.size();
        // Room again for the reader once half the queue is hashed: one signal per refusal, not
        // one per block.
        if (refused_ && queued_ <= max_queued_ / 2) {
            refused_ = false;
            hold.unlock();
            Q_EMIT roomFreed();
            hold.lock();
        }
    }
    hold.unlock();
    Q_EMIT done(hash.result());
}

}  // namespace orbek::fetch
