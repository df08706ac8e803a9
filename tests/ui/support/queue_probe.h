#pragma once
// The Downloads list as the tests read it and act on it through the real window.
#include <QList>
#include <QStringList>

#include "harness.h"
#include "queue/download_queue.h"
#include "queue/downloads_pane.h"

namespace orbek::test {

inline DownloadQueue& queue(Harness& h) {
    return h.part<DownloadQueue>();
}

// Each row's link, as the list shows them from the top.
inline QStringList links(Harness& h) {
    QStringList out;
    for (int row = 0; row < queue(h).count(); ++row) out << queue(h).at(row).link;
    return out;
}

inline QList<DownloadQueue::State> states(Harness& h) {
    QList<DownloadQueue::State> out;
    for (int row = 0; row < queue(h).count(); ++row) out << queue(h).at(row).state;
    return out;
}

// Presses one of the pane's buttons for the item at row.
inline void act(Harness& h, int row, const char* button) {
    h.part<DownloadsPane>().choose(row);
    h.click(button);
}

}  // namespace orbek::test
