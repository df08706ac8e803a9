#pragma once
// Program name and version, where the tools are looked for, and the fixed names and sizes the
// rest of the program shares. Computed once at start, before the window is made.
#include <string>
#include <string_view>

namespace orbek {

// Set per edition (engine/editions/<edition>/edition_info.cpp).
extern const std::string_view APP_NAME;
extern const std::string_view VERSION;

inline constexpr std::string_view OUT_TEMPLATE = "%(title)s [%(id)s].%(ext)s";
inline constexpr int THUMB_W = 180;
inline constexpr int THUMB_H = 101;

// Filled by init_tool_locations(); empty (and false) before it runs.
extern const std::string& BASE;         // folder part of the start path, as started
extern const std::string& YT_DLP_PATH;  // BASE joined with "yt-dlp.exe"
extern const std::string& FFMPEG_DIR;   // BASE itself
extern const std::string& DEFAULT_OUT;  // home folder joined with "Downloads"
// BASE made absolute against the working folder at start (the working folder itself for a
// bare-name start), links not followed. Every tool run gets it first on its PATH.
extern const std::string& PROGRAM_DIR;
extern const bool& IMAGING_OK;          // the image library initialised

// start_path: the program's start path exactly as given (argv[0]), neither made absolute nor
// resolved. imaging_ok: whether the image library came up.
void init_tool_locations(std::string_view start_path, bool imaging_ok);

// The start path to hand to init_tool_locations: argv[0], or on Windows the first word of the
// wide command line, since argv there holds it in the ANSI code page and loses what that lacks.
std::string program_start_path(const char* argv0);

// The user's home folder as the platform reports it (the user profile on Windows).
std::string home_folder();

}  // namespace orbek
