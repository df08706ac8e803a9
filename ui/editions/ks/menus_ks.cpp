// Edition KS: only the window's own menus are coloured, and cookies come from Firefox or not at
// all.
#include <QCheckBox>
#include <QGridLayout>

#include "app.h"
#include "menus.h"

namespace orbek {

namespace {

void _darken_menus(App& app, const Palette& pal) {
    color_each_menu(app, pal);
}

}  // namespace

void App::_color_menus(const Palette& pal) {
    _darken_menus(*this, pal);
}

void App::_add_cookie_pref_rows(QWidget* win, QGridLayout* grid, int& row) {
    auto* use = new QCheckBox(QStringLiteral("Use Firefox cookies automatically"), win);
    use->setObjectName(QStringLiteral("prefs_use_firefox"));
    use->setAccessibleName(use->text());
    bind(use, use_firefox);
    add_pref_cell(grid, use, row++, 0, 3);
}

}  // namespace orbek
