// The benchmarks of bench/run.sh. Each mode measures its figures and their references side by
// side, alternating, and prints one ROW line per figure (medians); run.sh lays them out.
//
//   orbek_bench lines RECORDED_DIR FLOOD_OUT STEADY_OUT COUNT
//   orbek_bench startup REPS APP_EXE EMPTY_EXE [APP_EXE_KS]
//   orbek_bench flood LINE_TOOL FLOOD_FILE REPS LIMIT_S [hidden|shown]
//   orbek_bench steady LINE_TOOL STEADY_FILE RATE SECONDS REPS
//   orbek_bench thumbs WORK_DIR REPS
//   orbek_bench gallery WORK_DIR CARDS RUNS
//   orbek_bench overhead LINK WORK_DIR REPS
//
// The window is driven directly, as the tests do; the Qt modes expect a display (Xvfb).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench_util.h"
#include "gallery/gallery.h"
#include "gallery/thumbnails.h"
#include "jobs/job_controller.h"
#include "log/line_view.h"
#include "log/log_pane.h"
#include "process_runner.h"
#include "tool_locations.h"
#include "window/download_form.h"
#include "window/edition.h"
#include "window/main_window.h"
#include "window/status_panel.h"

// POSIX leaves this declaration to the program. spawn() hands it on unchanged, so a started
// program sees the same display and search path as this one.
extern char** environ;

using namespace orbek;
using namespace orbek::bench;

namespace {

// ---- small helpers ---------------------------------------------------------------------------

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "orbek_bench: %s\n", why.c_str());
    // std::exit does not unwind the stack, so the destructors of local objects, such as a
    // QTemporaryDir or a shown window, do not run after a failure.
    std::exit(1);
}

// Takes seconds, as now_s() differences are: 0.0125 prints as 12.5 ms.
std::string ms(double seconds) {
    return fmt("%.1f ms", seconds * 1e3);
}
// Takes kB, the unit of the VmRSS and VmHWM figures: 40960 prints as 40.0 MB.
std::string mb(double kb) {
    return fmt("%.1f MB", kb / 1024.0);
}

