#pragma once
// The Downloads list on screen: a row per item of the DownloadQueue (its title, its state, the
// running one's bar, a failed one's reason) and the actions on the chosen item. Hidden while the
// list has nothing beyond a single running download, so that a window that never queues looks as
// it always has. The actions go out as requests; the queue changes only through the requests.
#include <QWidget>

class QLabel;
class QListView;
class QPushButton;

namespace orbek {

class DownloadQueue;

class DownloadsPane : public QWidget {
    Q_OBJECT
  public:
    explicit DownloadsPane(DownloadQueue& queue, QWidget* parent = nullptr);

    // The chosen item's id, or 0 when none is chosen.
    quint64 current() const;
    void choose(int row);
    // Pause All while the queue runs; Resume All while it is held, or while nothing runs or
    // waits and something is paused.
    void set_held(bool held);

  Q_SIGNALS:
    void pauseRequested(quint64 id);
    void resumeRequested(quint64 id);
    void retryRequested(quint64 id);
    void removeRequested(quint64 id);
    void moveRequested(quint64 id, int by);
    void pauseAllRequested();
    void resumeAllRequested();

  private:
    void follow_queue();
    void update_actions();
    void pause_or_resume();

    DownloadQueue& queue_;
    QLabel* heading_;
    QListView* list_;
    QPushButton* pause_;
    QPushButton* retry_;
    QPushButton* up_;
    QPushButton* down_;
    QPushButton* remove_;
    QPushButton* pause_all_;
    bool held_ = false;
    bool resumes_all_ = false;
};

}  // namespace orbek
