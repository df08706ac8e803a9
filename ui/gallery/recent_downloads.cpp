#include "gallery/recent_downloads.h"

#include "common/fs_paths.h"
#include "path_rules.h"

namespace orbek {

RecentDownloads::RecentDownloads(QObject* parent) : QAbstractListModel(parent) {}

void RecentDownloads::append(const QString& media, const std::optional<QString>& thumb) {
    const int row = count();
    beginInsertRows({}, row, row);
    entries_.push_back({media, thumb});
    endInsertRows();
}

void RecentDownloads::restore(std::vector<Entry> entries) {
    if (entries.empty()) return;
    const int first = count();
    restoring_ = true;
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    for (Entry& entry : entries) entries_.push_back(std::move(entry));
    endInsertRows();
    restoring_ = false;
}

int RecentDownloads::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant RecentDownloads::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& entry = at(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return qstr(split_path(entry.media.toStdString()).name);
        case MediaRole:
            return entry.media;
        case ThumbRole:
            return entry.thumb ? QVariant(*entry.thumb) : QVariant();
        default:
            return {};
    }
}

}  // namespace orbek