// Runs the event loop until done() holds; false on timeout.
bool wait_until(const std::function<bool()>& done, double timeout_s) {
    const double end = now_s() + timeout_s;
    // The condition is tested before the clock, so one that already holds returns true at once,
    // whatever the timeout.
    while (!done()) {
        if (now_s() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() returns as soon as nothing is queued, so without this pause the loop
        // would spin on the CPU. It also sets how finely the end of a wait is seen: about a
        // millisecond, which matters where the wait is being timed.
        if (!done()) ::usleep(1000);
    }
    return true;
}

// Lets the event loop run for a while: layouts, paints, anything queued.
void settle(double seconds) {
    const double end = now_s() + seconds;
    // Unlike wait_until() this runs for the full time, whether or not anything is left to do.
    while (now_s() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ::usleep(2000);
    }
}

// This program's edition, made once in main().
Edition* the_edition = nullptr;

// The window and its parts.
struct App {
    // Dereferences the_edition, so main() must have set it before the first App is made.
    App() : window(*the_edition) {}
    MainWindow window;
    template <class Part>
    Part& part() {
        // The part is looked up by its type anywhere below the window. The result is dereferenced
        // unchecked, so only types that the window really holds may be asked for.
        return *window.findChild<Part*>();
    }
    StatusPanel& status() { return part<StatusPanel>(); }
    LogPane& log() { return part<LogPane>(); }
    Gallery& gallery() { return part<Gallery>(); }
    JobController& jobs() { return part<JobController>(); }
    bool idle() { return jobs().state() == JobController::State::Idle; }
    // The name is the button's object name, and the button must exist. click() emits its signals
    // before it returns, so slots connected directly have run by then.
    void click(const char* name) { window.findChild<QPushButton*>(QLatin1String(name))->click(); }
    void show() { window.show(); }
    QWindow* windowHandle() { return window.windowHandle(); }
};

// A fresh, shown and exposed window.
std::unique_ptr<App> shown_app() {
    auto app = std::make_unique<App>();
    app->show();
    // windowHandle() is null until the native window exists, so it is tested before isExposed().
    // Waiting for the exposure keeps the opening of the window out of the times that callers take.
    if (!wait_until([&] { return app->windowHandle() && app->windowHandle()->isExposed(); }, 10))
        fail("the window was never exposed (is a display there?)");
    // Lets the first layouts and paints finish, so that they do not fall into a measurement
    // either.
    settle(0.2);
    return app;
}

// A folder of tools beside a start path, as the program expects them.
struct ToolFolder {
    QString dir;
    explicit ToolFolder(const QString& root) : dir(root + QStringLiteral("/tools")) {
        QDir().mkpath(dir);
    }
    // No file is made under this name; the path only tells init_tool_locations() where the tools
    // lie.
    std::string start_path() const { return (dir + QStringLiteral("/orbek_bench")).toStdString(); }
    // Writes a shell script under a tool's name. The body should use exec, as the callers' do: the
    // real tool then takes the place of the shell and stays the direct child of whoever started
    // the script.
    void script(const QString& name, const QString& body) const {
        QFile f(dir + u'/' + name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("cannot write a tool");
        f.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        f.close();
        // The file is created without the execute bit, and the script could not be started without
        // it.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Puts a program from the search path into the folder under the name wanted there. QFile::link
    // does not replace an existing file, so the folder must not hold that name yet: a work folder
    // that was used before ends the program here.
    void link(const QString& name, const QString& program) const {
        const QString target = QStandardPaths::findExecutable(program);
        if (target.isEmpty() || !QFile::link(target, dir + u'/' + name))
            fail("cannot link " + name.toStdString() + " to " + program.toStdString());
    }
};

// Makes one word for the shell out of any text. Inside single quotes only the quote itself is
// special, so each one closes the string, adds an escaped quote and opens it again: a'b becomes
// 'a'\''b'.
QString shell_quote(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// Starts argv with its output into a pipe (or /dev/null); returns the pid.
pid_t spawn(const std::vector<std::string>& argv, int* output_fd) {
    // These actions run in the child before the program starts. With a pipe only stdout is
    // redirected, and stderr stays that of this program; without one both go to /dev/null.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int fds[2] = {-1, -1};
    if (output_fd) {
        // Close-on-exec keeps both pipe ends out of the started program. The copy that dup2 makes
        // on stdout does not carry the flag, so it alone survives.
        if (::pipe2(fds, O_CLOEXEC) == -1) fail("pipe");
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    // The pointers refer to the strings in argv, which must therefore stay alive and unchanged
    // until posix_spawn returns. The list has to end with a null pointer.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so argv[0] must be a path to the program. It returns the
    // error number itself instead of -1, hence the test of rc below.
    const int rc = ::posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to close its write end: as long as it is open, read_all() would never see the
    // end of the output. The caller owns the read end from here on.
    if (output_fd) {
        ::close(fds[1]);
        *output_fd = fds[0];
    }
    if (rc != 0) fail("cannot start " + argv[0]);
    return pid;
}

// Gives the exit code, or -1 for a child that a signal ended, so that a crash cannot pass for
// success.
int wait_exit(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) == -1) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads until every writer has closed the pipe, then closes fd, which the caller must not use
// again.
std::string read_all(int fd) {
    std::string out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<size_t>(n));
            continue;
        }
        // A signal may interrupt the read before any data came; that is not the end of the output.
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    ::close(fd);
    return out;
}

// ---- lines: the real output mix ----------------------------------------------------------------

bool is_progress(const std::string& line) {
    // Accepts "[download]   7.3% of 5MiB" and "[download] 100% of 5MiB". "[download] Destination:
    // clip.mp4" has no digits after the blanks and is refused, as is a number of four digits or
    // more.
    const std::string tag = "[download]";
    if (line.compare(0, tag.size(), tag) != 0) return false;
    size_t i = tag.size();
    const size_t spaces = i;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == spaces) return false;
    size_t digits = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i, ++digits;
    if (digits < 1 || digits > 3) return false;
    if (i < line.size() && line[i] == '.') {
        ++i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    }
    return i < line.size() && line[i] == '%';
}

// The recorded runs without the lines the program writes itself, each stretch of progress lines
// repeated as a longer download prints it; cycled to COUNT lines.
int make_lines(const std::string& dir, const std::string& flood_out, const std::string& steady_out,
               long count) {
    // Applies to the flood only; the steady file gets each recorded progress line once.
    constexpr int PROGRESS_REPEAT = 10;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // The iterator's order is unspecified; sorted names make the output the same on each run.
    std::sort(files.begin(), files.end());

    std::vector<std::string> block, progress;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::vector<std::string> run;
        // Repeats the pending stretch as a block, so that its percentages climb, start over and
        // climb again, and then empties it. Nothing happens when no progress line is pending.
        auto flush_run = [&] {
            for (int r = 0; r < PROGRESS_REPEAT; ++r)
                block.insert(block.end(), run.begin(), run.end());
            run.clear();
        };
        for (std::string line; std::getline(in, line);) {
            // Recordings with Windows line ends would otherwise carry the carriage return into the
            // output.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("[Attempt ", 0) == 0 || line.rfind("Attempt ", 0) == 0 ||
                line.rfind("[User] ", 0) == 0)
                continue;
            if (is_progress(line)) {
                run.push_back(line);
                progress.push_back(line);
                continue;
            }
            // The stretch goes in before the line that ended it, which keeps the recorded order.
            flush_run();
            block.push_back(line);
        }
        // Each file flushes its own last stretch, so progress lines of two recordings never merge
        // into one.
        flush_run();
    }
    // The flood needs a non-empty block for the modulo below, and the steady stream needs progress
    // lines.
    if (block.empty() || progress.empty()) fail("no recorded lines in " + dir);

    std::ofstream flood(flood_out, std::ios::binary);
    long progress_lines = 0;
    for (long i = 0; i < count; ++i) {
        const std::string& line = block[static_cast<size_t>(i) % block.size()];
        progress_lines += is_progress(line);
        flood << line << '\n';
    }
    std::ofstream steady(steady_out, std::ios::binary);
    for (const std::string& line : progress) steady << line << '\n';
    std::printf("lines: %ld from %zu recorded runs, %.0f%% progress lines\n", count, files.size(),
                100.0 * static_cast<double>(progress_lines) / static_cast<double>(count));
    return 0;
}

// ---- start-up
// ------------------------------------------------------------------------------------

struct StartSample {
    // From just before the start of the program to its first painted frame, in seconds.
    double frame_s = 0;
    // The peak of the resident memory; rss_kb is the resident memory at the moment of the report.
    double hwm_kb = 0;
    double rss_kb = 0;
};

