#include "background_threads.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace orbek {

namespace {

class Threads {
  public:
    void adopt(std::thread thread, std::shared_ptr<std::atomic<bool>> over) {
        std::vector<std::thread> ended;
        {
            std::lock_guard lock(_mutex);
            ended = take_those_over();
            try {
                _threads.reserve(_threads.size() + 1);
                _threads.push_back({std::move(thread), std::move(over)});
            } catch (...) {
                thread.detach();  // no room to keep it: it runs on as a detached thread
            }
        }
        // Outside the lock: what a thread leaves behind as it ends may start another one.
        for (std::thread& t : ended) t.join();
    }

    void finish() {
        std::vector<std::thread> ended;
        {
            std::lock_guard lock(_mutex);
            ended = take_those_over();
            for (Entry& entry : _threads) entry.thread.detach();
            _threads.clear();
        }
        for (std::thread& t : ended) t.join();
    }

  private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> over;
    };

    // Takes out the threads whose work is over; those still at work stay.
    std::vector<std::thread> take_those_over() {
        std::vector<std::thread> ended;
        size_t kept = 0;
        for (size_t k = 0; k < _threads.size(); ++k) {
            if (*_threads[k].over) {
                try {
                    ended.push_back(std::move(_threads[k].thread));
                } catch (...) {
                    _threads[k]
                        .thread.join();  // no room to take it out: it is ending, so wait here
                }
            } else if (k != kept++) {
                _threads[kept - 1] = std::move(_threads[k]);
            }
        }
        _threads.resize(kept);
        return ended;
    }

    std::mutex _mutex;
    std::vector<Entry> _threads;
};

// Never destroyed: a thread still at work when the program ends may start another one.
Threads& threads() {
    static Threads* const all = [] {
        auto* made = new Threads;
        std::atexit([] { threads().finish(); });
        return made;
    }();
    return *all;
}

}  // namespace

void background_detail::adopt(std::thread thread, std::shared_ptr<std::atomic<bool>> over) {
    threads().adopt(std::move(thread), std::move(over));
}

void finish_background_threads() {
    threads().finish();
}

}  // namespace orbek
