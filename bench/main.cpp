// The benchmarks of bench/run.sh. Each mode is one round of its benchmark: it measures its
// figures and their references side by side, alternating, and prints one FIG line per figure
// (the median of the round's repetitions); run.sh runs the rounds and bench/table.py lays out
// the medians over them.
//
//   orbek_bench lines RECORDED_DIR FLOOD_OUT STEADY_OUT COUNT
//   orbek_bench startup REPS APP_EXE EMPTY_EXE APP_EXE_KS WORK_DIR
//   orbek_bench flood LINE_TOOL FLOOD_FILE REPS LIMIT_S [hidden|shown]
//   orbek_bench steady LINE_TOOL STEADY_FILE RATE SECONDS REPS
//   orbek_bench thumbs WORK_DIR REPS
//   orbek_bench gallery WORK_DIR CARDS RUNS
//   orbek_bench overhead LINK WORK_DIR REPS
//   orbek_bench fetch RELEASE_SERVER_PY WORK_DIR REPS
//   orbek_bench playlist LINE_TOOL ENTRIES REPS
//   orbek_bench queue REPS APP_EXE WORK_DIR
//
// Each mode has a file of its own (modes.h lists them). The window is driven directly, as the
// tests do; the Qt modes expect a display (Xvfb).
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_app.h"
#include "modes.h"
#include "tool_locations.h"
#include "window/edition.h"

using namespace orbek;
using namespace orbek::bench;

namespace {

int usage() {
    std::fprintf(stderr, "usage: see the head of bench/main.cpp\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string mode = argv[1];
    auto arg = [&](int i) -> std::string {
        if (i >= argc) std::exit(usage());
        return argv[i];
    };
    if (mode == "lines") return make_lines(arg(2), arg(3), arg(4), std::stol(arg(5)));

    QApplication qapp(argc, argv);
    the_edition = make_edition().release();
    init_tool_locations(argv[0], the_edition->init_imaging());
    auto q = [&](int i) { return QString::fromStdString(arg(i)); };
    if (mode == "startup") return startup(std::stoi(arg(2)), arg(3), arg(4), arg(5), q(6));
    if (mode == "flood")
        return flood(q(2), q(3), std::stoi(arg(4)), std::stod(arg(5)), argc > 6 ? argv[6] : "");
    if (mode == "steady")
        return steady(q(2), q(3), std::stoi(arg(4)), std::stoi(arg(5)), std::stoi(arg(6)));
    if (mode == "thumbs") return thumbs(q(2), std::stoi(arg(3)));
    if (mode == "gallery") return gallery(q(2), std::stoi(arg(3)), std::stoi(arg(4)));
    if (mode == "overhead") return overhead(q(2), q(3), std::stoi(arg(4)));
    if (mode == "fetch") return fetch_tool(q(2), q(3), std::stoi(arg(4)));
    if (mode == "playlist") return playlist_listing(q(2), std::stoi(arg(3)), std::stoi(arg(4)));
    if (mode == "queue") return queue(std::stoi(arg(2)), arg(3), q(4));
    return usage();
}
