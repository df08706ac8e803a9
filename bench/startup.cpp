// Start-up: the program's start to its first painted frame, and its idle memory, against an
// empty window's; and the same start with a full gallery remembered, against the empty gallery.
// Each start is a process of its own, which reports on its output.
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_util.h"
#include "modes.h"
#include "pictures.h"
#include "program_start.h"
#include "settings/settings_store.h"

namespace orbek::bench {

namespace {

constexpr int CARDS = SettingsStore::MAX_RECENT;

// A configuration folder whose settings file remembers CARDS downloads, each an empty media file
// and a 1280x720 PNG thumbnail beside it (PNG, as the program has yt-dlp convert them): one
// picture under CARDS names, each decoded by the program on its own.
std::string remembered_cards(const QString& dir) {
    const QString home = dir + QStringLiteral("/config-cards");
    const QString media = dir + QStringLiteral("/cards");
    QDir().mkpath(media);
    const QString picture = write_picture(dir, 1280, 720, "png");
    QSettings file(settings_file_under(home), QSettings::IniFormat);
    file.setValue(QStringLiteral("remember"), true);
    file.beginWriteArray(QStringLiteral("recent"), CARDS);
    for (int i = 0; i < CARDS; ++i) {
        const QString name = QStringLiteral("%1/Clip number %2 [id%2]").arg(media).arg(i);
        QFile media_file(name + QStringLiteral(".mp4"));
        if (!media_file.open(QIODevice::WriteOnly)) fail("cannot write a media file");
        // Linked rather than copied: the same bytes, without 200 copies on the disk.
        const QString thumb = name + QStringLiteral(".png");
        if (::link(QFile::encodeName(picture).constData(), QFile::encodeName(thumb).constData()))
            fail("cannot link a thumbnail");
        file.setArrayIndex(i);
        file.setValue(QStringLiteral("media"), name + QStringLiteral(".mp4"));
        file.setValue(QStringLiteral("thumb"), thumb);
    }
    file.endArray();
    file.sync();
    if (file.status() != QSettings::NoError) fail("cannot write " + file.fileName().toStdString());
    return home.toStdString();
}

Figure start_figure(const std::string& figure, double value, double reference,
                    const std::string& reference_note) {
    Figure f;
    f.bench = "start-up";
    f.figure = figure;
    f.value = value;
    f.reference = reference;
    f.reference_note = reference_note;
    return f;
}

}  // namespace

int startup(int reps, const std::string& app_exe, const std::string& empty_exe,
            const std::string& ks_exe, const QString& dir) {
    QDir().mkpath(dir + QStringLiteral("/config-empty"));
    const std::string empty_home = (dir + QStringLiteral("/config-empty")).toStdString();
    const std::map<std::string, Start> starts{{"nx", {app_exe, empty_home}},
                                              {"empty", {empty_exe, empty_home}},
                                              {"ks", {ks_exe, empty_home}},
                                              {"cards", {app_exe, remembered_cards(dir)}}};
    // Warm the caches; and the order rotates, so that a drift of the machine's load hits every
    // side alike.
    const std::vector<std::string> order{"nx", "empty", "ks", "cards"};
    for (const std::string& name : order) start_once(starts.at(name));
    std::map<std::string, std::vector<StartSample>> samples;
    for (int i = 0; i < reps; ++i) {
        for (size_t k = 0; k < order.size(); ++k) {
            const std::string& name = order[(k + static_cast<size_t>(i)) % order.size()];
            const StartSample s = start_once(starts.at(name));
            if (name == "cards" && s.cards != CARDS)
                fail("the start with remembered cards showed " + std::to_string(s.cards) +
                     " with a thumbnail of " + std::to_string(CARDS));
            samples[name].push_back(s);
        }
    }
    auto med = [&](const std::string& name, double StartSample::*field, double scale) {
        std::vector<double> v;
        for (const StartSample& s : samples[name]) v.push_back(s.*field * scale);
        return median(v);
    };
    constexpr double MS = 1e3, MB = 1.0 / 1024;
    const double rt = med("empty", &StartSample::frame_s, MS);
    const double rhwm = med("empty", &StartSample::hwm_kb, MB);
    const double rrss = med("empty", &StartSample::rss_kb, MB);
    for (const std::string& name : {std::string("nx"), std::string("ks")}) {
        const std::string edition = name == "nx" ? "NX" : "KS (no image library)";
        // The window's own time: what it takes beyond an empty Qt window started alike.
        const double t = med(name, &StartSample::frame_s, MS);
        Figure own = start_figure(
            edition + ": the window's own time (first painted frame less the empty window's)",
            t - rt, rt, "(empty window's frame)");
        own.unit = "ms";
        own.ratio = false;
        own.goal = "value<=15";
        own.goal_text = "<= 15 ms";
        print_figure(own);
        Figure frame =
            start_figure(edition + ": start to first painted frame", t, rt, "(empty window)");
        frame.unit = "ms";
        print_figure(frame);
        Figure hwm = start_figure(edition + ": peak RSS when idle (VmHWM)",
                                  med(name, &StartSample::hwm_kb, MB), rhwm, "(empty window)");
        hwm.unit = "MB";
        if (name == "nx") {
            hwm.goal = "ratio<=1.25";
            hwm.goal_text = "<= 1.25x";
        }
        print_figure(hwm);
        if (name == "nx") {
            Figure rss = start_figure(edition + ": RSS when idle (VmRSS)",
                                      med(name, &StartSample::rss_kb, MB), rrss, "(empty window)");
            rss.unit = "MB";
            print_figure(rss);
        }
    }
    const std::string cards = "NX, " + std::to_string(CARDS) + " remembered cards (1280x720 PNG): ";
    Figure frame = start_figure(cards + "start to first painted frame",
                                med("cards", &StartSample::frame_s, MS),
                                med("nx", &StartSample::frame_s, MS), "(empty gallery)");
    frame.unit = "ms";
    frame.goal = "ratio<=1.3";
    frame.goal_text = "<= 1.3x";
    print_figure(frame);
    Figure all_in =
        start_figure(cards + "start to the last card in", med("cards", &StartSample::all_in_s, MS),
                     med("nx", &StartSample::frame_s, MS), "(empty gallery's first frame)");
    all_in.unit = "ms";
    all_in.ratio = false;
    all_in.goal = "value<=1000";
    all_in.goal_text = "<= 1 s";
    print_figure(all_in);
    Figure rss =
        start_figure(cards + "RSS when idle (VmRSS)", med("cards", &StartSample::rss_kb, MB),
                     med("nx", &StartSample::rss_kb, MB), "(empty gallery)");
    rss.unit = "MB";
    rss.goal = "diff<=25";
    rss.goal_text = "<= +25 MB";
    rss.diff_label = "more";
    print_figure(rss);
    return 0;
}

}  // namespace orbek::bench