StartSample start_once(const std::string& exe) {
    int out = -1;
    // Taken before the spawn, so that loading the program counts as part of its start.
    const double t0 = now_s();
    const pid_t pid = spawn({exe}, &out);
    // The output is read to its end before the exit is awaited. The other way round, a child that
    // filled the pipe would block in its write and never exit.
    const std::string text = read_all(out);
    if (wait_exit(pid) != 0) fail(exe + " failed: " + text);
    StartSample s;
    double at = 0;
    long hwm = 0, rss = 0;
    // The report may stand anywhere in the output, so other text before it does no harm. All three
    // numbers must be there, in this order.
    const auto pos = text.find("first_frame_s=");
    if (pos == std::string::npos ||
        std::sscanf(text.c_str() + pos, "first_frame_s=%lf vmhwm_kb=%ld vmrss_kb=%ld", &at, &hwm,
                    &rss) != 3)
        fail(exe + " did not report: " + text);
    // The child reports a point in time, not a duration, so it must read the same clock as
    // now_s(). A report of 105.25 for a start at 105.00 gives 0.25 s.
    s.frame_s = at - t0;
    s.hwm_kb = static_cast<double>(hwm);
    s.rss_kb = static_cast<double>(rss);
    return s;
}

int startup(int reps, const std::string& app_exe, const std::string& empty_exe,
            const std::string& ks_exe) {
    // Warm the caches; and the order rotates, so that a drift of the machine's load hits every
    // side alike.
    std::vector<std::string> exes{app_exe, empty_exe};
    // An empty path leaves this program out, both here and in the rows at the end.
    if (!ks_exe.empty()) exes.push_back(ks_exe);
    for (const std::string& exe : exes) start_once(exe);
    std::map<std::string, std::vector<StartSample>> samples;
    for (int i = 0; i < reps; ++i) {
        for (size_t k = 0; k < exes.size(); ++k) {
            // With three programs round 0 runs them as 0, 1, 2 and round 1 as 1, 2, 0. The samples
            // are keyed by path, so two programs given by the same path would share one list.
            const std::string& exe = exes[(k + static_cast<size_t>(i)) % exes.size()];
            samples[exe].push_back(start_once(exe));
        }
    }
    // The pointer to member picks the field, so one function serves the time and both memory
    // figures.
    auto med = [&](const std::string& exe, double StartSample::*field) {
        std::vector<double> v;
        for (const StartSample& s : samples[exe]) v.push_back(s.*field);
        return median(v);
    };
    const double t = med(app_exe, &StartSample::frame_s),
                 rt = med(empty_exe, &StartSample::frame_s);
    const double hwm = med(app_exe, &StartSample::hwm_kb),
                 rhwm = med(empty_exe, &StartSample::hwm_kb);
    const double rss = med(app_exe, &StartSample::rss_kb),
                 rrss = med(empty_exe, &StartSample::rss_kb);
    print_row({"start-up", "NX: start to first painted frame", ms(t), ms(rt) + " (empty window)",
               ratio_text(t, rt), "<= 1.3x", yes_no(t <= 1.3 * rt)});
    // Both limits must hold: 38 MB against 25 MB for the empty window is under 40 MB, but at 1.52x
    // it still gives a no. The values are in kB, hence 40 * 1024.
    print_row({"start-up", "NX: peak RSS when idle (VmHWM)", mb(hwm), mb(rhwm) + " (empty window)",
               ratio_text(hwm, rhwm), "<= 40 MB and <= 1.4x",
               yes_no(hwm <= 40 * 1024 && hwm <= 1.4 * rhwm)});
    print_row({"start-up", "NX: RSS when idle (VmRSS)", mb(rss), mb(rrss) + " (empty window)",
               ratio_text(rss, rrss), "report", ""});
    if (!ks_exe.empty()) {
        const double kt = med(ks_exe, &StartSample::frame_s),
                     khwm = med(ks_exe, &StartSample::hwm_kb);
        print_row({"start-up", "KS (no image library): start to first painted frame", ms(kt),
                   ms(rt) + " (empty window)", ratio_text(kt, rt), "<= 1.3x",
                   yes_no(kt <= 1.3 * rt)});
        print_row({"start-up", "KS (no image library): peak RSS when idle", mb(khwm),
                   mb(rhwm) + " (empty window)", ratio_text(khwm, rhwm), "report", ""});
    }
    return 0;
}

// ---- output flood and steady stream
// ---------------------------------------------------------------

const QString LINK = QStringLiteral("http://127.0.0.1:9/watch?v=bench");

// YT_DLP_PATH is read at each call, so init_tool_locations() has to point it at the benchmark's
// script first. That script passes none of these arguments on to the line tool.
std::vector<std::string> list_command() {
    return {YT_DLP_PATH, "--cookies-from-browser", "firefox", "-F", "--", LINK.toStdString()};
}

struct StreamRun {
    double wall = 0;
    double cpu = 0;
    // The longest time by which a tick of the 10 ms timer came late, in seconds; it stays 0 when
    // stalls are not watched.
    double max_stall = 0;
    long lines = 0;
    bool cut_off = false;    // the time limit came first; lines says how many were handled
    long rss_growth_kb = 0;  // VmRSS after the job less before it
};

// The bare runner reading the tool into a sink that only counts.
StreamRun bare_runner() {
    StreamRun r;
    const double c0 = cpu_s(), t0 = now_s();
    // The second callback is handed the process, which is what a caller needs to cancel it;
    // nothing is cancelled here, so it is dropped.
    run_cmd_stream(
        list_command(), [&](const std::string&) { ++r.lines; },
        [](std::shared_ptr<ProcessHandle>) {});
    r.wall = now_s() - t0;
    r.cpu = cpu_s() - c0;
    return r;
}

