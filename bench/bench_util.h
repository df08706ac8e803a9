#pragma once
// Clocks, memory figures, medians and the figures every benchmark program prints. No Qt.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orbek::bench {

// Seconds on the monotonic clock, which every process of the machine shares.
inline double now_s() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// CPU seconds of the whole process, every thread counted.
inline double cpu_s() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A "kB" field of /proc/self/status (VmRSS, VmHWM), or -1.
inline long status_kb(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size() + 1, key + ":") != 0) continue;
        std::istringstream rest(line.substr(key.size() + 1));
        long kb = -1;
        rest >> kb;
        return kb;
    }
    return -1;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline std::string fmt(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// One figure of one round. bench/run.sh collects the FIG lines of every round and bench/table.py
// makes one table row of each figure: the median over the rounds with their min-max, the ratio
// taken in each round, and the goal judged on the medians. Everything else a program prints is
// its own commentary.
struct Figure {
    std::string bench, figure;
    double value = 0;
    std::string unit;                 // after the number: "ms", "MB", "% of a core"
    std::optional<double> reference;  // in the same unit, taken in the same round
    std::string reference_note;       // after the reference: "(empty window)"
    // What the goal holds: "ratio<=1.3", "ratio>=0.9", "value<=6", "diff<=5" (value less the
    // reference, each round), or "report" for none.
    std::string goal = "report";
    std::string goal_text;   // as the table shows it: "<= 1.3x"
    std::string diff_label;  // shown with the difference when there is one: "beyond the decode"
    std::string flag;        // why this round's value is only a lower bound, if it is
    std::string format = "%.1f";
    bool ratio = true;  // whether the ratio to the reference is shown
};

inline void print_figure(const Figure& f) {
    auto number = [](double v) { return fmt("%.9g", v); };
    std::printf("FIG\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", f.bench.c_str(),
                f.figure.c_str(), number(f.value).c_str(), f.unit.c_str(), f.format.c_str(),
                f.reference ? number(*f.reference).c_str() : "-", f.reference_note.c_str(),
                f.ratio ? "ratio" : "-", f.goal.c_str(), f.goal_text.c_str(), f.diff_label.c_str(),
                f.flag.c_str());
    std::fflush(stdout);
}

}  // namespace orbek::bench
