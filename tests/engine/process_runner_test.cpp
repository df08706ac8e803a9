#include "process_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "line_splitter.h"
#include "windows_command_line.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>
#else
#include <errno.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orbek {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

#ifdef _WIN32
constexpr int TERMINATED = 1;
constexpr const char* EXE = ".exe";
#else
constexpr int TERMINATED = -SIGTERM;
constexpr const char* EXE = "";
#endif
const std::string HELPER = std::string(ORBEK_TEST_HELPERS_DIR) + "/runner_child" + EXE;
const std::string ARGS_CHILD = std::string(ORBEK_TEST_HELPERS_DIR) + "/args_child" + EXE;

// Paths are UTF-8 inside the program, whatever the file system's own form.
std::string utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}
fs::path native(const std::string& utf8_path) {
    return fs::path(std::u8string(utf8_path.begin(), utf8_path.end()));
}

#ifdef _WIN32
// The system's text for an error, without its line break, and with the subject in place of a
// "%1" that it may hold.
std::string system_text(DWORD code, const std::string& subject = "") {
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    const int size = static_cast<int>(n);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, buffer, size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, buffer, size, text.data(), bytes, nullptr, nullptr);
    LocalFree(buffer);
    text.erase(text.find_last_not_of("\r\n ") + 1);
    if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, subject);
    return text;
}
#endif

// Polls a condition that has no event to wait on; false when it still fails at the deadline.
template <class Condition>
bool wait_until(Condition condition, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

#ifdef _WIN32
bool process_ended(long pid) {
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!h) return true;
    const bool ended = WaitForSingleObject(h, 0) == WAIT_OBJECT_0;
    CloseHandle(h);
    return ended;
}
bool process_reaped(long pid) {
    return process_ended(pid);
}
void kill_process(long pid) {
    if (HANDLE h = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid))) {
        TerminateProcess(h, 1);
        CloseHandle(h);
    }
}
#else
// Gone from the process table: no zombie is left either.
bool process_reaped(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
}
// Ended, perhaps still a zombie of a parent that we do not control.
bool process_ended(long pid) {
    if (process_reaped(pid)) return true;
    std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(stat_file, stat);
    const size_t name_end = stat.rfind(')');
    return name_end != std::string::npos && name_end + 2 < stat.size() &&
           (stat[name_end + 2] == 'Z' || stat[name_end + 2] == 'X');
}
void kill_process(long pid) {
    ::kill(static_cast<pid_t>(pid), SIGKILL);
}
#endif

struct RunRecord {
    int code = 0;
    Lines lines;
    std::vector<std::shared_ptr<ProcessHandle>> procs;  // every call of set_proc
};

class ProcessRunner : public ::testing::Test {
  protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        _dir = fs::temp_directory_path() / ("orbek_runner_" +
                                            std::to_string(static_cast<long>(
#ifdef _WIN32
                                                GetCurrentProcessId()
#else
                                                ::getpid()
#endif
                                                    )) +
                                            "_" + std::to_string(counter++));
        fs::create_directories(_dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(_dir, ignored);
    }

    std::string path(const std::string& name) const {
        return (_dir / name).string();
    }

    static RunRecord run(const std::vector<std::string>& cmd,
                         const LineSink& also_on_line = nullptr,
                         const ProcSink& also_set_proc = nullptr) {
        RunRecord r;
        r.code = run_cmd_stream(
            cmd,
            [&](const std::string& line) {
                r.lines.push_back(line);
                if (also_on_line) also_on_line(line);
            },
            [&](std::shared_ptr<ProcessHandle> proc) {
                r.procs.push_back(proc);
                if (also_set_proc) also_set_proc(proc);
            });
        return r;
    }

    static RunRecord run_helper(std::vector<std::string> steps,
                                const LineSink& also_on_line = nullptr,
                                const ProcSink& also_set_proc = nullptr) {
        steps.insert(steps.begin(), HELPER);
        return run(steps, also_on_line, also_set_proc);
    }