// A List Formats job of a fresh window, from the press to the completion, which the window
// handles after every line. At the time limit the run is cut off: the window is dropped with the
// calls it has not run yet.
StreamRun window_list_formats(bool log_shown, bool watch_stalls, bool on_screen = true,
                              double limit_s = 300) {
    // app is declared first and so destroyed last: the timer, the loop and their connections are
    // gone before the window is. Off screen the window is built but never shown.
    std::unique_ptr<App> app = on_screen ? shown_app() : std::make_unique<App>();
    if (log_shown) app->click("btn_log");
    app->part<DownloadForm>().set_link(LINK);
    // Lets the events that the new link caused run before the clock starts.
    settle(0.1);

    StreamRun r;
    QEventLoop loop;
    bool ended = false;
    double last_tick = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double now = now_s();
        // A tick is due 10 ms after the last one, and only the excess counts: 35 ms between two
        // ticks is a stall of 25 ms. The coarse default timer type may shift ticks by itself,
        // which is why the timer is a precise one.
        r.max_stall = std::max(r.max_stall, now - last_tick - 0.010);
        last_tick = now;
    });
    // The loop is the context object, so the connection ends with it and the lambda cannot run on
    // locals that are gone. An error ends the loop as well, so that a failed job is reported at
    // once and not at the time limit.
    QObject::connect(&app->status(), &StatusPanel::textChanged, &loop, [&](const QString& s) {
        if (s == QStringLiteral("Done") || s.startsWith(QStringLiteral("Error"))) {
            ended = true;
            loop.quit();
        }
    });
    // Bound to the loop too: after a run that ended in time the pending shot is dropped with it
    // and cannot reach a later run.
    QTimer::singleShot(static_cast<int>(limit_s * 1000), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);

    const long rss0 = status_kb("VmRSS");
    const double c0 = cpu_s(), t0 = now_s();
    // The tick timer starts before the press, so time that the click handler itself blocks counts
    // as a stall.
    last_tick = t0;
    if (watch_stalls) tick.start();
    app->click("btn_list");
    loop.exec();
    r.wall = now_s() - t0;
    r.cpu = cpu_s() - c0;
    tick.stop();
    // Only the time limit leaves ended false. Such a run returns early, with its memory growth
    // still 0, and callers must not use that figure.
    if (!ended) {
        r.cut_off = true;
        r.lines = app->log().lines().size();
        app->jobs().cancel();
        return r;
    }
    // The loop also ends on an error text, which must not pass as a measured run.
    if (app->status().text() != QStringLiteral("Done"))
        fail("the job ended with " + app->status().text().toStdString());
    r.lines = app->log().lines().size();
    // The pane takes what came in the last frame when that frame ends.
    const auto* pane = app->window.findChild<LineView*>(QStringLiteral("log"));
    if (log_shown && !wait_until([&] { return pane->count() == r.lines; }, 1))
        fail("the log pane lost lines");
    // Read only after the pane, if shown, has caught up, so that the growth includes what the pane
    // keeps for these lines.
    r.rss_growth_kb = status_kb("VmRSS") - rss0;
    return r;
}

