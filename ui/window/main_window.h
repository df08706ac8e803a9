#pragma once
// The main window: it makes and places the parts, the menu bar and the About box, and connects
// what crosses parts; each part follows the job controller itself.
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "jobs/job_controller.h"
#include "settings/settings.h"

class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMenu;
class QMimeData;

namespace orbek {

class CommandBar;
class DownloadForm;
class DownloadQueue;
class DownloadsPane;
class Edition;
class Gallery;
class Hints;
class JobRequests;
class LauncherProgress;
class LogPane;
class NewerReleases;
class Notifier;
class PlaylistFlow;
class PreferencesDialog;
class RecentDownloads;
class SettingsStore;
class StatusPanel;
class ToolCheck;
class ToolsDialog;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(Edition& edition);
    ~MainWindow() override;

    Settings& settings() { return settings_; }
    Edition& edition() { return edition_; }

    // Settings › Preferences…: opens the window, or brings the open one to the front.
    void open_preferences();
    // Settings › Tools… and the hint's Get the tools…: the tools window, as Preferences.
    void open_tools();
    // Settings › Update yt-dlp…: for a yt-dlp in the tools folder, the tools window's update (a
    // new download replaces it); else yt-dlp's own update.
    void update_yt_dlp();
    void show_about();
    // The look of the current dark-mode setting.
    void apply_look();
    // Asks the tools for their versions in the background (not while a job runs); the hint
    // says what is missing or old.
    void check_tools();
    // The same, once the window has been painted for the first time.
    void check_tools_after_first_paint() { check_after_paint_ = true; }

    // The link a drag carries: the first link of its text/uri-list that is no local file, or,
    // when it has no such list, the first line of its text, trimmed. Empty when there is none.
    static QString dropped_link(const QMimeData* data);

    // Whether the program may end now: with Remember off and downloads still waiting or paused
    // (they would be lost), only after the user said so.
    bool may_quit();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A link dropped anywhere on the window goes into the link field; nothing starts.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void build_menu_bar();
    void build_parts();
    void follow_jobs();
    void connect_parts();
    void add_keys();
    void restore_settings();
    void offer_tools();
    void follow_language();

    Edition& edition_;
    Settings settings_;
    // After settings_, so that it ends (writing what waits) while the settings are still there.
    std::unique_ptr<SettingsStore> store_;
    DownloadForm* form_;
    StatusPanel* status_;
    CommandBar* commands_;
    LogPane* log_;
    RecentDownloads* recent_;
    Gallery* gallery_;
    DownloadQueue* queue_;
    DownloadsPane* downloads_;
    JobController* jobs_;
    JobRequests* requests_;
    PlaylistFlow* playlist_;
    ToolCheck* tools_;
    Hints* hints_;
    Notifier* notifier_;
    LauncherProgress* launcher_;
    bool check_after_paint_ = false;
    QList<QMenu*> menus_;
    QAction* clear_queue_ = nullptr;
    QPointer<PreferencesDialog> prefs_;
    QPointer<ToolsDialog> tools_window_;
    NewerReleases* newer_releases_ = nullptr;
};

}  // namespace orbek