    static void expect_handle_then_nothing(const RunRecord& r) {
        ASSERT_EQ(r.procs.size(), 2u);
        ASSERT_NE(r.procs[0], nullptr);
        EXPECT_GT(r.procs[0]->pid(), 0);
        EXPECT_EQ(r.procs[1], nullptr);
    }

    static void touch(const std::string& file) {
        std::ofstream(file).put('x');
    }

    fs::path _dir;
};

struct LineCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

const LineCase LINE_CASES[] = {
    {"line feeds", "a\nb\n", {"a", "b"}},
    {"crlf and lone cr, last line unended", "one\r\ntwo\rthree", {"one", "two", "three"}},
    {"blank lines are empty text", "\n\nx\n\r\n", {"", "", "x", ""}},
    {"cr then crlf is an empty line", "a\r\r\nb", {"a", "", "b"}},
    {"lf then cr", "a\n\rb", {"a", "", "b"}},
    {"a lone cr", "\r", {""}},
    {"nothing", "", {}},
    {"text only", "last", {"last"}},
    {"cr before the end", "50%\r75%\r", {"50%", "75%"}},
};

// Every split into two chunks must give the same lines: a CR at the end of one chunk and its LF
// at the start of the next are one ending.
TEST(RunnerLines, SplitsAtEveryEndingWhereverTheChunksBreak) {
    for (const LineCase& c : LINE_CASES) {
        for (size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            LineSplitter splitter;
            Lines got;
            const auto emit = [&](const std::string& line) { got.push_back(line); };
            splitter.feed(std::string_view(c.bytes).substr(0, cut), emit);
            splitter.feed(std::string_view(c.bytes).substr(cut), emit);
            splitter.finish(emit);
            EXPECT_EQ(got, c.lines) << c.name << ", cut at " << cut;
        }
        LineSplitter splitter;
        Lines got;
        const auto emit = [&](const std::string& line) { got.push_back(line); };
        for (char byte : c.bytes) splitter.feed(std::string_view(&byte, 1), emit);
        splitter.finish(emit);
        EXPECT_EQ(got, c.lines) << c.name << ", byte by byte";
    }
}

TEST(RunnerLines, CarriageReturnEndsTheLineWithoutWaitingForTheNextChunk) {
    LineSplitter splitter;
    Lines got;
    const auto emit = [&](const std::string& line) { got.push_back(line); };
    splitter.feed("progress\r", emit);
    EXPECT_EQ(got, Lines{"progress"});
    splitter.feed("\ndone\n", emit);
    EXPECT_EQ(got, (Lines{"progress", "done"}));
}

TEST_F(ProcessRunner, DeliversTheLinesOfARealTool) {
    for (const LineCase& c : LINE_CASES) {
        std::string escaped;
        for (char byte : c.bytes)
            escaped += byte == '\r' ? "\\r" : byte == '\n' ? "\\n" : std::string(1, byte);
        const RunRecord r = run_helper({"out", escaped});
        EXPECT_EQ(r.lines, c.lines) << c.name;
        EXPECT_EQ(r.code, 0) << c.name;
        expect_handle_then_nothing(r);
    }
}

TEST_F(ProcessRunner, StandardErrorJoinsStandardOutputInOrder) {
    const RunRecord r = run_helper({"out", "one\\n", "err", "two\\n", "out", "three"});
    EXPECT_EQ(r.lines, (Lines{"one", "two", "three"}));
}