int flood(const QString& line_tool, const QString& file, int reps, double limit_s,
          const std::string& only) {
    // The folder and the script in it are removed when this function returns, so the tool
    // locations set below hold only until then.
    QTemporaryDir root;
    ToolFolder tools(root.path());
    tools.script(QStringLiteral("yt-dlp.exe"),
                 QStringLiteral("exec %1 flood %2").arg(shell_quote(line_tool), shell_quote(file)));
    init_tool_locations(tools.start_path(), IMAGING_OK);

    std::vector<double> ref, hidden, shown, stall_hidden, stall_shown, growth_shown;
    long expected = -1;
    auto reference = [&] {
        const StreamRun b = bare_runner();
        // The first bare run sets the number of lines; each later bare run and each window run
        // that was not cut off must match it.
        if (expected < 0) expected = b.lines;
        if (b.lines != expected) fail("the bare runner read a different number of lines");
        ref.push_back(b.wall);
        std::printf("flood: bare runner %s\n", ms(b.wall).c_str());
    };
    // A cut-off run counts as its time limit; the projection assumes the rate it reached.
    long handled_hidden = -1, handled_shown = -1;
    auto window = [&](bool log_shown) {
        const StreamRun w = window_list_formats(log_shown, true, true, limit_s);
        if (!w.cut_off && w.lines != expected)
            fail("the window handled " + std::to_string(w.lines) + " lines of " +
                 std::to_string(expected));
        // The last cut-off run of a kind leaves its count here; -1 means that no run of that kind
        // was cut off.
        if (w.cut_off) (log_shown ? handled_shown : handled_hidden) = w.lines;
        (log_shown ? shown : hidden).push_back(w.wall);
        (log_shown ? stall_shown : stall_hidden).push_back(w.max_stall);
        // A cut-off run has no growth to report, and its 0 would pull the median down.
        if (log_shown && !w.cut_off) growth_shown.push_back(static_cast<double>(w.rss_growth_kb));
        std::printf(
            "flood: window, log %s: %s%s (CPU %s), longest stall %s\n",
            log_shown ? "shown" : "hidden", ms(w.wall).c_str(),
            w.cut_off ? (", cut off after " + std::to_string(w.lines) + " lines").c_str() : "",
            ms(w.cpu).c_str(), ms(w.max_stall).c_str());
    };
    for (int i = 0; i < reps; ++i) {
        for (bool log_shown : {false, true}) {
            // Skips the kind that was not asked for: "hidden" drops the runs with the log shown.
            // An empty word, or one that is neither, runs both.
            if (only == (log_shown ? "hidden" : "shown")) continue;
            reference();
            window(log_shown);
        }
    }
    // Together with the one before each window run this puts a reference on both sides of every
    // window run: 3 repetitions of both kinds make 6 window runs and 7 references.
    reference();
    const double r = median(ref);
    const std::string what = std::to_string(expected) + " lines";
    // The caller fills in the bench, the figure and the goal text. The goal passed here is the
    // factor that the text names, so the two must be changed together.
    auto figure = [&](const std::vector<double>& times, long handled, double goal) -> Row {
        const double t = median(times);
        if (handled < 0)
            return {"",
                    "",
                    ms(t),
                    ms(r) + " (bare runner)",
                    ratio_text(t, r),
                    "",
                    yes_no(t <= goal * r)};
        // For 100000 lines, a run cut off at 60 s after 30000 of them projects to 200 s. With no
        // line handled there is no rate, and 0 avoids the division by zero.
        const double projected = handled > 0 ? t * static_cast<double>(expected) / handled : 0;
        return {"",
                "",
                fmt("> %.0f s", t) + " (cut off: " + std::to_string(handled) +
                    " lines handled; all at that rate ~" + fmt("%.0f s)", projected),
                ms(r) + " (bare runner)",
                "> " + ratio_text(t, r),
                "",
                "NO"};
    };
    if (!hidden.empty()) {
        // One cut-off run is enough for figure() to give a lower bound and "NO", whatever the
        // other repetitions reached.
        Row row = figure(hidden, handled_hidden, 3);
        row.bench = "output flood";
        row.figure = "all " + what + " handled, log hidden";
        row.goal = "<= 3x";
        print_row(row);
        const double sh = median(stall_hidden);
        print_row({"output flood", "longest event-loop stall, log hidden", ms(sh), "", "",
                   "<= 25 ms", yes_no(sh <= 0.025)});
    }
    if (!shown.empty()) {
        Row row = figure(shown, handled_shown, 8);
        row.bench = "output flood";
        row.figure = "all " + what + " handled, log shown";
        row.goal = "<= 8x";
        print_row(row);
        const double ss = median(stall_shown);
        print_row({"output flood", "longest event-loop stall, log shown", ms(ss), "", "",
                   "<= 25 ms", yes_no(ss <= 0.025)});
        if (!growth_shown.empty())
            print_row({"output flood", "RSS growth over the flood, log shown",
                       mb(median(growth_shown)), "", "", "report", ""});
    }
    // What the lines cost without painting: the same job in a window that is not on screen.
    const StreamRun off = window_list_formats(false, false, false);
    // This run has the default time limit; if that cut it off, the missing lines would end the
    // program here.
    if (off.lines != expected) fail("the window off screen lost lines");
    print_row({"output flood", "diagnostic: log hidden, window not on screen (no painting)",
               ms(off.wall), ms(r) + " (bare runner)", ratio_text(off.wall, r), "report", ""});
    return 0;
}

int steady(const QString& line_tool, const QString& file, int rate, int seconds, int reps) {
    QTemporaryDir root;
    ToolFolder tools(root.path());
    tools.script(QStringLiteral("yt-dlp.exe"), QStringLiteral("exec %1 steady %2 %3 %4")
                                                   .arg(shell_quote(line_tool), shell_quote(file))
                                                   .arg(rate)
                                                   .arg(seconds));
    init_tool_locations(tools.start_path(), IMAGING_OK);

    // The line tool must send exactly this many: 20 lines a second for 30 s make 600. The cast
    // comes first, so the product is formed as a long.
    const long expected = static_cast<long>(rate) * seconds;
    std::vector<double> ref, fig;
    for (int i = 0; i < reps; ++i) {
        const StreamRun b = bare_runner();
        // The stall timer stays off, as its hundred ticks a second would add to the very CPU time
        // that is measured here.
        const StreamRun w = window_list_formats(true, false);
        if (w.lines != b.lines || b.lines != expected) fail("the steady stream lost lines");
        // CPU time over wall time is the share of one core: 0.6 s of CPU in a run of 30 s is 2%.
        ref.push_back(b.cpu / b.wall);
        fig.push_back(w.cpu / w.wall);
        std::printf("steady: bare runner %.2f%% of a core, window %.2f%% (%.1f s)\n",
                    100 * b.cpu / b.wall, 100 * w.cpu / w.wall, w.wall);
    }
    const double r = median(ref), f = median(fig);
    const std::string what =
        std::to_string(rate) + " progress lines/s for " + std::to_string(seconds) + " s";
    // The goal is a fixed share of a core; the ratio to the bare runner is printed but not judged.
    print_row({"steady stream", "CPU of the window's process, " + what + ", log shown",
               fmt("%.1f%% of a core", 100 * f),
               fmt("%.1f%% of a core", 100 * r) + " (bare runner)", ratio_text(f, r),
               "<= 8% of a core", yes_no(f <= 0.08)});
    const StreamRun off = window_list_formats(true, false, false);
    if (off.lines != expected) fail("the steady stream lost lines off screen");
    print_row({"steady stream", "diagnostic: the same, window not on screen (no painting)",
               fmt("%.1f%% of a core", 100 * off.cpu / off.wall), fmt("%.1f%% of a core", 100 * r),
               ratio_text(off.cpu / off.wall, r), "report", ""});
    return 0;
}

// ---- thumbnails
// ----------------------------------------------------------------------------------

