#include "playlist/playlist_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orbek {

namespace {

QString shown_title(const QString& title, const QString& id, const QString& words) {
    QString shown = title.isEmpty() ? QStringLiteral("Untitled (%1)").arg(id) : title;
    // A title and its newlines or tabs on one line of the view.
    shown.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (!words.isEmpty() && words != title) shown += QStringLiteral(" — ") + words;
    return shown;
}

}  // namespace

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
    if (row.seconds >= 0)
        chosen_seconds_ += sign * row.seconds;
    else
        chosen_unknown_ += sign;
}

void PlaylistModel::append(const std::vector<PlaylistEntry>& entries) {
    if (entries.empty()) return;
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(entries.size()) - 1);
    rows_.reserve(rows_.size() + entries.size());
    for (const PlaylistEntry& e : entries) {
        Row row;
        const QString id = QString::fromStdString(e.id.empty() ? e.url : e.id);
        row.index = QString::number(e.index > 0 ? e.index : long(rows_.size()) + 1);
        row.title = QString::fromStdString(e.title);
        row.words = QString::fromStdString(e.unavailable);
        row.link = QString::fromStdString(entry_link(e));
        row.shown = shown_title(row.title, id, row.words);
        if (e.duration) {
            row.seconds = *e.duration;
            row.duration = duration_text(*e.duration);
        }
        row.chosen = available(row);
        if (row.chosen) ++available_;
        count(row, +1);
        if (!id.isEmpty()) by_id_.insert(id, int(rows_.size()));
        if (playlist_title_.isEmpty()) playlist_title_ = QString::fromStdString(e.playlist_title);
        rows_.push_back(std::move(row));
    }
    endInsertRows();
    Q_EMIT choiceChanged();
}

bool PlaylistModel::mark_unavailable(const QString& id, const QString& words) {
    const auto it = by_id_.constFind(id);
    if (it == by_id_.cend() || words.isEmpty()) return false;
    Row& row = rows_[std::size_t(*it)];
    if (!row.words.isEmpty()) return true;
    count(row, -1);
    if (available(row)) --available_;
    row.chosen = false;
    row.words = words;
    row.shown = shown_title(row.title, id, words);
    Q_EMIT dataChanged(index(*it, 0), index(*it, COLUMNS - 1));
    Q_EMIT choiceChanged();
    return true;
}

void PlaylistModel::set_chosen(const std::vector<int>& rows, bool chosen) {
    int low = int(rows_.size()), high = -1;
    for (int r : rows) {
        if (r < 0 || r >= int(rows_.size())) continue;
        Row& row = rows_[std::size_t(r)];
        if (!available(row) || row.chosen == chosen) continue;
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
        if (row.chosen) links.push_back({row.link, row.title});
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
                    return row.index;
                case TITLE:
                    return row.shown;
                case DURATION:
                    return row.duration;
            }
            break;
        case Qt::CheckStateRole:
            if (index.column() == INDEX) return row.chosen ? Qt::Checked : Qt::Unchecked;
            break;
        case Qt::ToolTipRole:
            if (index.column() == TITLE) return row.shown;
            break;
        case Qt::TextAlignmentRole:
            if (index.column() != TITLE) return int(Qt::AlignRight | Qt::AlignVCenter);
            break;
    }
    return {};
}

bool PlaylistModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != INDEX) return false;
    const Row& row = rows_[std::size_t(index.row())];
    if (!available(row)) return false;
    set_chosen({index.row()}, value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags PlaylistModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Row& row = rows_[std::size_t(index.row())];
    // Unavailable rows are greyed by the view, and cannot be chosen; they stay readable.
    if (!available(row)) return Qt::NoItemFlags;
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
            return QStringLiteral("Title");
        case DURATION:
            return QStringLiteral("Duration");
    }
    return {};
}

}  // namespace orbek
