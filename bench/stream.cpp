// The output flood and the steady stream: the window reading a tool's output into its log, as
// fast as the tool can write it and at a download's pace, against the bare runner reading the
// same output into a sink that only counts.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_util.h"
#include "log/line_view.h"
#include "modes.h"
#include "process_runner.h"
#include "tool_locations.h"
#include "window/download_form.h"

namespace orbek::bench {

namespace {

const QString LINK = QStringLiteral("http://127.0.0.1:9/watch?v=bench");

std::vector<std::string> list_command() {
    return {YT_DLP_PATH, "--cookies-from-browser", "firefox", "-F", "--", LINK.toStdString()};
}

struct StreamRun {
    double wall = 0;
    double cpu = 0;
    double max_stall = 0;
    long lines = 0;
    bool cut_off = false;    // the time limit came first; lines says how many were handled
    long rss_growth_kb = 0;  // VmRSS after the job less before it
};

// The bare runner reading the tool into a sink that only counts.
StreamRun bare_runner() {
    StreamRun r;
    const double c0 = cpu_s(), t0 = now_s();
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
    std::unique_ptr<App> app = on_screen ? shown_app() : std::make_unique<App>();
    if (log_shown) app->click("btn_log");
    app->part<DownloadForm>().set_link(LINK);
    settle(0.1);

    StreamRun r;
    QEventLoop loop;
    bool ended = false;
    StallWatch stalls;
    QObject::connect(&app->status(), &StatusPanel::textChanged, &loop, [&](const QString& s) {
        if (s == QStringLiteral("Done") || s.startsWith(QStringLiteral("Error"))) {
            ended = true;
            loop.quit();
        }
    });
    QTimer::singleShot(static_cast<int>(limit_s * 1000), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);

    const long rss0 = status_kb("VmRSS");
    const double c0 = cpu_s(), t0 = now_s();
    if (watch_stalls) stalls.start();
    app->click("btn_list");
    loop.exec();
    r.wall = now_s() - t0;
    r.cpu = cpu_s() - c0;
    stalls.stop();
    r.max_stall = stalls.longest_s();
    if (!ended) {
        r.cut_off = true;
        r.lines = app->log().lines().size();
        app->jobs().cancel();
        return r;
    }
    if (app->status().text() != QStringLiteral("Done"))
        fail("the job ended with " + app->status().text().toStdString());
    r.lines = app->log().lines().size();
    // The pane takes what came in the last frame when that frame ends.
    const auto* pane = app->window.findChild<LineView*>(QStringLiteral("log"));
    if (log_shown && !wait_until([&] { return pane->count() == r.lines; }, 1))
        fail("the log pane lost lines");
    r.rss_growth_kb = status_kb("VmRSS") - rss0;
    return r;
}

// What the window measured with its log in one state, hidden or shown.
struct FloodSide {
    std::vector<double> times, stalls, growth;
    long handled = -1;  // lines handled by a run that was cut off; -1 while none was
};

// The rows of one side against the bare runner's time R: its time, its longest stall and, for
// the shown log, what the flood left in memory. A run cut off at the time limit counts as the
// limit, flagged as a lower bound (the commentary gives its rate).
void print_flood_side(const FloodSide& side, bool log_shown, long expected, double r) {
    const std::string log = log_shown ? "log shown" : "log hidden";
    Figure time;
    time.bench = "output flood";
    time.figure = "all " + std::to_string(expected) + " lines handled, " + log;
    time.value = median(side.times) * 1e3;
    time.unit = "ms";
    time.reference = r * 1e3;
    time.reference_note = "(bare runner)";
    time.goal = "ratio<=2.5";
    time.goal_text = "<= 2.5x";
    if (side.handled >= 0) time.flag = "cut off at the time limit, a lower bound";
    print_figure(time);
    Figure stall;
    stall.bench = "output flood";
    stall.figure = "longest event-loop stall, " + log;
    stall.value = median(side.stalls) * 1e3;
    stall.unit = "ms";
    stall.goal = "value<=16.7";
    stall.goal_text = "<= 16.7 ms (a frame)";
    print_figure(stall);
    if (!side.growth.empty()) {
        Figure growth;
        growth.bench = "output flood";
        growth.figure = "RSS growth over the flood, " + log;
        growth.value = median(side.growth) / 1024;
        growth.unit = "MB";
        print_figure(growth);
    }
}

}  // namespace

int flood(const QString& line_tool, const QString& file, int reps, double limit_s,
          const std::string& only) {
    QTemporaryDir root;
    ToolFolder tools(root.path());
    tools.script(QStringLiteral("yt-dlp.exe"),
                 QStringLiteral("exec %1 flood %2").arg(shell_quote(line_tool), shell_quote(file)));
    init_tool_locations(tools.start_path(), IMAGING_OK);

    std::vector<double> ref;
    FloodSide hidden, shown;
    long expected = -1;
    auto reference = [&] {
        const StreamRun b = bare_runner();
        if (expected < 0) expected = b.lines;
        if (b.lines != expected) fail("the bare runner read a different number of lines");
        ref.push_back(b.wall);
        std::printf("flood: bare runner %s\n", ms(b.wall).c_str());
    };
    auto window = [&](bool log_shown) {
        const StreamRun w = window_list_formats(log_shown, true, true, limit_s);
        if (!w.cut_off && w.lines != expected)
            fail("the window handled " + std::to_string(w.lines) + " lines of " +
                 std::to_string(expected));
        FloodSide& side = log_shown ? shown : hidden;
        if (w.cut_off) {
            side.handled = w.lines;
            std::printf("flood: cut off; all %ld lines at that rate would take ~%.0f s\n", expected,
                        w.lines > 0 ? w.wall * static_cast<double>(expected) / w.lines : 0.0);
        }
        side.times.push_back(w.wall);
        side.stalls.push_back(w.max_stall);
        if (log_shown && !w.cut_off) side.growth.push_back(static_cast<double>(w.rss_growth_kb));
        std::printf(
            "flood: window, log %s: %s%s (CPU %s), longest stall %s\n",
            log_shown ? "shown" : "hidden", ms(w.wall).c_str(),
            w.cut_off ? (", cut off after " + std::to_string(w.lines) + " lines").c_str() : "",
            ms(w.cpu).c_str(), ms(w.max_stall).c_str());
    };
    for (int i = 0; i < reps; ++i) {
        for (bool log_shown : {false, true}) {
            if (only == (log_shown ? "hidden" : "shown")) continue;
            reference();
            window(log_shown);
        }
    }
    reference();
    const double r = median(ref);
    if (!hidden.times.empty()) print_flood_side(hidden, false, expected, r);
    if (!shown.times.empty()) print_flood_side(shown, true, expected, r);
    // What the lines cost without painting: the same job in a window that is not on screen.
    const StreamRun off = window_list_formats(false, false, false);
    if (off.lines != expected) fail("the window off screen lost lines");
    Figure diagnostic;
    diagnostic.bench = "output flood";
    diagnostic.figure = "diagnostic: log hidden, window not on screen (no painting)";
    diagnostic.value = off.wall * 1e3;
    diagnostic.unit = "ms";
    diagnostic.reference = r * 1e3;
    diagnostic.reference_note = "(bare runner)";
    print_figure(diagnostic);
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

    const long expected = static_cast<long>(rate) * seconds;
    std::vector<double> ref, fig;
    for (int i = 0; i < reps; ++i) {
        const StreamRun b = bare_runner();
        const StreamRun w = window_list_formats(true, false);
        if (w.lines != b.lines || b.lines != expected) fail("the steady stream lost lines");
        ref.push_back(b.cpu / b.wall);
        fig.push_back(w.cpu / w.wall);
        std::printf("steady: bare runner %.2f%% of a core, window %.2f%% (%.1f s)\n",
                    100 * b.cpu / b.wall, 100 * w.cpu / w.wall, w.wall);
    }
    const double r = median(ref), f = median(fig);
    const std::string what =
        std::to_string(rate) + " progress lines/s for " + std::to_string(seconds) + " s";
    Figure cpu;
    cpu.bench = "steady stream";
    cpu.figure = "CPU of the window's process, " + what + ", log shown";
    cpu.value = 100 * f;
    cpu.unit = "% of a core";
    cpu.reference = 100 * r;
    cpu.reference_note = "(bare runner)";
    cpu.goal = "value<=6";
    cpu.goal_text = "<= 6% of a core";
    print_figure(cpu);
    const StreamRun off = window_list_formats(true, false, false);
    if (off.lines != expected) fail("the steady stream lost lines off screen");
    cpu.figure = "diagnostic: the same, window not on screen (no painting)";
    cpu.value = 100 * off.cpu / off.wall;
    cpu.goal = "report";
    cpu.goal_text.clear();
    print_figure(cpu);
    return 0;
}

}  // namespace orbek::bench
