// Bad input and misbehaving tools at the engine's level: odd links through the link cleaning and
// the ladders' shared parts, and tools that flood, hide behind children or are terminated at
// any moment of their run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "link_cleaning.h"
#include "process_runner.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// after windows.h
#include <tlhelp32.h>
#else
#include <errno.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace orbek {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

#ifdef _WIN32
constexpr int TERMINATED = 1;
const std::string HELPER = std::string(ORBEK_TEST_HELPERS_DIR) + "/runner_child.exe";
#else
constexpr int TERMINATED = -SIGTERM;
const std::string HELPER = std::string(ORBEK_TEST_HELPERS_DIR) + "/runner_child";
#endif

// ---- links ----------------------------------------------------------------------------------

struct LinkCase {
    const char* what;
    std::string link;
    std::string stripped;    // clean_link with stripping on
    std::string unstripped;  // and off
};

TEST(BadLinks, AreCleanedOrKeptButNeverBreakTheCleaning) {
    const std::string W = "https://www.youtube.com/watch";
    const LinkCase cases[] = {
        {"control characters: leading ones go, inner ones are escaped in the query",
         "\x01\x02" + W +
             "?v=a\x01"
             "b&list=x",
         W + "?v=a%01b",
         "\x01\x02" + W +
             "?v=a\x01"
             "b&list=x"},
        {"line breaks and tabs inside go when stripping, the ends are trimmed either way",
         W.substr(0, 20) + "\n" + W.substr(20) + "?v=abc\r\n&list=x\t", W + "?v=abc",
         W.substr(0, 20) + "\n" + W.substr(20) + "?v=abc\r\n&list=x"},
        {"bytes that are no UTF-8 are escaped one by one in the query", W + "?v=\xff\xfe&list=x",
         W + "?v=%FF%FE", W + "?v=\xff\xfe&list=x"},
        {"a link that begins with \"-\" stays as it is", "-o /tmp/x", "-o /tmp/x", "-o /tmp/x"},
        {"an option-like link with a query", "--exec=rm?list=1&a=b", "--exec=rm?a=b",
         "--exec=rm?list=1&a=b"},
        {"only blanks, Unicode ones included", " \t\u3000\u00a0\n ", "", ""},
        {"nothing at all", "", "", ""},
    };
    for (const LinkCase& c : cases) {
        EXPECT_EQ(clean_link(c.link, true), c.stripped) << c.what;
        EXPECT_EQ(clean_link(c.link, false), c.unstripped) << c.what;
    }
}

// A megabyte of link, in the shapes that make parsers slow: one long value, many pieces, many
// escapes, a long host. Each is cleaned in linear time and keeps what it should.
TEST(BadLinks, AMegabyteLinkIsCleanedInTime) {
    const size_t MB = 1 << 20;
    const std::string W = "https://www.youtube.com/watch";
    struct Case {
        const char* what;
        std::string link;
        size_t min_size;  // of the cleaned link; 0: the link is refused
    };
    std::string pieces;
    while (pieces.size() < MB) pieces += "a=b&list=x&";
    const Case cases[] = {
        {"one long value", W + "?v=abcDEF12345&x=" + std::string(MB, 'a') + "&list=PL", MB},
        {"many pieces", W + "?" + pieces, MB / 3},
        {"many escapes", W + "?v=" + std::string(MB, '%'), 3 * MB},
        {"many ampersands", W + "?" + std::string(MB, '&') + "v=1", W.size()},
        {"a long host", "https://" + std::string(MB, 'h') + "/watch?v=1&list=2", MB},
        {"a long bracketed host", "https://[" + std::string(MB, ':') + "]/x", 0},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        std::string out;
        bool refused = false;
        try {
            out = clean_link(c.link, true);
        } catch (const InvalidLinkError&) {
            refused = true;
        }
        // Linear work takes well under a second; a quadratic pass would take hours.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 20s) << c.what;
        EXPECT_EQ(refused, c.min_size == 0) << c.what;
        EXPECT_GE(out.size(), c.min_size) << c.what;
        EXPECT_EQ(out.find("list="), std::string::npos) << c.what;
    }
}

// ---- tools ----------------------------------------------------------------------------------

struct ToolRun {
    int code = 0;
    Lines lines;
    std::vector<std::shared_ptr<ProcessHandle>> procs;
};

