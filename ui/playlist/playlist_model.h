#pragma once
// A playlist's entries as listed, each with whether the user chose it: the rows of the choice
// dialog's view, the count and length of what is chosen, and the links to queue.
#include <QAbstractTableModel>
#include <QHash>
#include <vector>

#include "playlist/queued_link.h"
#include "playlist_listing.h"

namespace orbek {

class PlaylistModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { INDEX, TITLE, DURATION, COLUMNS };

    explicit PlaylistModel(QObject* parent = nullptr);

    // New rows at the end, chosen unless unavailable (or without a link to download).
    void append(const std::vector<PlaylistEntry>& entries);
    // An entry yt-dlp said it could not list, in its words: greyed and no longer chosen.
    // False when no entry has that id.
    bool mark_unavailable(const QString& id, const QString& words);
    // Chooses or leaves out the available rows given (source rows).
    void set_chosen(const std::vector<int>& rows, bool chosen);

    int chosen_count() const { return chosen_; }
    int available_count() const { return available_; }
    double chosen_seconds() const { return chosen_seconds_; }
    int chosen_without_duration() const { return chosen_unknown_; }
    std::vector<QueuedLink> chosen_links() const;
    // The first playlist title listed, or empty.
    QString playlist_title() const { return playlist_title_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  Q_SIGNALS:
    // The chosen rows, their count or their length changed.
    void choiceChanged();

  private:
    struct Row {
        QString index;
        QString title;  // as listed; empty when the entry has none
        QString shown;  // what the title column says
        QString words;  // why it cannot be downloaded, or empty
        QString link;
        QString duration;
        double seconds = -1;  // -1: not known
        bool chosen = false;
    };

    bool available(const Row& row) const { return row.words.isEmpty() && !row.link.isEmpty(); }
    void count(const Row& row, int sign);

    std::vector<Row> rows_;
    QHash<QString, int> by_id_;
    QString playlist_title_;
    int chosen_ = 0;
    int available_ = 0;
    double chosen_seconds_ = 0;
    int chosen_unknown_ = 0;
};

// "3:07", "1:02:03".
QString duration_text(double seconds);

}  // namespace orbek
