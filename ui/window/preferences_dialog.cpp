#include "window/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "common/dialogs.h"
#include "common/fs_paths.h"
#include "common/widgets.h"
#include "jobs/number_words.h"
#include "jobs/tool_check.h"
#include "settings/languages.h"
#include "settings/settings.h"
#include "tool_locations.h"
#include "tool_versions.h"
#include "window/downloads_page.h"
#include "window/edition.h"

/* TRANSLATOR orbek::PreferencesDialog

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

// One tool as the last check saw it.
struct ToolSeen {
    QString path;  // the file checked: where it was found, else beside the program
    bool found = false;
    QString version;  // empty: unknown
    ToolPlace place = ToolPlace::Missing;
    QString age;  // "3 days old"; empty when not known
};

// After a tool that was not found beside the program, the other place it was looked for; none
// without a tools folder of its own (portable use has the program's).
QString not_in_tools_folder() {
    if (TOOLS_DIR.empty() || TOOLS_DIR == PROGRAM_DIR) return {};
    return QCoreApplication::translate("orbek::PreferencesDialog", " (nor in the tools folder: %1)")
        .arg(qstr(TOOLS_DIR));
}

// "yt-dlp 2023.03.04 — /opt/orbek/yt-dlp.exe (beside the program, 1,383 days old)", or what is
// known of the tool so far.
QString tool_line(const QString& tool, const std::optional<ToolSeen>& seen) {
    if (!seen)
        return QCoreApplication::translate("orbek::PreferencesDialog", "%1 — checking…").arg(tool);
    if (!seen->found)
        return QCoreApplication::translate("orbek::PreferencesDialog", "%1 — not found: %2")
                   .arg(tool, seen->path) +
               not_in_tools_folder();
    QString line =
        seen->version.isEmpty()
            ? QCoreApplication::translate("orbek::PreferencesDialog", "%1 (version unknown) — %2")
                  .arg(tool, seen->path)
            : QStringLiteral("%1 %2 — %3").arg(tool, seen->version, seen->path);
    QStringList notes;
    if (seen->place == ToolPlace::BesideProgram)
        notes << QCoreApplication::translate("orbek::PreferencesDialog", "beside the program");
    if (seen->place == ToolPlace::ToolsFolder)
        notes << QCoreApplication::translate("orbek::PreferencesDialog", "in the tools folder");
    if (!seen->age.isEmpty()) notes << seen->age;
    if (!notes.isEmpty()) line += QStringLiteral(" (%1)").arg(notes.join(QStringLiteral(", ")));
    return line;
}

// "1,383 days old" from yt-dlp's release date; empty for a date after today.
QString age_text(const YtDlpVersion& version) {
    const int days = yt_dlp_age_days(version, local_today());
    if (days < 0) return {};
    if (days == 1) return QCoreApplication::translate("orbek::PreferencesDialog", "1 day old");
    // The number as the language writes it: "1,384 days old", "1.384 Tage alt".
    return QCoreApplication::translate("orbek::PreferencesDialog", "%1 days old", nullptr, days)
        .arg(grouped_number(days));
}

// The three tools of a report, in the order of their lines.
std::array<std::optional<ToolSeen>, 3> tools_seen(const std::optional<ToolReport>& report) {
    if (!report) return {};
    const ToolReport& r = *report;
    ToolSeen yt{qstr(r.yt_dlp_path), r.yt_dlp_found, r.yt_dlp ? qstr(r.yt_dlp->text) : QString(),
                r.places.yt_dlp, r.yt_dlp ? age_text(*r.yt_dlp) : QString()};
    ToolSeen ffmpeg{qstr(r.ffmpeg_path),
                    r.ffmpeg_found,
                    r.ffmpeg ? qstr(*r.ffmpeg) : QString(),
                    r.places.ffmpeg,
                    {}};
    ToolSeen deno{
        qstr(r.deno_path), r.deno_found, r.deno ? qstr(*r.deno) : QString(), r.places.deno, {}};
    return {yt, ffmpeg, deno};
}

// Pages as large as the one shown, so that the window keeps the size of the first page as it
// had before it had pages (QTabWidget's own size is that of its largest page).
class PageTabs : public QTabWidget {
  public:
    using QTabWidget::QTabWidget;
    QSize sizeHint() const override {
        return fitted(QTabWidget::sizeHint(), [](QWidget* page) { return page->sizeHint(); });
    }
    QSize minimumSizeHint() const override {
        return fitted(QTabWidget::minimumSizeHint(),
                      [](QWidget* page) { return page->minimumSizeHint(); });
    }

  private:
    // QTabWidget's size less what its largest page asks beyond the current one.
    template <class Hint>
    QSize fitted(QSize size, Hint hint) const {
        QWidget* current = currentWidget();
        if (!current) return size;
        QSize largest(0, 0);
        for (int i = 0; i < count(); ++i) largest = largest.expandedTo(hint(widget(i)));
        const QSize own = hint(current);
        size.rheight() -= largest.height() - own.height();
        size.rwidth() =
            std::max(size.width() - (largest.width() - own.width()), tabBar()->sizeHint().width());
        return size;
    }
};

void add_check(QWidget* win, QGridLayout* grid, int row, const QString& text,
               const char* object_name, Setting<bool>& setting) {
    add_pref_cell(grid, pref_check(win, text, object_name, setting), row, 0, 3);
}

}  // namespace

QCheckBox* pref_check(QWidget* parent, const QString& text, const char* object_name,
                      Setting<bool>& setting) {
    auto* check = new QCheckBox(parent);
    // "&" marks a mnemonic in a check box's text; the text shows it as written.
    check->setText(QString(text).replace(u'&', QLatin1String("&&")));
    check->setAccessibleName(text);
    check->setObjectName(QLatin1String(object_name));
    bind(check, setting);
    return check;
}

PreferencesDialog::PreferencesDialog(Settings& settings, Edition& edition, ToolCheck* tools,
                                     QWidget* parent)
    : QDialog(parent), settings_(settings), edition_(edition), tools_(tools) {
    setObjectName(QStringLiteral("prefs_win"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Not resizable: the window keeps the size its content asks for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    build();
}

void PreferencesDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Made again once the event is through: the change may come from a control of the window.
    if (event->type() != QEvent::LanguageChange || rebuild_pending_) return;
    rebuild_pending_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuild_pending_ = false;
        const auto* pages = content_->findChild<QTabWidget*>(QStringLiteral("prefs_pages"));
        const int page = pages ? pages->currentIndex() : 0;
        const QWidget* focused = focusWidget();
        const QString focus_name = focused ? focused->objectName() : QString();
        delete content_;
        build();
        if (auto* tabs = content_->findChild<QTabWidget*>(QStringLiteral("prefs_pages")))
            tabs->setCurrentIndex(page);
        if (!focus_name.isEmpty())
            if (auto* again = content_->findChild<QWidget*>(focus_name)) again->setFocus();
    });
}

void PreferencesDialog::build() {
    setWindowTitle(tr("Preferences"));
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("prefs_content"));
    ToolCheck* tools = tools_;
    Edition& edition = edition_;
    // The first page holds the rows the window had before it had pages, as they were.
    auto* general = new QWidget(content_);
    general->setObjectName(QStringLiteral("prefs_general"));
    auto* grid = new QGridLayout(general);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    int row = 0;
    for (const PrefRow& cells : edition.make_cookie_settings(general)) {
        for (const PrefCell& cell : cells)
            add_pref_cell(grid, cell.widget, row, cell.column, cell.column_span);
        ++row;
    }

    const QString cookies_caption = tr("cookies.txt (fallback):");
    auto* cookies_label = new QLabel(cookies_caption, general);
    auto* cookies_entry = new QLineEdit(general);
    cookies_entry->setObjectName(QStringLiteral("prefs_cookies_txt"));
    set_width_in_chars(cookies_entry, 48);
    bind(cookies_entry, settings_.cookies_txt());
    cookies_label->setBuddy(cookies_entry);
    name_from_label(cookies_entry, cookies_caption);
    auto* pick = new QPushButton(tr("Pick…"), general);
    pick->setObjectName(QStringLiteral("prefs_pick"));
    pick->setAccessibleName(pick->text());
    pick->setAutoDefault(false);
    connect(pick, &QPushButton::clicked, this, [this] { pick_cookies(); });
    add_pref_cell(grid, cookies_label, row, 0);
    add_pref_cell(grid, cookies_entry, row, 1, 1, {});
    add_pref_cell(grid, pick, row, 2, 1, {});
    ++row;

    add_check(general, grid, row++, tr("Strip playlist parameters (&list=…)"),
              "prefs_strip_playlist", settings_.strip_playlist());
    add_check(general, grid, row++, tr("Force IPv4"), "prefs_force_ipv4", settings_.force_ipv4());
    add_check(general, grid, row++, tr("Force MP4 container (even for 4K)"), "prefs_force_mp4",
              settings_.force_mp4());
    add_check(general, grid, row++, tr("Notify when a download ends in the background"),
              "prefs_notifications", settings_.notifications());
    row = add_remember_rows(grid, row);

    if (tools) row = add_tools_section(grid, row, tools);
    row = add_language_row(grid, row);
    for (int column = 0; column < 3; ++column) grid->setColumnStretch(column, 1);

    auto* pages = new PageTabs(content_);
    pages->setObjectName(QStringLiteral("prefs_pages"));
    pages->setAccessibleName(tr("Preferences pages"));
    pages->setDocumentMode(true);
    pages->addTab(general, tr("General"));
    pages->addTab(new DownloadsPage(settings_, pages), tr("Downloads"));
    // The window takes the size of the page shown.
    connect(pages, &QTabWidget::currentChanged, this, [pages] { pages->updateGeometry(); });

    auto* close = new QPushButton(tr("Close"), content_);
    close->setObjectName(QStringLiteral("prefs_close"));
    close->setAccessibleName(close->text());
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* close_cell = new QHBoxLayout;
    close_cell->setContentsMargins(0, 12, 0, 10);
    close_cell->addWidget(close, 0, Qt::AlignHCenter);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pages);
    column->addLayout(close_cell);
    layout()->addWidget(content_);
}

// The box that keeps the settings in the settings file, and right under its text what turning it
// off does. Rows of their own, so that the columns keep their widths.
int PreferencesDialog::add_remember_rows(QGridLayout* grid, int row) {
    QWidget* page = grid->parentWidget();
    auto* remember = new QCheckBox(tr("Remember settings and downloads"), page);
    remember->setObjectName(QStringLiteral("prefs_remember"));
    remember->setAccessibleName(remember->text());
    remember->setToolTip(
        tr("Keeps these settings, the main window's choices, its size and place and "
           "the Recent Downloads for the next start"));
    bind(remember, settings_.remember());
    add_pref_cell(grid, remember, row++, 0, 3);

    auto* note = new QLabel(
        tr("Turning it off deletes nothing; the file is then neither read nor written."), page);
    note->setObjectName(QStringLiteral("prefs_remember_note"));
    note->setTextFormat(Qt::PlainText);
    remember->setAccessibleDescription(note->text());
    const QStyle* style = remember->style();
    const int indent = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, remember) +
                       style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, remember);
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(10 + indent, 0, 10, 6);
    cell->addWidget(note, 0, Qt::AlignLeft);
    grid->addLayout(cell, row++, 0, 1, 3);
    return row;
}

int PreferencesDialog::add_tools_section(QGridLayout* grid, int row, ToolCheck* tools) {
    QWidget* page = grid->parentWidget();
    auto* heading = new QLabel(tr("Tools"), page);
    heading->setObjectName(QStringLiteral("prefs_tools"));
    add_pref_cell(grid, heading, row++, 0, 3);
    const std::array<QLabel*, 3> lines{new QLabel(page), new QLabel(page), new QLabel(page)};
    lines[0]->setObjectName(QStringLiteral("prefs_yt_dlp"));
    lines[1]->setObjectName(QStringLiteral("prefs_ffmpeg"));
    lines[2]->setObjectName(QStringLiteral("prefs_deno"));
    for (QLabel* line : lines) {
        line->setTextFormat(Qt::PlainText);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        add_pref_cell(grid, line, row++, 0, 3);
    }
    auto* update = new QPushButton(tr("Update yt-dlp…"), page);
    update->setObjectName(QStringLiteral("prefs_update_yt_dlp"));
    update->setAccessibleName(update->text());
    update->setAutoDefault(false);
    connect(update, &QPushButton::clicked, this, &PreferencesDialog::updateRequested);
    add_pref_cell(grid, update, row++, 0, 1, {});
    // Off unless the user turns it on: the program asks nothing of the network by itself.
    add_check(page, grid, row++, tr("Look for newer releases of the tools at start (once a day)"),
              "prefs_check_tool_releases", settings_.check_tool_releases());

    auto show = [lines](const std::optional<ToolReport>& report) {
        static const QString names[] = {QStringLiteral("yt-dlp"), QStringLiteral("ffmpeg"),
                                        QStringLiteral("deno")};
        const auto seen = tools_seen(report);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i]->setText(tool_line(names[i], seen[i]));
            lines[i]->setAccessibleName(lines[i]->text());
        }
    };
    show(tools->last());
    // The page's, not the window's: the lines go when the window is made again.
    connect(tools, &ToolCheck::checked, page, [show](const ToolReport& report) { show(report); });
    return row;
}

// Language: English, the system's, or one of the translations in its own name; the last row of
// the page, so that the rows before it keep their order and the first focus.
int PreferencesDialog::add_language_row(QGridLayout* grid, int row) {
    QWidget* page = grid->parentWidget();
    const QString caption = tr("Language:");
    auto* label = new QLabel(caption, page);
    auto* list = new QComboBox(page);
    list->setObjectName(QStringLiteral("prefs_language"));
    list->setEditable(false);
    // A language's own name is the same in every language; English too.
    list->addItem(QStringLiteral("English"), QString::fromUtf16(language_english));
    const QString system = system_language();
    QString system_name = tr("System");
    for (const Language& language : languages())
        if (language.code == system) system_name = tr("System (%1)").arg(language.own_name);
    list->addItem(system_name, QString::fromUtf16(language_system));
    for (const Language& language : languages()) list->addItem(language.own_name, language.code);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    bind(list, settings_.language());
    label->setBuddy(list);
    name_from_label(list, caption);
    add_pref_cell(grid, label, row, 0);
    add_pref_cell(grid, list, row, 1, 1);
    return row + 1;
}

void PreferencesDialog::pick_cookies() {
    const QString chosen =
        dialogs::choose_open_file(this, tr("Select cookies.txt"), tr("Text (*.txt);;All (*.*)"));
    if (!chosen.isEmpty()) settings_.cookies_txt() = native_path(chosen);
}

}  // namespace orbek
