// The Downloads list: the program's start with a list of 1,000 remembered items against the start
// without one (first painted frame, idle memory), in processes of their own; and in the window,
// removing or moving one of 1,000 items (the list's repaint included) against the same in a list
// of 10, and the settings file's write that follows each change.
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QListView>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_util.h"
#include "modes.h"
#include "program_start.h"
#include "queue/download_queue.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "window/job_requests.h"

namespace orbek::bench {

namespace {

constexpr int ITEMS = 1000;
constexpr int FEW = 10;
// Removals and moves timed in a round, in the middle of the list.
constexpr int OPS = 40;

// n items as the window makes them: the edition's ladder for a link of its own each.
std::vector<DownloadQueue::Item> items(int n, const QString& out_dir) {
    Settings settings;
    std::vector<DownloadQueue::Item> out;
    for (int i = 0; i < n; ++i) {
        DownloadQueue::Item item;
        AttemptLadder ladder = the_edition->build_attempts(
            settings,
            QStringLiteral("https://www.youtube.com/watch?v=q%1").arg(i, 10, 10, QChar(u'0')),
            out_dir);
        item.link = QString::fromStdString(ladder.cleaned_link);
        item.attempts = std::make_shared<const std::vector<Attempt>>(std::move(ladder.attempts));
        item.title = QStringLiteral("Clip number %1 of a long playlist").arg(i);
        item.out_dir = out_dir;
        item.folder = QStringLiteral("A long playlist");
        item.state = DownloadQueue::State::Paused;
        out.push_back(std::move(item));
    }
    return out;
}

// A configuration folder whose settings file remembers a Downloads list of n items, written by
// the program's own store; returns the folder and the seconds the write took.
std::pair<std::string, double> remembered_queue(const QString& dir, const QString& name, int n) {
    const QString home = dir + u'/' + name;
    const QString path = settings_file_under(home);
    QDir().mkpath(QFileInfo(path).absolutePath());
    Settings settings;
    RecentDownloads recent;
    QWidget window;
    DownloadQueue queue;
    queue.append(items(n, dir + QStringLiteral("/out")));
    SettingsStore store(path, settings, settings.saved(), recent, &window);
    store.keep({QStringLiteral("queue"), [&] { return queue.records(); },
                [](const std::vector<QVariantMap>&) { return true; }});
    const double t = now_s();
    settings.remember() = true;  // the whole file, written at once
    const double took = now_s() - t;
    if (!QFileInfo(path).isFile()) fail("cannot write " + path.toStdString());
    return {home.toStdString(), took};
}

// Counts the paints a widget gets.
struct PaintCount : QObject {
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
    int count = 0;
};

struct Edits {
    double remove_s = 0, move_s = 0;
};

// Removals and moves in the middle of the window's list, each with what it sets off in the event
// loop (the list's layout and repaint); the file's write comes later and is timed apart.
Edits edit_list(const std::string& config_home, int expected) {
    ::setenv("XDG_CONFIG_HOME", config_home.c_str(), 1);
    // The window finds its settings file under the program's name, as the program does.
    const QString own_name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(the_edition->name());
    std::unique_ptr<App> app = shown_app();
    QCoreApplication::setApplicationName(own_name);
    auto& queue = app->part<DownloadQueue>();
    auto& requests = app->part<JobRequests>();
    if (queue.count() != expected)
        fail("the window restored " + std::to_string(queue.count()) + " items of " +
             std::to_string(expected));
    auto* list = app->window.findChild<QListView*>(QStringLiteral("downloads_list"));
    if (!list || !list->isVisible()) fail("the Downloads list is not shown");
    settle(0.2);
    PaintCount painted(list->viewport());
    // The edit and what it sets off, up to the list's next paint.
    auto timed = [&](auto edit) {
        const int before = painted.count;
        const double t = now_s();
        edit();
        if (!wait_until([&] { return painted.count > before; }, 5))
            fail("the list was not repainted after an edit");
        return now_s() - t;
    };
    std::vector<double> moves, removes;
    for (int i = 0; i < OPS; ++i) {
        const int row = queue.count() / 2;
        list->setCurrentIndex(queue.index(row));
        QCoreApplication::processEvents();
        moves.push_back(timed([&] { requests.move(queue.at(row).id, i % 2 ? -1 : 1); }));
        if (queue.count() <= 2) continue;
        removes.push_back(timed([&] { requests.remove(queue.at(row).id); }));
        // The few are not used up: one back for each removed.
        if (expected == FEW) queue.append(items(1, QDir::tempPath()));
        QCoreApplication::processEvents();
    }
    return {median(removes), median(moves)};
}

Figure queue_figure(const std::string& figure, double value, double reference,
                    const std::string& note, const std::string& unit) {
    Figure f;
    f.bench = "queue";
    f.figure = figure;
    f.value = value;
    f.reference = reference;
    f.reference_note = note;
    f.unit = unit;
    return f;
}

}  // namespace

int queue(int reps, const std::string& app_exe, const QString& dir) {
    QDir().mkpath(dir + QStringLiteral("/config-empty"));
    const std::string empty_home = (dir + QStringLiteral("/config-empty")).toStdString();
    const auto [items_home, write_s] = remembered_queue(dir, QStringLiteral("config-queue"), ITEMS);
    const auto [few_home, few_write_s] = remembered_queue(dir, QStringLiteral("config-few"), FEW);
    const std::map<std::string, Start> starts{{"empty", {app_exe, empty_home}},
                                              {"queue", {app_exe, items_home}}};
    // Warm the caches; and the order turns, so that a drift of the machine's load hits both.
    const std::vector<std::string> order{"empty", "queue"};
    for (const std::string& name : order) start_once(starts.at(name));
    std::map<std::string, std::vector<StartSample>> samples;
    for (int i = 0; i < reps; ++i)
        for (size_t k = 0; k < order.size(); ++k) {
            const std::string& name = order[(k + static_cast<size_t>(i)) % order.size()];
            samples[name].push_back(start_once(starts.at(name)));
        }
    auto med = [&](const std::string& name, double StartSample::*field, double scale) {
        std::vector<double> v;
        for (const StartSample& s : samples[name]) v.push_back(s.*field * scale);
        return median(v);
    };
    constexpr double MS = 1e3, MB = 1.0 / 1024;
    const std::string list = "NX, " + std::to_string(ITEMS) + " remembered downloads: ";
    Figure frame =
        queue_figure(list + "start to first painted frame", med("queue", &StartSample::frame_s, MS),
                     med("empty", &StartSample::frame_s, MS), "(no list)", "ms");
    frame.goal = "ratio<=1.3";
    frame.goal_text = "<= 1.3x";
    print_figure(frame);
    Figure rss =
        queue_figure(list + "RSS when idle (VmRSS)", med("queue", &StartSample::rss_kb, MB),
                     med("empty", &StartSample::rss_kb, MB), "(no list)", "MB");
    rss.goal = "diff<=15";
    rss.goal_text = "<= +15 MB";
    rss.diff_label = "more";
    print_figure(rss);

    // The few first, so that the many do not start warmer.
    const Edits few = edit_list(few_home, FEW);
    const Edits many = edit_list(items_home, ITEMS);
    const std::string in_list = "in a list of " + std::to_string(ITEMS) + ": ";
    for (const auto& [what, value, reference] :
         {std::tuple{"removing an item", many.remove_s, few.remove_s},
          std::tuple{"moving an item", many.move_s, few.move_s}}) {
        Figure f = queue_figure(in_list + what + " (with the list's repaint)", value * MS,
                                reference * MS, "(a list of 10)", "ms");
        f.format = "%.2f";
        f.goal = "value<=16";
        f.goal_text = "<= 16 ms";
        print_figure(f);
    }
    Figure write = queue_figure(in_list + "the settings file's write after a change (Remember on)",
                                write_s * MS, few_write_s * MS, "(a list of 10)", "ms");
    print_figure(write);
    return 0;
}

}  // namespace orbek::bench
