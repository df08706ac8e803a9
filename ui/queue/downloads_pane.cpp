#include "queue/downloads_pane.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "common/widgets.h"
#include "queue/download_queue.h"

/* TRANSLATOR orbek::DownloadsPane

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

constexpr int PAD = 4;
constexpr int BAR_WIDTH = 160;
// Rows the list shows before it scrolls.
constexpr int ROWS_SHOWN = 3;

// An item in two lines: its title, then its state (the running one's bar right of it, a failed
// one's reason after it).
class ItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {200, 2 * option.fontMetrics.height() + 3 * PAD};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* view = opt.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);

        const auto state = DownloadQueue::State(index.data(DownloadQueue::StateRole).toInt());
        const QPalette::ColorRole text_role =
            opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        const QRect inner = opt.rect.adjusted(2 * PAD, PAD, -2 * PAD, -PAD);
        const int line = opt.fontMetrics.height();
        const QRect title_rect(inner.left(), inner.top(), inner.width(), line);
        QRect state_rect(inner.left(), inner.top() + line + PAD, inner.width(), line);

        painter->save();
        painter->setPen(opt.palette.color(QPalette::Normal, text_role));
        painter->drawText(title_rect, Qt::AlignLeft | Qt::AlignVCenter,
                          opt.fontMetrics.elidedText(index.data().toString(), Qt::ElideMiddle,
                                                     title_rect.width()));
        QString words = DownloadQueue::state_words(state);
        if (state == DownloadQueue::State::Running) {
            const double percent = index.data(DownloadQueue::PercentRole).toDouble();
            words += QStringLiteral(" %1%").arg(qRound(percent));
            QStyleOptionProgressBar bar;
            bar.initFrom(view);
            bar.rect =
                QRect(state_rect.right() - BAR_WIDTH, state_rect.top() + 2, BAR_WIDTH, line - 4);
            bar.minimum = 0;
            bar.maximum = 100;
            bar.progress = qRound(percent);
            bar.textVisible = false;
            bar.state |= QStyle::State_Horizontal;
            style->drawControl(QStyle::CE_ProgressBar, &bar, painter, view);
            state_rect.setRight(bar.rect.left() - 2 * PAD);
        } else if (state == DownloadQueue::State::Failed) {
            const QString reason = index.data(DownloadQueue::ReasonRole).toString();
            if (!reason.isEmpty()) words += QStringLiteral(": ") + reason.section(u'\n', 0, 0);
        }
        painter->setPen(opt.palette.color(
            QPalette::Normal, text_role == QPalette::Text ? QPalette::PlaceholderText : text_role));
        painter->drawText(state_rect, Qt::AlignLeft | Qt::AlignVCenter,
                          opt.fontMetrics.elidedText(words, Qt::ElideRight, state_rect.width()));
        painter->restore();
    }
};

}  // namespace

DownloadsPane::DownloadsPane(DownloadQueue& queue, QWidget* parent)
    : QWidget(parent),
      queue_(queue),
      heading_(named(new QLabel(tr("Downloads")), "downloads_heading")),
      list_(named(new QListView, "downloads_list")),
      pause_(button(tr("Pause"), "btn_item_pause")),
      retry_(button([] { return tr("Retry"); }, "btn_item_retry")),
      up_(button([] { return tr("Move Up"); }, "btn_item_up")),
      down_(button([] { return tr("Move Down"); }, "btn_item_down")),
      remove_(button([] { return tr("Remove"); }, "btn_item_remove")),
      pause_all_(button(tr("Pause All"), "btn_pause_all")) {
    setObjectName(QStringLiteral("downloads_pane"));
    heading_->setTextFormat(Qt::PlainText);

    list_->setModel(&queue_);
    list_->setItemDelegate(new ItemDelegate(list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int row = 2 * fontMetrics().height() + 3 * PAD;
    list_->setFixedHeight(ROWS_SHOWN * row + 2 * list_->frameWidth());

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(heading_);
    top->addStretch(1);
    top->addWidget(pause_all_);

    auto* actions = new QVBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {pause_, retry_, up_, down_, remove_}) actions->addWidget(b);
    actions->addStretch(1);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(list_, 1);
    body->addLayout(actions);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 4, 10, 4);
    column->addLayout(top);
    column->addLayout(body);

    connect(pause_, &QPushButton::clicked, this, &DownloadsPane::pause_or_resume);
    connect(retry_, &QPushButton::clicked, this, [this] {
        if (const quint64 id = current()) Q_EMIT retryRequested(id);
    });
    connect(up_, &QPushButton::clicked, this, [this] {
        if (const quint64 id = current()) Q_EMIT moveRequested(id, -1);
    });
    connect(down_, &QPushButton::clicked, this, [this] {
        if (const quint64 id = current()) Q_EMIT moveRequested(id, 1);
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        if (const quint64 id = current()) Q_EMIT removeRequested(id);
    });
    connect(pause_all_, &QPushButton::clicked, this, [this] {
        if (resumes_all_)
            Q_EMIT resumeAllRequested();
        else
            Q_EMIT pauseAllRequested();
    });
    // The list's own keys: Delete removes, Ctrl+Up and Ctrl+Down move, Space pauses or resumes.
    const auto key = [this](QKeySequence keys, auto act) {
        auto* shortcut = new QShortcut(keys, list_);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, act);
    };
    key(QKeySequence::Delete, [this] { remove_->click(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { up_->click(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { down_->click(); });
    key(QKeySequence(Qt::Key_Space), [this] { pause_->click(); });

    follow_queue();
    setVisible(queue_.worth_showing());
    retranslated(this, [this] {
        list_->setAccessibleName(tr("Downloads"));
        if (queue_.count() > 0) heading_->setText(tr("Downloads (%1):").arg(queue_.count()));
        update_actions();
        list_->viewport()->update();
    });
}

void DownloadsPane::follow_queue() {
    const auto changed = [this] {
        setVisible(queue_.worth_showing());
        // Something is always chosen while there is something to choose.
        if (!list_->currentIndex().isValid() && queue_.count() > 0)
            list_->setCurrentIndex(queue_.index(0));
        heading_->setText(tr("Downloads (%1):").arg(queue_.count()));
        update_actions();
    };
    connect(&queue_, &QAbstractItemModel::rowsInserted, this, changed);
    connect(&queue_, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(&queue_, &QAbstractItemModel::rowsMoved, this, changed);
    connect(&queue_, &QAbstractItemModel::modelReset, this, changed);
    connect(&queue_, &QAbstractItemModel::dataChanged, this,
            [this, changed](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles != QList<int>{DownloadQueue::PercentRole}) changed();
            });
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DownloadsPane::update_actions);
}

quint64 DownloadsPane::current() const {
    const QModelIndex index = list_->currentIndex();
    return index.isValid() ? index.data(DownloadQueue::IdRole).toULongLong() : 0;
}

void DownloadsPane::choose(int row) {
    list_->setCurrentIndex(queue_.index(row));
}

void DownloadsPane::set_held(bool held) {
    held_ = held;
    update_actions();
}

void DownloadsPane::pause_or_resume() {
    const int row = queue_.row_of(current());
    if (row < 0) return;
    if (queue_.at(row).state == DownloadQueue::State::Paused)
        Q_EMIT resumeRequested(queue_.at(row).id);
    else
        Q_EMIT pauseRequested(queue_.at(row).id);
}

void DownloadsPane::update_actions() {
    const int row = queue_.row_of(current());
    const bool chosen = row >= 0;
    const DownloadQueue::State state =
        chosen ? queue_.at(row).state : DownloadQueue::State::Waiting;
    const bool paused = chosen && state == DownloadQueue::State::Paused;
    pause_->setText(paused ? tr("Resume") : tr("Pause"));
    pause_->setAccessibleName(pause_->text());
    pause_->setEnabled(chosen && state != DownloadQueue::State::Failed);
    retry_->setEnabled(chosen && state == DownloadQueue::State::Failed);
    up_->setEnabled(chosen && row > 0);
    down_->setEnabled(chosen && row < queue_.count() - 1);
    remove_->setEnabled(chosen);
    const bool going = queue_.running_row() >= 0 || queue_.waiting() > 0;
    resumes_all_ = held_ || (!going && queue_.count_of(DownloadQueue::State::Paused) > 0);
    pause_all_->setText(resumes_all_ ? tr("Resume All") : tr("Pause All"));
    pause_all_->setAccessibleName(pause_all_->text());
    pause_all_->setEnabled(resumes_all_ || going);
}

}  // namespace orbek
