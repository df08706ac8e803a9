#pragma once
// Runs a playlist's flat listing on worker threads (one reads the tool, one reads its lines) and
// hands its entries to the UI thread as they come, in batches, so that a listing of thousands
// fills a view without holding the window.
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "playlist_listing.h"

class QTimer;

namespace orbek {

struct ListingShared;

class PlaylistLister : public QObject {
    Q_OBJECT
  public:
    // receive takes each batch of entries, in the order listed, on the UI thread.
    using Receive = std::function<void(std::vector<PlaylistEntry>&&)>;

    explicit PlaylistLister(Receive receive, QObject* parent = nullptr);
    // Ends the tool if it still runs.
    ~PlaylistLister() override;

    // Starts the command (the tool, its options, the link); once only.
    void start(std::vector<std::string> cmd);
    // Ends the tool and every process it started, at once; finished still follows.
    void cancel();
    bool running() const { return running_; }

  Q_SIGNALS:
    // After receive took a batch of count entries: at most one batch per slice of 8 ms, the
    // first one slice after the first entry, the last one when the tool has ended.
    void entriesArrived(int count);
    // After the last entries: the tool's exit code and its lines that were no entries (the
    // last 200), and whether cancel() ended it.
    void finished(int exit_code, const QStringList& other_lines, bool canceled);

  private:
    friend struct ListingShared;
    void deliver();
    void end(int exit_code, const QStringList& other_lines);

    Receive receive_;
    std::shared_ptr<ListingShared> shared_;
    QTimer* linger_;
    bool running_ = false;
};

}  // namespace orbek
