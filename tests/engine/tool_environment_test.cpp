/*
 * Checks the environment that a launched tool receives: the program's folder and then the tools
 * folder go to the front of PATH, and the other entries stay as they are. Two table tests put the
 * POSIX and the Windows rules to pure functions, on either platform. The run tests set the
 * process-wide tool locations, start a helper through run_cmd_stream and decode the environment it
 * reports. They compare this with the test process's own environment, edited in the same way, or
 * look for a program by its bare name. Locations must be set before the run whose environment
 * depends on them.
 */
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
#include <unistd.h>
#include <cstdlib>
// POSIX leaves the declaration of this array to the program. It ends with a null pointer.
extern char** environ;
#endif

namespace orbek {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using WLines = std::vector<std::wstring>;

// ---- the rules, on both platforms ------------------------------------------------------------

TEST(ToolEnvironmentPosix, ThePathGetsTheFoldersFirstAndNothingElseChanges) {
    // The blank in the name goes into PATH as it is, without quotes.
    const std::string F = "/opt/orbek tools";
    const std::string T = "/home/u/.local/share/ORBEK/tools";
    // PATH has no way to escape ":", so a folder containing one is left out. An empty element
    // would mean the working directory, so "PATH=" becomes "PATH=/opt/orbek tools" without a colon
    // at its end. Repeated folders are dropped by exact comparison, so "/a", "/A" and "/a/" all
    // stay.
    const struct {
        const char* what;
        Lines env;
        Lines folders;
        Lines expected;
    } cases[] = {
        {"in its place",
         {"HOME=/home/u", "PATH=/usr/bin:/bin", "Z=1"},
         {F},
         {"HOME=/home/u", "PATH=/opt/orbek tools:/usr/bin:/bin", "Z=1"}},
        {"empty PATH", {"PATH="}, {F}, {"PATH=/opt/orbek tools"}},
        {"no PATH: the default search path after it",
         {"A=1"},
         {F},
         {"A=1", "PATH=/opt/orbek tools:/bin:/usr/bin"}},
        {"every PATH entry",
         {"PATH=/a", "X=PATH=/b", "PATH=/c"},
         {F},
         {"PATH=/opt/orbek tools:/a", "X=PATH=/b", "PATH=/opt/orbek tools:/c"}},
        {"names are exact",
         {"Path=/a", "PATHX=/b", "PATH"},
         {F},
         {"Path=/a", "PATHX=/b", "PATH", "PATH=/opt/orbek tools:/bin:/usr/bin"}},
        {"a value with '=' and non-ASCII letters",
         {"PATH=/x=y:/\u00e9"},
         {"/\u65e5"},
         {"PATH=/\u65e5:/x=y:/\u00e9"}},
        {"no folder", {"PATH=/usr/bin"}, {""}, {"PATH=/usr/bin"}},
        {"no folders at all", {"PATH=/usr/bin"}, {}, {"PATH=/usr/bin"}},
        {"a folder PATH cannot hold", {"PATH=/usr/bin"}, {"/opt/a:b"}, {"PATH=/usr/bin"}},
        // The program's folder, then the tools folder.
        {"two folders in their order",
         {"PATH=/usr/bin"},
         {F, T},
         {"PATH=/opt/orbek tools:/home/u/.local/share/ORBEK/tools:/usr/bin"}},
        {"two folders, no PATH",
         {"A=1"},
         {F, T},
         {"A=1", "PATH=/opt/orbek tools:/home/u/.local/share/ORBEK/tools:/bin:/usr/bin"}},
        {"two folders, empty PATH",
         {"PATH="},
         {F, T},
         {"PATH=/opt/orbek tools:/home/u/.local/share/ORBEK/tools"}},
        {"portable use: the same folder once",
         {"PATH=/usr/bin"},
         {F, F},
         {"PATH=/opt/orbek tools:/usr/bin"}},
        {"the names are compared exactly",
         {"PATH=/bin"},
         {"/a", "/A", "/a/"},
         {"PATH=/a:/A:/a/:/bin"}},
        {"an empty first folder is left out",
         {"PATH=/usr/bin"},
         {"", T},
         {"PATH=/home/u/.local/share/ORBEK/tools:/usr/bin"}},
        {"a folder with ':' is left out, the other kept",
         {"PATH=/usr/bin"},
         {"/opt/a:b", T},
         {"PATH=/home/u/.local/share/ORBEK/tools:/usr/bin"}},
        {"both left out", {"PATH=/usr/bin"}, {"", "/a:b"}, {"PATH=/usr/bin"}},
    };
    // The last argument is used when there is no PATH entry at all. An entry that is present but
    // empty does not get it.
    for (const auto& c : cases)
        EXPECT_EQ(posix_environment_with_path_first(c.env, c.folders, "/bin:/usr/bin"), c.expected)
            << c.what;
}

TEST(ToolEnvironmentWindows, PathInAnyCaseGetsTheFoldersFirstAndTheOrderHolds) {
    const std::wstring F = L"C:\\Program Files\\ORBEK";
    const std::wstring T = L"C:\\Users\\u\\AppData\\Local\\ORBEK\\tools";
    // The name is matched in any case and keeps its spelling. Repeated folders are dropped without
    // regard to the case of ASCII letters alone: "c:\TOOLS\É" repeats "C:\Tools\É", while
    // "C:\Tools\é" counts as another folder. Names such as "=C:" start with "=", so the end of a
    // name is the next "=" after the first character.
    const struct {
        const char* what;
        WLines env;
        WLines folders;
        WLines expected;
    } cases[] = {
        {"Path as Windows spells it",
         {L"=C:=C:\\Users\\u", L"OS=Windows_NT", L"Path=C:\\Windows;C:\\Tools", L"windir=C:\\W"},
         {F},
         {L"=C:=C:\\Users\\u", L"OS=Windows_NT",
          L"Path=C:\\Program Files\\ORBEK;C:\\Windows;C:\\Tools", L"windir=C:\\W"}},
        {"PATH as Wine spells it",
         {L"PATH=C:\\windows"},
         {F},
         {L"PATH=C:\\Program Files\\ORBEK;C:\\windows"}},
        {"empty", {L"path="}, {F}, {L"path=C:\\Program Files\\ORBEK"}},
        // Sorted in upper case: "_" (0x5F) comes after "P", and "PATHEXT" after "PATH".
        {"no PATH: inserted in the system's order",
         {L"=C:=C:\\x", L"OS=Windows_NT", L"PATHEXT=.COM;.EXE", L"_NT=1", L"windir=C:\\W"},
         {F},
         {L"=C:=C:\\x", L"OS=Windows_NT", L"PATH=C:\\Program Files\\ORBEK", L"PATHEXT=.COM;.EXE",
          L"_NT=1", L"windir=C:\\W"}},
        {"no PATH, every name before it",
         {L"=C:=C:\\x", L"A=1"},
         {F},
         {L"=C:=C:\\x", L"A=1", L"PATH=C:\\Program Files\\ORBEK"}},
        {"no PATH, nothing at all", {}, {F}, {L"PATH=C:\\Program Files\\ORBEK"}},
        {"non-ASCII letters",
         {L"Path=C:\\\u00e9"},
         {L"C:\\\u65e5\u672c \u00e9"},
         {L"Path=C:\\\u65e5\u672c \u00e9;C:\\\u00e9"}},
        {"no folder", {L"Path=C:\\W"}, {L""}, {L"Path=C:\\W"}},
        {"no folders at all", {L"Path=C:\\W"}, {}, {L"Path=C:\\W"}},
        {"a folder PATH cannot hold", {L"Path=C:\\W"}, {L"C:\\a;b"}, {L"Path=C:\\W"}},
        // The program's folder, then the tools folder.
        {"two folders in their order",
         {L"Path=C:\\W"},
         {F, T},
         {L"Path=C:\\Program Files\\ORBEK;C:\\Users\\u\\AppData\\Local\\ORBEK\\tools;C:\\W"}},
        {"two folders, no PATH",
         {L"OS=Windows_NT", L"windir=C:\\W"},
         {F, T},
         {L"OS=Windows_NT",
          L"PATH=C:\\Program Files\\ORBEK;C:\\Users\\u\\AppData\\Local\\ORBEK\\tools",
          L"windir=C:\\W"}},
        {"portable use: the same folder once",
         {L"Path=C:\\W"},
         {F, F},
         {L"Path=C:\\Program Files\\ORBEK;C:\\W"}},
        {"the same folder in another case once",
         {L"Path=C:\\W"},
         {L"C:\\Tools\\\u00c9", L"c:\\TOOLS\\\u00c9", L"C:\\Tools\\\u00e9"},
         {L"Path=C:\\Tools\\\u00c9;C:\\Tools\\\u00e9;C:\\W"}},
        {"an empty first folder is left out",
         {L"Path=C:\\W"},
         {L"", T},
         {L"Path=C:\\Users\\u\\AppData\\Local\\ORBEK\\tools;C:\\W"}},
        {"a folder with ';' is left out, the other kept",
         {L"Path=C:\\W"},
         {L"C:\\a;b", T},
         {L"Path=C:\\Users\\u\\AppData\\Local\\ORBEK\\tools;C:\\W"}},
        {"both left out", {L"Path=C:\\W"}, {L"", L"C:\\a;b"}, {L"Path=C:\\W"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windows_environment_with_path_first(c.env, c.folders), c.expected) << c.what;
}

// ---- a real tool run -------------------------------------------------------------------------

#ifdef _WIN32
constexpr const char* EXE = ".exe";
constexpr char SEPARATOR = ';';
#else
constexpr const char* EXE = "";
// The run tests also use this constant to tell the platforms apart when they build the program's
// path.
constexpr char SEPARATOR = ':';
#endif
// The helper prints one line per variable, "env " and then the bytes in hex, which
// child_environment turns back into text.
const std::string ENV_CHILD = std::string(ORBEK_TEST_HELPERS_DIR) + "/env_child" + EXE;

std::string utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

// The "=" at index 4 rules out longer names such as PATHEXT. "PATH=" with no value has exactly
// five characters and counts; the length test comes first so that the index is valid.
bool is_path_entry(const std::string& entry) {
    if (entry.size() < 5 || entry[4] != '=') return false;
#ifdef _WIN32
    // toupper takes values of an unsigned char, and bytes of UTF-8 text can be negative as plain
    // char, hence the cast.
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
    // The block is a row of null-terminated strings closed by an empty one, so each step skips the
    // text and its terminator.
    for (const wchar_t* e = block; *e; e += wcslen(e) + 1) {
        // A length of -1 makes the call count the terminator too. The buffer has room for it, and
        // pop_back() removes it after the conversion.
        const int n = WideCharToMultiByte(CP_UTF8, 0, e, -1, nullptr, 0, nullptr, nullptr);
        std::string text(static_cast<std::size_t>(n), '\0');
        WideCharToMultiByte(CP_UTF8, 0, e, -1, text.data(), n, nullptr, nullptr);
        text.pop_back();
        out.push_back(text);
    }
    // The system hands out a copy of the environment, which the caller has to free.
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
    // A fatal assertion cannot be used in a function that returns a value. After a failed run the
    // lines decoded so far are still returned, and the message shows the whole output.
    EXPECT_EQ(code, 0) << testing::PrintToString(lines);
    for (const std::string& line : lines) {
        // Other output of the program is passed over.
        if (!line.starts_with("env ")) continue;
        std::string text;
        // Two digits make one byte: "env 50415448" gives 50 41 54 48, which is "PATH". In hex,
        // line breaks and non-ASCII bytes in a value get through a reader that works by lines.
        for (std::size_t i = 4; i + 1 < line.size(); i += 2)
            text += static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
        out.push_back(text);
    }
    return out;
}

bool under_wine() {
#ifdef _WIN32
    // Wine's ntdll exports this function and the one of Windows does not.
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
    // Both sides of a comparison pass through here, so an entry dropped or moved is treated alike
    // in both.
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
    // An empty result means equal, and the tests compare with "". For {A=1, B=2} against {A=1,
    // C=3} the loop stops at 1 and the text names "B=2" and "C=3".
    if (i == got.size() && i == expected.size()) return "";
    const auto at = [](const Lines& l, std::size_t k) {
        // When one list is the start of the other, the shorter one shows "(end)". Long values are
        // cut to 300 characters.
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
        // Must be read before the new value is set, or the destructor would restore the test's own
        // value.
        _old = get(name);
        set(name, value);
    }
    // A variable that was not set before is removed again by passing null.
    ~ScopedVariable() { set(_name.c_str(), _old ? _old->c_str() : nullptr); }

    static std::optional<std::string> get(const char* name) {
#ifdef _WIN32
        char buffer[32768];
        // On success the count leaves out the terminator. A count as large as the buffer means
        // that the value did not fit.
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
        // A null value removes the variable.
        SetEnvironmentVariableA(name, value);
#else
        // setenv needs a string, so null goes to unsetenv. The 1 makes it overwrite a value
        // already there.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
#endif
    }

  private:
    std::string _name;
    // Empty if the variable was not set when the object was made.
    std::optional<std::string> _old;
};

// The folder need not exist, since the tests look only at the text that arrives in the child's
// PATH. The blank and the letters from two scripts would show a wrong quoting or a conversion
// through a narrow code page.
const std::string PROGRAM_FOLDER =
#ifdef _WIN32
    "C:\\Program Files\\ORBEK \u00e9 \u65e5\u672c";
#else
    "/opt/orbek \u00e9 \u65e5\u672c";
#endif

const std::string TOOLS_FOLDER =
#ifdef _WIN32
    "C:\\Users\\Jos\u00e9\\AppData\\Local\\ORBEK\\tools";
#else
    "/home/jos\u00e9/.local/share/ORBEK/tools";
#endif

// The tools' PATH starts with the program's folder and then the tools folder (once in portable
// use, where the two are the same; the program's alone without a tools folder).
TEST(ToolEnvironmentRun, TheToolsPathStartsWithTheProgramsFolderAndTheRestIsKept) {
    // "first" is what PATH must start with, without the separator before the old value. In
    // portable use both folders are equal and the expected text has the folder once.
    const struct {
        const char* what;
        std::string tools_folder, first;
    } cases[] = {
        {"no tools folder", "", PROGRAM_FOLDER},
        {"a tools folder", TOOLS_FOLDER, PROGRAM_FOLDER + SEPARATOR + TOOLS_FOLDER},
        {"portable use", PROGRAM_FOLDER, PROGRAM_FOLDER},
    };
    for (const auto& c : cases) {
        // Takes the path of the program file. The assertion below checks that its folder is what
        // remains.
        init_tool_locations(PROGRAM_FOLDER + (SEPARATOR == ';' ? "\\orbek_nx.exe" : "/orbek_nx"),
                            false);
        ASSERT_EQ(PROGRAM_DIR, PROGRAM_FOLDER);
        if (!c.tools_folder.empty()) set_tools_folder(c.tools_folder);
        const Lines mine = own_environment();
        const Lines child = child_environment({ENV_CHILD});

        // Starts from the whole environment of this process and rewrites just PATH, so the
        // comparison also shows an entry that was lost, changed or moved.
        Lines expected = mine;
        int paths = 0;
        for (std::string& entry : expected) {
            if (!is_path_entry(entry)) continue;
            ++paths;
            // The first five characters keep the name in its own spelling. "PATH=/usr/bin" becomes
            // "PATH=", the folders, ":" and "/usr/bin"; an empty old value adds no separator.
            const std::string old = entry.substr(5);
            entry = entry.substr(0, 5) + c.first + (old.empty() ? "" : SEPARATOR + old);
        }
        // With no PATH, or with several, the expected list would not describe the case meant here.
        ASSERT_EQ(paths, 1) << "this test expects a PATH to start with";
        EXPECT_EQ(first_difference(child, expected), "") << c.what;
    }
}

TEST(ToolEnvironmentRun, WithoutAPathTheToolGetsOneAndTheOrderHolds) {
    init_tool_locations(PROGRAM_FOLDER + (SEPARATOR == ';' ? "\\orbek_nx.exe" : "/orbek_nx"),
                        false);
    // Removed from this process, whose environment the child is expected to mirror. The destructor
    // puts it back even if an assertion ends the test early.
    const ScopedVariable no_path("PATH", nullptr);
    const Lines child = child_environment({ENV_CHILD});
    Lines expected = own_environment();
#ifdef _WIN32
    const std::string entry = "PATH=" + PROGRAM_FOLDER;
    auto at = expected.begin();
    // Finds the place in the system's order by comparing upper-case names: "OS" comes before
    // "PATH", and "PATHEXT" after it. The search for "=" starts at 1 so that "=C:=C:\x" yields the
    // name "=C:" and not an empty one.
    const auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    while (at != expected.end() && upper(at->substr(0, at->find('=', 1))) < "PATH") ++at;
    expected.insert(at, entry);
#else
    char default_path[4096];
    // confstr returns the length including the terminator, or 0 on an error. This default path
    // follows the program's folder, so a tool without a PATH can still find the system's programs.
    ASSERT_GT(confstr(_CS_PATH, default_path, sizeof default_path), 0u);
    expected.push_back("PATH=" + PROGRAM_FOLDER + ":" + default_path);
#endif
    EXPECT_EQ(first_difference(child, expected), "");
}

#ifdef _WIN32
// Windows spells it "Path": the tool gets the folder in front of it, in that spelling, once.
TEST(ToolEnvironmentRun, PathSpelledInMixedCaseIsThePath) {
    init_tool_locations(PROGRAM_FOLDER + "\\orbek_nx.exe", false);
    // Removed first so that the next line makes a new entry spelled "Path". The objects are
    // destroyed in reverse order, which removes "Path" before the old value returns. The other way
    // round would delete the restored variable, as both names mean the same one on Windows.
    const ScopedVariable no_path("PATH", nullptr);
    const ScopedVariable path("Path", "C:\\windows\\system32;C:\\windows");
    int found = 0;
    for (const std::string& entry : child_environment({ENV_CHILD})) {
        if (!is_path_entry(entry)) continue;
        ++found;
        EXPECT_EQ(entry, "Path=" + PROGRAM_FOLDER + ";C:\\windows\\system32;C:\\windows");
    }
    // Guards against a second entry under another spelling, and against a loop that found nothing
    // to check.
    EXPECT_EQ(found, 1);
}
#endif

// What the folders first on PATH are for: a program beside this one, or in the tools folder, is
// found by a bare name, by a tool that searches PATH as yt-dlp does for deno and ffprobe.
TEST(ToolEnvironmentRun, AProgramInTheProgramsFolderOrTheToolsFolderIsFoundByItsName) {
#ifdef _WIN32
    const long pid = static_cast<long>(GetCurrentProcessId());
#else
    const long pid = static_cast<long>(getpid());
#endif
    // The process id keeps test runs at the same time apart. The blank and the non-ASCII letters
    // take the search through a difficult folder name.
    const std::string name = "orbek_env \u00e9 \u65e5 " + std::to_string(pid);
    const fs::path root =
        fs::temp_directory_path() / fs::path(std::u8string(name.begin(), name.end()));
    const fs::path program = root / "program", tools = root / "tools";
#ifdef _WIN32
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    const std::string searcher = utf8(fs::path(system) / "cmd.exe");
    // The command interpreter searches PATH for the bare name, and "/d" keeps it from running
    // AutoRun commands from the registry.
    const Lines cmd{searcher, "/d", "/c", "orbek_probe"};
#else
    // env looks its argument up in the PATH it was given and runs it in its own place.
    const Lines cmd{"/usr/bin/env", "orbek_probe"};
#endif
    for (const fs::path& holder : {program, tools}) {
        // The probe must be in one of the two folders at a time. A copy left from the first pass
        // would be found in the program's folder and hide a failure in the tools folder.
        fs::remove_all(root);
        fs::create_directories(program);
        fs::create_directories(tools);
        // The copy takes over the file's permissions, so it can be run like the original.
        fs::copy_file(fs::path(std::u8string(ENV_CHILD.begin(), ENV_CHILD.end())),
                      holder / (std::string("orbek_probe") + EXE));
        init_tool_locations(utf8(program / "orbek_nx"), false);
        set_tools_folder(utf8(tools));
        // That the probe reports anything shows that it was found. If the name is unknown, the
        // searcher exits with an error code and the check inside this call fails.
        const Lines child = child_environment(cmd);
        bool path_first = false;
        for (const std::string& entry : child) {
            if (is_path_entry(entry))
                path_first = entry.substr(5).starts_with(utf8(program) + SEPARATOR + utf8(tools) +
                                                         SEPARATOR);
        }
        EXPECT_TRUE(path_first) << utf8(holder) << testing::PrintToString(child);
    }
    // Leftover files in the temporary folder do not fail the test.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

}  // namespace
}  // namespace orbek
