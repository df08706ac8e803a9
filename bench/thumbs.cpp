// Thumbnails: a card's thumbnail by edition NX's path (zimg) and by edition KS's (Qt), each
// against Qt's decode of the same file, for pictures of the sizes and formats videos have.
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <optional>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_util.h"
#include "gallery/thumbnail_cache.h"
#include "gallery/thumbnails.h"
#include "modes.h"
#include "pictures.h"
#include "tool_locations.h"

namespace orbek::bench {

int thumbs(const QString& dir, int reps) {
    QDir().mkpath(dir);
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
            // A card's first making: decode, scale and the cache file's write. A kept file
            // would be read instead, which is a restart's cost, not this one.
            if (const QString cache = thumb_cache_folder(); !cache.isEmpty())
                QDir(cache).removeRecursively();
            const double t = now_s();
            init_tool_locations(start, image_library);
            const std::optional<QPixmap> thumb =
                make_thumb_image(path, the_edition->image_scaler());
            const double took = now_s() - t;
            if (!thumb || thumb->width() > THUMB_W || thumb->height() > THUMB_H)
                fail(image_library ? "NX path gave no thumbnail" : "KS path gave no thumbnail");
            return took;
        };
        auto decode_time = [&] {
            const double t = now_s();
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
        init_tool_locations(start, true);
        const std::string name =
            std::to_string(c.w) + "x" + std::to_string(c.h) + " " +
            (QByteArray(c.format) == "jpg" ? "JPEG" : QByteArray(c.format).toUpper().toStdString());
        const bool full_hd = c.w == 1920;
        // Both paths decode with Qt; the goal is what the NX path adds to that. Its quality, within
        // 2 levels of an exact Lanczos-3, is held by the edition's tests.
        Figure f;
        f.bench = "thumbnails";
        f.figure = "NX path (zimg, Lanczos), " + name;
        f.value = median(nx) * 1e3;
        f.unit = "ms";
        f.reference = median(nx_ref) * 1e3;
        f.reference_note = "decode";
        f.diff_label = "beyond the decode";
        if (full_hd) {
            f.goal = "diff<=5";
            f.goal_text = "<= 5 ms beyond the decode";
        }
        print_figure(f);
        f.figure = "KS path (Qt, subsampling), " + name;
        f.value = median(ks) * 1e3;
        f.reference = median(ks_ref) * 1e3;
        f.diff_label.clear();
        f.goal = "report";
        f.goal_text.clear();
        print_figure(f);
    }
    return 0;
}

}  // namespace orbek::bench
