#include "background_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Windows only: elsewhere the threads are simply detached.
#ifdef _WIN32
namespace orbek {
namespace {

using namespace std::chrono_literals;

std::atomic<bool> thread_ended{false};

// Ends slowly, after the work: the part of a thread's life that the end of the program must not
// cut short.
struct SlowEnd {
    ~SlowEnd() {
        std::this_thread::sleep_for(1s);
        thread_ended = true;
    }
};

bool wait_for(const std::atomic<bool>& flag) {
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!flag && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
    return flag;
}

// A thread whose work is over has ended entirely once they are finished, as at the program's end;
// one still at work is left to itself and does not hold the end up.
TEST(BackgroundThreads, TheEndWaitsForThreadsThatAreEndingAndNotForThoseAtWork) {
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    std::atomic<bool> waiting{false}, released{false};
    start_background([&] {
        std::unique_lock lock(m);
        waiting = true;
        // Let go at last, so that an end that waits for work shows as a failure, not a hang.
        cv.wait_for(lock, 30s, [&] { return release; });
        released = true;
    });

    std::atomic<bool> worked{false};
    start_background([&] {
        thread_local SlowEnd slow_end;
        worked = true;
    });
    ASSERT_TRUE(wait_for(worked));
    ASSERT_TRUE(wait_for(waiting));

    finish_background_threads();
    EXPECT_TRUE(thread_ended) << "the end did not wait for a thread that was ending";
    EXPECT_FALSE(released) << "the end waited for a thread at work";

    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    EXPECT_TRUE(wait_for(released));
}

}  // namespace
}  // namespace orbek
#endif
