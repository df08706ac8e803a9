/*
 * Defines the name and version text that identifies this edition.
 */
#include "tool_locations.h"

namespace orbek {
const std::string_view APP_NAME = "ORBEK NX";
const std::string_view VERSION = "1.74";
}  // namespace orbek
