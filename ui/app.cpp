#include "app.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextCursor>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "dialogs.h"

namespace orbek {

namespace {

template <class W>
W* named(W* widget, const char* object_name) {
    widget->setObjectName(QLatin1String(object_name));
    return widget;
}

QPushButton* button(const QString& text, const char* object_name) {
    // "&" would mark a shortcut in a button's text; these texts show it as it is.
    auto* b = named(new QPushButton(QString(text).replace(u'&', QLatin1String("&&"))), object_name);
    b->setAccessibleName(text);
    return b;
}

QLabel* caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    QString name = text;
    if (name.endsWith(u':')) name.chop(1);
    buddy->setAccessibleName(name);
    return label;
}

}  // namespace

App::App() : _link(std::make_shared<WorkerLink>(this)) {
    setWindowTitle(QStringLiteral("%1 v%2").arg(QString::fromUtf8(APP_NAME.data(), APP_NAME.size()),
                                                QString::fromUtf8(VERSION.data(), VERSION.size())));
    resize(1000, 760);
    out_dir = QString::fromStdString(DEFAULT_OUT);

    // The native Windows look where it exists; elsewhere the default style stays.
    if (QStyleFactory::keys().contains(QStringLiteral("windowsvista"), Qt::CaseInsensitive))
        QApplication::setStyle(QStringLiteral("windowsvista"));

    _build_menubar();

    auto* central = named(new QWidget, "main_frame");
    main_column = new QVBoxLayout(central);
    main_column->setContentsMargins(0, 0, 0, 0);
    main_column->setSpacing(0);
    setCentralWidget(central);

    _build_controls(main_column);
    _build_log_pane();

    gallery_frame = named(new QWidget, "gallery_frame");
    auto* gallery_column = new QVBoxLayout(gallery_frame);
    gallery_column->setContentsMargins(10, 4, 10, 10);
    gallery_column->setSpacing(0);
    auto* recent = named(new QLabel(QStringLiteral("Recent Downloads:")), "gallery_label");
    gallery_column->addWidget(recent, 0, Qt::AlignLeft);
    main_column->addWidget(gallery_frame, 1);
    _build_gallery();

    toggle_theme();
}

App::~App() { _link->close(); }