ToolRun run(const std::vector<std::string>& cmd,
            const std::function<void(const std::string&)>& seen = nullptr,
            const ProcSink& also = nullptr) {
    ToolRun r;
    r.code = run_cmd_stream(
        cmd,
        [&](const std::string& line) {
            r.lines.push_back(line);
            if (seen) seen(line);
        },
        [&](std::shared_ptr<ProcessHandle> p) {
            r.procs.push_back(p);
            if (also) also(p);
        });
    return r;
}

#ifndef _WIN32
bool gone(long pid) {
    if (::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH) return true;
    // A zombie of a parent we do not control has ended too.
    std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(stat_file, stat);
    const size_t end = stat.rfind(')');
    return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] == 'Z';
}

bool wait_gone(long pid, std::chrono::milliseconds limit = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!gone(pid)) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Five megabytes of random bytes, line breaks among them: every line arrives as valid UTF-8 and
// reading goes on to the tool's last line and its exit code.
TEST(BadTools, AFloodOfUndecodableBytesIsReadToTheEnd) {
    const ToolRun r =
        run({"/bin/sh", "-c", "head -c 5000000 /dev/urandom; printf '\\nEND\\n'; exit 3"});
    EXPECT_EQ(r.code, 3);
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.back(), "END");
    size_t bytes = 0;
    for (const std::string& line : r.lines) {
        EXPECT_EQ(to_valid_utf8(line), line);
        bytes += line.size();
    }
    EXPECT_GT(bytes, 4'000'000u);
}

// The tool ends but leaves a child that holds its output: the run goes on until Cancel, which
// still reaches the child through the group, and the run then returns the tool's own code.
TEST(BadTools, TerminateReachesAChildThatOutlivesTheTool) {
    long child = 0;
    std::shared_ptr<ProcessHandle> handle;
    std::thread canceller;
    const auto start = std::chrono::steady_clock::now();
    const ToolRun r = run(
        {"/bin/sh", "-c", "sleep 60 & echo $!; exit 0"},
        [&](const std::string& line) {
            child = std::stol(line);
            canceller = std::thread([&] {
                // The tool has exited; only its child keeps the pipe open.
                std::this_thread::sleep_for(100ms);
                handle->terminate();
            });
        },
        [&](std::shared_ptr<ProcessHandle> p) {
            if (p) handle = p;
        });
    if (canceller.joinable()) canceller.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    EXPECT_EQ(r.code, 0);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(wait_gone(child)) << "the tool's child " << child << " still runs";
}

// A tool that closes its output and goes on: the output has ended, but the run waits for the
// tool, and Cancel can still end it.
TEST(BadTools, TerminateReachesAToolThatClosedItsOutput) {
    std::shared_ptr<ProcessHandle> handle;
    std::thread canceller;
    const auto start = std::chrono::steady_clock::now();
    const ToolRun r = run(
        {"/bin/sh", "-c", "echo closing; exec >/dev/null 2>&1; sleep 60"},
        [&](const std::string&) {
            canceller = std::thread([&] {
                std::this_thread::sleep_for(100ms);
                handle->terminate();
            });
        },
        [&](std::shared_ptr<ProcessHandle> p) {
            if (p) handle = p;
        });
    if (canceller.joinable()) canceller.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    EXPECT_EQ(r.code, -SIGTERM);
    EXPECT_EQ(r.lines, Lines{"closing"});
}
#endif

// An argument is passed whole or not at all: one with a NUL character would reach the tool cut
// short, so the run fails to start, as for any other start failure.
TEST(BadTools, AnArgumentWithANulCharacterIsNotPassedCutShort) {
    const std::string link("https://www.youtube.com/watch?v=abc\0--exec=x", 44);
    const ToolRun r = run({HELPER, "out", "started\\n", link});
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].rfind("[ERROR] Could not start " + HELPER + ": ", 0), 0u) << r.lines[0];
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.procs, (std::vector<std::shared_ptr<ProcessHandle>>{nullptr}));
}

#ifdef _WIN32
// Should a cycle of the storm hang, what ran at that moment is the clue: after 25 s, and twice
// more 20 s apart, how far the cycle got and the processes of the prefix go to the test's
// output (name, number, parent, threads; Wine does not list a process still being started).
class HangReport {
  public:
    HangReport(int cycle, std::function<std::string()> stage)
        : _watch([this, cycle, stage = std::move(stage)] {
              std::unique_lock lock(_m);
              auto wait = 25s;
              for (int pass = 0; pass < 3; ++pass, wait = 20s) {
                  if (_cv.wait_for(lock, wait, [&] { return _over; })) return;
                  std::fprintf(stderr, "cycle %d still runs (%s); the processes now:\n", cycle,
                               stage().c_str());
                  list_processes();
              }
          }) {}
    ~HangReport() {
        {
            std::lock_guard lock(_m);
            _over = true;
        }
        _cv.notify_all();
        _watch.join();
    }

