#pragma once
// The cookie settings of edition KS: Firefox or nothing.
#include "settings.h"

namespace orbek {

struct EditionSettings {
    Setting<bool> use_firefox{true};
};

}  // namespace orbek
