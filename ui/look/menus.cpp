#include "look/menus.h"

#include <QWidget>

#include "look/palettes.h"

namespace orbek {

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

void color_each_menu(const QList<QWidget*>& menus, const Palette& pal) {
    const QString rules = menu_rules(pal);
    for (QWidget* menu : menus)
        if (menu) menu->setStyleSheet(rules);
}

}  // namespace orbek
