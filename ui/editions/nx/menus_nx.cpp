// Edition NX: menus take the look application-wide, so menus made later (context menus too)
// follow it; the Preferences window lets the user pick the browser whose cookies are used.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "app.h"
#include "menus.h"

namespace orbek {

namespace {

void _apply_menu_colors(App& app, const Palette& pal) {
    // The rules name menus only; no other widget class is touched by the application sheet.
    qApp->setStyleSheet(menu_rules(pal));
    color_each_menu(app, pal);
}

}  // namespace

void App::_color_menus(const Palette& pal) {
    _apply_menu_colors(*this, pal);
}

void App::_add_cookie_pref_rows(QWidget* win, QGridLayout* grid, int& row) {
    auto* use = new QCheckBox(QStringLiteral("Use browser cookies automatically"), win);
    use->setObjectName(QStringLiteral("prefs_use_browser"));
    use->setAccessibleName(use->text());
    bind(use, use_browser);
    add_pref_cell(grid, use, row++, 0, 3);

    const QString caption = QStringLiteral("Browser:");
    auto* label = new QLabel(caption, win);
    auto* list = new QComboBox(win);
    list->setObjectName(QStringLiteral("prefs_browser"));
    list->addItems({QStringLiteral("firefox"), QStringLiteral("chrome"), QStringLiteral("edge"),
                    QStringLiteral("safari")});
    list->setEditable(false);
    list->setMinimumContentsLength(16);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    bind(list, browser);
    label->setBuddy(list);
    name_from_label(list, caption);
    add_pref_cell(grid, label, row, 0);
    add_pref_cell(grid, list, row, 1);
    ++row;
}

}  // namespace orbek
