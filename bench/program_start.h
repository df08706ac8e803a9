#pragma once
// One start of a program under test in a process of its own, with the configuration folder it
// sees, and what its start-up probe (first_frame.h) reported. Shared by the start-up benchmarks.
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_app.h"
#include "bench_util.h"
#include "settings/settings_store.h"

namespace orbek::bench {

struct StartSample {
    double frame_s = 0;   // start to the first painted frame
    double all_in_s = 0;  // start to the last remembered card made
    double hwm_kb = 0;
    double rss_kb = 0;
    int cards = 0;  // cards showing a thumbnail
};

// The settings file the program finds under the configuration folder home (which it takes from
// XDG_CONFIG_HOME, set here), under its own name.
inline QString settings_file_under(const QString& home) {
    ::setenv("XDG_CONFIG_HOME", home.toUtf8().constData(), 1);
    const QString own_name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(the_edition->name());
    const QString path = user_config_folder() + u'/' + QLatin1String(SETTINGS_FILE_NAME);
    QCoreApplication::setApplicationName(own_name);
    return path;
}

// One program to start, with the configuration folder it sees.
struct Start {
    std::string exe, config_home;
};

inline StartSample start_once(const Start& start) {
    ::setenv("XDG_CONFIG_HOME", start.config_home.c_str(), 1);
    int out = -1;
    const double t0 = now_s();
    const pid_t pid = spawn({start.exe}, &out);
    const std::string text = read_all(out);
    if (wait_exit(pid) != 0) fail(start.exe + " failed: " + text);
    StartSample s;
    double at = 0, all_in = 0;
    long hwm = 0, rss = 0;
    const auto pos = text.find("first_frame_s=");
    if (pos == std::string::npos ||
        std::sscanf(text.c_str() + pos,
                    "first_frame_s=%lf vmhwm_kb=%ld vmrss_kb=%ld cards=%d all_in_s=%lf", &at, &hwm,
                    &rss, &s.cards, &all_in) != 5)
        fail(start.exe + " did not report: " + text);
    s.frame_s = at - t0;
    s.all_in_s = all_in - t0;
    s.hwm_kb = static_cast<double>(hwm);
    s.rss_kb = static_cast<double>(rss);
    return s;
}

}  // namespace orbek::bench
