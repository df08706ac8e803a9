// The program's own start, step for step as run_program does it, with a probe that reports the
// first painted frame, when the last remembered card is in, and the idle memory.
#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <cstdlib>

#include "common/fs_paths.h"
#include "first_frame.h"
#include "gallery/gallery.h"
#include "gallery/recent_downloads.h"
#include "look/font_warmup.h"
#include "settings/tools_folder.h"
#include "tool_locations.h"
#include "window/edition.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
    using namespace orbek;
    // ORBEK_BENCH_STEPS=1 prints when each step of the start ended, for finding where time goes.
    const bool steps = std::getenv("ORBEK_BENCH_STEPS") != nullptr;
    auto step = [steps](const char* name) {
        if (steps) std::fprintf(stderr, "%.6f %s\n", bench::now_s(), name);
    };
    step("main");
    const std::string start_path = program_start_path(argc > 0 && argv[0] ? argv[0] : "");
    Edition* edition = make_edition().release();
    FontWarmup fonts;
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(edition->name());
    QApplication::setApplicationVersion(edition->version());
    step("QApplication");
    const bool imaging = edition->init_imaging();
    step("init_imaging");
    init_tool_locations(start_path, imaging);
    set_tools_folder(tools_folder_path(qstr(PROGRAM_DIR), user_data_folder()).toStdString());
    fonts.wait();
    step("fonts");

    auto* window = new MainWindow(*edition);
    window->check_tools_after_first_paint();
    step("MainWindow");
    const Gallery* gallery = window->findChild<Gallery*>();
    const RecentDownloads* recent = window->findChild<RecentDownloads*>();
    if (!gallery || !recent) return 1;
    bench::FirstFrameProbe probe(
        window, [=] { return gallery->count() == recent->count(); },
        [=] {
            int with_thumb = 0;
            for (int i = 0; i < gallery->count(); ++i) {
                const auto* image =
                    gallery->findChild<QLabel*>(QStringLiteral("card_%1_image").arg(i));
                // Shown, or let go far from the view and held in the thumbnails' cache.
                if (image && image->property("orbek_opens_media").isValid()) ++with_thumb;
            }
            return with_thumb;
        });
    window->show();
    step("show");
    return QApplication::exec();
}
