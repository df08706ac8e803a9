#include "look/palettes.h"

namespace orbek {

Palette light_palette() {
    return {"#f0f0f0", "#000000", "#ffffff", "#f0f0f0", "#ffffff",
            "#f6f6f6", "#e8e8e8", "#d9d9d9", "#f0f0f0", "#e6e6e6"};
}

Palette dark_palette() {
    return {"#2b2b2b", "#eaeaea", "#343434", "#2b2b2b", "#2b2b2b",
            "#323232", "#3a3a3a", "#444444", "#2b2b2b", "#3a3a3a"};
}

}  // namespace orbek