  private:
    static void list_processes() {
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (snapshot == INVALID_HANDLE_VALUE) return;
        PROCESSENTRY32W entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32FirstW(snapshot, &entry); more;
             more = Process32NextW(snapshot, &entry))
            std::fprintf(stderr, "  %ls pid %lu parent %lu threads %lu\n", entry.szExeFile,
                         entry.th32ProcessID, entry.th32ParentProcessID, entry.cntThreads);
        CloseHandle(snapshot);
        std::fflush(stderr);
    }

    std::mutex _m;
    std::condition_variable _cv;
    bool _over = false;
    std::thread _watch;
};
#endif

// Start and terminate at random moments, from another thread, as Cancel does: before the tool
// has printed anything, while it prints, after it has exited by itself, after the run is over.
// Every run returns the tool's own code or the terminated one, hands out its handle and then
// nothing, and leaves no process behind.
TEST(BadTools, TerminateStormLeavesNoProcessAndNoStrayCode) {
    const char* env = std::getenv("ORBEK_STORM_CYCLES");
    const int cycles = env ? std::atoi(env) : 200;
    std::mt19937 rng(20240611);
    for (int i = 0; i < cycles; ++i) {
        const bool ends_by_itself = rng() % 3 == 0;
        const auto delay = std::chrono::microseconds(rng() % 20000);
        std::mutex m;
        std::condition_variable cv;
        std::shared_ptr<ProcessHandle> handle;
        bool run_over = false;  // a run that never started has no handle to wait for
        std::vector<std::string> cmd{HELPER, "out", "one\\n"};
        if (ends_by_itself) {
            cmd.insert(cmd.end(), {"exit", "7"});
        } else {
            cmd.insert(cmd.end(), {"out", "two\\n", "hang"});
        }
        // 0: starting, 1: the handle given out, 2: ending it, 3: ended it twice
        std::atomic<int> stage{0};
        std::thread canceller([&] {
            std::unique_lock lock(m);
            cv.wait(lock, [&] { return handle != nullptr || run_over; });
            const std::shared_ptr<ProcessHandle> h = handle;
            lock.unlock();
            if (!h) return;
            std::this_thread::sleep_for(delay);
            stage = 2;
            h->terminate();
            h->terminate();
            stage = 3;
        });
        const auto start = std::chrono::steady_clock::now();
#ifdef _WIN32
        std::optional<HangReport> report(std::in_place, i, [&] {
            static const char* const names[] = {"the tool not yet started", "the tool started",
                                                "ending the tool", "the tool ended twice"};
            return std::string(names[stage]) + (ends_by_itself ? ", exits by itself" : "") +
                   ", after " + std::to_string(delay.count()) + " us";
        });
#endif
        const ToolRun r = run(cmd, nullptr, [&](std::shared_ptr<ProcessHandle> p) {
            if (!p) return;
            std::lock_guard lock(m);
            handle = p;
            stage = 1;
            cv.notify_all();
        });
        {
            std::lock_guard lock(m);
            run_over = true;
        }
        cv.notify_all();
        canceller.join();
#ifdef _WIN32
        report.reset();
#endif
        const std::string where = "cycle " + std::to_string(i);
        ASSERT_TRUE(!r.procs.empty() && r.procs[0])
            << where << ": the tool did not start: " << ::testing::PrintToString(r.lines);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << where;
        if (ends_by_itself) {
            EXPECT_TRUE(r.code == 7 || r.code == TERMINATED) << where << ": " << r.code;
        } else {
            EXPECT_EQ(r.code, TERMINATED) << where;
        }
        ASSERT_EQ(r.procs.size(), 2u) << where;
        EXPECT_EQ(r.procs[1], nullptr) << where;
        for (const std::string& line : r.lines)
            EXPECT_TRUE(line == "one" || line == "two") << where << ": " << line;
#ifndef _WIN32
        // The runner reaped its tool: not even a zombie is left.
        EXPECT_TRUE(::kill(static_cast<pid_t>(r.procs[0]->pid()), 0) == -1 && errno == ESRCH)
            << where;
#endif
        // Long after the run, the handle leaves the pid alone.
        r.procs[0]->terminate();
    }
}

}  // namespace
}  // namespace orbek
