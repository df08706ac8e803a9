#pragma once
// The Downloads list: every download asked for until it has ended, in the user's order, each
// with the settings of the moment it was asked for. The requests run it, the settings file keeps
// it, the Downloads pane shows it. A finished download leaves it (its card is in the gallery).
#include <QAbstractListModel>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <vector>

#include "ladder_common.h"

namespace orbek {

class DownloadQueue : public QAbstractListModel {
    Q_OBJECT
  public:
    enum class State { Waiting, Running, Paused, Failed };
    struct Item {
        quint64 id = 0;  // given by the queue
        QString link;    // as the ladder has it (its cleaned link)
        QString title;   // empty until known
        // The ladder's attempts, none of which holds the link: items asked for with the same
        // settings share them.
        std::shared_ptr<const std::vector<Attempt>> attempts;
        QString out_dir;
        QString folder;  // the playlist's folder under the output folder, or empty
        State state = State::Waiting;
        // The attempt a resume runs again, from 0.
        int attempt = 0;
        double percent = 0;
        QString reason;  // Failed: what the hint line said
        // Started at once with nothing else asked for: a failure then leaves it as today, told by
        // the hint line alone.
        bool alone = false;
        // Resumed or retried: starts before the waiting ones, the earliest first.
        quint64 first_in_line = 0;
    };
    // The display role is the title, or the link while there is none; the accessible text says
    // the title, the state and the percent or the reason.
    enum Role {
        StateRole = Qt::UserRole + 1,  // State as an int
        PercentRole,
        ReasonRole,
        LinkRole,
        IdRole,
    };

    explicit DownloadQueue(QObject* parent = nullptr);

    int count() const { return int(items_.size()); }
    const Item& at(int row) const { return items_[std::size_t(row)]; }
    // The row of the item with id, or -1.
    int row_of(quint64 id) const;
    // The running item's row, or -1.
    int running_row() const;
    // The waiting item that starts next (a resumed one first), or -1.
    int next_row() const;
    // How many wait for their turn; and how many would still need the user (waiting or paused).
    int waiting() const { return count_of(State::Waiting); }
    int unfinished() const { return count_of(State::Waiting) + count_of(State::Paused); }
    int count_of(State state) const;
    // Whether the list has anything to show beyond a single running download (a user who never
    // queues sees no list).
    bool worth_showing() const;

    // Items at the bottom, in order, in one insertion; their ids are given here and returned. An
    // item whose attempts are those of the item before shares them.
    std::vector<quint64> append(std::vector<Item> items);
    void remove(int row);
    // Moves the item at row one place up (by -1) or down (+1); false at an end.
    bool move(int row, int by);
    void set_state(int row, State state, const QString& reason = {});
    void set_percent(int row, double percent);
    void set_attempt(int row, int attempt);
    void set_title(int row, const QString& title);
    // Puts a paused or failed item back in line ahead of the waiting ones.
    void put_first_in_line(int row);
    // Every item but the one with keep (the running one), in one go.
    void remove_all_but(quint64 keep);

    // The items as the settings file keeps them, one map of texts each (the attempts only where
    // they differ from the item before); and back, as paused items (a failed one stays failed).
    // False: some could not be used (the rest are restored).
    std::vector<QVariantMap> records() const;
    bool restore(const std::vector<QVariantMap>& records);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    static QString state_words(State state);

  Q_SIGNALS:
    // What the settings file keeps has changed (not the running one's percent).
    void keptChanged();

  private:
    void changed_row(int row, const QList<int>& roles);

    std::vector<Item> items_;
    quint64 next_id_ = 1;
    quint64 line_ = 1;
};

}  // namespace orbek
