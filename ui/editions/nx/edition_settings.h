#pragma once
// The cookie settings of edition NX: a browser of the user's choice.
#include "settings.h"

namespace orbek {

struct EditionSettings {
    Setting<bool> use_browser{true};
    Setting<QString> browser{QStringLiteral("firefox")};
};

}  // namespace orbek
