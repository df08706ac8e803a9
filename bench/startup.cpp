// Start-up: the program's start to its first painted frame, and its idle memory, against an
// empty window's; each started as a process of its own, which reports on its output.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_util.h"
#include "modes.h"

namespace orbek::bench {

namespace {

struct StartSample {
    double frame_s = 0;
    double hwm_kb = 0;
    double rss_kb = 0;
};

StartSample start_once(const std::string& exe) {
    int out = -1;
    const double t0 = now_s();
    const pid_t pid = spawn({exe}, &out);
    const std::string text = read_all(out);
    if (wait_exit(pid) != 0) fail(exe + " failed: " + text);
    StartSample s;
    double at = 0;
    long hwm = 0, rss = 0;
    const auto pos = text.find("first_frame_s=");
    if (pos == std::string::npos ||
        std::sscanf(text.c_str() + pos, "first_frame_s=%lf vmhwm_kb=%ld vmrss_kb=%ld", &at, &hwm,
                    &rss) != 3)
        fail(exe + " did not report: " + text);
    s.frame_s = at - t0;
    s.hwm_kb = static_cast<double>(hwm);
    s.rss_kb = static_cast<double>(rss);
    return s;
}

}  // namespace

int startup(int reps, const std::string& app_exe, const std::string& empty_exe,
            const std::string& ks_exe) {
    // Warm the caches; and the order rotates, so that a drift of the machine's load hits every
    // side alike.
    std::vector<std::string> exes{app_exe, empty_exe};
    if (!ks_exe.empty()) exes.push_back(ks_exe);
    for (const std::string& exe : exes) start_once(exe);
    std::map<std::string, std::vector<StartSample>> samples;
    for (int i = 0; i < reps; ++i) {
        for (size_t k = 0; k < exes.size(); ++k) {
            const std::string& exe = exes[(k + static_cast<size_t>(i)) % exes.size()];
            samples[exe].push_back(start_once(exe));
        }
    }
    auto med = [&](const std::string& exe, double StartSample::*field) {
        std::vector<double> v;
        for (const StartSample& s : samples[exe]) v.push_back(s.*field);
        return median(v);
    };
    const double t = med(app_exe, &StartSample::frame_s),
                 rt = med(empty_exe, &StartSample::frame_s);
    const double hwm = med(app_exe, &StartSample::hwm_kb),
                 rhwm = med(empty_exe, &StartSample::hwm_kb);
    const double rss = med(app_exe, &StartSample::rss_kb),
                 rrss = med(empty_exe, &StartSample::rss_kb);
    print_row({"start-up", "NX: start to first painted frame", ms(t), ms(rt) + " (empty window)",
               ratio_text(t, rt), "<= 1.3x", yes_no(t <= 1.3 * rt)});
    print_row({"start-up", "NX: peak RSS when idle (VmHWM)", mb(hwm), mb(rhwm) + " (empty window)",
               ratio_text(hwm, rhwm), "<= 40 MB and <= 1.4x",
               yes_no(hwm <= 40 * 1024 && hwm <= 1.4 * rhwm)});
    print_row({"start-up", "NX: RSS when idle (VmRSS)", mb(rss), mb(rrss) + " (empty window)",
               ratio_text(rss, rrss), "report", ""});
    if (!ks_exe.empty()) {
        const double kt = med(ks_exe, &StartSample::frame_s),
                     khwm = med(ks_exe, &StartSample::hwm_kb);
        print_row({"start-up", "KS (no image library): start to first painted frame", ms(kt),
                   ms(rt) + " (empty window)", ratio_text(kt, rt), "<= 1.3x",
                   yes_no(kt <= 1.3 * rt)});
        print_row({"start-up", "KS (no image library): peak RSS when idle", mb(khwm),
                   mb(rhwm) + " (empty window)", ratio_text(khwm, rhwm), "report", ""});
    }
    return 0;
}

}  // namespace orbek::bench