TEST_F(ProcessRunner, ReturnsTheExitCodeOrTheNegatedSignal) {
    struct Case {
        std::vector<std::string> steps;
        int code;
    };
    const Case cases[] = {
        {{"out", "x\\n", "exit", "0"}, 0},
        {{"out", "x\\n", "exit", "2"}, 2},
        {{"exit", "255"}, 255},
#ifdef _WIN32
        {{"exit", "1000"}, 1000},  // a Windows exit code is not cut to one byte
#else
        {{"out", "x\\n", "signal", "9"}, -9},
        {{"signal", "15"}, -15},
#endif
    };
    for (const Case& c : cases) {
        const RunRecord r = run_helper(c.steps);
        EXPECT_EQ(r.code, c.code) << c.steps[c.steps.size() - 2] << " " << c.steps.back();
        expect_handle_then_nothing(r);
    }
}

TEST_F(ProcessRunner, AStartFailureGivesOneErrorLineAndOne) {
    struct Case {
        std::vector<std::string> cmd;
        std::string description;
    };
#ifdef _WIN32
    const std::string not_a_program = path("text.exe");
    std::ofstream(not_a_program) << "plain text, no program\r\n";
    const std::vector<Case> cases = {
        {{path("missing-tool.exe"), "-F"}, system_text(ERROR_FILE_NOT_FOUND)},
        {{path("missing-folder") + "\\tool.exe"}, system_text(ERROR_PATH_NOT_FOUND)},
        {{not_a_program}, system_text(ERROR_BAD_EXE_FORMAT, not_a_program)},
        // A bare name means the working folder, as for the tools' presence checks, not PATH.
        {{"cmd.exe", "/c", "exit 0"}, system_text(ERROR_FILE_NOT_FOUND)},
        {{}, system_text(ERROR_FILE_NOT_FOUND)},
    };
#else
    const std::string not_executable = path("not-executable");
    touch(not_executable);
    ::chmod(not_executable.c_str(), 0644);
    const std::vector<Case> cases = {
        {{path("missing-tool"), "-F"}, "No such file or directory"},
        {{not_executable}, "Permission denied"},
        // A bare name means the working folder, as for the tools' presence checks, not PATH.
        {{"sh", "-c", "exit 0"}, "No such file or directory"},
        {{}, "No such file or directory"},
    };
#endif
    for (const Case& c : cases) {
        const std::string program = c.cmd.empty() ? "" : c.cmd[0];
        const RunRecord r = run(c.cmd);
        ASSERT_EQ(r.lines.size(), 1u) << program;
        EXPECT_EQ(r.lines[0].rfind("[ERROR] Could not start " + program + ": ", 0), 0u)
            << r.lines[0];
        EXPECT_NE(r.lines[0].find(c.description), std::string::npos)
            << r.lines[0] << "\n  should hold: " << c.description;
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.procs, (std::vector<std::shared_ptr<ProcessHandle>>{nullptr})) << program;
    }
}

#ifndef _WIN32  // on Windows the output is read in the ANSI code page, where any byte decodes
TEST_F(ProcessRunner, UndecodableBytesBecomeReplacementCharactersAndReadingGoesOn) {
    const RunRecord r = run_helper({"out", "\\xff\\xfeok\\n", "out", "caf\\xc3\\xa9 \\xe2\\x82\\n",
                                    "out", "after\\n", "exit", "3"});
    EXPECT_EQ(r.lines, (Lines{"\uFFFD\uFFFDok", "caf\u00e9 \uFFFD", "after"}));
    EXPECT_EQ(r.code, 3);
    expect_handle_then_nothing(r);
}
#endif

TEST_F(ProcessRunner, LinesReachTheSinkWhileTheToolRuns) {
    // The tool goes on only once the test has seen its first line, which ends in a lone CR.
    const std::string go = path("go");
    const RunRecord r = run_helper({"out", "50%\\r", "await", go, "out", "\\ndone\\n"},
                                   [&](const std::string& line) {
                                       if (line == "50%") touch(go);
                                   });
    EXPECT_EQ(r.lines, (Lines{"50%", "done"}));
    EXPECT_EQ(r.code, 0);
}

// What args_child reports: its start word, its argv[0] and its further arguments.
struct ChildView {
    std::string start, argv0;
    Lines args;
};

