#include "tool_locations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "windows_command_line.h"

namespace orbek {
namespace {

TEST(ToolLocations, ToolsAreLookedForBesideTheStartPathAsGiven) {
    const struct {
        std::string start, base, yt_dlp;
    } cases[] = {
#ifdef _WIN32
        {"C:\\Program Files\\ORBEK\\orbek_nx.exe", "C:\\Program Files\\ORBEK",
         "C:\\Program Files\\ORBEK\\yt-dlp.exe"},
        {"D:/apps/orbek/orbek_nx.exe", "D:/apps/orbek", "D:/apps/orbek\\yt-dlp.exe"},
        {"..\\bin\\orbek_nx.exe", "..\\bin", "..\\bin\\yt-dlp.exe"},
        {"C:orbek_nx.exe", "C:", "C:yt-dlp.exe"},
        {"C:\\orbek_nx.exe", "C:\\", "C:\\yt-dlp.exe"},
        {"\\\\server\\share\\orbek_nx.exe", "\\\\server\\share\\", "\\\\server\\share\\yt-dlp.exe"},
        {"\\\\server\\share\\tools\\orbek_nx.exe", "\\\\server\\share\\tools",
         "\\\\server\\share\\tools\\yt-dlp.exe"},
#else
        {"/opt/orbek/orbek_nx", "/opt/orbek", "/opt/orbek/yt-dlp.exe"},
        {"./orbek_nx", ".", "./yt-dlp.exe"},
        {"/orbek_nx", "/", "/yt-dlp.exe"},
#endif
        // Started by bare name: the working folder, and "--ffmpeg-location=" with nothing.
        {"orbek_nx.exe", "", "yt-dlp.exe"},
    };
    for (const auto& c : cases) {
        init_tool_locations(c.start, false);
        EXPECT_EQ(BASE, c.base) << c.start;
        EXPECT_EQ(YT_DLP_PATH, c.yt_dlp) << c.start;
        EXPECT_EQ(FFMPEG_DIR, c.base) << c.start;
    }
}

// The folder put first on the tools' PATH: the start path's folder made absolute, so that the
// tools find what lies beside the program whatever folder they work in.
TEST(ToolLocations, ProgramFolderIsTheStartFolderMadeAbsolute) {
    const auto u8 = [](const std::filesystem::path& p) {
        const std::u8string s = p.u8string();
        return std::string(s.begin(), s.end());
    };
    const std::filesystem::path cwd = std::filesystem::current_path();
    const struct {
        std::string start, program_dir;
    } cases[] = {
#ifdef _WIN32
        {"C:\\Program Files\\ORBEK\\orbek_nx.exe", "C:\\Program Files\\ORBEK"},
        {"D:/apps/orbek/orbek_nx.exe", "D:\\apps\\orbek"},
        {"C:\\orbek_nx.exe", "C:\\"},
        {"\\\\server\\share\\tools\\orbek_nx.exe", "\\\\server\\share\\tools"},
        {"..\\bin\\orbek_nx.exe", u8(cwd.parent_path() / "bin")},
        {".\\orbek_nx.exe", u8(cwd)},
#else
        {"/opt/orbek/orbek_nx", "/opt/orbek"},
        {"/opt//orbek/./x/../orbek_nx", "/opt/orbek"},
        {"/orbek_nx", "/"},
        {"../bin/orbek_nx", u8(cwd.parent_path() / "bin")},
        {"./orbek_nx", u8(cwd)},
#endif
        {"orbek_nx.exe", u8(cwd)},
    };
    for (const auto& c : cases) {
        init_tool_locations(c.start, false);
        EXPECT_EQ(PROGRAM_DIR, c.program_dir) << c.start;
    }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedHome {
  public:
#ifdef _WIN32
    explicit ScopedHome(const wchar_t* value) {
        if (const wchar_t* old = _wgetenv(NAME)) _old = old;
        _wputenv_s(NAME, value);
    }
    ~ScopedHome() {
        _wputenv_s(NAME, _old ? _old->c_str() : L"");
    }

  private:
    static constexpr const wchar_t* NAME = L"USERPROFILE";
    std::optional<std::wstring> _old;
#else
    explicit ScopedHome(const char* value) {
        if (const char* old = std::getenv(NAME)) _old = old;
        setenv(NAME, value, 1);
    }
    ~ScopedHome() {
        if (_old)
            setenv(NAME, _old->c_str(), 1);
        else
            unsetenv(NAME);
    }

  private:
    static constexpr const char* NAME = "HOME";
    std::optional<std::string> _old;
#endif
};

TEST(ToolLocations, DefaultOutputFolderIsDownloadsInTheHomeFolder) {
#ifdef _WIN32
    // The user profile as the system reports it, in UTF-8 whatever the ANSI code page holds.
    const ScopedHome home(L"C:\\Users\\Jos\u00e9 \u65e5\u672c");
    const std::string expected = "C:\\Users\\Jos\u00e9 \u65e5\u672c\\Downloads";
#else
    const ScopedHome home("/home/jos\u00e9 \u65e5\u672c");
    const std::string expected = "/home/jos\u00e9 \u65e5\u672c/Downloads";
#endif
    init_tool_locations("orbek_nx", true);
    EXPECT_EQ(DEFAULT_OUT, expected);
    EXPECT_TRUE(IMAGING_OK);
}

TEST(ToolLocations, ProgramWordIsReadAsTheCRuntimeReadsArgvZero) {
    const struct {
        std::string command_line, word;
    } cases[] = {
        {"\"C:\\Program Files\\ORBEK\\orbek_nx.exe\" --x",
         "C:\\Program Files\\ORBEK\\orbek_nx.exe"},
        {"C:\\ORBEK\\orbek_nx.exe --x", "C:\\ORBEK\\orbek_nx.exe"},
        {"orbek_nx.exe\t--x", "orbek_nx.exe"},
        {"orbek_nx.exe", "orbek_nx.exe"},
        // Backslashes are plain here, even before a quote; quotes only group.
        {"\"C:\\a b\\\"x.exe y", "C:\\a b\\x.exe"},
        {"C:\\a\" b\"\\x.exe y", "C:\\a b\\x.exe"},
        {"\"C:\\Vid\u00e9o \u65e5\u672c\\o.exe\"", "C:\\Vid\u00e9o \u65e5\u672c\\o.exe"},
        {"\"unclosed name with blanks", "unclosed name with blanks"},
        {" leading blank", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windows_program_word(c.command_line), c.word) << c.command_line;

    // The quoting of the runner and this reading give the program path back.
    for (const std::string path : {"C:\\Program Files\\o.exe", "C:\\out\\o.exe", "o.exe"})
        EXPECT_EQ(windows_program_word(windows_command_line({path, "a b"})), path);
}

}  // namespace
}  // namespace orbek
