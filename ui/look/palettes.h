#pragma once
// The colours of the two looks.
#include <QString>

namespace orbek {

struct Palette {
    QString bg, fg, entrybg, canvas, row_base, row_alt, row_sel, sep, menu_bg, menu_abg;
};

Palette light_palette();
Palette dark_palette();

// Fixed colours of the gallery scrollbar's custom style (not palette roles, except the dark
// trough, which is row_alt).
inline constexpr const char* LIGHT_TROUGH = "#e6e6e6";
inline constexpr const char* LIGHT_SLIDER = "#c0c0c0";
inline constexpr const char* DARK_SLIDER = "#3a3a3a";

}  // namespace orbek
