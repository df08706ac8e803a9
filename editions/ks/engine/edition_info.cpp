#include "tool_locations.h"

namespace orbek {
const std::string_view APP_NAME = "ORBEK KS";
const std::string_view VERSION = "1.73";
}  // namespace orbek