ChildView read_args_child(const RunRecord& r) {
    const auto unhex = [](std::string_view h) {
        std::string out;
        for (size_t i = 0; i + 1 < h.size(); i += 2)
            out += static_cast<char>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16));
        return out;
    };
    ChildView v;
    for (const std::string& line : r.lines) {
        const size_t blank = line.find(' ');
        const std::string label = line.substr(0, blank);
        const std::string text = blank == std::string::npos ? "" : unhex(line.substr(blank + 1));
        if (label == "start")
            v.start = text;
        else if (label == "argv0")
            v.argv0 = text;
        else if (label == "arg")
            v.args.push_back(text);
        else
            ADD_FAILURE() << "unexpected line: " << line;
    }
    return v;
}

TEST_F(ProcessRunner, ArgumentsReachTheChildUnchanged) {
    const Lines cases[] = {
        {"-F", "https://x.test/watch?v=a&b=c", "--newline"},
        {"two words", " lead", "trail ", "\tin\ttabs", "a  b", "line\nbreak"},
        {"", "x", "", ""},
        {"\"", "say \"hi\"", "\"\"", "a\"b\"c", "\" lead"},
        {"a\\\"b", "a\\\\\"b", "\\\"", "\\\\\"x y"},  // backslashes before a quote
        {"C:\\out\\", "C:\\my out\\", "\\\\server\\share\\", "x\\\\", "\\"},  // and at the end
        {"C:\\a\\b", "\\\\server\\share\\x y\\", "a\\\\b c"},
        {"Vid\u00e9o \u65e5\u672c", "na\u00efve", "\u20ac", "\U0001F3AC"},
        {"%PATH%", "^&|<>", "*?", "$HOME", "'single'"},  // no shell sees them
    };
    for (const Lines& args : cases) {
        Lines cmd{ARGS_CHILD};
        cmd.insert(cmd.end(), args.begin(), args.end());
        const RunRecord r = run(cmd);
        ASSERT_EQ(r.code, 0) << testing::PrintToString(r.lines);
        const ChildView v = read_args_child(r);
        EXPECT_EQ(v.args, args);
        EXPECT_EQ(v.argv0, ARGS_CHILD);
        EXPECT_EQ(v.start, ARGS_CHILD);
    }
}

// The program finds its tools by its start path: a folder with blanks and letters that the
// ANSI code page lacks must reach it whole.
TEST_F(ProcessRunner, AProgramInAFolderWithBlanksAndNonAsciiLettersKnowsItsStartPath) {
    const std::string folder = utf8(_dir) + "/tools \u00e9 \u65e5\u672c";
    fs::create_directories(native(folder));
    const std::string program = folder + "/args_child" + EXE;
    fs::copy_file(native(ARGS_CHILD), native(program));
    const RunRecord r = run({program, "x y"});
    ASSERT_EQ(r.code, 0) << testing::PrintToString(r.lines);
    const ChildView v = read_args_child(r);
    EXPECT_EQ(v.start, program);
    EXPECT_EQ(v.argv0, program);
    EXPECT_EQ(v.args, Lines{"x y"});
}

