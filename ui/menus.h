#pragma once
// Pieces of the menu colouring and of the Preferences grid that both editions use.
#include <QString>
#include <Qt>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace orbek {

class App;
struct Palette;

// Style sheet rules for menus and the menu bar: flat, borderless, in the look's menu colours.
QString menu_rules(const Palette& pal);
// Colours the menu bar and the four menus, in this order.
void color_each_menu(App& app, const Palette& pal);

// Places widget in the Preferences grid with the space every cell has around it.
void add_pref_cell(QGridLayout* grid, QWidget* widget, int row, int column, int column_span = 1,
                   Qt::Alignment align = Qt::AlignLeft);
// Makes an entry at least wide enough for chars digits.
void set_width_in_chars(QLineEdit* entry, int chars);
// Gives a label's buddy its accessible name: the label's text without its colon.
void name_from_label(QWidget* buddy, const QString& label_text);

}  // namespace orbek
