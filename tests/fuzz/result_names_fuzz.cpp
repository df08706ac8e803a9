// The name functions of the result lookup, checked against independent readings of their
// patterns (std::regex on inputs short enough for it):
//  - the id search finds the leftmost "\[([A-Za-z0-9_-]{11})\]";
//  - _strip_format_suffix removes one "\.f\d{2,4}$", any case, and nothing else;
//  - stem and extension split a base name at its last dot unless only dots come before it;
//  - splitting a path by either platform's rules gives a last component without separators,
//    and joining the parts again ends in that component.
#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "path_rules.h"
#include "result_lookup.h"

using namespace orbek;

namespace {

const std::regex ID_RE(R"(\[([A-Za-z0-9_-]{11})\])");
const std::regex FSUFF_RE(R"(\.[fF][0-9]{2,4}$)");

void check_id(const std::string& text) {
    std::smatch m;
    const std::optional<std::string> id = find_video_id(text);
    if (std::regex_search(text, m, ID_RE)) {
        FUZZ_CHECK(id && *id == m[1].str());
    } else {
        FUZZ_CHECK(!id);
    }
}

void check_suffix(const std::string& stem) {
    const std::string out = _strip_format_suffix(stem);
    std::smatch m;
    if (std::regex_search(stem, m, FSUFF_RE)) {
        FUZZ_CHECK(out == stem.substr(0, static_cast<size_t>(m.position(0))));
    } else {
        FUZZ_CHECK(out == stem);
    }
}

void check_stem_and_extension(std::string_view name) {
    const std::string_view ext = path_extension(name);
    const std::string_view stem = path_stem(name);
    FUZZ_CHECK(std::string(stem) + std::string(ext) == name);
    const size_t dot = name.rfind('.');
    const bool has_ext =
        dot != std::string_view::npos && name.substr(0, dot).find_first_not_of('.') != name.npos;
    if (has_ext) {
        FUZZ_CHECK(ext == name.substr(dot));
    } else {
        FUZZ_CHECK(ext.empty());
    }
}

void check_split_join(std::string_view path) {
    // POSIX: the name is what follows the last "/", and joining gives the path back up to
    // repeated slashes before the name.
    const PathParts p = posix_paths::split(path);
    FUZZ_CHECK(p.name.find('/') == std::string::npos);
    FUZZ_CHECK(path.ends_with(p.name));
    if (!p.folder.empty()) {
        const std::string joined = posix_paths::join(p.folder, p.name);
        FUZZ_CHECK(joined.ends_with(p.name));
        FUZZ_CHECK(posix_paths::split(joined).name == p.name);
    }
    // Windows: the name holds no separator, and is the last component after the drive.
    const PathParts w = windows_paths::split(path);
    FUZZ_CHECK(w.name.find_first_of("\\/") == std::string::npos);
    FUZZ_CHECK(path.ends_with(w.name));
    FUZZ_CHECK(w.folder.size() + w.name.size() <= path.size());
    // A name with ":" may carry a drive of its own ("C:x"), which joining resolves.
    if (w.name.find(':') == std::string::npos) {
        const std::string joined = windows_paths::join(w.folder, w.name);
        FUZZ_CHECK(joined.ends_with(w.name));
    }
    (void)windows_paths::normalise(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // std::regex recurses per character; the readings above need short text only.
    if (text.size() <= 512) {
        check_id(text);
        check_suffix(text);
    } else {
        (void)find_video_id(text);
        (void)_strip_format_suffix(text);
    }
    check_stem_and_extension(text);
    check_split_join(text);
    return 0;
}