// A picture with smooth areas, edges and text, like a video's thumbnail.
QImage picture(int w, int h) {
    // Nothing in the picture is random, so a given size has the same content in every run and the
    // times stay comparable.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(30, 60, 140));
    sky.setColorAt(1, QColor(240, 170, 90));
    p.fillRect(image.rect(), sky);
    QRadialGradient sun(w * 0.7, h * 0.35, h * 0.25);
    sun.setColorAt(0, QColor(255, 250, 200));
    // The outer stop is fully transparent, so the second fill leaves the sky as it is outside the
    // sun.
    sun.setColorAt(1, QColor(255, 200, 80, 0));
    p.fillRect(image.rect(), sun);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue steps by 37 degrees, and the fractional part of i * 0.137 spreads the ellipses over
    // the width: i = 8 gives 1.096 and lands at 0.096 of it. Vertically they stay between 0.60 and
    // 0.89 of the height.
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor::fromHsv((i * 37) % 360, 160, 60 + (i * 13) % 180));
        p.setPen(Qt::NoPen);
        p.drawEllipse(
            QPointF(w * ((i * 0.137) - static_cast<int>(i * 0.137)), h * (0.6 + 0.01 * (i % 30))),
            w * 0.05, h * 0.08);
    }
    QFont font = p.font();
    // The text grows with the picture: 90 pixels at a height of 720.
    font.setPixelSize(h / 8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect().adjusted(w / 20, h / 20, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("ORBEK bench 42"));
    return image;
}