#ifdef _WIN32
// The tools write in the ANSI code page; the lines arrive as UTF-8. Only the letters that this
// system's code page holds can be written, so the sample is chosen at run time.
TEST_F(ProcessRunner, OutputInTheAnsiCodePageArrivesAsUtf8) {
    const struct {
        const wchar_t* wide;
        const char* utf8;
    } samples[] = {{L"\u00e9", "\u00e9"}, {L"\u20ac", "\u20ac"}, {L"\u00fc", "\u00fc"},
                   {L"\u00df", "\u00df"}, {L"\u0416", "\u0416"}, {L"\u65e5", "\u65e5"}};
    const UINT acp = GetACP();
    std::string escaped = "caf", expected = "caf";
    int kept = 0;
    for (const auto& sample : samples) {
        char bytes[8];
        BOOL lossy = FALSE;
        const int n = acp == CP_UTF8 ? WideCharToMultiByte(CP_UTF8, 0, sample.wide, 1, bytes, 8,
                                                           nullptr, nullptr)
                                     : WideCharToMultiByte(acp, WC_NO_BEST_FIT_CHARS, sample.wide,
                                                           1, bytes, 8, nullptr, &lossy);
        if (n <= 0 || lossy) continue;
        for (int i = 0; i < n; ++i) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(bytes[i]));
            escaped += hex;
        }
        expected += sample.utf8;
        ++kept;
    }
    ASSERT_GT(kept, 0) << "code page " << acp << " holds none of the samples";
    const RunRecord r = run_helper({"out", escaped + "\\r\\n", "out", escaped, "exit", "4"});
    EXPECT_EQ(r.lines, (Lines{expected, expected})) << "code page " << acp;
    EXPECT_EQ(r.code, 4);
}
#endif

TEST_F(ProcessRunner, TerminateFromAnotherThreadEndsTheToolAndTheProcessesItStarted) {
    long grandchild = 0;
    std::shared_ptr<ProcessHandle> handle;
    std::vector<std::thread> cancellers;
    std::chrono::steady_clock::time_point cancelled;
    const RunRecord r = run_helper(
        {"grandchild", "out", "ready\\n", "hang"},
        [&](const std::string& line) {
            if (grandchild == 0) {
                grandchild = std::stol(line);
            } else if (line == "ready") {
                cancelled = std::chrono::steady_clock::now();
                // Two at once: terminate is thread-safe and idempotent.
                for (int i = 0; i < 2; ++i)
                    cancellers.emplace_back([h = handle] { h->terminate(); });
            }
        },
        [&](std::shared_ptr<ProcessHandle> proc) {
            if (proc) handle = proc;
        });
    // Both hang for a minute: a run that outlasts either has waited for it.
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, 30s);
    for (std::thread& t : cancellers) t.join();
    EXPECT_EQ(r.code, TERMINATED);
    expect_handle_then_nothing(r);
    ASSERT_GT(grandchild, 0);
    const bool ended = wait_until([&] { return process_ended(grandchild); }, 5s);
    if (!ended) kill_process(grandchild);
    EXPECT_TRUE(ended) << "the tool's child " << grandchild << " still runs";

    // After the run the pid may belong to someone else; the handle must leave it alone.
    handle->terminate();
    EXPECT_EQ(handle->pid(), r.procs[0]->pid());
}

// How many processes run the program at path: by the name of its image on Windows, where
// Wine lists a process that is still starting too, by /proc/<pid>/exe elsewhere. The tests give
// the helper a copy of its own, so that no other test's processes count.
int running(const fs::path& program) {
    int n = 0;
#ifdef _WIN32
    const std::wstring name = program.filename().wstring();
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry))
        if (_wcsicmp(entry.szExeFile, name.c_str()) == 0) ++n;
    CloseHandle(snapshot);
#else
    std::error_code ignored;
    for (const fs::directory_entry& e : fs::directory_iterator("/proc", ignored)) {
        std::error_code error;
        if (fs::read_symlink(e.path() / "exe", error) == program) ++n;
    }
#endif
    return n;
}