void App::_build_controls(QVBoxLayout* column) {
    // Link caption and link row.
    url_entry = named(new QLineEdit, "url_entry");
    // A pasted link is taken whole; the default limit would cut it short without a word.
    url_entry->setMaxLength(std::numeric_limits<int>::max());
    bind(url_entry, url);
    auto* caption_row = new QHBoxLayout;
    caption_row->setContentsMargins(10, 10, 10, 2);
    caption_row->addWidget(caption(QStringLiteral("YouTube URL:"), url_entry));
    caption_row->addStretch(1);
    column->addLayout(caption_row);

    btn_paste = button(QStringLiteral("Paste Link"), "btn_paste");
    btn_paste_download = button(QStringLiteral("Paste & Download"), "btn_paste_download");
    connect(btn_paste, &QPushButton::clicked, this, [this] { paste_link(); });
    connect(btn_paste_download, &QPushButton::clicked, this, [this] { paste_and_download(); });
    auto* link_row = new QHBoxLayout;
    link_row->setContentsMargins(10, 0, 10, 0);
    link_row->setSpacing(0);
    link_row->addWidget(url_entry, 1);
    link_row->addSpacing(6);
    link_row->addWidget(btn_paste);
    link_row->addSpacing(6);
    link_row->addWidget(btn_paste_download);
    column->addLayout(link_row);

    // Mode and quality.
    radio_video = named(new QRadioButton(QStringLiteral("Video")), "radio_video");
    radio_audio = named(new QRadioButton(QStringLiteral("Audio only")), "radio_audio");
    bind(radio_video, mode, QStringLiteral("video"));
    bind(radio_audio, mode, QStringLiteral("audio"));
    quality_list = named(new QComboBox, "quality_list");
    quality_list->addItems({QStringLiteral("Best"), QStringLiteral("4K (2160p)"),
                            QStringLiteral("1080p")});
    quality_list->setEditable(false);
    quality_list->setMinimumContentsLength(16);
    quality_list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    bind(quality_list, quality);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(6);  // keeps "Max Quality:" clear of its list
    grid->setVerticalSpacing(8);
    auto* mode_label = new QLabel(QStringLiteral("Mode:"));
    grid->addWidget(mode_label, 0, 0, Qt::AlignLeft);
    auto* video_cell = new QHBoxLayout;
    video_cell->setContentsMargins(5, 0, 18, 0);
    video_cell->addWidget(radio_video);
    grid->addLayout(video_cell, 0, 1, Qt::AlignLeft);
    grid->addWidget(radio_audio, 0, 2, Qt::AlignLeft);
    grid->addWidget(caption(QStringLiteral("Max Quality:"), quality_list), 1, 0, Qt::AlignLeft);
    grid->addWidget(quality_list, 1, 1, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    radio_video->setAccessibleName(QStringLiteral("Video"));
    radio_audio->setAccessibleName(QStringLiteral("Audio only"));
    column->addLayout(grid);

    // Output folder.
    out_entry = named(new QLineEdit, "out_entry");
    bind(out_entry, out_dir);
    btn_browse = button(QStringLiteral("Browse…"), "btn_browse");
    connect(btn_browse, &QPushButton::clicked, this, [this] { pick_out(); });
    auto* out_row = new QGridLayout;
    out_row->setContentsMargins(10, 6, 10, 6);
    out_row->setHorizontalSpacing(6);
    out_row->addWidget(caption(QStringLiteral("Output folder:"), out_entry), 0, 0, Qt::AlignLeft);
    out_row->addWidget(out_entry, 0, 1);
    out_row->addWidget(btn_browse, 0, 2);
    out_row->setColumnStretch(1, 1);
    column->addLayout(out_row);

    // Status and progress.
    status_label = named(new QLabel(status.get()), "status_label");
    connect(&status, &SettingBase::changed, status_label,
            [this] { status_label->setText(status.get()); });
    pb = named(new QProgressBar, "pb");
    pb->setRange(0, 100);
    pb->setValue(0);
    pb->setTextVisible(false);
    pb->setAccessibleName(QStringLiteral("Progress"));
    auto* progress = new QVBoxLayout;
    progress->setContentsMargins(10, 8, 10, 4);
    progress->setSpacing(4);
    progress->addWidget(status_label, 0, Qt::AlignLeft);
    progress->addWidget(pb);
    column->addLayout(progress);

    // Command buttons.
    btn_download = button(QStringLiteral("Download"), "btn_download");
    btn_list = button(QStringLiteral("List Formats"), "btn_list");
    btn_cancel = button(QStringLiteral("Cancel"), "btn_cancel");
    btn_open = button(QStringLiteral("Open Folder"), "btn_open");
    toggle_btn = button(QStringLiteral("Show Log"), "toggle_btn");
    btn_cancel->setEnabled(false);
    connect(btn_download, &QPushButton::clicked, this, [this] { on_download(); });
    connect(btn_list, &QPushButton::clicked, this, [this] { on_list(); });
    connect(btn_cancel, &QPushButton::clicked, this, [this] { on_cancel(); });
    connect(btn_open, &QPushButton::clicked, this, [this] { open_folder(); });
    connect(toggle_btn, &QPushButton::clicked, this, [this] { toggle_log(); });
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->setSpacing(0);
    buttons->addWidget(btn_download);
    for (QPushButton* b : {btn_list, btn_cancel, btn_open, toggle_btn}) {
        buttons->addSpacing(6);
        buttons->addWidget(b);
        buttons->addSpacing(6);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
}

void App::_build_log_pane() {
    log_frame = named(new QWidget, "log_frame");
    auto* pane = new QVBoxLayout(log_frame);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    log = named(new QPlainTextEdit, "log");
    log->setReadOnly(true);
    log->setUndoRedoEnabled(false);
    log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log->setMinimumHeight(log->fontMetrics().lineSpacing() * 6);
    auto* label = caption(QStringLiteral("Log:"), log);
    auto* label_row = new QHBoxLayout;
    label_row->setContentsMargins(10, 0, 10, 0);
    label_row->addWidget(label, 0, Qt::AlignLeft);
    pane->addLayout(label_row);
    auto* text_row = new QHBoxLayout;
    text_row->setContentsMargins(10, 0, 10, 10);
    text_row->addWidget(log);
    pane->addLayout(text_row);
    log_frame->hide();
}

void App::set_status(const std::optional<QString>& text, const std::optional<QVariant>& pct) {
    const QString text_before = status_label->text();
    if (text) status = *text;
    if (pct) {
        bool ok = false;
        double value = pct->toDouble(&ok);
        if (!ok || std::isnan(value)) value = 0;
        value = std::clamp(value, 0.0, 100.0);
        _progress_value = value;
        pb->setValue(static_cast<int>(std::lround(value)));
    }
    // Progress must show while the worker streams, not when the queue next runs dry. Only what
    // changed has a redraw pending, and the bar's setValue already repaints at once whenever the
    // change shows: a flood of progress lines would otherwise repaint the same pixels over again.
    if (status_label->text() != text_before) status_label->repaint();
}

void App::_set_running(bool on) {
    running = on;
    btn_download->setEnabled(!on);
    btn_list->setEnabled(!on);
    btn_cancel->setEnabled(on);
}

void App::logln(const QString& text) {
    _log_buf.append(text);
    if (!show_log) return;
    QTextCursor cursor(log->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text + u'\n');
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
}

void App::toggle_log() {
    show_log = !show_log;
    if (show_log) {
        main_column->addWidget(log_frame, 1);
        log_frame->show();
        toggle_btn->setText(QStringLiteral("Hide Log"));
        toggle_btn->setAccessibleName(toggle_btn->text());
        QString text = _log_buf.join(u'\n');
        if (!_log_buf.isEmpty()) text += u'\n';
        log->setPlainText(text);
        log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
    } else {
        main_column->removeWidget(log_frame);
        log_frame->hide();
        toggle_btn->setText(QStringLiteral("Show Log"));
        toggle_btn->setAccessibleName(toggle_btn->text());
    }
}

void App::paste_link() {
    const QString text = QGuiApplication::clipboard()->text().trimmed();
    if (!text.isEmpty()) url = text;
}

void App::pick_out() {
    const QString chosen = dialogs::choose_folder(this, out_dir.get());
    if (!chosen.isEmpty()) out_dir = QDir::toNativeSeparators(chosen);
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    if (_gallery_event(watched, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace orbek
