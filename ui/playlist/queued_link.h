#pragma once
// One download asked for from a playlist: what JobRequests puts in its queue.
#include <QString>
#include <functional>
#include <vector>

namespace orbek {

struct QueuedLink {
    QString link;   // a YouTube entry's watch link, or another site's entry's own URL
    QString title;  // for the queue's list until the download knows better
};

// Puts the links in the queue, in order, into subfolder of the output folder (empty: the folder
// itself); false when they could not be queued (a box has said why).
using QueueLinks =
    std::function<bool(const std::vector<QueuedLink>& links, const QString& subfolder)>;

}  // namespace orbek
