#pragma once
// What the modes of orbek_bench share: leaving with a reason, the figures' units, running the
// event loop, the window and its parts, a folder of tools, and starting and reaping children.
#include <sys/types.h>

#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gallery/gallery.h"
#include "gallery/recent_downloads.h"
#include "jobs/job_controller.h"
#include "log/log_pane.h"
#include "window/edition.h"
#include "window/main_window.h"
#include "window/status_panel.h"

namespace orbek::bench {

// Says why on stderr and ends the program with 1.
[[noreturn]] void fail(const std::string& why);

std::string ms(double seconds);
std::string mb(double kb);

// Runs the event loop until done() holds; false on timeout.
bool wait_until(const std::function<bool()>& done, double timeout_s);

// Lets the event loop run for a while: layouts, paints, anything queued.
void settle(double seconds);

// This program's edition, made once in main().
extern Edition* the_edition;

// The window and its parts.
struct App {
    App() : window(*the_edition) {}
    MainWindow window;
    template <class Part>
    Part& part() {
        return *window.findChild<Part*>();
    }
    StatusPanel& status() { return part<StatusPanel>(); }
    LogPane& log() { return part<LogPane>(); }
    Gallery& gallery() { return part<Gallery>(); }
    RecentDownloads& recent() { return part<RecentDownloads>(); }
    JobController& jobs() { return part<JobController>(); }
    bool idle() { return jobs().state() == JobController::State::Idle; }
    void click(const char* name) { window.findChild<QPushButton*>(QLatin1String(name))->click(); }
    void show() { window.show(); }
    QWindow* windowHandle() { return window.windowHandle(); }
};

// The longest stall of the event loop while it runs: how late a 10 ms timer came, at worst.
class StallWatch {
  public:
    StallWatch();
    void start();
    void stop() { tick_.stop(); }
    double longest_s() const { return longest_; }

  private:
    QTimer tick_;
    double last_ = 0;
    double longest_ = 0;
};

// A fresh, shown and exposed window.
std::unique_ptr<App> shown_app();

// A folder of tools beside a start path, as the program expects them.
struct ToolFolder {
    QString dir;
    explicit ToolFolder(const QString& root);
    std::string start_path() const;
    void script(const QString& name, const QString& body) const;
    void link(const QString& name, const QString& program) const;
};

QString shell_quote(const QString& text);

// Starts argv with its output into a pipe (or /dev/null); returns the pid.
pid_t spawn(const std::vector<std::string>& argv, int* output_fd);

int wait_exit(pid_t pid);

std::string read_all(int fd);

}  // namespace orbek::bench
