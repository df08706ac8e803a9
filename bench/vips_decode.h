#pragma once
#include <string>

namespace orbek::bench {

// Decodes the whole file into memory and throws the pixels away.
bool vips_decode_only(const std::string& path, int* width, int* height);

}  // namespace orbek::bench
