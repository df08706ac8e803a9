#pragma once
// Recent Downloads: the finished downloads, oldest first, each a media file and its thumbnail.
// The one list of them: the requests append a finished download, the settings file restores and
// keeps them, and the gallery shows each row as a card.
#include <QAbstractListModel>
#include <QString>
#include <optional>
#include <vector>

namespace orbek {

class RecentDownloads : public QAbstractListModel {
    Q_OBJECT
  public:
    struct Entry {
        QString media;
        std::optional<QString> thumb;
        bool operator==(const Entry&) const = default;
    };
    // The file's full path; the thumbnail's path, or an invalid value when there is none. The
    // display role is the file's name, as its card shows it.
    enum Role { MediaRole = Qt::UserRole + 1, ThumbRole };

    explicit RecentDownloads(QObject* parent = nullptr);

    // A download at the bottom. It is a new one unless it is part of restore().
    void append(const QString& media, const std::optional<QString>& thumb);
    // Downloads kept from an earlier start, at the bottom, oldest first, in one insertion.
    void restore(std::vector<Entry> entries);
    // Whether the rows being inserted come from restore(): a new download is none of them.
    bool restoring() const { return restoring_; }

    int count() const { return static_cast<int>(entries_.size()); }
    const Entry& at(int row) const { return entries_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    std::vector<Entry> entries_;
    bool restoring_ = false;
};

}  // namespace orbek
