#include "tool_locations.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

#include "path_rules.h"
#include "windows_command_line.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace orbek {

#ifdef _WIN32
const std::string_view DENO_NAME = "deno.exe";
#else
const std::string_view DENO_NAME = "deno";
#endif

namespace {
struct Locations {
    std::string base, yt_dlp_path, ffmpeg_dir, deno_path, default_out, program_dir, tools_dir;
    ToolPlaces places;
    bool imaging_ok = false;
};
// Never destroyed: a tool run on a background thread may read them while the program exits.
Locations& g_locations = *new Locations;
}  // namespace

const std::string& BASE = g_locations.base;
const std::string& YT_DLP_PATH = g_locations.yt_dlp_path;
const std::string& FFMPEG_DIR = g_locations.ffmpeg_dir;
const std::string& DENO_PATH = g_locations.deno_path;
const ToolPlaces& TOOL_PLACES = g_locations.places;
const std::string& DEFAULT_OUT = g_locations.default_out;
const std::string& PROGRAM_DIR = g_locations.program_dir;
const std::string& TOOLS_DIR = g_locations.tools_dir;
const bool& IMAGING_OK = g_locations.imaging_ok;

#ifdef _WIN32
namespace {
std::string utf8(const wchar_t* text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    out.pop_back();
    return out;
}
}  // namespace
#endif

std::string program_start_path(const char* argv0) {
#ifdef _WIN32
    (void)argv0;
    return windows_program_word(utf8(GetCommandLineW()));
#else
    return argv0 ? argv0 : "";
#endif
}

std::string home_folder() {
#ifdef _WIN32
    if (const wchar_t* profile = _wgetenv(L"USERPROFILE"); profile && *profile)
        return utf8(profile);
    return {};
#else
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
#endif
}

namespace {
// The folder as an absolute path without "." and ".." parts and without a separator at the
// end (a root keeps its own), in UTF-8, links not followed. Empty when it cannot be made.
std::string absolute_folder(const std::string& folder) {
#ifdef _WIN32
    // The system's own rules: drive-relative "C:x", "\\server\share" and "\\?\" paths too
    // (the standard library reads "\\server" as a root folder and puts a drive before it).
    const int size = static_cast<int>(folder.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, folder.data(), size, nullptr, 0)),
        L'\0');
    if (!wide.empty())
        MultiByteToWideChar(CP_UTF8, 0, folder.data(), size, wide.data(),
                            static_cast<int>(wide.size()));
    if (wide.empty()) wide = L".";
    const DWORD n = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (n == 0) return {};
    std::wstring full(n, L'\0');
    const DWORD written = GetFullPathNameW(wide.c_str(), n, full.data(), nullptr);
    if (written == 0 || written >= n) return {};
    full.resize(written);
    // A separator at the end goes, except after a drive: C:\ and \\?\C:\ keep theirs.
    if (full.size() > 3 && full.back() == L'\\' && full[full.size() - 2] != L':') full.pop_back();
    return utf8(full.c_str());
#else
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path path = fs::absolute(fs::path(folder.empty() ? std::string(".") : folder), error);
    if (error) return {};
    path = path.lexically_normal();
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    return path.string();
#endif
}
}  // namespace

bool is_file_at(const std::string& utf8_path) {
    try {
        std::error_code ec;
        const std::u8string name(utf8_path.begin(), utf8_path.end());
        return std::filesystem::is_regular_file(std::filesystem::path(name), ec) && !ec;
    } catch (const std::exception&) {
        return false;
    }
}

bool links_elsewhere(const std::string& utf8_path, const std::string& folder) {
    namespace fs = std::filesystem;
    try {
        std::error_code ec;
        const fs::path path(std::u8string(utf8_path.begin(), utf8_path.end()));
        if (!fs::is_symlink(path, ec) || ec) return false;
        const fs::path target = fs::canonical(path, ec);
        if (ec) return false;
        const fs::path home =
            fs::canonical(fs::path(std::u8string(folder.begin(), folder.end())), ec);
        if (ec) return false;
        const fs::path inside = target.lexically_relative(home);
        return inside.empty() || *inside.begin() == "..";
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

struct Found {
    std::string path;
    ToolPlace place = ToolPlace::Missing;
};

// The file beside the program, else in the tools folder, else the path beside the program. A
// link beside the program to a file outside its folder (the system's copy, as the Debian
// packages and scripts/run.sh link it in) gives way to a file in the tools folder, which is there
// only because the user fetched it; any other file beside the program wins, as the user's own.
Found look_for(const Locations& loc, std::string_view name) {
    Found beside{join_path(loc.base, name), ToolPlace::BesideProgram};
    Found in_tools{loc.tools_dir.empty() ? std::string() : join_path(loc.tools_dir, name),
                   ToolPlace::ToolsFolder};
    const bool in_tools_found =
        !in_tools.path.empty() && loc.tools_dir != loc.program_dir && is_file_at(in_tools.path);
    if (is_file_at(beside.path) &&
        !(in_tools_found && links_elsewhere(beside.path, loc.program_dir)))
        return beside;
    if (in_tools_found) return in_tools;
    beside.place = ToolPlace::Missing;
    return beside;
}

void look_for_tools(Locations& loc) {
    Found yt = look_for(loc, "yt-dlp.exe");
    Found ffmpeg = look_for(loc, "ffmpeg.exe");
    Found deno = look_for(loc, DENO_NAME);
    loc.yt_dlp_path = std::move(yt.path);
    loc.ffmpeg_dir = ffmpeg.place == ToolPlace::ToolsFolder ? loc.tools_dir : loc.base;
    loc.deno_path = std::move(deno.path);
    loc.places = {yt.place, ffmpeg.place, deno.place};
}
}  // namespace

void init_tool_locations(std::string_view start_path, bool imaging_ok) {
    Locations loc;
    loc.base = split_path(start_path).folder;
    loc.default_out = join_path(home_folder(), "Downloads");
    loc.imaging_ok = imaging_ok;
    loc.program_dir = absolute_folder(loc.base);
    look_for_tools(loc);
    g_locations = std::move(loc);
}

void set_tools_folder(std::string folder) {
    g_locations.tools_dir = std::move(folder);
    look_for_tools(g_locations);
}

void refresh_tool_locations() {
    look_for_tools(g_locations);
}

}  // namespace orbek
