#pragma once
// A playlist's entries as listed, each with whether the user chose it: the rows of the choice
// dialog's view, the count and length of what is chosen, and the links to queue.
#include <QAbstractTableModel>
#include <string>
#include <unordered_map>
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
    void append(std::vector<PlaylistEntry>&& entries);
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
    // How many entries yt-dlp says the playlist has (0: it did not say).
    long expected_count() const { return expected_; }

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
    // An entry as listed; its texts are made when a view asks for them, so that thousands of
    // rows cost little more than their arrival.
    struct Row {
        PlaylistEntry entry;
        std::string link;
        bool chosen = false;
        bool available() const { return entry.unavailable.empty() && !link.empty(); }
    };

    void count(const Row& row, int sign);
    QString shown_title(const Row& row) const;

    std::vector<Row> rows_;
    std::unordered_map<std::string, int> by_id_;  // an entry's id (or URL): its first row
    std::size_t indexed_ = 0;                     // the rows in by_id_
    QString playlist_title_;
    long expected_ = 0;
    int chosen_ = 0;
    int available_ = 0;
    double chosen_seconds_ = 0;
    int chosen_unknown_ = 0;
};

// "3:07", "1:02:03".
QString duration_text(double seconds);

}  // namespace orbek
