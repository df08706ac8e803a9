#include "background_threads.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <pthread.h>
#include <windows.h>

#include <cstdlib>
#include <mutex>
#include <vector>
#endif

namespace orbek {

#ifdef _WIN32
namespace {

// How long the program's end waits for a thread that is ending: longer than any end takes, short
// enough that a thread kept from its end cannot keep the program from its own.
constexpr DWORD END_WAIT_MS = 10000;

bool has_ended(std::thread& thread, DWORD wait_ms) {
    const auto handle = static_cast<HANDLE>(pthread_gethandle(thread.native_handle()));
    return handle && WaitForSingleObject(handle, wait_ms) == WAIT_OBJECT_0;
}

class Threads {
  public:
    void adopt(std::thread thread, std::shared_ptr<std::atomic<bool>> over) {
        std::lock_guard lock(_mutex);
        // Those that have ended are joined, which takes no time: the starting thread (often the
        // window's) never waits here.
        size_t kept = 0;
        for (size_t k = 0; k < _threads.size(); ++k) {
            if (*_threads[k].over && has_ended(_threads[k].thread, 0))
                _threads[k].thread.join();
            else if (k != kept++)
                _threads[kept - 1] = std::move(_threads[k]);
        }
        _threads.resize(kept);
        try {
            _threads.reserve(_threads.size() + 1);
            _threads.push_back({std::move(thread), std::move(over)});
        } catch (...) {
            thread.detach();  // no room to keep it: it runs on as a detached thread
        }
    }

    void finish() {
        std::vector<Entry> all;
        {
            std::lock_guard lock(_mutex);
            all.swap(_threads);
        }
        for (Entry& entry : all) {
            if (*entry.over && has_ended(entry.thread, END_WAIT_MS))
                entry.thread.join();
            else
                entry.thread.detach();
        }
    }

  private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> over;
    };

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

#else
// Elsewhere the end of a process stops no thread in the middle of its own end.
void background_detail::adopt(std::thread thread, std::shared_ptr<std::atomic<bool>>) {
    thread.detach();
}

void finish_background_threads() {}
#endif

}  // namespace orbek
