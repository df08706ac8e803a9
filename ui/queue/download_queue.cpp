#include "queue/download_queue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

/* TRANSLATOR orbek::DownloadQueue

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

// The keys of one item in the settings file.
const QString LINK = QStringLiteral("link");
const QString TITLE = QStringLiteral("title");
const QString OUT_DIR = QStringLiteral("out_dir");
const QString FOLDER = QStringLiteral("folder");
const QString STATE = QStringLiteral("state");
const QString ATTEMPT = QStringLiteral("attempt");
const QString REASON = QStringLiteral("reason");
const QString ATTEMPTS = QStringLiteral("attempts");

const QString FAILED = QStringLiteral("failed");
const QString PAUSED = QStringLiteral("paused");

// The ladder's attempts as one JSON array of arrays of arguments.
QString attempts_text(const std::vector<Attempt>& attempts) {
    QJsonArray all;
    for (const Attempt& attempt : attempts) {
        QJsonArray args;
        for (const std::string& arg : attempt) args.append(QString::fromStdString(arg));
        all.append(args);
    }
    return QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact));
}

std::optional<std::vector<Attempt>> attempts_from(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().isEmpty())
        return std::nullopt;
    std::vector<Attempt> attempts;
    for (const QJsonValue& value : doc.array()) {
        if (!value.isArray() || value.toArray().isEmpty()) return std::nullopt;
        Attempt attempt;
        for (const QJsonValue& arg : value.toArray()) {
            if (!arg.isString()) return std::nullopt;
            attempt.push_back(arg.toString().toStdString());
        }
        attempts.push_back(std::move(attempt));
    }
    return attempts;
}

std::optional<QString> text_of(const QVariantMap& record, const QString& key) {
    const auto it = record.find(key);
    if (it == record.end()) return QString();
    if (it->typeId() != QMetaType::QString) return std::nullopt;
    return it->toString();
}

}  // namespace

DownloadQueue::DownloadQueue(QObject* parent) : QAbstractListModel(parent) {}

int DownloadQueue::row_of(quint64 id) const {
    const auto it =
        std::find_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
    return it == items_.end() ? -1 : int(it - items_.begin());
}

int DownloadQueue::running_row() const {
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [](const Item& i) { return i.state == State::Running; });
    return it == items_.end() ? -1 : int(it - items_.begin());
}

int DownloadQueue::next_row() const {
    int first = -1;
    int ahead = -1;
    for (int row = 0; row < count(); ++row) {
        const Item& item = at(row);
        if (item.state != State::Waiting) continue;
        if (first < 0) first = row;
        if (item.first_in_line && (ahead < 0 || item.first_in_line < at(ahead).first_in_line))
            ahead = row;
    }
    return ahead >= 0 ? ahead : first;
}

int DownloadQueue::count_of(State state) const {
    return int(std::count_if(items_.begin(), items_.end(),
                             [state](const Item& i) { return i.state == state; }));
}

bool DownloadQueue::worth_showing() const {
    return count() > 1 || (count() == 1 && items_.front().state != State::Running);
}

std::vector<quint64> DownloadQueue::append(std::vector<Item> items) {
    std::vector<quint64> ids;
    if (items.empty()) return ids;
    const int first = count();
    beginInsertRows({}, first, first + int(items.size()) - 1);
    items_.reserve(items_.size() + items.size());
    for (Item& item : items) {
        item.id = next_id_++;
        const Item* before = items_.empty() ? nullptr : &items_.back();
        if (before && before->attempts != item.attempts && *before->attempts == *item.attempts)
            item.attempts = before->attempts;
        ids.push_back(item.id);
        items_.push_back(std::move(item));
    }
    endInsertRows();
    Q_EMIT keptChanged();
    return ids;
}

void DownloadQueue::remove(int row) {
    if (row < 0 || row >= count()) return;
    beginRemoveRows({}, row, row);
    items_.erase(items_.begin() + row);
    endRemoveRows();
    Q_EMIT keptChanged();
}

bool DownloadQueue::move(int row, int by) {
    const int to = row + by;
    if ((by != 1 && by != -1) || row < 0 || row >= count() || to < 0 || to >= count()) return false;
    // Qt's destination is the row before which the item lands, counted before the move.
    if (!beginMoveRows({}, row, row, {}, by > 0 ? to + 1 : to)) return false;
    std::swap(items_[std::size_t(row)], items_[std::size_t(to)]);
    endMoveRows();
    Q_EMIT keptChanged();
    return true;
}

void DownloadQueue::set_state(int row, State state, const QString& reason) {
    if (row < 0 || row >= count()) return;
    Item& item = items_[std::size_t(row)];
    item.state = state;
    item.reason = reason;
    item.percent = 0;
    if (state != State::Waiting) item.first_in_line = 0;
    changed_row(row, {Qt::DisplayRole, StateRole, PercentRole, ReasonRole});
    Q_EMIT keptChanged();
}

void DownloadQueue::set_percent(int row, double percent) {
    if (row < 0 || row >= count() || items_[std::size_t(row)].percent == percent) return;
    items_[std::size_t(row)].percent = percent;
    changed_row(row, {PercentRole});
}

void DownloadQueue::set_attempt(int row, int attempt) {
    if (row < 0 || row >= count() || items_[std::size_t(row)].attempt == attempt) return;
    items_[std::size_t(row)].attempt = attempt;
    Q_EMIT keptChanged();
}

void DownloadQueue::set_title(int row, const QString& title) {
    if (row < 0 || row >= count() || items_[std::size_t(row)].title == title) return;
    items_[std::size_t(row)].title = title;
    changed_row(row, {Qt::DisplayRole});
    Q_EMIT keptChanged();
}

void DownloadQueue::put_first_in_line(int row) {
    if (row < 0 || row >= count()) return;
    set_state(row, State::Waiting);
    items_[std::size_t(row)].first_in_line = line_++;
}

void DownloadQueue::remove_all_but(quint64 keep) {
    const int kept = row_of(keep);
    if (count() == (kept >= 0 ? 1 : 0)) return;
    beginResetModel();
    if (kept >= 0) {
        Item item = std::move(items_[std::size_t(kept)]);
        items_.clear();
        items_.push_back(std::move(item));
    } else {
        items_.clear();
    }
    endResetModel();
    Q_EMIT keptChanged();
}

void DownloadQueue::changed_row(int row, const QList<int>& roles) {
    const QModelIndex i = index(row);
    Q_EMIT dataChanged(i, i, roles);
}

std::vector<QVariantMap> DownloadQueue::records() const {
    std::vector<QVariantMap> out;
    out.reserve(items_.size());
    const std::vector<Attempt>* before = nullptr;
    for (const Item& item : items_) {
        QVariantMap record{{LINK, item.link},
                           {OUT_DIR, item.out_dir},
                           {STATE, item.state == State::Failed ? FAILED : PAUSED},
                           {ATTEMPT, QString::number(item.attempt)}};
        if (!before || (before != item.attempts.get() && *before != *item.attempts))
            record.insert(ATTEMPTS, attempts_text(*item.attempts));
        before = item.attempts.get();
        if (!item.title.isEmpty()) record.insert(TITLE, item.title);
        if (!item.folder.isEmpty()) record.insert(FOLDER, item.folder);
        if (!item.reason.isEmpty()) record.insert(REASON, item.reason);
        out.push_back(std::move(record));
    }
    return out;
}

bool DownloadQueue::restore(const std::vector<QVariantMap>& records) {
    std::vector<Item> items;
    bool all = true;
    // An item without attempts has those of the item before it.
    std::shared_ptr<const std::vector<Attempt>> before;
    for (const QVariantMap& record : records) {
        const auto link = text_of(record, LINK);
        const auto title = text_of(record, TITLE);
        const auto out_dir = text_of(record, OUT_DIR);
        const auto folder = text_of(record, FOLDER);
        const auto state = text_of(record, STATE);
        const auto attempt = text_of(record, ATTEMPT);
        const auto reason = text_of(record, REASON);
        const auto attempts_field = text_of(record, ATTEMPTS);
        bool number = false;
        const int attempt_index = attempt ? attempt->toInt(&number) : 0;
        std::shared_ptr<const std::vector<Attempt>> attempts;
        if (attempts_field && attempts_field->isEmpty()) {
            attempts = before;
        } else if (attempts_field) {
            if (auto read = attempts_from(*attempts_field))
                attempts = std::make_shared<const std::vector<Attempt>>(std::move(*read));
            // A damaged one leaves the items that share it without.
            before = attempts;
        }
        if (!link || link->isEmpty() || !title || !out_dir || out_dir->isEmpty() || !folder ||
            !state || (*state != PAUSED && *state != FAILED) || !number || !reason || !attempts ||
            attempt_index < 0 || attempt_index >= int(attempts->size())) {
            all = false;
            continue;
        }
        Item item;
        item.link = *link;
        item.title = *title;
        item.attempts = attempts;
        item.out_dir = *out_dir;
        item.folder = *folder;
        item.state = *state == FAILED ? State::Failed : State::Paused;
        item.attempt = attempt_index;
        item.reason = item.state == State::Failed ? *reason : QString();
        items.push_back(std::move(item));
    }
    append(std::move(items));
    return all;
}

int DownloadQueue::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QString DownloadQueue::state_words(State state) {
    switch (state) {
        case State::Waiting:
            return tr("Waiting");
        case State::Running:
            return tr("Downloading");
        case State::Paused:
            return tr("Paused");
        case State::Failed:
            return tr("Failed");
    }
    return {};
}

QVariant DownloadQueue::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Item& item = at(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return item.title.isEmpty() ? item.link : item.title;
        case Qt::AccessibleTextRole: {
            QString text = (item.title.isEmpty() ? item.link : item.title) + QStringLiteral(", ") +
                           state_words(item.state);
            if (item.state == State::Running)
                text += QStringLiteral(" %1%").arg(qRound(item.percent));
            if (item.state == State::Failed && !item.reason.isEmpty())
                text += QStringLiteral(": ") + item.reason;
            return text;
        }
        case Qt::ToolTipRole:
            // The reason in full: the list shows its first line, as far as it fits.
            return item.state == State::Failed ? item.reason : QVariant();
        case StateRole:
            return int(item.state);
        case PercentRole:
            return item.percent;
        case ReasonRole:
            return item.reason;
        case LinkRole:
            return item.link;
        case IdRole:
            return item.id;
        default:
            return {};
    }
}

}  // namespace orbek