// A Cancel ends the tool and every process it started, however early it comes: the moment the
// tool has been started, before it has run a line of its own ("start"), or while it is starting
// one process after another that share its output ("spawn", so that a Cancel mostly finds one
// of them starting). Wine's end of a job passes over a process whose first thread has not yet
// run; such a process stayed, and held the output open, and the run with it, as long as it ran.
TEST_F(ProcessRunner, TerminateEndsTheToolAndWhatItIsStartingHoweverEarly) {
    const fs::path copy = _dir / (_dir.filename().string() + EXE);
    fs::copy_file(native(HELPER), copy);
    for (const bool spawning : {false, true}) {
        for (int round = 0; round < 10; ++round) {
            const std::string what =
                (spawning ? "spawning, round " : "at the start, round ") + std::to_string(round);
            std::shared_ptr<ProcessHandle> handle;
            std::chrono::steady_clock::time_point cancelled;
            const auto cancel = [&] {
                cancelled = std::chrono::steady_clock::now();
                handle->terminate();
            };
            const std::vector<std::string> steps = spawning
                                                       ? std::vector<std::string>{"spawn", "100"}
                                                       : std::vector<std::string>{"out", "x\\n"};
            std::vector<std::string> cmd{utf8(copy)};
            cmd.insert(cmd.end(), steps.begin(), steps.end());
            cmd.push_back("hang");
            const RunRecord r = run(
                cmd,
                [&](const std::string& line) {
                    if (!spawning || line != "spawning") return;
                    // The count sees them: the tool and its first process at least.
                    EXPECT_GE(running(copy), 2) << what;
                    // Later in each round, to meet the tool at other points of its starting.
                    std::this_thread::sleep_for(std::chrono::milliseconds(5 * round));
                    cancel();
                },
                [&](std::shared_ptr<ProcessHandle> proc) {
                    if (!proc) return;
                    handle = proc;
                    if (!spawning) cancel();
                });
            // Every process hangs for a minute: a run that ends well before has waited for none.
            // At the first failure the rounds stop, so that it is reported within ctest's limit.
            ASSERT_NE(cancelled, std::chrono::steady_clock::time_point{})
                << what << ": the run ended before its Cancel, with the lines "
                << ::testing::PrintToString(r.lines) << " and code " << r.code;
            ASSERT_LT(std::chrono::steady_clock::now() - cancelled, 20s) << what;
            EXPECT_EQ(r.code, TERMINATED) << what;
            expect_handle_then_nothing(r);
            ASSERT_TRUE(wait_until([&] { return running(copy) == 0; }, 10s))
                << what << ": " << running(copy) << " of its processes still run";
        }
    }
}

TEST_F(ProcessRunner, AVeryLongLineWithoutABreakArrivesWhole) {
    const size_t size = 10'000'000;
    const RunRecord r = run_helper({"big", std::to_string(size), "out", "\\nend"});
    ASSERT_EQ(r.lines.size(), 2u);
    ASSERT_EQ(r.lines[0].size(), size);
    std::string expected(size, '\0');
    for (size_t i = 0; i < size; ++i) expected[i] = static_cast<char>('a' + i % 65536 % 26);
    EXPECT_TRUE(r.lines[0] == expected);
    EXPECT_EQ(r.lines[1], "end");
}

// A failing sink ends the run with the error line and 1. The tool is left running by itself:
// it can write far more than a pipe holds and finish, and it is reaped, not left a zombie.
TEST_F(ProcessRunner, AFailingSinkEndsTheRunAndLeavesTheToolRunning) {
    struct Case {
        const char* name;
        bool line_sink_throws;
        Lines lines;
    };
    const Case cases[] = {
        {"line sink", true, {"one", "[ERROR] sink failed"}},
        {"process sink", false, {"[ERROR] sink failed"}},
    };
    for (const Case& c : cases) {
        const std::string finished = path(std::string("finished ") + c.name);
        bool thrown = false;
        const auto fail_once = [&] {
            if (thrown) return;
            thrown = true;
            throw std::runtime_error("sink failed");
        };
        const RunRecord r = run_helper(
            {"out", "one\\n", "big", "1000000", "out", "\\n", "touch", finished},
            [&](const std::string& line) {
                if (c.line_sink_throws && line == "one") fail_once();
            },
            [&](std::shared_ptr<ProcessHandle> proc) {
                if (!c.line_sink_throws && proc) fail_once();
            });
        EXPECT_EQ(r.lines, c.lines) << c.name;
        EXPECT_EQ(r.code, 1) << c.name;
        expect_handle_then_nothing(r);
        EXPECT_TRUE(wait_until([&] { return fs::exists(finished); })) << c.name;
        EXPECT_TRUE(wait_until([&] { return process_reaped(r.procs[0]->pid()); })) << c.name;
    }
}

