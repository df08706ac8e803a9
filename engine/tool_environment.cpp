#include "tool_environment.h"

namespace orbek {

namespace {

// The name of an entry: up to the first '=' after its first character, so that the Windows
// entries "=C:=C:\x" are named "=C:". An entry without '=' is all name.
template <class Char>
std::basic_string_view<Char> entry_name(std::basic_string_view<Char> entry) {
    const std::size_t eq = entry.size() > 1 ? entry.find(Char('='), 1) : std::size_t(-1);
    return eq == std::basic_string_view<Char>::npos ? entry : entry.substr(0, eq);
}

template <class Char>
Char upper_ascii(Char c) {
    return (c >= Char('a') && c <= Char('z')) ? Char(c - Char('a') + Char('A')) : c;
}

// Compares two names as the system orders the block: code unit by code unit, in upper case.
int compare_upper(std::wstring_view a, std::wstring_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned>(upper_ascii(a[i]));
        const auto y = static_cast<unsigned>(upper_ascii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The folders PATH can hold, each once (same: whether two folders are the same), joined by
// the separator; empty when none is left.
template <class Char, class Same>
std::basic_string<Char> joined_folders(const std::vector<std::basic_string<Char>>& folders,
                                       Char separator, Same same) {
    std::vector<std::basic_string_view<Char>> kept;
    for (const auto& folder : folders) {
        if (folder.empty() || folder.find(separator) != std::basic_string<Char>::npos) continue;
        bool seen = false;
        for (const auto k : kept) seen = seen || same(k, folder);
        if (!seen) kept.emplace_back(folder);
    }
    std::basic_string<Char> out;
    for (const auto k : kept) {
        if (!out.empty()) out += separator;
        out += k;
    }
    return out;
}

// The new value of a PATH entry: the folders, then the old value when there is one.
template <class Char>
std::basic_string<Char> prefixed(std::basic_string_view<Char> entry, std::size_t name_size,
                                 std::basic_string_view<Char> folders, Char separator) {
    std::basic_string<Char> out(entry.substr(0, name_size + 1));
    out += folders;
    const std::basic_string_view<Char> old = entry.substr(name_size + 1);
    if (!old.empty()) {
        out += separator;
        out += old;
    }
    return out;
}

}  // namespace

std::vector<std::string> posix_environment_with_path_first(std::vector<std::string> env,
                                                           const std::vector<std::string>& folders,
                                                           std::string_view default_path) {
    const std::string first = joined_folders<char>(
        folders, ':', [](std::string_view a, std::string_view b) { return a == b; });
    if (first.empty()) return env;
    bool found = false;
    for (std::string& entry : env) {
        const std::string_view name = entry_name<char>(entry);
        if (name != "PATH" || name.size() == entry.size()) continue;
        entry = prefixed<char>(entry, name.size(), first, ':');
        found = true;
    }
    if (!found) {
        std::string entry = "PATH=";
        entry += first;
        if (!default_path.empty()) {
            entry += ':';
            entry += default_path;
        }
        env.push_back(std::move(entry));
    }
    return env;
}

std::vector<std::wstring> windows_environment_with_path_first(
    std::vector<std::wstring> env, const std::vector<std::wstring>& folders) {
    const std::wstring first = joined_folders<wchar_t>(
        folders, L';',
        [](std::wstring_view a, std::wstring_view b) { return compare_upper(a, b) == 0; });
    if (first.empty()) return env;
    static constexpr std::wstring_view PATH = L"PATH";
    bool found = false;
    for (std::wstring& entry : env) {
        const std::wstring_view name = entry_name<wchar_t>(entry);
        if (name.size() == entry.size() || compare_upper(name, PATH) != 0) continue;
        entry = prefixed<wchar_t>(entry, name.size(), first, L';');
        found = true;
    }
    if (!found) {
        auto at = env.begin();
        while (at != env.end() && compare_upper(entry_name<wchar_t>(*at), PATH) < 0) ++at;
        // Appended piece by piece: GCC 12 wrongly flags the temporaries of "a + b + c" in
        // optimised builds with fortified string functions.
        std::wstring entry;
        entry.reserve(PATH.size() + 1 + first.size());
        entry.append(PATH).append(1, L'=').append(first);
        env.insert(at, std::move(entry));
    }
    return env;
}

}  // namespace orbek
