#pragma once
// Clocks, memory figures, medians and the result rows every benchmark program prints. No Qt.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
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

// One line of the final table. bench/run.sh collects the lines that begin with "ROW" from every
// program and lays them out; everything else a program prints is its own commentary.
struct Row {
    std::string bench, figure, value, reference, ratio, goal, met;
};

inline void print_row(const Row& r) {
    std::printf("ROW\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", r.bench.c_str(), r.figure.c_str(),
                r.value.c_str(), r.reference.empty() ? "-" : r.reference.c_str(),
                r.ratio.empty() ? "-" : r.ratio.c_str(), r.goal.empty() ? "-" : r.goal.c_str(),
                r.met.empty() ? "-" : r.met.c_str());
    std::fflush(stdout);
}

inline std::string yes_no(bool ok) {
    return ok ? "yes" : "NO";
}

inline std::string ratio_text(double figure, double reference) {
    if (reference <= 0) return "-";
    return fmt("%.2fx", figure / reference);
}

}  // namespace orbek::bench
