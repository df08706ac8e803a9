#pragma once
// A SHA-256 computed on a thread of its own, so that a download's reading and writing go on while
// the blocks already read are hashed. The blocks wait in a queue of bounded size: when it is full,
// add() refuses the block and the reader holds the rest back until roomFreed(); the memory held
// stays within the bound whatever the speeds. The sum comes back through done(), from the event
// loop, so the thread that reads never waits for it.
#include <QByteArray>
#include <QObject>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace orbek::fetch {

class BackgroundHash : public QObject {
    Q_OBJECT
  public:
    // max_queued: how many bytes may wait to be hashed.
    explicit BackgroundHash(qsizetype max_queued, QObject* parent = nullptr);
    // Stops hashing (what is queued is dropped) and waits for the thread, which is never longer
    // than one block takes.
    ~BackgroundHash() override;

    // Queues a block. False, and the block not taken, when the queue is full; roomFreed() then
    // follows once there is room again. A block larger than the bound is taken into an empty
    // queue.
    bool add(QByteArray block);
    // No more blocks: done() follows once, with the sum of every block taken.
    void finish();

  Q_SIGNALS:
    void roomFreed();
    void done(const QByteArray& sha256);

  private:
    void run();

    const qsizetype max_queued_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<QByteArray> queue_;  // under lock_
    qsizetype queued_ = 0;          // under lock_
    bool refused_ = false;          // under lock_: a block was refused, roomFreed() is owed
    bool finishing_ = false;        // under lock_
    bool stopping_ = false;         // under lock_
    std::thread thread_;
};

}  // namespace orbek::fetch
