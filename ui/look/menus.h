#pragma once
// The menu colouring that both editions use.
#include <QList>
#include <QString>

class QWidget;

namespace orbek {

struct Palette;

// Style sheet rules for menus and the menu bar: flat, borderless, in the look's menu colours.
QString menu_rules(const Palette& pal);
// Colours the menu bar and each menu, in the order given.
void color_each_menu(const QList<QWidget*>& menus, const Palette& pal);

}  // namespace orbek
