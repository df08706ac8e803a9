#include "background_threads.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace orbek {

namespace {

class Threads {
  public:
    void adopt(std::thread thread, std::shared_ptr<std::atomic<bool>> over) {
        std::lock_guard lock(_mutex);
        join_those_over();
        try {
            _threads.reserve(_threads.size() + 1);
        } catch (...) {
            thread.detach();  // no room to keep it: it runs on as a detached thread
            return;
        }
        _threads.push_back({std::move(thread), std::move(over)});
    }

    void finish() {
        std::lock_guard lock(_mutex);
        for (Entry& entry : _threads) {
            if (*entry.over)
                entry.thread.join();
            else
                entry.thread.detach();
        }
        _threads.clear();
    }

  private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> over;
    };

    void join_those_over() {
        size_t kept = 0;
        for (size_t k = 0; k < _threads.size(); ++k) {
            if (*_threads[k].over)
                _threads[k].thread.join();
            else if (k != kept++)
                _threads[kept - 1] = std::move(_threads[k]);
        }
        _threads.resize(kept);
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
