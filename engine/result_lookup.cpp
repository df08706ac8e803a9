#include "result_lookup.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "path_rules.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace orbek {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 8> MEDIA_EXTS = {".mp4", ".mkv", ".webm", ".m4a",
                                                        ".mp3", ".mov", ".opus", ".flac"};
constexpr std::array<std::string_view, 3> IMAGE_EXTS = {".png", ".jpg", ".webp"};
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

bool is_id_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ends_with_ignoring_case(std::string_view name, std::string_view lower_suffix) {
    if (name.size() < lower_suffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - lower_suffix.size());
    return std::equal(tail.begin(), tail.end(), lower_suffix.begin(),
                      [](char a, char b) { return ascii_lower(a) == b; });
}

template <std::size_t N>
bool ends_with_any(std::string_view name, const std::array<std::string_view, N>& exts) {
    return std::any_of(exts.begin(), exts.end(),
                       [&](std::string_view e) { return ends_with_ignoring_case(name, e); });
}

bool is_media_name(std::string_view name) {
    return ends_with_any(name, MEDIA_EXTS);
}
bool is_image_name(std::string_view name) {
    return ends_with_any(name, IMAGE_EXTS);
}

std::string_view trim_then_unquote(std::string_view s) {
    const auto first = s.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    s = s.substr(first, s.find_last_not_of(WHITE_SPACE) - first + 1);
    // Blanks inside the quotes belong to the path, so no second trim.
    while (!s.empty() && s.front() == '"') s.remove_prefix(1);
    while (!s.empty() && s.back() == '"') s.remove_suffix(1);
    return s;
}

std::optional<std::string> norm(const std::optional<std::string>& p) {
    if (!p) return std::nullopt;
    const std::string_view s = trim_then_unquote(*p);
    if (s.empty()) return std::nullopt;
    return std::string(s);
}

// Paths are UTF-8 inside the program; the file system wants its own form.
fs::path to_fs(const std::string& utf8) {
#ifdef _WIN32
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
#else
    return fs::path(utf8);
#endif
}

std::string from_fs(const fs::path& p) {
#ifdef _WIN32
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
#else
    return p.string();
#endif
}

// The names in a folder in the platform's order; a failure part way counts as a failed listing.
std::optional<std::vector<std::string>> list_names(const std::string& dir, std::error_code& ec) {
    ec.clear();
    std::vector<std::string> names;
    fs::directory_iterator it(to_fs(dir), ec);
    if (ec) return std::nullopt;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        names.push_back(from_fs(it->path().filename()));
    }
    if (ec) return std::nullopt;
    return names;
}

// Modification time in seconds since the Unix epoch, fractions kept, links followed.
#ifdef _WIN32
// MinGW's std::filesystem reads whole seconds only, which would make files written within one
// second look equally new; the file system keeps 100 ns.
std::optional<double> modified_seconds(const std::string& path, std::error_code& ec) {
    const HANDLE h = CreateFileW(to_fs(path).c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        ec.assign(static_cast<int>(GetLastError()), std::system_category());
        return std::nullopt;
    }
    FILETIME written{};
    const bool ok = GetFileTime(h, nullptr, nullptr, &written);
    if (!ok) ec.assign(static_cast<int>(GetLastError()), std::system_category());
    CloseHandle(h);
    if (!ok) return std::nullopt;
    constexpr long long UNIX_EPOCH_TICKS = 116'444'736'000'000'000LL;  // 1601 to 1970, in 100 ns
    const long long ticks = static_cast<long long>(
        (static_cast<unsigned long long>(written.dwHighDateTime) << 32) | written.dwLowDateTime);
    return static_cast<double>(ticks - UNIX_EPOCH_TICKS) / 1e7;
}
#else
std::optional<double> modified_seconds(const std::string& path, std::error_code& ec) {
    const auto t = fs::last_write_time(to_fs(path), ec);
    if (ec) return std::nullopt;
    const auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::duration<double>(sys.time_since_epoch()).count();
}
#endif

