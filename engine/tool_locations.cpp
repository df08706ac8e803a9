#include "tool_locations.h"

#include <cstdlib>

#include "path_rules.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace orbek {

namespace {
struct Locations {
    std::string base, yt_dlp_path, ffmpeg_dir, default_out;
    bool imaging_ok = false;
};
Locations g_locations;
}  // namespace

const std::string& BASE = g_locations.base;
const std::string& YT_DLP_PATH = g_locations.yt_dlp_path;
const std::string& FFMPEG_DIR = g_locations.ffmpeg_dir;
const std::string& DEFAULT_OUT = g_locations.default_out;
const bool& IMAGING_OK = g_locations.imaging_ok;

std::string home_folder() {
#ifdef _WIN32
    if (const wchar_t* profile = _wgetenv(L"USERPROFILE"); profile && *profile) {
        int n = WideCharToMultiByte(CP_UTF8, 0, profile, -1, nullptr, 0, nullptr, nullptr);
        std::string out(n > 0 ? n - 1 : 0, '\0');
        if (n > 1) WideCharToMultiByte(CP_UTF8, 0, profile, -1, out.data(), n, nullptr, nullptr);
        return out;
    }
    return {};
#else
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
#endif
}

void init_tool_locations(std::string_view start_path, bool imaging_ok) {
    Locations loc;
    loc.base = split_path(start_path).folder;
    loc.yt_dlp_path = join_path(loc.base, "yt-dlp.exe");
    loc.ffmpeg_dir = loc.base;
    loc.default_out = join_path(home_folder(), "Downloads");
    loc.imaging_ok = imaging_ok;
    g_locations = std::move(loc);
}

}  // namespace orbek
