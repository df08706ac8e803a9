#include "tool_locations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "ladder_common.h"
#include "path_rules.h"
#include "windows_command_line.h"

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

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

namespace fs = std::filesystem;

std::string u8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}
fs::path from_u8(const std::string& s) {
    return fs::path(std::u8string(s.begin(), s.end()));
}

// A program folder and a tools folder of a test's own, removed at its end.
class ToolFolders : public testing::Test {
  protected:
    void SetUp() override {
#ifdef _WIN32
        const std::string pid = std::to_string(_getpid());
#else
        const std::string pid = std::to_string(getpid());
#endif
        root_ = fs::temp_directory_path() / from_u8("orbek_places \u00e9 " + pid);
        fs::remove_all(root_);
        fs::create_directories(root_ / "program");
        fs::create_directories(root_ / "tools");
        program = u8(root_ / "program");
        tools = u8(root_ / "tools");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    static void put(const std::string& folder, std::string_view name) {
        std::ofstream(from_u8(join_path(folder, name))) << "x";
    }
    static void remove(const std::string& folder, std::string_view name) {
        fs::remove(from_u8(join_path(folder, name)));
    }
    // The first two arguments of every attempt: the yt-dlp run and the folder of its ffmpeg.
    static Attempt ladder_start() {
        const Attempt args = base_arguments("out", false);
        return {args.at(0), args.at(1)};
    }

    std::string program, tools;

  private:
    fs::path root_;
};

// Each tool beside the program first, then in the tools folder; in neither, the path beside
// the program, which the "not found" messages name.
TEST_F(ToolFolders, BesideTheProgramWinsThenTheToolsFolder) {
    using P = ToolPlace;
    const std::string beside_yt = join_path(program, "yt-dlp.exe");
    const std::string tools_yt = join_path(tools, "yt-dlp.exe");
    const struct {
        const char* what;
        std::vector<std::pair<bool, std::string_view>> files;  // (in the tools folder, name)
        std::string yt_dlp, ffmpeg_dir;
        ToolPlaces places;
    } cases[] = {
        {"all beside the program, and in the tools folder too",
         {{false, "yt-dlp.exe"},
          {false, "ffmpeg.exe"},
          {false, DENO_NAME},
          {true, "yt-dlp.exe"},
          {true, "ffmpeg.exe"},
          {true, DENO_NAME}},
         beside_yt,
         program,
         {P::BesideProgram, P::BesideProgram, P::BesideProgram}},
        {"all in the tools folder",
         {{true, "yt-dlp.exe"}, {true, "ffmpeg.exe"}, {true, DENO_NAME}},
         tools_yt,
         tools,
         {P::ToolsFolder, P::ToolsFolder, P::ToolsFolder}},
        {"yt-dlp beside, ffmpeg in the tools folder",
         {{false, "yt-dlp.exe"}, {true, "ffmpeg.exe"}},
         beside_yt,
         tools,
         {P::BesideProgram, P::ToolsFolder, P::Missing}},
        {"ffmpeg beside, yt-dlp and deno in the tools folder",
         {{true, "yt-dlp.exe"}, {false, "ffmpeg.exe"}, {true, DENO_NAME}},
         tools_yt,
         program,
         {P::ToolsFolder, P::BesideProgram, P::ToolsFolder}},
        {"neither", {}, beside_yt, program, {}},
        {"other names do not count",
         {{true, "yt-dlp"}, {true, "ffmpeg"}, {false, "yt-dlp_linux"}, {true, "deno.zip"}},
         beside_yt,
         program,
         {}},
    };
    for (const auto& c : cases) {
        SetUp();
        for (const auto& [in_tools, name] : c.files) put(in_tools ? tools : program, name);
        init_tool_locations(join_path(program, "orbek_nx"), false);
        set_tools_folder(tools);
        EXPECT_EQ(TOOLS_DIR, tools) << c.what;
        EXPECT_EQ(YT_DLP_PATH, c.yt_dlp) << c.what;
        EXPECT_EQ(FFMPEG_DIR, c.ffmpeg_dir) << c.what;
        const std::string deno_folder = c.places.deno == P::ToolsFolder ? tools : program;
        EXPECT_EQ(DENO_PATH, join_path(deno_folder, DENO_NAME)) << c.what;
        EXPECT_EQ(TOOL_PLACES.yt_dlp, c.places.yt_dlp) << c.what;
        EXPECT_EQ(TOOL_PLACES.ffmpeg, c.places.ffmpeg) << c.what;
        EXPECT_EQ(TOOL_PLACES.deno, c.places.deno) << c.what;
        EXPECT_EQ(ladder_start(), Attempt({c.yt_dlp, "--ffmpeg-location=" + c.ffmpeg_dir}))
            << c.what;
    }
}

// A user who keeps the tools beside the program gets the command line of a start without a
// tools folder, byte for byte: the start path's folder as given, not made absolute.
TEST_F(ToolFolders, ToolsBesideTheProgramKeepTheStartPathAsGiven) {
    put(program, "yt-dlp.exe");
    put(program, "ffmpeg.exe");
    put(tools, "yt-dlp.exe");
    put(tools, "ffmpeg.exe");
    const fs::path cwd = fs::current_path();
    fs::current_path(from_u8(program));
    for (const std::string& start : {std::string("orbek_nx"), join_path(".", "orbek_nx")}) {
        init_tool_locations(start, false);
        const Attempt without = ladder_start();
        set_tools_folder(tools);
        EXPECT_EQ(ladder_start(), without) << start;
        EXPECT_EQ(without[0], join_path(split_path(start).folder, "yt-dlp.exe")) << start;
        EXPECT_EQ(TOOL_PLACES.yt_dlp, ToolPlace::BesideProgram) << start;
    }
    fs::current_path(cwd);
}

// Not a file: a folder of the name, or a link to nothing. A link to a file is one (Linux
// packages put links named yt-dlp.exe beside the program).
TEST_F(ToolFolders, OnlyAFileOrALinkToOneCounts) {
    fs::create_directory(from_u8(join_path(program, "yt-dlp.exe")));
    put(tools, "yt-dlp.exe");
#ifndef _WIN32
    put(tools, "real-ffmpeg");
    fs::create_symlink(from_u8(join_path(tools, "real-ffmpeg")),
                       from_u8(join_path(program, "ffmpeg.exe")));
    fs::create_symlink(from_u8(join_path(tools, "nothing")),
                       from_u8(join_path(program, DENO_NAME)));
    put(tools, DENO_NAME);
#endif
    init_tool_locations(join_path(program, "orbek_nx"), false);
    set_tools_folder(tools);
    EXPECT_EQ(YT_DLP_PATH, join_path(tools, "yt-dlp.exe"));
#ifndef _WIN32
    EXPECT_EQ(TOOL_PLACES.ffmpeg, ToolPlace::BesideProgram);
    EXPECT_EQ(FFMPEG_DIR, program);
    EXPECT_EQ(DENO_PATH, join_path(tools, DENO_NAME));
#endif
}

// Portable use: the tools folder is the program's own; a missing tool is missing there.
TEST_F(ToolFolders, PortableUseLooksInTheProgramsFolderOnly) {
    put(program, "ffmpeg.exe");
    put(tools, "yt-dlp.exe");
    init_tool_locations(join_path(program, "orbek_nx"), false);
    set_tools_folder(PROGRAM_DIR);
    EXPECT_EQ(TOOLS_DIR, program);
    EXPECT_EQ(YT_DLP_PATH, join_path(program, "yt-dlp.exe"));
    EXPECT_EQ(TOOL_PLACES.yt_dlp, ToolPlace::Missing);
    EXPECT_EQ(TOOL_PLACES.ffmpeg, ToolPlace::BesideProgram);
}

// The places follow tools that come and go while the program runs, at the next look only.
TEST_F(ToolFolders, ALookAgainFollowsToolsThatComeAndGo) {
    init_tool_locations(join_path(program, "orbek_nx"), false);
    set_tools_folder(tools);
    const std::string beside = join_path(program, "yt-dlp.exe");
    const std::string in_tools = join_path(tools, "yt-dlp.exe");
    EXPECT_EQ(TOOL_PLACES.yt_dlp, ToolPlace::Missing);

    put(tools, "yt-dlp.exe");
    put(tools, "ffmpeg.exe");
    put(tools, DENO_NAME);
    EXPECT_EQ(YT_DLP_PATH, beside);  // not before the next look
    refresh_tool_locations();
    EXPECT_EQ(ladder_start(), Attempt({in_tools, "--ffmpeg-location=" + tools}));
    EXPECT_EQ(TOOL_PLACES.deno, ToolPlace::ToolsFolder);

    put(program, "yt-dlp.exe");
    refresh_tool_locations();
    EXPECT_EQ(ladder_start(), Attempt({beside, "--ffmpeg-location=" + tools}));
    EXPECT_EQ(TOOL_PLACES.yt_dlp, ToolPlace::BesideProgram);

    remove(program, "yt-dlp.exe");
    remove(tools, "yt-dlp.exe");
    remove(tools, "ffmpeg.exe");
    remove(tools, DENO_NAME);
    refresh_tool_locations();
    EXPECT_EQ(ladder_start(), Attempt({beside, "--ffmpeg-location=" + program}));
    EXPECT_EQ(DENO_PATH, join_path(program, DENO_NAME));
    EXPECT_EQ(TOOL_PLACES.yt_dlp, ToolPlace::Missing);
    EXPECT_EQ(TOOL_PLACES.deno, ToolPlace::Missing);
    EXPECT_EQ(TOOLS_DIR, tools);  // a look never moves the folders
    EXPECT_EQ(PROGRAM_DIR, program);
}

// A new start forgets the tools folder of the last.
TEST_F(ToolFolders, AStartHasNoToolsFolderUntilOneIsSet) {
    put(tools, "yt-dlp.exe");
    init_tool_locations(join_path(program, "orbek_nx"), false);
    set_tools_folder(tools);
    init_tool_locations(join_path(program, "orbek_nx"), false);
    EXPECT_EQ(TOOLS_DIR, "");
    EXPECT_EQ(YT_DLP_PATH, join_path(program, "yt-dlp.exe"));
    EXPECT_EQ(TOOL_PLACES.yt_dlp, ToolPlace::Missing);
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
