// Gallery: what a card costs in time and memory as the gallery fills, the last hundred cards
// against the first hundred.
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_util.h"
#include "modes.h"
#include "pictures.h"
#include "tool_locations.h"

namespace orbek::bench {

namespace {

struct GalleryRun {
    double first = 0, last = 0;  // seconds per card
    double kb_per_card = 0;
    double first_kb = 0, last_kb = 0;  // per card, over the first and the last hundred
};

GalleryRun gallery_once(const QString& thumb, const QString& media_dir, int cards) {
    std::unique_ptr<App> app = shown_app();
    std::vector<double> per_card, in_events;
    std::vector<long> rss;
    rss.push_back(status_kb("VmRSS"));
    for (int i = 0; i < cards; ++i) {
        const QString media = QStringLiteral("%1/Clip number %2 [id%2].mp4").arg(media_dir).arg(i);
        const double t = now_s();
        app->recent().append(media, thumb);
        const double added = now_s();
        // The layout, the scroll range and the repaint that the card causes belong to its cost.
        QCoreApplication::processEvents();
        per_card.push_back(now_s() - t);
        in_events.push_back(now_s() - added);
        rss.push_back(status_kb("VmRSS"));
    }
    int with_thumb = 0;
    for (int i = 0; i < cards; ++i) {
        auto* image = app->gallery().findChild<QLabel*>(QStringLiteral("card_%1_image").arg(i));
        // Shown, or let go far from the view and held in the thumbnails' cache.
        if (image && image->property("orbek_opens_media").isValid()) ++with_thumb;
    }
    if (app->gallery().count() != cards || with_thumb != cards)
        fail("the gallery did not take every card with its thumbnail");
    GalleryRun r;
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
    r.first_kb = static_cast<double>(rss[static_cast<size_t>(n)] - rss.front()) / n;
    r.last_kb = static_cast<double>(rss.back() - rss[static_cast<size_t>(cards - n)]) / n;
    return r;
}

}  // namespace

int gallery(const QString& dir, int cards, int runs) {
    QDir().mkpath(dir);
    init_tool_locations((dir + QStringLiteral("/orbek_bench")).toStdString(), IMAGING_OK);
    // A thumbnail of the size a small video gets; large ones would only add decoding time, which
    // the thumbnail benchmark measures.
    const QString thumb = write_picture(dir, 320, 180, "png");
    std::vector<double> first, last, per_card, first_kb, last_kb;
    for (int i = 0; i < runs; ++i) {
        const GalleryRun r = gallery_once(thumb, dir, cards);
        first.push_back(r.first);
        last.push_back(r.last);
        std::printf("gallery run %d: first hundred %s/card, last hundred %s/card, %.1f kB/card\n",
                    i + 1, ms(r.first).c_str(), ms(r.last).c_str(), r.kb_per_card);
        // Memory is only read in a process's first run: later runs reuse what the first freed.
        if (i > 0) continue;
        per_card.push_back(r.kb_per_card);
        first_kb.push_back(r.first_kb);
        last_kb.push_back(r.last_kb);
    }
    Figure time;
    time.bench = "gallery";
    time.figure = std::to_string(cards) + " cards: time per card, last hundred";
    time.value = median(last) * 1e3;
    time.unit = "ms";
    time.format = "%.2f";
    time.reference = median(first) * 1e3;
    time.reference_note = "(first hundred)";
    time.goal = "ratio<=1.05";
    time.goal_text = "<= 1.05x";
    print_figure(time);
    Figure memory;
    memory.bench = "gallery";
    memory.figure = "memory per card, last hundred (RSS)";
    memory.value = median(last_kb);
    memory.unit = "kB";
    memory.reference = median(first_kb);
    memory.reference_note = "(first hundred)";
    memory.goal = "ratio<=1.2";
    memory.goal_text = "no growth (<= 1.2x)";
    print_figure(memory);
    Figure all;
    all.bench = "gallery";
    all.figure = "memory per card, all cards (RSS)";
    all.value = median(per_card);
    all.unit = "kB";
    print_figure(all);
    return 0;
}

}  // namespace orbek::bench
