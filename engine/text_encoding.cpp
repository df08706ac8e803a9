#include <cstdint>

#include "process_runner.h"

namespace orbek {

namespace {
constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// Length of the well-formed sequence that starts at bytes[i], or 0 when it is ill-formed; in
// that case *bad receives how many bytes one U+FFFD stands for (the maximal ill-formed subpart,
// as the Unicode standard recommends and as most decoders do).
size_t sequence_length(std::string_view bytes, size_t i, size_t* bad) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(bytes[k]); };
    const uint8_t lead = byte(i);
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        *bad = 1;
        return 0;
    }
    size_t k = 1;
    for (; k < length && i + k < bytes.size(); ++k) {
        const uint8_t b = byte(i + k);
        const bool ok = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
        if (!ok) break;
    }
    if (k == length) return length;
    *bad = k;
    return 0;
}
}  // namespace

std::string to_valid_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        size_t run = i;
        while (run < bytes.size() && static_cast<uint8_t>(bytes[run]) < 0x80) ++run;
        out.append(bytes.substr(i, run - i));
        i = run;
        if (i == bytes.size()) break;
        size_t bad = 0;
        if (const size_t length = sequence_length(bytes, i, &bad)) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            out.append(REPLACEMENT);
            i += bad;
        }
    }
    return out;
}

}  // namespace orbek
