#pragma once
// Program name and version, where the tools are looked for, and the fixed names and sizes the
// rest of the program shares. Computed at start, before the window is made; the tools' places
// are looked up again while the program runs (refresh_tool_locations).
#include <string>
#include <string_view>

namespace orbek {

// Set per edition (engine/editions/<edition>/edition_info.cpp).
extern const std::string_view APP_NAME;
extern const std::string_view VERSION;

inline constexpr std::string_view OUT_TEMPLATE = "%(title)s [%(id)s].%(ext)s";
inline constexpr int THUMB_W = 180;
inline constexpr int THUMB_H = 101;

// Where a tool was found at the last look: beside the program (looked at first, so that a
// user's own tools win; a link there to the system's copy gives way to one in the tools folder),
// in the tools folder, or in neither.
enum class ToolPlace { Missing, BesideProgram, ToolsFolder };
struct ToolPlaces {
    ToolPlace yt_dlp = ToolPlace::Missing;
    ToolPlace ffmpeg = ToolPlace::Missing;
    ToolPlace deno = ToolPlace::Missing;
};

// The file name of deno: "deno.exe" on Windows, "deno" elsewhere. yt-dlp and ffmpeg are
// looked for as "yt-dlp.exe" and "ffmpeg.exe" on every system.
extern const std::string_view DENO_NAME;

// Filled by init_tool_locations(); empty (and false) before it runs. The tool paths follow the
// last look (init_tool_locations, set_tools_folder, refresh_tool_locations); a tool in neither
// place keeps the path beside the program, which the "not found" messages name.
extern const std::string& BASE;         // folder part of the start path, as started
extern const std::string& YT_DLP_PATH;  // "yt-dlp.exe" where found, else BASE joined with it
extern const std::string& FFMPEG_DIR;   // the folder of "ffmpeg.exe" where found, else BASE
extern const std::string& DENO_PATH;    // DENO_NAME where found, else BASE joined with it
extern const ToolPlaces& TOOL_PLACES;   // where each of the three was found
extern const std::string& DEFAULT_OUT;  // home folder joined with "Downloads"
// BASE made absolute against the working folder at start (the working folder itself for a
// bare-name start), links not followed. Every tool run gets it first on its PATH.
extern const std::string& PROGRAM_DIR;
// The user's tools folder as set_tools_folder() got it (PROGRAM_DIR itself in portable use);
// empty without one. Every tool run gets it on its PATH, right after PROGRAM_DIR.
extern const std::string& TOOLS_DIR;
extern const bool& IMAGING_OK;  // the image library initialised

// start_path: the program's start path exactly as given (argv[0]), neither made absolute nor
// resolved. imaging_ok: whether the image library came up. Looks for the tools beside the
// program only; TOOLS_DIR is empty until set_tools_folder().
void init_tool_locations(std::string_view start_path, bool imaging_ok);

// Sets TOOLS_DIR (an absolute folder in UTF-8, the platform's separators) and looks for the
// tools again. At start only, after init_tool_locations and before any tool runs: the tool runs
// read TOOLS_DIR on their own threads.
void set_tools_folder(std::string folder);

// Whether the file at utf8_path is a symbolic link to a file outside folder (the program's, say):
// a system's copy linked in. Such a link beside the program gives way to a tool in TOOLS_DIR.
bool links_elsewhere(const std::string& utf8_path, const std::string& folder);

// Looks for the tools again, beside the program and then in TOOLS_DIR, and sets YT_DLP_PATH,
// FFMPEG_DIR, DENO_PATH and TOOL_PLACES. On the UI thread only: no other thread reads those
// four (commands are built there, and the tool check copies its paths before its thread runs).
void refresh_tool_locations();

// Whether a file is there (a link to one counts), the path in UTF-8 on every system; anything
// that cannot be asked (no access, a name the system cannot hold) counts as absent.
bool is_file_at(const std::string& utf8_path);

// The start path to hand to init_tool_locations: argv[0], or on Windows the first word of the
// wide command line, since argv there holds it in the ANSI code page and loses what that lacks.
std::string program_start_path(const char* argv0);

// The user's home folder as the platform reports it (the user profile on Windows).
std::string home_folder();

}  // namespace orbek