ResolvedFile failure(const std::error_code& ec) {
    return ResolvedFile{std::nullopt, ec.message()};
}

}  // namespace

std::optional<std::string> find_video_id(std::string_view text) {
    constexpr std::size_t ID_LEN = 11;
    if (text.size() < ID_LEN + 2) return std::nullopt;
    for (std::size_t i = 0; i + ID_LEN + 1 < text.size(); ++i) {
        if (text[i] != '[' || text[i + ID_LEN + 1] != ']') continue;
        const std::string_view id = text.substr(i + 1, ID_LEN);
        if (std::all_of(id.begin(), id.end(), is_id_char)) return std::string(id);
    }
    return std::nullopt;
}

std::string _strip_format_suffix(std::string_view stem) {
    std::size_t digits = 0;
    while (digits < stem.size() && is_digit(stem[stem.size() - 1 - digits])) ++digits;
    if (digits < 2 || digits > 4 || stem.size() < digits + 2) return std::string(stem);
    const std::size_t f = stem.size() - digits - 1;
    if ((stem[f] != 'f' && stem[f] != 'F') || stem[f - 1] != '.') return std::string(stem);
    return std::string(stem.substr(0, f - 1));
}

ResolvedFile resolve_final_file(const std::optional<std::string>& captured_final,
                                const std::string& out_dir,
                                const std::optional<std::string>& fallback_hint) {
    const std::optional<std::string> final_path = norm(captured_final);
    const std::optional<std::string> dest = norm(fallback_hint);

    std::error_code ec;
    if (final_path && fs::is_regular_file(to_fs(*final_path), ec)) return {final_path, {}};

    const std::optional<std::string>& candidate = final_path ? final_path : dest;
    if (candidate) {
        const std::string base = split_path(*candidate).name;
        if (const auto id = find_video_id(base)) {
            const auto names = list_names(out_dir, ec);
            if (!names) return failure(ec);
            std::optional<std::string> best;
            double best_time = -1.0;
            for (const std::string& name : *names) {
                if (name.find(*id) == std::string::npos || !is_media_name(name)) continue;
                std::string joined = join_path(out_dir, name);
                const std::optional<double> secs = modified_seconds(joined, ec);
                if (!secs) return failure(ec);
                if (*secs > best_time) {
                    best = std::move(joined);
                    best_time = *secs;
                }
            }
            if (best) return {best, {}};
        }

        const std::string prefix = _strip_format_suffix(path_stem(base));
        auto names = list_names(out_dir, ec);
        if (!names) return failure(ec);
        // UTF-8 byte order is code point order, so plain string comparison sorts by code point.
        std::sort(names->begin(), names->end(), std::greater<>());
        for (const std::string& name : *names) {
            if (name.starts_with(prefix) && is_media_name(name))
                return {join_path(out_dir, name), {}};
        }
    }

    return {final_path ? final_path : dest, {}};
}

std::optional<std::string> find_thumbnail_for(const std::optional<std::string>& dest_path) {
    if (!dest_path || dest_path->empty()) return std::nullopt;

    const PathParts parts = split_path(*dest_path);
    const std::string& folder = parts.folder;
    const std::string base(trim_then_unquote(parts.name));
    const std::string stem(path_stem(base));

    std::error_code ec;
    if (const auto id = find_video_id(stem)) {
        if (const auto names = list_names(folder, ec)) {
            for (const std::string& name : *names) {
                if (is_image_name(name) && name.find(*id) != std::string::npos)
                    return join_path(folder, name);
            }
        }
    }

    const std::string clean_stem = _strip_format_suffix(stem);
    for (const std::string_view ext : IMAGE_EXTS) {
        for (const std::string* name : {&base, &stem, &clean_stem}) {
            std::string candidate = join_path(folder, *name + std::string(ext));
            if (fs::exists(to_fs(candidate), ec)) return candidate;
        }
    }

    if (const auto names = list_names(folder, ec)) {
        for (const std::string& name : *names) {
            if (is_image_name(name) && name.starts_with(clean_stem)) return join_path(folder, name);
        }
    }
    return std::nullopt;
}

}  // namespace orbek