TEST_F(ProcessRunner, AFailureToDeliverTheErrorLineLeavesTheRunnerAfterTheProcessSink) {
    std::vector<std::shared_ptr<ProcessHandle>> procs;
    Lines offered;
    EXPECT_THROW(run_cmd_stream(
                     {HELPER, "out", "one\\n"},
                     [&](const std::string& line) {
                         offered.push_back(line);
                         throw std::runtime_error("sink failed");
                     },
                     [&](std::shared_ptr<ProcessHandle> proc) { procs.push_back(proc); }),
                 std::runtime_error);
    EXPECT_EQ(offered, (Lines{"one", "[ERROR] sink failed"}));
    ASSERT_EQ(procs.size(), 2u);
    EXPECT_NE(procs[0], nullptr);
    EXPECT_EQ(procs[1], nullptr);
}

#ifdef _WIN32
TEST_F(ProcessRunner, StartDetachedDoesNotWait) {
    const std::string go = path("go"), finished = path("finished");
    EXPECT_EQ(start_detached({HELPER, "await", go, "touch", finished}), "");
    EXPECT_FALSE(fs::exists(finished));
    touch(go);
    EXPECT_TRUE(wait_until([&] { return fs::exists(finished); }));
}

TEST_F(ProcessRunner, StartDetachedSearchesForABareNameAndReportsWhyItCouldNotStart) {
    // Found by the program search, as "explorer" is.
    const std::string made = path("made");
    EXPECT_EQ(start_detached({"cmd", "/c", "mkdir", made}), "");
    EXPECT_TRUE(wait_until([&] { return fs::is_directory(made); }));

    for (const std::string& program :
         {path("missing-opener.exe"), std::string("orbek-no-such-opener-anywhere")}) {
        const std::string failure = start_detached({program});
        EXPECT_EQ(failure.rfind(system_text(ERROR_FILE_NOT_FOUND), 0), 0u) << failure;
    }
    const std::string not_a_program = path("text.exe");
    std::ofstream(not_a_program) << "plain text, no program\r\n";
    const std::string failure = start_detached({not_a_program, "x"});
    EXPECT_EQ(failure.rfind(system_text(ERROR_BAD_EXE_FORMAT, not_a_program), 0), 0u) << failure;
}

// Windows takes a command line of at most 32,767 UTF-16 units, its ending NUL included; Wine
// takes longer ones. Both ways of starting refuse a longer one themselves, as Windows would, so
// that a program starts or fails alike on both.
TEST_F(ProcessRunner, ACommandLineLongerThanWindowsTakesIsRefused) {
    for (const std::string& program : {ARGS_CHILD, HELPER})
        ASSERT_EQ(program.find_first_not_of(
                      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/\\:._-"),
                  std::string::npos)
            << "the lengths below count an ASCII path: " << program;
    const auto filler = [](const Lines& before) {  // the argument that fills the line to the limit
        const size_t used = windows_command_line(before).size() + 1;  // and the blank before it
        return std::string(32766 - used, 'a');
    };
    const std::string longest = filler({ARGS_CHILD});
    RunRecord r = run({ARGS_CHILD, longest});
    ASSERT_EQ(r.code, 0) << (r.lines.empty() ? "" : r.lines[0].substr(0, 200));
    EXPECT_EQ(read_args_child(r).args, Lines{longest});

    r = run({ARGS_CHILD, longest + "a"});
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], "[ERROR] Could not start " + ARGS_CHILD + ": " +
                              system_text(ERROR_FILENAME_EXCED_RANGE, ARGS_CHILD));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.procs, (std::vector<std::shared_ptr<ProcessHandle>>{nullptr}));

    const std::string filled = filler({HELPER, "exit", "0"});
    EXPECT_EQ(start_detached({HELPER, "exit", "0", filled}), "");
    EXPECT_EQ(start_detached({HELPER, "exit", "0", filled + "a"}),
              system_text(ERROR_FILENAME_EXCED_RANGE, HELPER));
}
#else
TEST_F(ProcessRunner, StartDetachedDoesNotWaitAndReapsTheProgram) {
    const std::string go = path("go"), finished = path("finished");
    // Found by the program search, as the desktop's openers are.
    EXPECT_EQ(
        start_detached({"sh", "-c",
                        "i=0; while [ ! -e \"$0\" ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); "
                        "done; echo $$ >\"$1\"",
                        go, finished}),
        "");
    EXPECT_FALSE(fs::exists(finished));
    touch(go);
    ASSERT_TRUE(wait_until([&] { return fs::exists(finished) && fs::file_size(finished) > 0; }));
    long pid = 0;
    EXPECT_TRUE(wait_until([&] {
        std::ifstream(finished) >> pid;
        return pid > 0 && process_reaped(pid);
    }));
}

