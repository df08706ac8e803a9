#pragma once
// The environment a tool starts with: this program's own, with the program's folder and then the
// user's tools folder put first on PATH, so that a deno or ffprobe put in either is the one
// yt-dlp finds. Both rule sets are always compiled so that each can be tested anywhere; the
// runners use their own.
#include <string>
#include <string_view>
#include <vector>

namespace orbek {

// POSIX: entries "NAME=value", names compared exactly ("Path" is another variable), ':'
// between folders. Every PATH entry gets the folders in front, in their order ("PATH=" becomes
// "PATH=a:b"); without one, "PATH=a:b:default_path" is added at the end, as a program without
// PATH searches default_path. Everything else stays as it is, in its order. A folder that is
// empty or holds a ':', which PATH cannot express, is left out, and one named twice counts
// once; nothing changes when no folder is left.
std::vector<std::string> posix_environment_with_path_first(std::vector<std::string> env,
                                                           const std::vector<std::string>& folders,
                                                           std::string_view default_path);

// Windows: names compared without regard to the case of ASCII letters ("Path" is PATH, and
// keeps its spelling), ';' between folders, and the entries that begin with '=' (the working
// folder of each drive) are names like any other. Every PATH entry gets the folders in front;
// without one, "PATH=a;b" is inserted where the system's order puts it: before the first name
// that is greater, compared in upper case. A folder that is empty or holds a ';' is left out,
// and one named twice (ASCII letters in any case) counts once; nothing changes when no folder
// is left.
std::vector<std::wstring> windows_environment_with_path_first(
    std::vector<std::wstring> env, const std::vector<std::wstring>& folders);

}  // namespace orbek
