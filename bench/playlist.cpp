// A playlist's listing: the choice dialog filled from a tool that prints 5,000 entries as fast
// as the pipe takes them, against the bare runner reading the same output into a sink that only
// counts (the tool's own time), and the longest stall of the event loop meanwhile.
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_util.h"
#include "modes.h"
#include "playlist/playlist_dialog.h"
#include "playlist/playlist_model.h"
#include "playlist_listing.h"
#include "process_runner.h"
#include "tool_locations.h"

namespace orbek::bench {

namespace {

std::vector<std::string> listing_command() {
    std::vector<std::string> cmd{YT_DLP_PATH};
    for (const std::string& a : listing_arguments("https://www.youtube.com/playlist?list=PLbench"))
        cmd.push_back(a);
    return cmd;
}

// The entries as yt-dlp prints them for the program's template, titles of varied length.
void write_entries(const QString& path, int count) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) fail("cannot write " + path.toStdString());
    for (int i = 1; i <= count; ++i) {
        const QString title = QStringLiteral("Entry %1 of the bench playlist%2")
                                  .arg(i)
                                  .arg(QString(i % 40, QLatin1Char('x')));
        f.write(QStringLiteral("{\"playlist_index\": %1, \"id\": \"b%2\", \"title\": \"%3\", "
                               "\"duration\": %4.0, \"url\": "
                               "\"https://www.youtube.com/watch?v=b%2\", \"ie_key\": \"Youtube\", "
                               "\"playlist_title\": \"Bench list\", \"playlist_count\": %5}\n")
                    .arg(i)
                    .arg(i, 10, 10, QLatin1Char('0'))
                    .arg(title)
                    .arg(i % 900 + 30)
                    .arg(count)
                    .toUtf8());
    }
}

struct ListingRun {
    double wall = 0;
    double max_stall = 0;
    int rows = 0;
};

double bare_runner(long& lines) {
    lines = 0;
    const double t0 = now_s();
    run_cmd_stream(
        listing_command(), [&](const std::string&) { ++lines; },
        [](std::shared_ptr<ProcessHandle>) {});
    return now_s() - t0;
}

// From the start of the listing to the dialog's end of it, every entry in its model and its
// view laid out, the dialog on screen over a shown window.
ListingRun dialog_listing(App& app) {
    PlaylistDialog dialog(&app.window, {}, {});
    dialog.show();
    if (!wait_until([&] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); },
                    10))
        fail("the dialog was never exposed");
    settle(0.1);

    ListingRun r;
    QEventLoop loop;
    StallWatch stalls;
    QObject::connect(&dialog, &PlaylistDialog::listingEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    const double t0 = now_s();
    stalls.start();
    dialog.start(listing_command());
    loop.exec();
    // The view lays out what came before the next paint: part of "complete".
    dialog.findChild<QTreeView*>()->doItemsLayout();
    r.wall = now_s() - t0;
    stalls.stop();
    r.max_stall = stalls.longest_s();
    r.rows = dialog.model().rowCount();
    return r;
}

}  // namespace

int playlist_listing(const QString& line_tool, int entries, int reps) {
    QTemporaryDir root;
    const QString file = root.path() + QStringLiteral("/entries.txt");
    write_entries(file, entries);
    ToolFolder tools(root.path());
    tools.script(QStringLiteral("yt-dlp.exe"),
                 QStringLiteral("exec %1 flood %2").arg(shell_quote(line_tool), shell_quote(file)));
    init_tool_locations(tools.start_path(), IMAGING_OK);
    std::unique_ptr<App> app = shown_app();

    std::vector<double> ref, fig, stalls;
    for (int i = 0; i < reps; ++i) {
        long lines = 0;
        const double b = bare_runner(lines);
        if (lines != entries) fail("the bare runner read " + std::to_string(lines) + " lines");
        const ListingRun w = dialog_listing(*app);
        if (w.rows != entries)
            fail("the dialog listed " + std::to_string(w.rows) + " of " + std::to_string(entries));
        ref.push_back(b);
        fig.push_back(w.wall);
        stalls.push_back(w.max_stall);
        std::printf("playlist: bare runner %s, dialog %s, longest stall %s\n", ms(b).c_str(),
                    ms(w.wall).c_str(), ms(w.max_stall).c_str());
    }
    Figure time;
    time.bench = "playlist";
    time.figure = std::to_string(entries) + " entries listed into the choice dialog";
    time.value = median(fig) * 1e3;
    time.unit = "ms";
    time.reference = median(ref) * 1e3;
    time.reference_note = "(the tool alone)";
    time.goal = "ratio<=1.2";
    time.goal_text = "<= 1.2x";
    print_figure(time);
    Figure stall;
    stall.bench = "playlist";
    stall.figure = "longest event-loop stall while listing";
    stall.value = median(stalls) * 1e3;
    stall.unit = "ms";
    stall.goal = "value<=25";
    stall.goal_text = "<= 25 ms";
    print_figure(stall);
    return 0;
}

}  // namespace orbek::bench
