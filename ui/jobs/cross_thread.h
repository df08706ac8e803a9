#pragma once

#include <QMetaObject>
#include <QObject>

#include <mutex>
#include <utility>

namespace orbek {

// Taken by the posting thread around the post and, for an instant, by the receiving thread before
// the call reads what it carries. Qt hands a posted call over under its own futex-based locks,
// which ThreadSanitizer cannot see; when the receiving thread is busy it takes the call without a
// wake-up, and nothing visible then orders the call's construction before its use. This lock
// does, at the cost of one uncontended lock per post.
inline std::mutex& handoff_lock() {
    static std::mutex lock;
    return lock;
}

// Runs fn on context's thread, from the event loop. Any thread may call it; context must be
// alive at the call (the caller's own lock ensures that); a call pending when context is
// destroyed is dropped by Qt.
template <class Fn>
void post_to(QObject* context, Fn&& fn) {
    std::lock_guard lock(handoff_lock());
    QMetaObject::invokeMethod(
        context,
        [fn = std::forward<Fn>(fn)]() mutable {
            { std::lock_guard seen(handoff_lock()); }
            fn();
        },
        Qt::QueuedConnection);
}

}  // namespace orbek
