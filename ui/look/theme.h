#pragma once
// The two looks: a widget style, an application palette built from the look's colours, two
// custom styles (the gallery's scrollbar and its card separators), and the colours of the widgets
// that the window paints itself.
#include <QList>
#include <functional>

#include "look/palettes.h"

class QWidget;

namespace orbek {

inline constexpr const char* SCROLL_STYLE = "Orbek.Vertical.TScrollbar";
inline constexpr const char* SEP_STYLE = "Orbek.Horizontal.TSeparator";

Palette palette_for(bool dark);

// Gives widget the custom style named style_name in the colours of the look; the theme renews it
// at every application.
void apply_custom_style(QWidget* widget, const char* style_name, const Palette& pal, bool dark);

// What a look is applied to: the window, and the steps of the parts that paint themselves (each
// may be empty). The look knows none of the parts; the window hands their steps in.
struct ThemeTargets {
    QWidget* window = nullptr;
    QList<QWidget*> menus;  // the menu bar, then each menu
    // The gallery's backgrounds, before the application palette.
    std::function<void(const Palette&)> backgrounds;
    // The log's colours, after the custom styles.
    std::function<void(const Palette&)> log_colours;
    // The menus, as the edition colours them.
    std::function<void(const QList<QWidget*>&, const Palette&)> color_menus;
    // Last: the cards' colours and the gallery's scrollbar rule.
    std::function<void(const Palette&, bool dark)> cards;
};

// Applies the light or the dark look to the window and every widget in it, in this order: the
// style, the window's background, the backgrounds step, the application palette, the custom
// styles, the log's colours, the menus, and the cards.
void apply_theme(const ThemeTargets& targets, bool dark);

}  // namespace orbek
