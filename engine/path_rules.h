#pragma once
// Splitting and joining paths by the platform's rules. Both rule sets are always compiled so
// that each can be tested anywhere; split_path/join_path use the one of the build platform.
#include <string>
#include <string_view>

namespace orbek {

struct PathParts {
    std::string folder;  // empty when the path has no separator
    std::string name;    // the last component
};

namespace posix_paths {
PathParts split(std::string_view path);
std::string join(std::string_view folder, std::string_view name);
}  // namespace posix_paths

namespace windows_paths {
// Both "\" and "/" separate; a drive or UNC prefix belongs to the folder part.
PathParts split(std::string_view path);
std::string join(std::string_view folder, std::string_view name);
// Lexical normalisation: "/" to "\", repeated separators collapse, "." segments go, ".." cancels
// the segment before it, a trailing separator goes; the drive or network prefix stays.
std::string normalise(std::string_view path);
}  // namespace windows_paths

PathParts split_path(std::string_view path);
std::string join_path(std::string_view folder, std::string_view name);

// Stem and extension of a base name: the extension runs from the last dot to the end, provided
// some character other than a dot comes before that dot.
std::string_view path_extension(std::string_view base_name);
std::string_view path_stem(std::string_view base_name);

}  // namespace orbek
