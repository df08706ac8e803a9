// The menu bar, the Preferences window, the cookies file chooser and the About box.
#include "menus.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app.h"
#include "dialogs.h"

namespace orbek {

namespace {

QMenu* add_menu(QMenuBar* bar, const QString& title, const char* object_name) {
    auto* menu = new QMenu(title, bar);
    menu->setObjectName(QLatin1String(object_name));
    menu->setTearOffEnabled(false);
    return menu;
}

QAction* add_item(QMenu* menu, const QString& text, const char* object_name) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(object_name));
    return action;
}

QCheckBox* add_check(QWidget* win, QGridLayout* grid, int row, const QString& text,
                     const char* object_name, Setting<bool>& setting) {
    auto* check = new QCheckBox(win);
    // "&" marks a mnemonic in a check box's text; the text shows it as written.
    check->setText(QString(text).replace(u'&', QLatin1String("&&")));
    check->setAccessibleName(text);
    check->setObjectName(QLatin1String(object_name));
    bind(check, setting);
    add_pref_cell(grid, check, row, 0, 3);
    return check;
}

}  // namespace

QString menu_rules(const Palette& pal) {
    return QStringLiteral(
               "QMenu { background-color: %1; color: %2; border: none; padding: 2px 0; }"
               "QMenu::item { background-color: transparent; color: %2; padding: 4px 24px 4px "
               "26px; }"
               "QMenu::item:selected { background-color: %3; color: %2; }"
               "QMenu::separator { height: 1px; background-color: %4; margin: 3px 6px; }"
               "QMenuBar { background-color: %1; color: %2; border: none; }"
               "QMenuBar::item { background-color: transparent; color: %2; padding: 3px 8px; }"
               "QMenuBar::item:selected, QMenuBar::item:pressed"
               " { background-color: %3; color: %2; }")
        .arg(pal.menu_bg, pal.fg, pal.menu_abg, pal.sep);
}

void color_each_menu(App& app, const Palette& pal) {
    const QString rules = menu_rules(pal);
    for (QWidget* menu : std::initializer_list<QWidget*>{app.menubar, app.menu_file, app.menu_view,
                                                         app.menu_settings, app.menu_help})
        if (menu) menu->setStyleSheet(rules);
}

void add_pref_cell(QGridLayout* grid, QWidget* widget, int row, int column, int column_span,
                   Qt::Alignment align) {
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(10, 6, 10, 6);
    cell->addWidget(widget, 0, align);
    grid->addLayout(cell, row, column, 1, column_span);
}

void set_width_in_chars(QLineEdit* entry, int chars) {
    // The frame and text margins: what the default hint adds to its own 17 characters.
    const QFontMetrics metrics = entry->fontMetrics();
    const int chrome = entry->sizeHint().width() - metrics.horizontalAdvance(u'x') * 17;
    entry->setMinimumWidth(metrics.horizontalAdvance(u'0') * chars + std::max(0, chrome));
}

void name_from_label(QWidget* buddy, const QString& label_text) {
    QString name = label_text;
    if (name.endsWith(u':')) name.chop(1);
    buddy->setAccessibleName(name);
}

void App::_build_menubar() {
    menubar = menuBar();
    menubar->setObjectName(QStringLiteral("menubar"));
    menu_file = add_menu(menubar, QStringLiteral("File"), "menu_file");
    menu_view = add_menu(menubar, QStringLiteral("View"), "menu_view");
    menu_settings = add_menu(menubar, QStringLiteral("Settings"), "menu_settings");
    menu_help = add_menu(menubar, QStringLiteral("Help"), "menu_help");

    connect(add_item(menu_file, QStringLiteral("Open Output Folder"), "item_open_output_folder"),
            &QAction::triggered, this, [this] { open_folder(); });
    menu_file->addSeparator();
    // Ends the event loop only: the entry point ends the program without waiting for any job.
    connect(add_item(menu_file, QStringLiteral("Exit"), "item_exit"), &QAction::triggered, this,
            [] { QCoreApplication::quit(); });

    dark_theme_item = add_item(menu_view, QStringLiteral("Dark Theme"), "item_dark_theme");
    dark_theme_item->setCheckable(true);
    dark_theme_item->setChecked(dark_mode);
    connect(dark_theme_item, &QAction::triggered, this, [this](bool on) {
        dark_mode = on;
        toggle_theme();
    });
    connect(&dark_mode, &SettingBase::changed, dark_theme_item,
            [this] { dark_theme_item->setChecked(dark_mode); });

    connect(add_item(menu_settings, QStringLiteral("Preferences…"), "item_preferences"),
            &QAction::triggered, this, [this] { open_prefs(); });
    connect(add_item(menu_help, QStringLiteral("About"), "item_about"), &QAction::triggered, this,
            [this] { show_about(); });

    for (QMenu* menu : {menu_file, menu_view, menu_settings, menu_help}) menubar->addMenu(menu);
}

