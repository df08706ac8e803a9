#include "playlist/playlist_dialog.h"

#include <QCoreApplication>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/widgets.h"
#include "playlist/playlist_lister.h"
#include "playlist/playlist_model.h"
#include "playlist_listing.h"

/* TRANSLATOR orbek::PlaylistDialog

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

QString entries_text(int n) {
    return n == 1 ? QCoreApplication::translate("orbek::PlaylistDialog", "1 entry")
                  : QCoreApplication::translate("orbek::PlaylistDialog", "%Ln entries", nullptr, n);
}

// "ERROR: [youtube] <id>: <words>": yt-dlp could not list that entry.
const QRegularExpression ENTRY_ERROR(QStringLiteral(R"(^ERROR: \[[^\]\s]+\] ([^\s:]+): (.+)$)"));

}  // namespace

PlaylistDialog::PlaylistDialog(QWidget* parent, QueueLinks queue,
                               std::function<QString(const FailureReason&)> explain)
    : QDialog(parent),
      queue_(std::move(queue)),
      explain_(std::move(explain)),
      model_(new PlaylistModel(this)),
      shown_(new QSortFilterProxyModel(this)),
      lister_(new PlaylistLister(
          [this](std::vector<PlaylistEntry>&& entries) { model_->append(std::move(entries)); },
          this)) {
    setObjectName(QStringLiteral("playlistDialog"));
    setWindowModality(Qt::WindowModal);
    resize(640, 520);

    status_ = named(new QLabel(tr("Listing the playlist…")), "playlistStatus");
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    filter_ = named(new QLineEdit, "playlistFilter");
    filter_->setClearButtonEnabled(true);
    auto* filter_label = new QLabel;
    filter_label->setBuddy(filter_);
    // With their mnemonics (Alt+A, Alt+N, Alt+D); a screen reader reads them without the "&".
    auto* all = named(new QPushButton, "playlistSelectAll");
    auto* none = named(new QPushButton, "playlistSelectNone");
    all->setAutoDefault(false);
    none->setAutoDefault(false);

    shown_->setSourceModel(model_);
    shown_->setFilterKeyColumn(PlaylistModel::TITLE);
    shown_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    view_ = named(new QTreeView, "playlistEntries");
    view_->setModel(shown_);
    view_->setRootIsDecorated(false);
    view_->setUniformRowHeights(true);  // thousands of rows: no row measured on its own
    view_->setAllColumnsShowFocus(true);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->header()->setStretchLastSection(false);
    view_->header()->setSectionResizeMode(PlaylistModel::TITLE, QHeaderView::Stretch);
    view_->header()->setSectionResizeMode(PlaylistModel::DURATION, QHeaderView::Fixed);
    view_->header()->resizeSection(PlaylistModel::DURATION,
                                   fontMetrics().horizontalAdvance(QStringLiteral("00:00:00000")));
    // ResizeToContents would measure every row of a long list on each insert.
    view_->header()->setSectionResizeMode(PlaylistModel::INDEX, QHeaderView::Fixed);
    view_->header()->resizeSection(PlaylistModel::INDEX,
                                   fontMetrics().horizontalAdvance(QStringLiteral("00000000000")));

    chosen_ = named(new QLabel, "playlistChosen");
    in_folder_ = named(new QCheckBox, "playlistInFolder");
    in_folder_->setChecked(true);
    download_ = named(new QPushButton, "playlistDownload");
    download_->setDefault(true);
    QPushButton* cancel = button([] { return tr("Cancel"); }, "playlistCancel");
    cancel->setAutoDefault(false);

    auto* filter_row = new QHBoxLayout;
    filter_row->addWidget(filter_label);
    filter_row->addWidget(filter_, 1);
    filter_row->addWidget(all);
    filter_row->addWidget(none);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(in_folder_, 1);
    buttons->addWidget(download_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addLayout(filter_row);
    layout->addWidget(view_, 1);
    layout->addWidget(chosen_);
    layout->addLayout(buttons);
    setTabOrder(filter_, all);
    setTabOrder(all, none);
    setTabOrder(none, view_);
    setTabOrder(view_, in_folder_);
    setTabOrder(in_folder_, download_);
    setTabOrder(download_, cancel);

    connect(filter_, &QLineEdit::textChanged, shown_, &QSortFilterProxyModel::setFilterFixedString);
    filter_->installEventFilter(this);
    connect(all, &QPushButton::clicked, this, [this] { choose_shown(true); });
    connect(none, &QPushButton::clicked, this, [this] { choose_shown(false); });
    connect(download_, &QPushButton::clicked, this, &PlaylistDialog::download);
    connect(cancel, &QPushButton::clicked, this, &PlaylistDialog::reject);
    connect(model_, &PlaylistModel::choiceChanged, this, &PlaylistDialog::update_choice);
    connect(lister_, &PlaylistLister::entriesArrived, this, [this] {
        if (ended_) return;
        const int n = model_->rowCount();
        status_->setText(model_->expected_count() > n
                             ? tr("Listing the playlist… %L1 of %2")
                                   .arg(n)
                                   .arg(entries_text(int(model_->expected_count())))
                             : tr("Listing the playlist… %1 so far").arg(entries_text(n)));
    });
    connect(lister_, &PlaylistLister::finished, this, &PlaylistDialog::listing_finished);
    retranslated(this, [this, filter_label, all, none] {
        setWindowTitle(tr("Choose from the Playlist"));
        filter_->setPlaceholderText(tr("Part of a title"));
        filter_label->setText(tr("&Filter:"));
        // The name without the mnemonic's "&".
        filter_->setAccessibleName(QString(filter_label->text()).remove(u'&').remove(u':'));
        all->setText(tr("Select &All"));
        none->setText(tr("Select &None"));
        view_->setAccessibleName(tr("Playlist entries"));
        download_->setText(tr("&Download"));
        if (!ended_ && model_->rowCount() == 0) status_->setText(tr("Listing the playlist…"));
        Q_EMIT model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
        update_choice();
    });
}

PlaylistDialog::~PlaylistDialog() = default;

void PlaylistDialog::start(std::vector<std::string> cmd) {
    lister_->start(std::move(cmd));
}

bool PlaylistDialog::listing() const {
    return lister_->running();
}

QString PlaylistDialog::folder_name() const {
    QString title = model_->playlist_title().trimmed();
    // A folder's name, not a text of the window: the same in every language.
    if (title.isEmpty()) title = QStringLiteral("Playlist");
    return QString::fromStdString(
        restricted_name(title.normalized(QString::NormalizationForm_KC).toStdString()));
}

bool PlaylistDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the filter goes to the entries it left, never to Download: a filter typed and
    // confirmed must not queue a whole playlist.
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            view_->setFocus(Qt::TabFocusReason);
            if (!view_->currentIndex().isValid() && shown_->rowCount() > 0)
                view_->setCurrentIndex(shown_->index(0, 0));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PlaylistDialog::reject() {
    // Cancel ends the listing at once; the lister's own end is then of no interest.
    lister_->cancel();
    QDialog::reject();
}

void PlaylistDialog::listing_finished(int exit_code, const QStringList& lines, bool canceled) {
    ended_ = true;
    if (canceled) return;
    // yt-dlp exits 1 when some entries failed; what it listed counts, not its code. The lines
    // that name a listed entry grey that entry; the others may give the reason it stopped.
    QStringList rest;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = ENTRY_ERROR.match(line);
        if (m.hasMatch() &&
            model_->mark_unavailable(m.captured(1),
                                     QString::fromStdString(tool_message_text(line.toStdString()))))
            continue;
        rest << line;
    }
    std::vector<std::string> utf8;
    for (const QString& line : rest) utf8.push_back(line.toStdString());
    const FailureReason reason = find_failure_reason(utf8);
    const int n = model_->rowCount();
    const bool failed = reason.kind != FailureKind::None || (exit_code != 0 && n == 0);
    if (failed) {
        problem_ = reason.kind == FailureKind::None
                       ? tr("yt-dlp ended with exit code %1.").arg(exit_code)
                   : explain_ ? explain_(reason)
                              : QString::fromStdString(reason.reason);
        if (problem_.isEmpty()) problem_ = QString::fromStdString(reason.reason);
    }
    if (n == 0)
        status_->setText(failed ? tr("Nothing was listed. %1").arg(problem_)
                                : tr("This playlist has no entries."));
    else if (failed)
        status_->setText(
            tr("%1 listed, but the listing did not end well: %2").arg(entries_text(n), problem_));
    else
        status_->setText(tr("%1 in “%2”.")
                             .arg(entries_text(n), model_->playlist_title().isEmpty()
                                                       ? tr("the playlist")
                                                       : model_->playlist_title()));
    update_choice();
    Q_EMIT listingEnded();
}

void PlaylistDialog::update_choice() {
    QString text = tr("%1 of %2 chosen").arg(model_->chosen_count()).arg(model_->available_count());
    if (model_->chosen_count() > 0) {
        text += QStringLiteral(" · ") + duration_text(model_->chosen_seconds());
        if (const int unknown = model_->chosen_without_duration(); unknown > 0)
            text += unknown == model_->chosen_count()
                        ? tr(" (lengths not known)")
                        : tr(" and %1 of unknown length").arg(unknown);
    }
    chosen_->setText(text);
    in_folder_->setText(tr("Save into a folder named after the playlist (%1)").arg(folder_name()));
    download_->setEnabled(ended_ && model_->chosen_count() > 0);
}

void PlaylistDialog::choose_shown(bool chosen) {
    std::vector<int> rows;
    rows.reserve(std::size_t(shown_->rowCount()));
    for (int r = 0; r < shown_->rowCount(); ++r)
        rows.push_back(shown_->mapToSource(shown_->index(r, 0)).row());
    model_->set_chosen(rows, chosen);
}

void PlaylistDialog::download() {
    const std::vector<QueuedLink> links = model_->chosen_links();
    if (links.empty() || !queue_) return;
    if (queue_(links, in_folder_->isChecked() ? folder_name() : QString())) accept();
}

}  // namespace orbek
