#pragma once
// A window under test: its own tool folder with the fake tools, its own home folder, boxes and
// dialogs answered by the test, and a plan that tells the fake yt-dlp what to do.
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/dialogs.h"
#include "gallery/gallery.h"
#include "gallery/recent_downloads.h"
#include "jobs/job_controller.h"
#include "log/line_view.h"
#include "log/log_pane.h"
#include "settings/settings.h"
#include "window/command_bar.h"
#include "window/download_form.h"
#include "window/edition.h"
#include "window/job_requests.h"
#include "window/main_window.h"
#include "window/status_panel.h"

namespace orbek::test {

struct HarnessOptions {
    bool with_yt_dlp = true;  // the fake tools beside the program
    bool with_ffmpeg = true;
    bool with_deno = false;
    bool portable = false;  // an orbek.ini beside the program at start
};

class Harness {
  public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    QString base() const;  // the tool folder (BASE), with the platform's separators
    QString tool(const QString& name) const;  // a file in it, as the program names it
    QString home() const;                     // the home folder; DEFAULT_OUT is home/Downloads
    // The user's tools folder the program looks in after base(), as it names it (base() itself
    // in portable use); not made by the harness.
    QString tools_folder() const;
    // Puts a fake tool (yt-dlp.exe, ffmpeg.exe, or deno by its platform's name) into folder,
    // which is made when missing.
    void put_tool(const QString& folder, const QString& name) const;
    static QString deno_name();
    // Makes path the home folder of the program as the system gives it (HOME, and on Windows
    // USERPROFILE); the next init_tool_locations reads it.
    void move_home(const QString& path);
    QString out_dir() const;   // a fresh output folder, created
    QString plan_dir() const;  // where the fake yt-dlp reads its plan and records its calls

    // Shell text run by the fake yt-dlp for call n (from 1), or for every call without its own.
    void attempt(int n, const QString& shell);
    void default_attempt(const QString& shell);
    // The arguments the fake yt-dlp got on call n, and how many calls it had.
    QStringList call_args(int n) const;
    int calls() const;

    // The window of this program's edition, made on first use with out_dir() as its output folder.
    MainWindow& window();
    // The program started again in the same folders: a new edition and a new window, which keeps
    // whatever it restored (the output folder included).
    MainWindow& start_again();
    // The settings file a window of this program uses (none need exist).
    QString settings_file() const;
    Edition& edition() { return *edition_; }
    Settings& settings() { return window().settings(); }
    // The window's parts, found by their type.
    template <class Part>
    Part& part() {
        auto* found = window().findChild<Part*>();
        if (!found) qFatal("the window has no such part");
        return *found;
    }
    DownloadForm& form() { return part<DownloadForm>(); }
    StatusPanel& status() { return part<StatusPanel>(); }
    CommandBar& commands() { return part<CommandBar>(); }
    LogPane& log() { return part<LogPane>(); }
    Gallery& gallery() { return part<Gallery>(); }
    // The Recent Downloads the gallery shows; append() is a finished download.
    RecentDownloads& recent() { return part<RecentDownloads>(); }
    JobController& jobs() { return part<JobController>(); }
    // A widget of the gallery's card index, from the top: "frame", "image", "title", "open",
    // "show", ...
    template <class W = QWidget>
    W* card(int index, const char* what) {
        auto* found = gallery().findChild<W*>(
            QStringLiteral("card_%1_%2").arg(index).arg(QLatin1String(what)));
        if (!found) qFatal("card %d has no %s", index, what);
        return found;
    }
    // A button of the window by its object name; clicking presses it as the user would (nothing
    // happens while it is disabled).
    QPushButton* button(const char* object_name);
    void click(const char* object_name);

    std::vector<dialogs::ShownBox>& boxes() { return dialogs::testing::shown(); }

    // Waits until no job of the window is active (bounded).
    bool wait_idle(int timeout_ms = 15000);
    // Runs the window's tool check and waits for its report (bounded).
    bool check_tools(int timeout_ms = 30000);

  private:
    QTemporaryDir dir_;
    QByteArray old_home_;
    QByteArray old_profile_;    // Windows: USERPROFILE
    QString old_organization_;  // Windows: see the constructor
    std::unique_ptr<Edition> edition_;
    std::unique_ptr<MainWindow> window_;
};

// A path as the window shows it and hands it on: with "\\" on Windows, unchanged elsewhere.
QString native(const QString& path);

// What the launch hook sees when the window opens a file or folder with the desktop's default
// program: the opener's argument vector, or on Windows, where the shell opens it
// (ShellExecute), the pseudo name "ShellExecute:open" and the path with Windows separators.
QStringList opened(const QString& path);

// The exit code the window reports for a tool that Cancel ended: the signal (SIGTERM) as a
// negative number, or on Windows the code the job's end gives its processes.
QString canceled_exit();

// A plan for the fake yt-dlp that answers --version with version and runs its other calls as
// otherwise says.
QString answers_version(const QString& version,
                        const QString& otherwise = QStringLiteral("exit 0"));

// A release date days before today, as yt-dlp prints it.
QString released_days_ago(int days);

// Every status text the window shows, in order, without repeats.
class StatusTrail {
  public:
    explicit StatusTrail(StatusPanel& status);
    ~StatusTrail();
    QStringList seen;

  private:
    QMetaObject::Connection connection_;
};

// Every end of a download the controller reports, in order.
class DownloadEnds {
  public:
    explicit DownloadEnds(JobController& jobs);
    ~DownloadEnds();
    std::vector<JobController::DownloadEnd> seen;

  private:
    QMetaObject::Connection connection_;
};

}  // namespace orbek::test