QString write_picture(const QString& dir, int w, int h, const char* format) {
    // Size and format make the name, for example 1280x720.png, so the cases do not overwrite each
    // other, while a new run replaces the old files.
    const QString path =
        QStringLiteral("%1/%2x%3.%4").arg(dir).arg(w).arg(h).arg(QLatin1String(format));
    QImageWriter writer(path, format);
    if (QByteArray(format) == "jpg") writer.setQuality(90);
    if (QByteArray(format) == "webp") writer.setQuality(80);
    // A format for which Qt has no writer here, such as WebP without its plugin, fails at this
    // point.
    if (!writer.write(picture(w, h)))
        fail("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    return path;
}

int thumbs(const QString& dir, int reps) {
    QDir().mkpath(dir);
    // Without the image library the first of the two paths below could not be measured.
    if (!IMAGING_OK) fail("the image library did not initialise");
    const std::string start = (dir + QStringLiteral("/orbek_bench")).toStdString();
    struct Case {
        int w, h;
        const char* format;
    };
    const std::vector<Case> cases{{1280, 720, "png"},  {1280, 720, "jpg"},  {1280, 720, "webp"},
                                  {1920, 1080, "png"}, {1920, 1080, "jpg"}, {1920, 1080, "webp"}};
    for (const Case& c : cases) {
        const QString path = write_picture(dir, c.w, c.h, c.format);
        std::vector<double> nx, nx_ref, ks, ks_ref;
        // Each path and its reference take turns at going first: whichever runs second finds the
        // file and the freed memory of the first warm, and that must not count for either.
        auto path_time = [&](bool image_library) {
            const double t = now_s();
            // Selects which of the two paths make_thumb_image() is to take.
            init_tool_locations(start, image_library);
            const std::optional<QPixmap> thumb =
                make_thumb_image(path, the_edition->image_scaler());
            const double took = now_s() - t;
            // A thumbnail larger than the limits counts as a failure, so a path cannot look fast
            // by skipping the scaling.
            if (!thumb || thumb->width() > THUMB_W || thumb->height() > THUMB_H)
                fail(image_library ? "NX path gave no thumbnail" : "KS path gave no thumbnail");
            return took;
        };
        auto decode_time = [&] {
            const double t = now_s();
            // A new reader each time, so the file is read and decoded in full on every call. A
            // failed read gives a null image of width 0, which the check below catches.
            const QImage decoded = QImageReader(path).read();
            const double took = now_s() - t;
            if (decoded.width() != c.w) fail("Qt decode failed");
            return took;
        };
        for (int i = 0; i < reps; ++i) {
            for (const bool image_library : {true, false}) {
                auto& measured = image_library ? nx : ks;
                auto& reference = image_library ? nx_ref : ks_ref;
                if (i % 2 == 0) {
                    measured.push_back(path_time(image_library));
                    reference.push_back(decode_time());
                } else {
                    reference.push_back(decode_time());
                    measured.push_back(path_time(image_library));
                }
            }
        }
        // The loop ends with the library switched off; this switches it on again for whatever runs
        // next.
        init_tool_locations(start, true);
        const std::string name =
            std::to_string(c.w) + "x" + std::to_string(c.h) + " " +
            (QByteArray(c.format) == "jpg" ? "JPEG" : QByteArray(c.format).toUpper().toStdString());
        // The reference is subtracted to see what a path adds to the decode: 31 ms against 27 ms
        // leaves 4 ms, within the goal of 5. Only the 1920 pixel pictures are judged; the smaller
        // ones are only reported.
        const double a = median(nx), ar = median(nx_ref), b = median(ks), br = median(ks_ref);
        const bool full_hd = c.w == 1920;
        // Both paths decode with Qt; the goal is what the NX path adds to that.
        print_row({"thumbnails", "NX path (zimg, Lanczos), " + name,
                   ms(a) + " (" + ms(a - ar) + " beyond the decode)", ms(ar) + " decode",
                   ratio_text(a, ar), full_hd ? "<= 5 ms beyond the decode" : "report",
                   full_hd ? yes_no(a - ar <= 0.005) : ""});
        print_row({"thumbnails", "KS path (Qt, subsampling), " + name, ms(b), ms(br) + " decode",
                   ratio_text(b, br), "report", ""});
    }
    return 0;
}

// ---- gallery
// -------------------------------------------------------------------------------------

struct GalleryRun {
    double first = 0, last = 0;  // seconds per card
    double kb_per_card = 0;
    double first_kb = 0, last_kb = 0;  // per card, over the first and the last hundred
};

GalleryRun gallery_once(const QString& thumb, const QString& media_dir, int cards) {
    std::unique_ptr<App> app = shown_app();
    std::vector<double> per_card, in_events;
    std::vector<long> rss;
    // The value before the first card, so rss[i] is the memory with i cards in place, and the list
    // ends up one longer than the others.
    rss.push_back(status_kb("VmRSS"));
    for (int i = 0; i < cards; ++i) {
        // The number replaces both %2 markers, so each card has a path of its own. No file is
        // created under it.
        const QString media = QStringLiteral("%1/Clip number %2 [id%2].mp4").arg(media_dir).arg(i);
        const double t = now_s();
        app->gallery().add_card(media, thumb);
        const double added = now_s();
        // The layout, the scroll range and the repaint that the card causes belong to its cost.
        QCoreApplication::processEvents();
        per_card.push_back(now_s() - t);
        in_events.push_back(now_s() - added);
        rss.push_back(status_kb("VmRSS"));
    }
    int with_thumb = 0;
    for (int i = 0; i < cards; ++i) {
        // Relies on the gallery naming the image labels by card number, counted from 0. A card
        // without its picture would be cheaper and would spoil the figures, so one missing picture
        // fails the run.
        auto* image = app->gallery().findChild<QLabel*>(QStringLiteral("card_%1_image").arg(i));
        if (image && !image->pixmap().isNull()) ++with_thumb;
    }
    if (app->gallery().count() != cards || with_thumb != cards)
        fail("the gallery did not take every card with its thumbnail");
    GalleryRun r;
    // At most half of the cards, so the first and the last group never overlap: 120 cards compare
    // 60 with 60. At least two cards are needed, or n is 0 and the divisions by it have no
    // meaning.
    const int n = std::min(100, cards / 2);
    for (int i = 0; i < n; ++i) {
        r.first += per_card[static_cast<size_t>(i)] / n;
        r.last += per_card[static_cast<size_t>(cards - n + i)] / n;
    }
    double ev_first = 0, ev_last = 0;
    for (int i = 0; i < n; ++i) {
        ev_first += in_events[static_cast<size_t>(i)] / n;
        ev_last += in_events[static_cast<size_t>(cards - n + i)] / n;
    }
    std::printf("gallery: of which in the event loop after the call: first %s, last %s\n",
                ms(ev_first).c_str(), ms(ev_last).c_str());
    r.kb_per_card = static_cast<double>(rss.back() - rss.front()) / cards;
    // With 1000 cards this is rss[100] less rss[0], and the line below takes rss[1000] less
    // rss[900].
    r.first_kb = static_cast<double>(rss[static_cast<size_t>(n)] - rss.front()) / n;
    r.last_kb = static_cast<double>(rss.back() - rss[static_cast<size_t>(cards - n)]) / n;
    return r;
}

int gallery(const QString& dir, int cards, int runs) {
    QDir().mkpath(dir);
    init_tool_locations((dir + QStringLiteral("/orbek_bench")).toStdString(), IMAGING_OK);
    // A thumbnail of the size a small video gets; large ones would only add decoding time, which
    // the thumbnail benchmark measures.
    const QString thumb = write_picture(dir, 320, 180, "png");
    std::vector<double> first, last;
    GalleryRun memory;
    for (int i = 0; i < runs; ++i) {
        // Each run has a window of its own, so the first hundred cards always meet an empty
        // gallery.
        const GalleryRun r = gallery_once(thumb, dir, cards);
        first.push_back(r.first);
        last.push_back(r.last);
        // Memory is only read in the first run: later runs reuse what the first one freed.
        if (i == 0) memory = r;
        std::printf("gallery run %d: first hundred %s/card, last hundred %s/card, %.1f kB/card\n",
                    i + 1, ms(r.first).c_str(), ms(r.last).c_str(), r.kb_per_card);
    }
    // Compares late cards with early ones: if the cost of adding grew with the number of cards
    // already there, the last hundred would show it.
    const double f = median(first), l = median(last);
    print_row({"gallery", std::to_string(cards) + " cards: time per card, last hundred", ms(l),
               ms(f) + " (first hundred)", ratio_text(l, f), "<= 1.2x", yes_no(l <= 1.2 * f)});
    // "No growth" is judged with a margin: up to 1.2 times the first hundred still passes.
    const double fk = memory.first_kb, lk = memory.last_kb;
    print_row({"gallery", "memory per card, last hundred (RSS)", fmt("%.1f kB", lk),
               fmt("%.1f kB (first hundred)", fk), ratio_text(lk, fk), "no growth",
               yes_no(lk <= 1.2 * fk)});
    print_row({"gallery", "memory per card, all cards (RSS)", fmt("%.1f kB", memory.kb_per_card),
               "", "", "report", ""});
    return 0;
}

// ---- overhead
// ------------------------------------------------------------------------------------

bool media_in(const QString& dir) {
    // Looks only at files directly in the folder, not in folders below it.
    for (const QString& name : QDir(dir).entryList(QDir::Files))
        if (name.endsWith(QStringLiteral(".mp4"))) return true;
    return false;
}

int overhead(const QString& link, const QString& dir, int reps) {
    ToolFolder tools(dir);
    tools.link(QStringLiteral("yt-dlp.exe"), QStringLiteral("yt-dlp"));
    tools.link(QStringLiteral("ffmpeg"), QStringLiteral("ffmpeg"));
    tools.link(QStringLiteral("ffprobe"), QStringLiteral("ffprobe"));
    tools.link(QStringLiteral("ffmpeg.exe"), QStringLiteral("ffmpeg"));
    init_tool_locations(tools.start_path(), IMAGING_OK);

    // Both lambdas below hold this variable by reference and build their folder names from it, so
    // the loop has to count in it and not in a variable of its own.
    int round = 0;
    // The attempt the window runs first, run by yt-dlp alone.
    auto direct = [&](App& app) {
        const QString out = QStringLiteral("%1/out/direct%2").arg(dir).arg(round);
        QDir().mkpath(out);
        // Built from the window's own settings, so that both sides run the same first attempt, and
        // before the clock starts, so that only the process is timed.
        AttemptLadder ladder = the_edition->build_attempts(app.window.settings(), link, out);
        std::vector<std::string> argv = ladder.attempts.front();
        // Ends the options, so that a link beginning with a dash is not taken for one.
        argv.push_back("--");
        argv.push_back(ladder.cleaned_link);
        const double t = now_s();
        const int code = wait_exit(spawn(argv, nullptr));
        const double took = now_s() - t;
        // Exit code 0 alone is not enough: a media file must be there as well. Each round has its
        // own folder, so a file of another round cannot stand in for it.
        if (code != 0 || !media_in(out)) fail("yt-dlp alone failed the first attempt");
        return took;
    };
    // The same download through the window, from the press to the card.
    auto through_window = [&](App& app) {
        const QString out = QStringLiteral("%1/out/window%2").arg(dir).arg(round);
        QDir().mkpath(out);
        app.window.settings().out_dir() = out;
        app.part<DownloadForm>().set_link(link);
        const double t = now_s(), c = cpu_s();
        app.click("btn_download");
        // idle() is tested at once, so this counts on the click having moved the job out of Idle
        // before it returned.
        if (!wait_until([&] { return app.idle(); }, 300)) fail("the download did not end");
        const double took = now_s() - t;
        std::printf("overhead: the window's own CPU during the download %s, %lld lines\n",
                    ms(cpu_s() - c).c_str(), static_cast<long long>(app.log().lines().size()));
        // The window is new in each round, so exactly one card must be there.
        if (app.status().text() != QStringLiteral("✅ Done") || app.gallery().count() != 1)
            fail("the window's download failed: " + app.log().text().toStdString());
        // The direct run makes one attempt only; a window run that needed two would not be
        // comparable, even if it succeeded.
        for (const QString& line : app.log().lines())
            if (line.startsWith(QStringLiteral("[Attempt 2/")))
                fail("the window needed more than its first attempt");
        return took;
    };

    std::vector<double> alone, window;
    // Round 0 only warms the caches (Python's modules, the files on the server).
    for (round = 0; round <= reps; ++round) {
        // Made before either side is timed, and needed by both: the direct run takes the settings
        // from it.
        std::unique_ptr<App> app = shown_app();
        double a = 0, w = 0;
        // The sides take turns at going first, so that neither always profits from what the other
        // has just warmed.
        if (round % 2 == 0) {
            a = direct(*app);
            w = through_window(*app);
        } else {
            w = through_window(*app);
            a = direct(*app);
        }
        std::printf("overhead %s: yt-dlp alone %s, through the window %s\n",
                    round == 0 ? "warm-up" : ("round " + std::to_string(round)).c_str(),
                    ms(a).c_str(), ms(w).c_str());
        if (round == 0) continue;
        alone.push_back(a);
        window.push_back(w);
    }
    const double d = median(alone), w = median(window);
    print_row({"overhead", "a real download (first attempt succeeds), press to card", ms(w),
               ms(d) + " (yt-dlp alone)", ratio_text(w, d), "<= 1.03x", yes_no(w <= 1.03 * d)});
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: see the head of bench/orbek_bench.cpp\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    auto arg = [&](int i) -> std::string {
        // Ends the program with code 2 from within the expression that asked for the argument, so
        // a mode never starts with some of its arguments missing.
        if (i >= argc) std::exit(usage());
        return argv[i];
    };
    // This mode and the next return before the QApplication is made, so they need no display here;
    // the_edition is still null in them.
    if (mode == "lines") return make_lines(arg(2), arg(3), arg(4), std::stol(arg(5)));
    if (mode == "startup")
        return startup(std::stoi(arg(2)), arg(3), arg(4), argc > 5 ? argv[5] : "");

    // Qt takes its own options, such as -platform, out of argc and argv. The lambda above sees the
    // shortened list because it captures by reference, while mode was copied before.
    QApplication qapp(argc, argv);
    // Released on purpose from its owner: the windows use the edition through a plain pointer, and
    // it stays alive until the process ends.
    the_edition = make_edition().release();
    // The flag that init_imaging() returns is handed straight on, so the edition must exist before
    // the tool locations are set.
    init_tool_locations(argv[0], the_edition->init_imaging());
    auto q = [&](int i) { return QString::fromStdString(arg(i)); };
    if (mode == "flood")
        return flood(q(2), q(3), std::stoi(arg(4)), std::stod(arg(5)), argc > 6 ? argv[6] : "");
    if (mode == "steady")
        return steady(q(2), q(3), std::stoi(arg(4)), std::stoi(arg(5)), std::stoi(arg(6)));
    if (mode == "thumbs") return thumbs(q(2), std::stoi(arg(3)));
    if (mode == "gallery") return gallery(q(2), std::stoi(arg(3)), std::stoi(arg(4)));
    if (mode == "overhead") return overhead(q(2), q(3), std::stoi(arg(4)));
    return usage();
}
