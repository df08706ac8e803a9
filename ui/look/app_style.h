#pragma once
// The application's widget style, set by name. It is the named style itself, except that the
// arrow a menu bar or a tool bar shows when its items overflow is read from its image files when
// it is first drawn rather than when the bar is made: reading those files has Qt load every
// image-format plugin on the system, a good part of the window's start-up, for a button that
// most windows never show.
#include <QString>

namespace orbek {

// Returns false, changing nothing, when this platform has no style of that name.
bool use_style(const QString& name);

// The style in force, made so as use_style makes it (nothing changes when it already is).
void keep_style();

}  // namespace orbek
