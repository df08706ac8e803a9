#pragma once
// The two looks: a widget style, an application palette built from the look's colours, two
// custom styles (the gallery's scrollbar and its card separators), and the colours of the widgets
// that the window paints itself.
#include <QList>

#include "look/palettes.h"

class QWidget;

namespace orbek {

class Edition;
class Gallery;
class LogPane;

inline constexpr const char* SCROLL_STYLE = "Orbek.Vertical.TScrollbar";
inline constexpr const char* SEP_STYLE = "Orbek.Horizontal.TSeparator";

Palette palette_for(bool dark);

// Gives widget the custom style named style_name in the colours of the look; the theme renews it
// at every application.
void apply_custom_style(QWidget* widget, const char* style_name, const Palette& pal, bool dark);

// What a look is applied to.
struct ThemeTargets {
    QWidget* window = nullptr;
    Gallery* gallery = nullptr;
    LogPane* log = nullptr;
    QList<QWidget*> menus;  // the menu bar, then each menu
    const Edition* edition = nullptr;
};

// Applies the light or the dark look to the window and every widget in it, in this order: the
// style, the window's background, the gallery's backgrounds, the application palette, the custom
// styles, the log's colours, the menus (as the edition colours them), the cards, and the
// gallery's scrollbar rule.
void apply_theme(const ThemeTargets& targets, bool dark);

}  // namespace orbek
