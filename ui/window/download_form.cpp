#include "window/download_form.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

#include "common/dialogs.h"
#include "common/fs_paths.h"
#include "common/opening.h"
#include "common/widgets.h"
#include "tool_locations.h"

/* TRANSLATOR orbek::DownloadForm

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

DownloadForm::DownloadForm(Settings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    setObjectName(QStringLiteral("download_form"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The calls run in the order the rows appear, top to bottom. add_link_rows also sets
    // url_entry_, which has no value before that and which focus_link needs.
    add_link_rows(column);
    add_choice_rows(column);
    add_folder_row(column);
}

// The link's caption, and the link with Paste Link and Paste & Download.
void DownloadForm::add_link_rows(QVBoxLayout* column) {
    auto* url_entry = named(new QLineEdit, "url_entry");
    url_entry_ = url_entry;
    // A pasted link is taken whole; the default limit would cut it short without a word.
    url_entry->setMaxLength(std::numeric_limits<int>::max());
    bind(url_entry, link_);
    retranslated(url_entry, [url_entry] {
        url_entry->setToolTip(
            tr("The link to download; Enter downloads it, a link dropped on the window "
               "lands here (Ctrl+L)"));
    });
    // A link dropped here replaces the text, as anywhere else on the window: the window takes it.
    url_entry->setAcceptDrops(false);
    connect(url_entry, &QLineEdit::returnPressed, this, &DownloadForm::linkEntered);
    auto* caption_row = new QHBoxLayout;
    caption_row->setContentsMargins(10, 10, 10, 2);
    caption_row->addWidget(caption([] { return tr("YouTube URL:"); }, url_entry));
    caption_row->addStretch(1);
    column->addLayout(caption_row);

    auto* paste = button([] { return tr("Paste Link"); }, "btn_paste");
    auto* paste_download = button([] { return tr("Paste & Download"); }, "btn_paste_download");
    connect(paste, &QPushButton::clicked, this, [this] { paste_link(); });
    connect(paste_download, &QPushButton::clicked, this, [this] {
        paste_link();
        Q_EMIT downloadRequested();
    });
    auto* link_row = new QHBoxLayout;
    link_row->setContentsMargins(10, 0, 10, 0);
    link_row->setSpacing(0);
    link_row->addWidget(url_entry, 1);
    link_row->addSpacing(6);
    link_row->addWidget(paste);
    link_row->addSpacing(6);
    link_row->addWidget(paste_download);
    column->addLayout(link_row);
}

// Mode and quality.
void DownloadForm::add_choice_rows(QVBoxLayout* column) {
    auto* video = named(new QRadioButton, "radio_video");
    auto* audio = named(new QRadioButton, "radio_audio");
    bind(video, settings_.mode(), QStringLiteral("video"));
    bind(audio, settings_.mode(), QStringLiteral("audio"));
    retranslated(this, [video, audio] {
        video->setText(tr("Video"));
        audio->setText(tr("Audio only"));
        video->setAccessibleName(video->text());
        audio->setAccessibleName(audio->text());
    });
    auto* quality = named(new QComboBox, "quality_list");
    // The items' data are the setting's values; what the user reads is translated.
    for (const QString& choice : quality_choices()) quality->addItem(choice, choice);
    retranslated(quality, [quality] {
        const int best = quality->findData(quality_choices().front());
        if (best >= 0) quality->setItemText(best, tr("Best"));
    });
    quality->setEditable(false);
    quality->setMinimumContentsLength(16);
    quality->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    bind(quality, settings_.quality());

    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(6);  // keeps "Max Quality:" clear of its list
    grid->setVerticalSpacing(8);
    auto* mode = new QLabel;
    retranslated(mode, [mode] { mode->setText(tr("Mode:")); });
    grid->addWidget(mode, 0, 0, Qt::AlignLeft);
    auto* video_cell = new QHBoxLayout;
    video_cell->setContentsMargins(5, 0, 18, 0);
    video_cell->addWidget(video);
    grid->addLayout(video_cell, 0, 1, Qt::AlignLeft);
    grid->addWidget(audio, 0, 2, Qt::AlignLeft);
    grid->addWidget(caption([] { return tr("Max Quality:"); }, quality), 1, 0, Qt::AlignLeft);
    grid->addWidget(quality, 1, 1, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    column->addLayout(grid);
}

// The output folder with Browse….
void DownloadForm::add_folder_row(QVBoxLayout* column) {
    auto* out_entry = named(new QLineEdit, "out_entry");
    bind(out_entry, settings_.out_dir());
    auto* browse = button([] { return tr("Browse…"); }, "btn_browse");
    connect(browse, &QPushButton::clicked, this, [this] { pick_out(); });
    auto* out_row = new QGridLayout;
    out_row->setContentsMargins(10, 6, 10, 6);
    out_row->setHorizontalSpacing(6);
    out_row->addWidget(caption([] { return tr("Output folder:"); }, out_entry), 0, 0,
                       Qt::AlignLeft);
    out_row->addWidget(out_entry, 0, 1);
    out_row->addWidget(browse, 0, 2);
    out_row->setColumnStretch(1, 1);
    column->addLayout(out_row);
}

// The field wins over the clipboard, and a field of nothing but spaces counts as blank. Typed text
// is trimmed only in the result; link_ keeps it as typed.
QString DownloadForm::take_link() {
    const QString typed = link_.get().trimmed();
    if (!typed.isEmpty()) return typed;
    const QString clip = QGuiApplication::clipboard()->text().trimmed();
    // Without this test any copied text would be taken for a link. The comparison is
    // case-sensitive and covers the first four letters, so "https" passes as well. Other text
    // leaves the field untouched.
    if (clip.startsWith(QLatin1String("http"))) {
        link_ = clip;
        return clip;
    }
    return {};
}

void DownloadForm::focus_link() {
    // With the old text selected, typing or pasting replaces it at once.
    url_entry_->setFocus(Qt::ShortcutFocusReason);
    url_entry_->selectAll();
}

// Takes any text, not just one beginning with "http" as take_link does, because here the user has
// asked for the paste.
void DownloadForm::paste_link() {
    const QString text = QGuiApplication::clipboard()->text().trimmed();
    if (!text.isEmpty()) link_ = text;
}

void DownloadForm::pick_out() {
    // The chooser is given the present folder. An empty answer leaves the setting as it was.
    const QString chosen = dialogs::choose_folder(this, settings_.out_dir().get());
    if (!chosen.isEmpty()) settings_.out_dir() = native_path(chosen);
}

void DownloadForm::open_output_folder() {
    // Works on a copy: neither the trimming nor the default folder is written back, so a blank
    // setting stays blank.
    QString folder = settings_.out_dir().get().trimmed();
    if (folder.isEmpty()) folder = qstr(DEFAULT_OUT);
    safe_open_path(this, native_path(folder));
}

}  // namespace orbek
