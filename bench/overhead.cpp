// Overhead: a real download through the window, from the press to the card, against the same
// first attempt run by yt-dlp alone.
#include <QDir>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_util.h"
#include "modes.h"
#include "tool_locations.h"
#include "window/download_form.h"

namespace orbek::bench {

namespace {

bool media_in(const QString& dir) {
    for (const QString& name : QDir(dir).entryList(QDir::Files))
        if (name.endsWith(QStringLiteral(".mp4"))) return true;
    return false;
}

}  // namespace

int overhead(const QString& link, const QString& dir, int reps) {
    ToolFolder tools(dir);
    tools.link(QStringLiteral("yt-dlp.exe"), QStringLiteral("yt-dlp"));
    tools.link(QStringLiteral("ffmpeg"), QStringLiteral("ffmpeg"));
    tools.link(QStringLiteral("ffprobe"), QStringLiteral("ffprobe"));
    tools.link(QStringLiteral("ffmpeg.exe"), QStringLiteral("ffmpeg"));
    init_tool_locations(tools.start_path(), IMAGING_OK);

    int round = 0;
    // The attempt the window runs first, run by yt-dlp alone.
    auto direct = [&](App& app) {
        const QString out = QStringLiteral("%1/out/direct%2").arg(dir).arg(round);
        QDir().mkpath(out);
        AttemptLadder ladder = the_edition->build_attempts(app.window.settings(), link, out);
        std::vector<std::string> argv = ladder.attempts.front();
        argv.push_back("--");
        argv.push_back(ladder.cleaned_link);
        const double t = now_s();
        const int code = wait_exit(spawn(argv, nullptr));
        const double took = now_s() - t;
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
        if (!wait_until([&] { return app.idle(); }, 300)) fail("the download did not end");
        const double took = now_s() - t;
        std::printf("overhead: the window's own CPU during the download %s, %lld lines\n",
                    ms(cpu_s() - c).c_str(), static_cast<long long>(app.log().lines().size()));
        if (app.status().text() != QStringLiteral("✅ Done") || app.gallery().count() != 1)
            fail("the window's download failed: " + app.log().text().toStdString());
        for (const QString& line : app.log().lines())
            if (line.startsWith(QStringLiteral("[Attempt 2/")))
                fail("the window needed more than its first attempt");
        return took;
    };

    std::vector<double> alone, window;
    // Round 0 only warms the caches (Python's modules, the files on the server).
    for (round = 0; round <= reps; ++round) {
        std::unique_ptr<App> app = shown_app();
        double a = 0, w = 0;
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
    Figure f;
    f.bench = "overhead";
    f.figure = "a real download (first attempt succeeds), press to card";
    f.value = median(window) * 1e3;
    f.unit = "ms";
    f.reference = median(alone) * 1e3;
    f.reference_note = "(yt-dlp alone)";
    f.goal = "ratio<=1.02";
    f.goal_text = "<= 1.02x";
    print_figure(f);
    return 0;
}

}  // namespace orbek::bench
