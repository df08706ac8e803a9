#include "path_rules.h"

#include <cctype>
#include <vector>

namespace orbek {

namespace posix_paths {

PathParts split(std::string_view path) {
    const auto cut = path.rfind('/');
    if (cut == std::string_view::npos) return {std::string(), std::string(path)};
    std::string_view head = path.substr(0, cut + 1);
    const std::string_view name = path.substr(cut + 1);
    // A head made only of slashes is the root and stays as it is.
    if (head.find_first_not_of('/') != std::string_view::npos) {
        while (!head.empty() && head.back() == '/') head.remove_suffix(1);
    }
    return {std::string(head), std::string(name)};
}

std::string join(std::string_view folder, std::string_view name) {
    if (!name.empty() && name.front() == '/') return std::string(name);
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

}  // namespace posix_paths

namespace windows_paths {

namespace {

bool is_sep(char c) {
    return c == '\\' || c == '/';
}

struct Root {
    std::string_view drive;  // "C:" or "\\server\share", possibly empty
    std::string_view root;   // the separator after the drive, possibly empty
    std::string_view rest;
};

std::size_t find_sep(std::string_view s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i) {
        if (is_sep(s[i])) return i;
    }
    return std::string_view::npos;
}

bool starts_with_unc_device(std::string_view s) {
    // "\\?\UNC\" in any case and with either separator: the server follows it.
    static constexpr std::string_view PREFIX = "\\\\?\\UNC\\";
    if (s.size() < PREFIX.size()) return false;
    for (std::size_t i = 0; i < PREFIX.size(); ++i) {
        const char c = s[i];
        const char p = PREFIX[i];
        if (p == '\\' ? !is_sep(c) : std::toupper(static_cast<unsigned char>(c)) != p) return false;
    }
    return true;
}

// Drive, root and the rest, as Windows reads a path.
Root split_root(std::string_view p) {
    if (!p.empty() && is_sep(p[0])) {
        if (p.size() > 1 && is_sep(p[1])) {
            // "\\server\share" (or "\\?\UNC\server\share", "\\.\device"): all of it is the drive.
            const std::size_t start = starts_with_unc_device(p) ? 8 : 2;
            const std::size_t server_end = find_sep(p, start);
            if (server_end == std::string_view::npos) return {p, {}, {}};
            const std::size_t share_end = find_sep(p, server_end + 1);
            if (share_end == std::string_view::npos) return {p, {}, {}};
            return {p.substr(0, share_end), p.substr(share_end, 1), p.substr(share_end + 1)};
        }
        return {{}, p.substr(0, 1), p.substr(1)};
    }
    if (p.size() > 1 && p[1] == ':') {
        if (p.size() > 2 && is_sep(p[2])) return {p.substr(0, 2), p.substr(2, 1), p.substr(3)};
        return {p.substr(0, 2), {}, p.substr(2)};
    }
    return {{}, {}, p};
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

PathParts split(std::string_view path) {
    const Root r = split_root(path);
    std::size_t i = r.rest.size();
    while (i > 0 && !is_sep(r.rest[i - 1])) --i;
    std::string_view head = r.rest.substr(0, i);
    while (!head.empty() && is_sep(head.back())) head.remove_suffix(1);
    std::string folder(r.drive);
    folder += r.root;
    folder += head;
    return {std::move(folder), std::string(r.rest.substr(i))};
}

std::string join(std::string_view folder, std::string_view name) {
    const Root a = split_root(folder);
    const Root b = split_root(name);
    std::string drive(a.drive), root(a.root), rest(a.rest);
    if (!b.root.empty()) {
        // An absolute name replaces the folder, keeping the folder's drive if it brings none.
        if (!b.drive.empty() || drive.empty()) drive = b.drive;
        root = b.root;
        rest = b.rest;
    } else {
        if (!b.drive.empty() && b.drive != drive) {
            if (!same_ignoring_case(b.drive, drive)) return std::string(name);
            drive = b.drive;
        }
        if (!rest.empty() && !is_sep(rest.back())) rest += '\\';
        rest += b.rest;
    }
    // A network drive needs a separator before a relative rest; "C:" does not.
    if (!rest.empty() && root.empty() && !drive.empty() && drive.back() != ':' &&
        !is_sep(drive.back()))
        return drive + '\\' + rest;
    return drive + root + rest;
}

std::string normalise(std::string_view path) {
    // Paths under "\\?\" reach the file system literally; Windows itself leaves them alone.
    if (path.starts_with("\\\\?\\")) return std::string(path);
    std::string p(path);
    for (char& c : p) {
        if (c == '/') c = '\\';
    }
    const Root r = split_root(p);
    std::vector<std::string_view> parts;
    std::string_view rest = r.rest;
    while (true) {
        const auto cut = rest.find('\\');
        const std::string_view seg = rest.substr(0, cut);
        if (seg.empty() || seg == ".") {
            // repeated or trailing separators, and "." segments, disappear
        } else if (seg == "..") {
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else if (parts.empty() && !r.root.empty()) {
                // nothing lies above a root
            } else {
                parts.push_back(seg);
            }
        } else {
            parts.push_back(seg);
        }
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    std::string out(r.drive);
    out += r.root;
    if (out.empty() && parts.empty()) return ".";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += '\\';
        out += parts[i];
    }
    return out;
}

}  // namespace windows_paths

PathParts split_path(std::string_view path) {
#ifdef _WIN32
    return windows_paths::split(path);
#else
    return posix_paths::split(path);
#endif
}

std::string join_path(std::string_view folder, std::string_view name) {
#ifdef _WIN32
    return windows_paths::join(folder, name);
#else
    return posix_paths::join(folder, name);
#endif
}

std::string_view path_extension(std::string_view base_name) {
    const auto dot = base_name.rfind('.');
    if (dot == std::string_view::npos) return {};
    // Leading dots do not start an extension: ".hidden" and "..x" have none.
    if (base_name.substr(0, dot).find_first_not_of('.') == std::string_view::npos) return {};
    return base_name.substr(dot);
}

std::string_view path_stem(std::string_view base_name) {
    return base_name.substr(0, base_name.size() - path_extension(base_name).size());
}

}  // namespace orbek