TEST_F(ProcessRunner, StartDetachedReportsWhyItCouldNotStart) {
    EXPECT_EQ(start_detached({path("missing-opener")}), "No such file or directory");
    EXPECT_EQ(start_detached({"orbek-no-such-opener-anywhere"}), "No such file or directory");
}
#endif

TEST(Utf8, UndecodableSequencesBecomeReplacementCharacters) {
    const std::string R = "\uFFFD";
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"plain ascii", "plain ascii"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xac", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xac"},
        {"\xff\xfe", R + R},
        {"a\x80z", "a" + R + "z"},                 // lone continuation byte
        {"\xe2\x82z", R + "z"},                    // truncated: one replacement
        {"\xf0\x9f\x8e", R},                       // truncated at the end
        {"\xc0\xaf", R + R},                       // overlong
        {"\xe0\x80\xaf", R + R + R},               // overlong, three bytes
        {"\xed\xa0\x80", R + R + R},               // surrogate
        {"\xf4\x90\x80\x80", R + R + R + R},       // above U+10FFFF
        {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},  // U+10FFFF itself
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(to_valid_utf8(c.bytes), c.text) << c.bytes;
}

TEST(CommandLine, QuotesArgumentsByTheCRuntimeRules) {
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{}, ""},
        {{"yt-dlp.exe", "-F", "https://x.test/watch?v=a&b=c"},
         "yt-dlp.exe -F https://x.test/watch?v=a&b=c"},
        {{R"(C:\Program Files\yt-dlp.exe)", "--newline"},
         R"("C:\Program Files\yt-dlp.exe" --newline)"},
        {{"a", "", "b"}, R"(a "" b)"},
        {{"tab\there"}, "\"tab\there\""},
        {{R"(say "hi")"}, R"("say \"hi\"")"},
        {{R"(a"b)"}, R"("a\"b")"},
        {{R"(a\"b)"}, R"("a\\\"b")"},
        {{R"(a\\b)"}, R"(a\\b)"},  // backslashes alone stay literal
        {{R"(x y\\z)"}, R"("x y\\z")"},
        {{R"(C:\out\)"}, R"(C:\out\)"},           // no quotes: the trailing one stays single
        {{R"(C:\my out\)"}, R"("C:\my out\\")"},  // doubled before the closing quote
        {{"/select,", R"(C:\a b\Vidéo 日本.mp4)"}, R"(/select, "C:\a b\Vidéo 日本.mp4")"},
        {{"ünïcode"}, "ünïcode"},
    };
    for (const auto& c : cases) EXPECT_EQ(windows_command_line(c.args), c.line);
}

}  // namespace
}  // namespace orbek
