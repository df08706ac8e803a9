// The program's own start, step for step as run_program does it, with a probe that reports the
// first painted frame and the idle memory.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "common/fs_paths.h"
#include "first_frame.h"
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
    bench::FirstFrameProbe probe(window);
    window->show();
    step("show");
    return QApplication::exec();
}
