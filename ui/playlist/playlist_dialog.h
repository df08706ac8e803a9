#pragma once
// The choice of a playlist's entries: filled while yt-dlp still lists them, each with a check
// box; Download hands the chosen ones to the queue.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "failure_reasons.h"
#include "playlist/queued_link.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTreeView;

namespace orbek {

class PlaylistLister;
class PlaylistModel;

class PlaylistDialog : public QDialog {
    Q_OBJECT
  public:
    // explain: what the status says when the listing failed (the reason found in the tool's
    // lines); queue: where Download sends the chosen entries.
    PlaylistDialog(QWidget* parent, QueueLinks queue,
                   std::function<QString(const FailureReason&)> explain);
    ~PlaylistDialog() override;

    // Runs the listing command (the tool, its options, the link) and shows what it lists.
    void start(std::vector<std::string> cmd);

    PlaylistModel& model() { return *model_; }
    bool listing() const;
    // The name of the folder the downloads go into when the box is on.
    QString folder_name() const;

  Q_SIGNALS:
    // The listing has ended (the status then says how) and the dialog's buttons follow.
    void listingEnded();

  public Q_SLOTS:
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void listing_finished(int exit_code, const QStringList& lines, bool canceled);
    void update_choice();
    void choose_shown(bool chosen);
    void download();

    QueueLinks queue_;
    std::function<QString(const FailureReason&)> explain_;
    PlaylistModel* model_;
    QSortFilterProxyModel* shown_;
    PlaylistLister* lister_;
    QLabel* status_;
    QLineEdit* filter_;
    QTreeView* view_;
    QLabel* chosen_;
    QCheckBox* in_folder_;
    QPushButton* download_;
    QString problem_;  // why the listing failed, or empty
    bool ended_ = false;
};

}  // namespace orbek
