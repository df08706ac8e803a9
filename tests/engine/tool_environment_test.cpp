#include "tool_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "process_runner.h"
#include "tool_locations.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cstdlib>
#include <unistd.h>
extern char** environ;
#endif

namespace orbek {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using WLines = std::vector<std::wstring>;

// ---- the rules, on both platforms ------------------------------------------------------------

TEST(ToolEnvironmentPosix, ThePathGetsTheFolderFirstAndNothingElseChanges) {
    const std::string F = "/opt/orbek tools";
    const struct {
        const char* what;
        Lines env;
        std::string folder;
        Lines expected;
    } cases[] = {
        {"in its place", {"HOME=/home/u", "PATH=/usr/bin:/bin", "Z=1"}, F,
         {"HOME=/home/u", "PATH=/opt/orbek tools:/usr/bin:/bin", "Z=1"}},
        {"empty PATH", {"PATH="}, F, {"PATH=/opt/orbek tools"}},
        {"no PATH: the default search path after it", {"A=1"}, F,
         {"A=1", "PATH=/opt/orbek tools:/bin:/usr/bin"}},
        {"every PATH entry", {"PATH=/a", "X=PATH=/b", "PATH=/c"}, F,
         {"PATH=/opt/orbek tools:/a", "X=PATH=/b", "PATH=/opt/orbek tools:/c"}},
        {"names are exact", {"Path=/a", "PATHX=/b", "PATH"}, F,
         {"Path=/a", "PATHX=/b", "PATH", "PATH=/opt/orbek tools:/bin:/usr/bin"}},
        {"a value with '=' and non-ASCII letters", {"PATH=/x=y:/\u00e9"}, "/\u65e5",
         {"PATH=/\u65e5:/x=y:/\u00e9"}},
        {"no folder", {"PATH=/usr/bin"}, "", {"PATH=/usr/bin"}},
        {"a folder PATH cannot hold", {"PATH=/usr/bin"}, "/opt/a:b", {"PATH=/usr/bin"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(posix_environment_with_path_first(c.env, c.folder, "/bin:/usr/bin"), c.expected)
            << c.what;
}

TEST(ToolEnvironmentWindows, PathInAnyCaseGetsTheFolderFirstAndTheOrderHolds) {
    const std::wstring F = L"C:\\Program Files\\ORBEK";
    const struct {
        const char* what;
        WLines env;
        std::wstring folder;
        WLines expected;
    } cases[] = {
        {"Path as Windows spells it",
         {L"=C:=C:\\Users\\u", L"OS=Windows_NT", L"Path=C:\\Windows;C:\\Tools", L"windir=C:\\W"}, F,
         {L"=C:=C:\\Users\\u", L"OS=Windows_NT", L"Path=C:\\Program Files\\ORBEK;C:\\Windows;C:\\Tools",
          L"windir=C:\\W"}},
        {"PATH as Wine spells it", {L"PATH=C:\\windows"}, F,
         {L"PATH=C:\\Program Files\\ORBEK;C:\\windows"}},
        {"empty", {L"path="}, F, {L"path=C:\\Program Files\\ORBEK"}},
        // Sorted in upper case: "_" (0x5F) comes after "P", and "PATHEXT" after "PATH".
        {"no PATH: inserted in the system's order",
         {L"=C:=C:\\x", L"OS=Windows_NT", L"PATHEXT=.COM;.EXE", L"_NT=1", L"windir=C:\\W"}, F,
         {L"=C:=C:\\x", L"OS=Windows_NT", L"PATH=C:\\Program Files\\ORBEK", L"PATHEXT=.COM;.EXE",
          L"_NT=1", L"windir=C:\\W"}},
        {"no PATH, every name before it", {L"=C:=C:\\x", L"A=1"}, F,
         {L"=C:=C:\\x", L"A=1", L"PATH=C:\\Program Files\\ORBEK"}},
        {"no PATH, nothing at all", {}, F, {L"PATH=C:\\Program Files\\ORBEK"}},
        {"non-ASCII letters", {L"Path=C:\\\u00e9"}, L"C:\\\u65e5\u672c \u00e9",
         {L"Path=C:\\\u65e5\u672c \u00e9;C:\\\u00e9"}},
        {"no folder", {L"Path=C:\\W"}, L"", {L"Path=C:\\W"}},
        {"a folder PATH cannot hold", {L"Path=C:\\W"}, L"C:\\a;b", {L"Path=C:\\W"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windows_environment_with_path_first(c.env, c.folder), c.expected) << c.what;
}

// ---- a real tool run -------------------------------------------------------------------------

#ifdef _WIN32
constexpr const char* EXE = ".exe";
constexpr char SEPARATOR = ';';
#else
constexpr const char* EXE = "";
constexpr char SEPARATOR = ':';
#endif
const std::string ENV_CHILD = std::string(ORBEK_TEST_HELPERS_DIR) + "/env_child" + EXE;

std::string utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

bool is_path_entry(const std::string& entry) {
    if (entry.size() < 5 || entry[4] != '=') return false;
#ifdef _WIN32
    for (std::size_t i = 0; i < 4; ++i)
        if (std::toupper(static_cast<unsigned char>(entry[i])) != "PATH"[i]) return false;
    return true;
#else
    return entry.starts_with("PATH=");
#endif
}

// This process's environment, as env_child prints its own.
Lines own_environment() {
    Lines out;
#ifdef _WIN32
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* e = block; *e; e += wcslen(e) + 1) {
        const int n = WideCharToMultiByte(CP_UTF8, 0, e, -1, nullptr, 0, nullptr, nullptr);
        std::string text(static_cast<std::size_t>(n), '\0');
        WideCharToMultiByte(CP_UTF8, 0, e, -1, text.data(), n, nullptr, nullptr);
        text.pop_back();
        out.push_back(text);
    }
    FreeEnvironmentStringsW(block);
#else
    for (char** e = environ; *e; ++e) out.emplace_back(*e);
#endif
    return out;
}

// The environment a program reported, run through the runner.
Lines child_environment(const Lines& cmd) {
    Lines out, lines;
    const int code = run_cmd_stream(
        cmd, [&](const std::string& line) { lines.push_back(line); }, [](auto) {});
    EXPECT_EQ(code, 0) << testing::PrintToString(lines);
    for (const std::string& line : lines) {
        if (!line.starts_with("env ")) continue;
        std::string text;
        for (std::size_t i = 4; i + 1 < line.size(); i += 2)
            text += static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
        out.push_back(text);
    }
    return out;
}

bool under_wine() {
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

// An environment as the child's own start leaves it. Wine's start of a process sets its own
// WINE… variables anew and sets the variables it keeps in its registry (SystemRoot, ComSpec,
// TEMP, …) again, which moves them; so under Wine the order is not the runner's to keep, and
// the entries are compared in sorted order. Windows passes the block on as it is.
Lines as_the_child_keeps_it(Lines env) {
    if (!under_wine()) return env;
    std::erase_if(env, [](const std::string& e) { return e.starts_with("WINE"); });
    std::sort(env.begin(), env.end());
    return env;
}

// Where two environments part, for a failure message that does not print them whole.
std::string first_difference(const Lines& all_got, const Lines& all_expected) {
    const Lines got = as_the_child_keeps_it(all_got);
    const Lines expected = as_the_child_keeps_it(all_expected);
    std::size_t i = 0;
    while (i < got.size() && i < expected.size() && got[i] == expected[i]) ++i;
    if (i == got.size() && i == expected.size()) return "";
    const auto at = [](const Lines& l, std::size_t k) {
        return k < l.size() ? "\"" + l[k].substr(0, 300) + "\"" : std::string("(end)");
    };
    return "entry " + std::to_string(i) + ": got " + at(got, i) + ", expected " + at(expected, i) +
           " (" + std::to_string(got.size()) + " and " + std::to_string(expected.size()) +
           " entries)";
}

// Sets or removes one variable for a test and puts the old state back.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        _old = get(name);
        set(name, value);
    }
    ~ScopedVariable() { set(_name.c_str(), _old ? _old->c_str() : nullptr); }

    static std::optional<std::string> get(const char* name) {
#ifdef _WIN32
        char buffer[32768];
        const DWORD n = GetEnvironmentVariableA(name, buffer, sizeof buffer);
        if (n == 0 || n >= sizeof buffer) return std::nullopt;
        return std::string(buffer, n);
#else
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
#endif
    }
    static void set(const char* name, const char* value) {
#ifdef _WIN32
        SetEnvironmentVariableA(name, value);
#else
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
#endif
    }

  private:
    std::string _name;
    std::optional<std::string> _old;
};

const std::string PROGRAM_FOLDER =
#ifdef _WIN32
    "C:\\Program Files\\ORBEK \u00e9 \u65e5\u672c";
#else
    "/opt/orbek \u00e9 \u65e5\u672c";
#endif

TEST(ToolEnvironmentRun, TheToolsPathStartsWithTheProgramsFolderAndTheRestIsKept) {
    init_tool_locations(PROGRAM_FOLDER + (SEPARATOR == ';' ? "\\orbek_nx.exe" : "/orbek_nx"),
                        false);
    ASSERT_EQ(PROGRAM_DIR, PROGRAM_FOLDER);
    const Lines mine = own_environment();
    const Lines child = child_environment({ENV_CHILD});

    Lines expected = mine;
    int paths = 0;
    for (std::string& entry : expected) {
        if (!is_path_entry(entry)) continue;
        ++paths;
        const std::string old = entry.substr(5);
        entry = entry.substr(0, 5) + PROGRAM_FOLDER + (old.empty() ? "" : SEPARATOR + old);
    }
    ASSERT_EQ(paths, 1) << "this test expects a PATH to start with";
    EXPECT_EQ(first_difference(child, expected), "");
}

TEST(ToolEnvironmentRun, WithoutAPathTheToolGetsOneAndTheOrderHolds) {
    init_tool_locations(PROGRAM_FOLDER + (SEPARATOR == ';' ? "\\orbek_nx.exe" : "/orbek_nx"),
                        false);
    const ScopedVariable no_path("PATH", nullptr);
    const Lines child = child_environment({ENV_CHILD});
    Lines expected = own_environment();
#ifdef _WIN32
    const std::string entry = "PATH=" + PROGRAM_FOLDER;
    auto at = expected.begin();
    const auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    while (at != expected.end() && upper(at->substr(0, at->find('=', 1))) < "PATH") ++at;
    expected.insert(at, entry);
#else
    char default_path[4096];
    ASSERT_GT(confstr(_CS_PATH, default_path, sizeof default_path), 0u);
    expected.push_back("PATH=" + PROGRAM_FOLDER + ":" + default_path);
#endif
    EXPECT_EQ(first_difference(child, expected), "");
}

#ifdef _WIN32
// Windows spells it "Path": the tool gets the folder in front of it, in that spelling, once.
TEST(ToolEnvironmentRun, PathSpelledInMixedCaseIsThePath) {
    init_tool_locations(PROGRAM_FOLDER + "\\orbek_nx.exe", false);
    const ScopedVariable no_path("PATH", nullptr);
    const ScopedVariable path("Path", "C:\\windows\\system32;C:\\windows");
    int found = 0;
    for (const std::string& entry : child_environment({ENV_CHILD})) {
        if (!is_path_entry(entry)) continue;
        ++found;
        EXPECT_EQ(entry, "Path=" + PROGRAM_FOLDER + ";C:\\windows\\system32;C:\\windows");
    }
    EXPECT_EQ(found, 1);
}
#endif

// What the folder first on PATH is for: a program beside this one is found by a bare name, by
// a tool that searches PATH as yt-dlp does for deno and ffprobe.
TEST(ToolEnvironmentRun, AProgramInTheProgramsFolderIsFoundByItsName) {
#ifdef _WIN32
    const long pid = static_cast<long>(GetCurrentProcessId());
#else
    const long pid = static_cast<long>(getpid());
#endif
    const std::string name = "orbek_env \u00e9 \u65e5 " + std::to_string(pid);
    const fs::path folder = fs::temp_directory_path() / fs::path(std::u8string(name.begin(), name.end()));
    fs::create_directories(folder);
    fs::copy_file(fs::path(std::u8string(ENV_CHILD.begin(), ENV_CHILD.end())),
                  folder / (std::string("orbek_probe") + EXE), fs::copy_options::overwrite_existing);
    init_tool_locations(utf8(folder / "orbek_nx"), false);
#ifdef _WIN32
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    const std::string searcher = utf8(fs::path(system) / "cmd.exe");
    const Lines cmd{searcher, "/d", "/c", "orbek_probe"};
#else
    const Lines cmd{"/usr/bin/env", "orbek_probe"};
#endif
    const Lines child = child_environment(cmd);
    bool path_first = false;
    for (const std::string& entry : child) {
        if (is_path_entry(entry))
            path_first = entry.substr(5).starts_with(utf8(folder) + SEPARATOR);
    }
    EXPECT_TRUE(path_first) << testing::PrintToString(child);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace orbek
