#pragma once
// Work on threads that no one waits for, as detached threads, but for their end: on Windows the
// end of a process stops every other thread wherever it is, and a thread stopped while it was
// itself ending can hold the thread library's lock that the C++ runtime then waits for as it
// unloads, so that the program never ends. There a thread whose work is over is therefore waited
// for before the program ends; one still working is left to the end of the process, as before.
// Elsewhere the threads are simply detached.
#include <atomic>
#include <memory>
#include <thread>
#include <utility>

namespace orbek {

namespace background_detail {
// Keeps the thread until its work is over (then it is joined, at the next start or at the end).
void adopt(std::thread thread, std::shared_ptr<std::atomic<bool>> over);
}  // namespace background_detail

// Runs work on a thread of its own. Throws std::system_error, as std::thread does, when no thread
// can be made.
template <class Work>
void start_background(Work&& work) {
    auto over = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::forward<Work>(work), over]() mutable {
        work();
        *over = true;
    });
    background_detail::adopt(std::move(thread), std::move(over));
}

// On Windows, waits for the threads whose work is over to end, and leaves the others to
// themselves. Runs by itself when the program ends (exit, or a return from main).
void finish_background_threads();

}  // namespace orbek
