#include "playlist/playlist_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

/* TRANSLATOR orbek::PlaylistModel

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

QString duration_text(double seconds) {
    const long total = std::lround(seconds);
    const long h = total / 3600, m = total / 60 % 60, sec = total % 60;
    // Thousands of rows: one small print, not a chain of QString::arg.
    char text[32];
    const int n = h > 0 ? std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", h, m, sec)
                        : std::snprintf(text, sizeof text, "%ld:%02ld", m, sec);
    return QString::fromLatin1(text, n);
}

PlaylistModel::PlaylistModel(QObject* parent) : QAbstractTableModel(parent) {}

void PlaylistModel::count(const Row& row, int sign) {
    if (!row.chosen) return;
    chosen_ += sign;
    if (row.entry.duration)
        chosen_seconds_ += sign * *row.entry.duration;
    else
        chosen_unknown_ += sign;
}

QString PlaylistModel::shown_title(const Row& row) const {
    const PlaylistEntry& e = row.entry;
    QString shown =
        e.title.empty()
            ? tr("Untitled (%1)").arg(QString::fromStdString(e.id.empty() ? e.url : e.id))
            : QString::fromStdString(e.title);
    // A title's newlines or tabs on one line of the view.
    shown.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (!e.unavailable.empty() && e.unavailable != e.title)
        shown += QStringLiteral(" — ") + QString::fromStdString(e.unavailable);
    return shown;
}

void PlaylistModel::append(std::vector<PlaylistEntry>&& entries) {
    if (entries.empty()) return;
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(entries.size()) - 1);
    // Room for the whole playlist when yt-dlp says how long it is (within reason), so that its
    // rows are not moved again with every batch.
    const std::size_t needed = rows_.size() + entries.size();
    if (needed > rows_.capacity()) {
        constexpr long LIKELY_MOST = 100000;
        const long told =
            std::min(std::max(expected_, entries.front().playlist_count), LIKELY_MOST);
        rows_.reserve(std::max({needed, 2 * rows_.capacity(), std::size_t(told)}));
    }
    for (PlaylistEntry& e : entries) {
        expected_ = std::max(expected_, e.playlist_count);
        if (playlist_title_.isEmpty() && !e.playlist_title.empty())
            playlist_title_ = QString::fromStdString(e.playlist_title);
        std::string link = entry_link(e);
        Row& row = rows_.emplace_back(Row{std::move(e), std::move(link)});
        if (row.entry.index <= 0) row.entry.index = long(rows_.size());
        row.chosen = row.available();
        if (row.chosen) ++available_;
        count(row, +1);
    }
    endInsertRows();
    Q_EMIT choiceChanged();
}

bool PlaylistModel::mark_unavailable(const QString& id, const QString& words) {
    // Indexed when first asked: only a listing with failed entries needs it.
    for (; indexed_ < rows_.size(); ++indexed_) {
        const PlaylistEntry& e = rows_[indexed_].entry;
        by_id_.emplace(e.id.empty() ? e.url : e.id, int(indexed_));
    }
    const auto it = by_id_.find(id.toStdString());
    if (it == by_id_.end() || words.isEmpty()) return false;
    Row& row = rows_[std::size_t(it->second)];
    if (!row.entry.unavailable.empty()) return true;
    count(row, -1);
    if (row.available()) --available_;
    row.chosen = false;
    row.entry.unavailable = words.toStdString();
    Q_EMIT dataChanged(index(it->second, 0), index(it->second, COLUMNS - 1));
    Q_EMIT choiceChanged();
    return true;
}

void PlaylistModel::set_chosen(const std::vector<int>& rows, bool chosen) {
    int low = int(rows_.size()), high = -1;
    for (int r : rows) {
        if (r < 0 || r >= int(rows_.size())) continue;
        Row& row = rows_[std::size_t(r)];
        if (!row.available() || row.chosen == chosen) continue;
        count(row, -1);
        row.chosen = chosen;
        count(row, +1);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    if (high < 0) return;
    Q_EMIT dataChanged(index(low, INDEX), index(high, INDEX), {Qt::CheckStateRole});
    Q_EMIT choiceChanged();
}

std::vector<QueuedLink> PlaylistModel::chosen_links() const {
    std::vector<QueuedLink> links;
    for (const Row& row : rows_)
        if (row.chosen)
            links.push_back(
                {QString::fromStdString(row.link), QString::fromStdString(row.entry.title)});
    return links;
}

int PlaylistModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int PlaylistModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMNS;
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row& row = rows_[std::size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case INDEX:
                    return QString::number(row.entry.index);
                case TITLE:
                    return shown_title(row);
                case DURATION:
                    return row.entry.duration ? duration_text(*row.entry.duration) : QString();
            }
            break;
        case Qt::CheckStateRole:
            if (index.column() == INDEX) return row.chosen ? Qt::Checked : Qt::Unchecked;
            break;
        case Qt::ToolTipRole:
            if (index.column() == TITLE) return shown_title(row);
            break;
        case Qt::TextAlignmentRole:
            if (index.column() != TITLE) return int(Qt::AlignRight | Qt::AlignVCenter);
            break;
    }
    return {};
}

bool PlaylistModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != INDEX) return false;
    if (!rows_[std::size_t(index.row())].available()) return false;
    set_chosen({index.row()}, value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags PlaylistModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Unavailable rows are greyed by the view, and cannot be chosen; they stay readable.
    if (!rows_[std::size_t(index.row())].available()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == INDEX) f |= Qt::ItemIsUserCheckable;
    return f;
}
QVariant PlaylistModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case INDEX:
            return QStringLiteral("#");
        case TITLE:
            return tr("Title");
        case DURATION:
            return tr("Duration");
    }
    return {};
}

}  // namespace orbek
