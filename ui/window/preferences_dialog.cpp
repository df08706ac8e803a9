#include "window/preferences_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "common/dialogs.h"
#include "common/fs_paths.h"
#include "common/widgets.h"
#include "jobs/tool_check.h"
#include "settings/settings.h"
#include "tool_locations.h"
#include "tool_versions.h"
#include "window/downloads_page.h"
#include "window/edition.h"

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
    return QStringLiteral(" (nor in the tools folder: %1)").arg(qstr(TOOLS_DIR));
}

// "yt-dlp 2023.03.04 — /opt/orbek/yt-dlp.exe (beside the program, 1,383 days old)", or what is
// known of the tool so far.
QString tool_line(const QString& tool, const std::optional<ToolSeen>& seen) {
    if (!seen) return QStringLiteral("%1 — checking…").arg(tool);
    if (!seen->found)
        return QStringLiteral("%1 — not found: %2").arg(tool, seen->path) + not_in_tools_folder();
    QString line = seen->version.isEmpty()
                       ? QStringLiteral("%1 (version unknown) — %2").arg(tool, seen->path)
                       : QStringLiteral("%1 %2 — %3").arg(tool, seen->version, seen->path);
    QStringList notes;
    if (seen->place == ToolPlace::BesideProgram) notes << QStringLiteral("beside the program");
    if (seen->place == ToolPlace::ToolsFolder) notes << QStringLiteral("in the tools folder");
    if (!seen->age.isEmpty()) notes << seen->age;
    if (!notes.isEmpty()) line += QStringLiteral(" (%1)").arg(notes.join(QStringLiteral(", ")));
    return line;
}

// "1,383 days old" from yt-dlp's release date; empty for a date after today.
QString age_text(const YtDlpVersion& version) {
    const int days = yt_dlp_age_days(version, local_today());
    if (days < 0) return {};
    if (days == 1) return QStringLiteral("1 day old");
    return QStringLiteral("%1 days old").arg(qstr(with_thousands_separators(days)));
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
    : QDialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("prefs_win"));
    setWindowTitle(QStringLiteral("Preferences"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    // The first page holds the rows the window had before it had pages, as they were.
    auto* general = new QWidget(this);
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

    const QString cookies_caption = QStringLiteral("cookies.txt (fallback):");
    auto* cookies_label = new QLabel(cookies_caption, general);
    auto* cookies_entry = new QLineEdit(general);
    cookies_entry->setObjectName(QStringLiteral("prefs_cookies_txt"));
    set_width_in_chars(cookies_entry, 48);
    bind(cookies_entry, settings_.cookies_txt());
    cookies_label->setBuddy(cookies_entry);
    name_from_label(cookies_entry, cookies_caption);
    auto* pick = new QPushButton(QStringLiteral("Pick…"), general);
    pick->setObjectName(QStringLiteral("prefs_pick"));
    pick->setAccessibleName(pick->text());
    pick->setAutoDefault(false);
    connect(pick, &QPushButton::clicked, this, [this] { pick_cookies(); });
    add_pref_cell(grid, cookies_label, row, 0);
    add_pref_cell(grid, cookies_entry, row, 1, 1, {});
    add_pref_cell(grid, pick, row, 2, 1, {});
    ++row;

    add_check(general, grid, row++, QStringLiteral("Strip playlist parameters (&list=…)"),
              "prefs_strip_playlist", settings_.strip_playlist());
    add_check(general, grid, row++, QStringLiteral("Force IPv4"), "prefs_force_ipv4",
              settings_.force_ipv4());
    add_check(general, grid, row++, QStringLiteral("Force MP4 container (even for 4K)"),
              "prefs_force_mp4", settings_.force_mp4());
    add_check(general, grid, row++, QStringLiteral("Notify when a download ends in the background"),
              "prefs_notifications", settings_.notifications());
    row = add_remember_rows(grid, row);

    if (tools) row = add_tools_section(grid, row, tools);
    for (int column = 0; column < 3; ++column) grid->setColumnStretch(column, 1);

    auto* pages = new PageTabs(this);
    pages->setObjectName(QStringLiteral("prefs_pages"));
    pages->setAccessibleName(QStringLiteral("Preferences pages"));
    pages->setDocumentMode(true);
    pages->addTab(general, QStringLiteral("General"));
    pages->addTab(new DownloadsPage(settings_, pages), QStringLiteral("Downloads"));
    // The window takes the size of the page shown.
    connect(pages, &QTabWidget::currentChanged, this, [pages] { pages->updateGeometry(); });

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("prefs_close"));
    close->setAccessibleName(close->text());
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* close_cell = new QHBoxLayout;
    close_cell->setContentsMargins(0, 12, 0, 10);
    close_cell->addWidget(close, 0, Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pages);
    layout->addLayout(close_cell);
    // Not resizable: the window keeps the size its content asks for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The box that keeps the settings in the settings file, and right under its text what turning it
// off does. Rows of their own, so that the columns keep their widths.
int PreferencesDialog::add_remember_rows(QGridLayout* grid, int row) {
    QWidget* page = grid->parentWidget();
    auto* remember = new QCheckBox(QStringLiteral("Remember settings and downloads"), page);
    remember->setObjectName(QStringLiteral("prefs_remember"));
    remember->setAccessibleName(remember->text());
    remember->setToolTip(
        QStringLiteral("Keeps these settings, the main window's choices, its size and place and "
                       "the Recent Downloads for the next start"));
    bind(remember, settings_.remember());
    add_pref_cell(grid, remember, row++, 0, 3);

    auto* note = new QLabel(
        QStringLiteral(
            "Turning it off deletes nothing; the file is then neither read nor written."),
        page);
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
    auto* heading = new QLabel(QStringLiteral("Tools"), page);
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
    auto* update = new QPushButton(QStringLiteral("Update yt-dlp…"), page);
    update->setObjectName(QStringLiteral("prefs_update_yt_dlp"));
    update->setAccessibleName(update->text());
    update->setAutoDefault(false);
    connect(update, &QPushButton::clicked, this, &PreferencesDialog::updateRequested);
    add_pref_cell(grid, update, row++, 0, 1, {});
    // Off unless the user turns it on: the program asks nothing of the network by itself.
    add_check(page, grid, row++,
              QStringLiteral("Look for newer releases of the tools at start (once a day)"),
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
    connect(tools, &ToolCheck::checked, this, [show](const ToolReport& report) { show(report); });
    return row;
}

void PreferencesDialog::pick_cookies() {
    const QString chosen = dialogs::choose_open_file(this, QStringLiteral("Select cookies.txt"),
                                                     QStringLiteral("Text (*.txt);;All (*.*)"));
    if (!chosen.isEmpty()) settings_.cookies_txt() = native_path(chosen);
}

}  // namespace orbek