void App::open_prefs() {
    // A closed window lingers hidden until its deletion runs; it no longer counts.
    if (_prefs_win && !_prefs_win->isHidden()) {
        _prefs_win->setWindowState(_prefs_win->windowState() & ~Qt::WindowMinimized);
        _prefs_win->raise();
        _prefs_win->activateWindow();
        return;
    }

    auto* win = new QDialog(this);
    win->setObjectName(QStringLiteral("prefs_win"));
    win->setWindowTitle(QStringLiteral("Preferences"));
    win->setModal(false);
    win->setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(win);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    int row = 0;
    _add_cookie_pref_rows(win, grid, row);

    const QString cookies_caption = QStringLiteral("cookies.txt (fallback):");
    auto* cookies_label = new QLabel(cookies_caption, win);
    auto* cookies_entry = new QLineEdit(win);
    cookies_entry->setObjectName(QStringLiteral("prefs_cookies_txt"));
    set_width_in_chars(cookies_entry, 48);
    bind(cookies_entry, cookies_txt);
    cookies_label->setBuddy(cookies_entry);
    name_from_label(cookies_entry, cookies_caption);
    auto* pick = new QPushButton(QStringLiteral("Pick…"), win);
    pick->setObjectName(QStringLiteral("prefs_pick"));
    pick->setAccessibleName(pick->text());
    pick->setAutoDefault(false);
    connect(pick, &QPushButton::clicked, this, [this] { pick_cookies(); });
    add_pref_cell(grid, cookies_label, row, 0);
    add_pref_cell(grid, cookies_entry, row, 1, 1, {});
    add_pref_cell(grid, pick, row, 2, 1, {});
    ++row;

    add_check(win, grid, row++, QStringLiteral("Strip playlist parameters (&list=…)"),
              "prefs_strip_playlist", strip_playlist);
    add_check(win, grid, row++, QStringLiteral("Force IPv4"), "prefs_force_ipv4", force_ipv4);
    add_check(win, grid, row++, QStringLiteral("Force MP4 container (even for 4K)"),
              "prefs_force_mp4", force_mp4);

    auto* close = new QPushButton(QStringLiteral("Close"), win);
    close->setObjectName(QStringLiteral("prefs_close"));
    close->setAccessibleName(close->text());
    connect(close, &QPushButton::clicked, win, &QWidget::close);
    auto* close_cell = new QHBoxLayout;
    close_cell->setContentsMargins(0, 12, 0, 10);
    close_cell->addWidget(close, 0, Qt::AlignHCenter);
    grid->addLayout(close_cell, row, 0, 1, 3);

    for (int column = 0; column < 3; ++column) grid->setColumnStretch(column, 1);
    // Not resizable: the window keeps the size its content asks for.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    _prefs_win = win;
    win->show();
}

void App::pick_cookies() {
    const QString chosen = dialogs::choose_open_file(this, QStringLiteral("Select cookies.txt"),
                                                     QStringLiteral("Text (*.txt);;All (*.*)"));
    if (!chosen.isEmpty()) cookies_txt = QDir::toNativeSeparators(chosen);
}

void App::show_about() {
    QStringList lines{
        QStringLiteral("%1 v%2").arg(QString::fromUtf8(APP_NAME.data(), APP_NAME.size()),
                                     QString::fromUtf8(VERSION.data(), VERSION.size())),
        QString()};
    lines += _about_lines();
    dialogs::information(this, QStringLiteral("About"), lines.join(u'\n'));
}

}  // namespace orbek
