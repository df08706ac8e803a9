#include "window/preferences_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "common/dialogs.h"
#include "common/fs_paths.h"
#include "common/widgets.h"
#include "jobs/tool_check.h"
#include "path_rules.h"
#include "settings/settings.h"
#include "tool_locations.h"
#include "window/edition.h"

namespace orbek {

namespace {

// "yt-dlp 2023.03.04 — /opt/orbek/yt-dlp.exe", or what is known of the tool so far.
QString tool_line(const QString& tool, const QString& path, const std::optional<ToolReport>& report,
                  bool found, const QString& version) {
    if (!report) return QStringLiteral("%1 — checking…").arg(tool);
    if (!found) return QStringLiteral("%1 — not found: %2").arg(tool, path);
    if (version.isEmpty()) return QStringLiteral("%1 (version unknown) — %2").arg(tool, path);
    return QStringLiteral("%1 %2 — %3").arg(tool, version, path);
}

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
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    int row = 0;
    for (const PrefRow& cells : edition.make_cookie_settings(this)) {
        for (const PrefCell& cell : cells)
            add_pref_cell(grid, cell.widget, row, cell.column, cell.column_span);
        ++row;
    }

    const QString cookies_caption = QStringLiteral("cookies.txt (fallback):");
    auto* cookies_label = new QLabel(cookies_caption, this);
    auto* cookies_entry = new QLineEdit(this);
    cookies_entry->setObjectName(QStringLiteral("prefs_cookies_txt"));
    set_width_in_chars(cookies_entry, 48);
    bind(cookies_entry, settings_.cookies_txt());
    cookies_label->setBuddy(cookies_entry);
    name_from_label(cookies_entry, cookies_caption);
    auto* pick = new QPushButton(QStringLiteral("Pick…"), this);
    pick->setObjectName(QStringLiteral("prefs_pick"));
    pick->setAccessibleName(pick->text());
    pick->setAutoDefault(false);
    connect(pick, &QPushButton::clicked, this, [this] { pick_cookies(); });
    add_pref_cell(grid, cookies_label, row, 0);
    add_pref_cell(grid, cookies_entry, row, 1, 1, {});
    add_pref_cell(grid, pick, row, 2, 1, {});
    ++row;

    add_check(this, grid, row++, QStringLiteral("Strip playlist parameters (&list=…)"),
              "prefs_strip_playlist", settings_.strip_playlist());
    add_check(this, grid, row++, QStringLiteral("Force IPv4"), "prefs_force_ipv4",
              settings_.force_ipv4());
    add_check(this, grid, row++, QStringLiteral("Force MP4 container (even for 4K)"),
              "prefs_force_mp4", settings_.force_mp4());
    add_check(this, grid, row++, QStringLiteral("Notify when a download ends in the background"),
              "prefs_notifications", settings_.notifications());
    row = add_remember_rows(grid, row);

    if (tools) row = add_tools_section(grid, row, tools);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("prefs_close"));
    close->setAccessibleName(close->text());
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* close_cell = new QHBoxLayout;
    close_cell->setContentsMargins(0, 12, 0, 10);
    close_cell->addWidget(close, 0, Qt::AlignHCenter);
    grid->addLayout(close_cell, row, 0, 1, 3);

    for (int column = 0; column < 3; ++column) grid->setColumnStretch(column, 1);
    // Not resizable: the window keeps the size its content asks for.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

// The box that keeps the settings in the settings file, and right under its text what turning it
// off does. Rows of their own, so that the columns keep their widths.
int PreferencesDialog::add_remember_rows(QGridLayout* grid, int row) {
    auto* remember = new QCheckBox(QStringLiteral("Remember settings and downloads"), this);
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
        this);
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
    auto* heading = new QLabel(QStringLiteral("Tools"), this);
    heading->setObjectName(QStringLiteral("prefs_tools"));
    add_pref_cell(grid, heading, row++, 0, 3);
    auto* yt = new QLabel(this);
    auto* ffmpeg = new QLabel(this);
    yt->setObjectName(QStringLiteral("prefs_yt_dlp"));
    ffmpeg->setObjectName(QStringLiteral("prefs_ffmpeg"));
    for (QLabel* line : {yt, ffmpeg}) {
        line->setTextFormat(Qt::PlainText);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        add_pref_cell(grid, line, row++, 0, 3);
    }
    auto* update = new QPushButton(QStringLiteral("Update yt-dlp…"), this);
    update->setObjectName(QStringLiteral("prefs_update_yt_dlp"));
    update->setAccessibleName(update->text());
    update->setAutoDefault(false);
    connect(update, &QPushButton::clicked, this, &PreferencesDialog::updateRequested);
    add_pref_cell(grid, update, row++, 0, 1, {});

    auto show = [yt, ffmpeg](const std::optional<ToolReport>& report) {
        yt->setText(tool_line(QStringLiteral("yt-dlp"), qstr(YT_DLP_PATH), report,
                              report && report->yt_dlp_found,
                              report && report->yt_dlp ? qstr(report->yt_dlp->text) : QString()));
        ffmpeg->setText(tool_line(QStringLiteral("ffmpeg"),
                                  qstr(join_path(FFMPEG_DIR, "ffmpeg.exe")), report,
                                  report && report->ffmpeg_found,
                                  report && report->ffmpeg ? qstr(*report->ffmpeg) : QString()));
        yt->setAccessibleName(yt->text());
        ffmpeg->setAccessibleName(ffmpeg->text());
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
