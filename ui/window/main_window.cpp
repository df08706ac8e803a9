#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <algorithm>

#include "common/dialogs.h"
#include "common/fs_paths.h"
#include "common/widgets.h"
#include "desktop/desktop.h"
#include "desktop/launcher_progress.h"
#include "desktop/notifier.h"
#include "gallery/gallery.h"
#include "gallery/recent_downloads.h"
#include "jobs/job_controller.h"
#include "jobs/tool_check.h"
#include "log/log_pane.h"
#include "look/app_style.h"
#include "look/theme.h"
#include "queue/download_queue.h"
#include "queue/downloads_pane.h"
#include "settings/languages.h"
#include "settings/settings_store.h"
#include "tool_locations.h"
#include "tools/newer_releases.h"
#include "tools/tools_dialog.h"
#include "window/command_bar.h"
#include "window/download_form.h"
#include "window/edition.h"
#include "window/hints.h"
#include "window/job_requests.h"
#include "window/playlist_flow.h"
#include "window/preferences_dialog.h"
#include "window/status_panel.h"
#include "window/translators.h"

/* TRANSLATOR orbek::MainWindow

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

QMenu* add_menu(QMenuBar* bar, Text title, const char* object_name) {
    auto* menu = new QMenu(bar);
    retranslated(menu, [menu, title = std::move(title)] { menu->setTitle(title()); });
    menu->setObjectName(QLatin1String(object_name));
    menu->setTearOffEnabled(false);
    bar->addMenu(menu);
    return menu;
}

// The item's text follows the language for as long as its menu lives.
QAction* add_item(QMenu* menu, Text text, const char* object_name) {
    QAction* action = menu->addAction(QString());
    retranslated(menu, [action, text = std::move(text)] { action->setText(text()); });
    action->setObjectName(QLatin1String(object_name));
    return action;
}

}  // namespace

MainWindow::MainWindow(Edition& edition) : edition_(edition) {
    // Qt's raster engine splits every fill of more than about a hundred rows among the threads
    // of the global pool, one per core by default. The window's fills are small (a bar, a
    // scroll bar, a strip of the log), and waking a dozen threads for each cost more of a core
    // than the fill itself while a download's progress streams in. Two keep a large fill fast.
    QThreadPool::globalInstance()->setMaxThreadCount(
        std::min(2, QThreadPool::globalInstance()->maxThreadCount()));
    setWindowTitle(edition_.title());
    resize(1000, 760);
    settings_.out_dir() = native_path(qstr(DEFAULT_OUT));
    // The native Windows look where it exists; elsewhere the default style stays.
    if (!use_style(QStringLiteral("windowsvista"))) keep_style();

    build_menu_bar();
    build_parts();
    follow_jobs();
    connect_parts();
    add_keys();
    offer_tools();
    // The settings file, read only when the user chose to remember; the look follows.
    restore_settings();
    follow_language();
    apply_look();
}

MainWindow::~MainWindow() = default;

void MainWindow::build_parts() {
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("main_frame"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    recent_ = new RecentDownloads(this);
    recent_->setObjectName(QStringLiteral("recent_downloads"));
    form_ = new DownloadForm(settings_);
    status_ = new StatusPanel;
    commands_ = new CommandBar;
    log_ = new LogPane;
    gallery_ = new Gallery(*recent_, edition_.image_scaler());
    queue_ = new DownloadQueue(this);
    queue_->setObjectName(QStringLiteral("download_queue"));
    downloads_ = new DownloadsPane(*queue_);
    column->addWidget(form_);
    column->addWidget(status_);
    column->addWidget(commands_);
    // Above the cards, shown only while something waits, is paused or failed.
    column->addWidget(downloads_);
    column->addWidget(gallery_, 1);
    // Below the gallery, shown on request.
    column->addWidget(log_, 1);

    jobs_ = new JobController(this);
    jobs_->setObjectName(QStringLiteral("jobs"));
    tools_ = new ToolCheck(this);
    tools_->setObjectName(QStringLiteral("tool_check"));
}

// The parts that show what the jobs do follow the controller themselves.
void MainWindow::follow_jobs() {
    status_->follow(*jobs_);
    commands_->follow(*jobs_);
    log_->follow(*jobs_);
    hints_ = new Hints(*status_, *jobs_, *tools_, edition_, this);
    // Connected before the requests take the end: a box an edition shows for a new card must
    // not hold the notice back.
    notifier_ = new Notifier(this, settings_.notifications(), make_desktop_notices(this));
    notifier_->setObjectName(QStringLiteral("notifier"));
    connect(jobs_, &JobController::downloadFinished, notifier_,
            [this](const JobController::DownloadEnd& end) {
                notifier_->download_ended(end, hints_->of_download(end));
            });
    requests_ =
        new JobRequests(*form_, settings_, edition_, *jobs_, *recent_, *queue_, *hints_, this);
    // A playlist's link is listed, and what the user chooses from it goes into the list.
    playlist_ =
        new PlaylistFlow(settings_, edition_, this,
                         [this](const std::vector<QueuedLink>& links, const QString& subfolder) {
                             return requests_->queue_links(links, subfolder);
                         });
    requests_->set_link_interceptor([this](const QString& link) { return playlist_->take(link); });
    // The taskbar button (or dock entry) follows the bar while a download runs.
    launcher_ = new LauncherProgress(make_taskbar_progress(this),
                                     LauncherProgress::DEFAULT_INTERVAL_MS, this);
    launcher_->setObjectName(QStringLiteral("launcher_progress"));
    launcher_->follow(*jobs_);
}

// What crosses parts: requests from the form and the buttons, the queue's count, the log's
// place, a card's Show in Folder.
void MainWindow::connect_parts() {
    connect(form_, &DownloadForm::downloadRequested, requests_, &JobRequests::download);
    connect(commands_, &CommandBar::downloadRequested, requests_, &JobRequests::download);
    connect(commands_, &CommandBar::listFormatsRequested, requests_, &JobRequests::list_formats);
    connect(commands_, &CommandBar::cancelRequested, requests_, &JobRequests::cancel);
    connect(commands_, &CommandBar::openFolderRequested, form_, &DownloadForm::open_output_folder);
    connect(commands_, &CommandBar::toggleLogRequested, log_, &LogPane::toggle);
    connect(log_, &LogPane::shownChanged, commands_, &CommandBar::set_log_shown);
    connect(requests_, &JobRequests::noteAdded, log_, &LogPane::append);
    connect(requests_, &JobRequests::waitingChanged, this, [this](int count) {
        status_->set_waiting(count);
        commands_->set_waiting(count);
    });
    // Clear Queue: while anything but the running download is in the list.
    const auto clearable = [this] {
        clear_queue_->setEnabled(queue_->count() > (queue_->running_row() >= 0 ? 1 : 0));
    };
    connect(queue_, &DownloadQueue::keptChanged, this, clearable);
    connect(queue_, &QAbstractItemModel::modelReset, this, clearable);
    connect(downloads_, &DownloadsPane::pauseRequested, requests_, &JobRequests::pause);
    connect(downloads_, &DownloadsPane::resumeRequested, requests_, &JobRequests::resume);
    connect(downloads_, &DownloadsPane::retryRequested, requests_, &JobRequests::retry);
    connect(downloads_, &DownloadsPane::removeRequested, requests_, &JobRequests::remove);
    connect(downloads_, &DownloadsPane::moveRequested, requests_, &JobRequests::move);
    connect(downloads_, &DownloadsPane::pauseAllRequested, requests_, &JobRequests::pause_all);
    connect(downloads_, &DownloadsPane::resumeAllRequested, requests_, &JobRequests::resume_all);
    connect(requests_, &JobRequests::heldChanged, downloads_, &DownloadsPane::set_held);
    connect(gallery_, &Gallery::showInFolderRequested, this,
            [this](const QString& media_path) { edition_.show_in_folder(this, media_path); });
    connect(log_, &LogPane::shownChanged, this,
            [this](bool shown) { settings_.log_shown() = shown; });
    connect(&settings_.log_shown(), &SettingBase::changed, log_, [this] {
        if (log_->shown() != settings_.log_shown()) log_->toggle();
    });
}

// Enter in the link field and Esc press Download and Cancel (each only while its button is on);
// Ctrl+L goes to the link field. A link dropped on the window goes into the field.
void MainWindow::add_keys() {
    connect(form_, &DownloadForm::linkEntered, commands_, &CommandBar::press_download);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("key_cancel"));
    connect(escape, &QShortcut::activated, commands_, &CommandBar::press_cancel);
    auto* to_link = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    to_link->setObjectName(QStringLiteral("key_link"));
    connect(to_link, &QShortcut::activated, form_, &DownloadForm::focus_link);
    setAcceptDrops(true);
}

void MainWindow::restore_settings() {
    std::vector<SavedSetting> saved = settings_.saved();
    for (SavedSetting& entry : edition_.saved_settings()) saved.push_back(std::move(entry));
    store_ =
        std::make_unique<SettingsStore>(settings_file_path(qstr(PROGRAM_DIR), user_config_folder()),
                                        settings_, std::move(saved), *recent_, this);
    connect(store_.get(), &SettingsStore::logLine, log_, &LogPane::append);
    store_->keep({QStringLiteral("queue"), [this] { return queue_->records(); },
                  [this](const std::vector<QVariantMap>& rows) { return queue_->restore(rows); }});
    connect(queue_, &DownloadQueue::keptChanged, store_.get(), &SettingsStore::list_changed);
    store_->restore();
}

// The language chosen takes effect now and at each change. On a first start (no language in the
// settings file) on a system whose language the program has, the hint says where to switch, in
// that language, while the window still speaks English.
void MainWindow::follow_language() {
    const bool chosen_before = store_->restored(QStringLiteral("language"));
    const auto apply = [this] { use_language(chosen_language(settings_.language())); };
    apply();
    connect(&settings_.language(), &SettingBase::changed, this, apply);
    const QString system = system_language();
    if (chosen_before || system.isEmpty() || !language_in_use().isEmpty()) return;
    QTranslator theirs;
    if (!theirs.load(QStringLiteral(":/i18n/orbek_") + system)) return;
    //: Said once, in the system's language, while the window is still in English; %1 is the
    //: menu path as the English menus show it.
    const char* note = QT_TR_NOOP("This program speaks your language too: %1");
    QString words = theirs.translate("orbek::MainWindow", note);
    if (words.isEmpty()) return;
    hints_->set_language_note(words.arg(tr("Settings") + QStringLiteral(" › ") +
                                        tr("Preferences…") + QStringLiteral(" › ") +
                                        tr("Language")));
}

void MainWindow::build_menu_bar() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menubar"));
    QMenu* file = add_menu(
        bar, [] { return tr("File"); }, "menu_file");
    QMenu* view = add_menu(
        bar, [] { return tr("View"); }, "menu_view");
    QMenu* settings = add_menu(
        bar, [] { return tr("Settings"); }, "menu_settings");
    QMenu* help = add_menu(
        bar, [] { return tr("Help"); }, "menu_help");
    menus_ = {file, view, settings, help};

    connect(add_item(
                file, [] { return tr("Open Output Folder"); }, "item_open_output_folder"),
            &QAction::triggered, this, [this] { form_->open_output_folder(); });
    clear_queue_ = add_item(
        file, [] { return tr("Clear Queue"); }, "item_clear_queue");
    clear_queue_->setEnabled(false);
    connect(clear_queue_, &QAction::triggered, this, [this] { requests_->clear_queue(); });
    file->addSeparator();
    // Ends the event loop only: the entry point ends the program without waiting for any job.
    connect(add_item(
                file, [] { return tr("Exit"); }, "item_exit"),
            &QAction::triggered, this, [this] {
                if (may_quit()) QCoreApplication::quit();
            });

    QAction* dark = add_item(
        view, [] { return tr("Dark Theme"); }, "item_dark_theme");
    dark->setCheckable(true);
    dark->setChecked(settings_.dark_mode());
    connect(dark, &QAction::triggered, this, [this](bool on) {
        settings_.dark_mode() = on;
        apply_look();
    });
    connect(&settings_.dark_mode(), &SettingBase::changed, dark,
            [this, dark] { dark->setChecked(settings_.dark_mode()); });

    connect(add_item(
                settings, [] { return tr("Preferences…"); }, "item_preferences"),
            &QAction::triggered, this, [this] { open_preferences(); });
    connect(add_item(
                settings, [] { return tr("Update yt-dlp…"); }, "item_update_yt_dlp"),
            &QAction::triggered, this, [this] { update_yt_dlp(); });
    connect(add_item(
                settings, [] { return tr("Tools…"); }, "item_tools"),
            &QAction::triggered, this, [this] { open_tools(); });
    settings->addSeparator();
    QAction* remember = add_item(
        settings, [] { return tr("Remember Settings and Downloads"); }, "item_remember");
    remember->setCheckable(true);
    remember->setChecked(settings_.remember());
    connect(remember, &QAction::triggered, this, [this](bool on) { settings_.remember() = on; });
    connect(&settings_.remember(), &SettingBase::changed, remember,
            [this, remember] { remember->setChecked(settings_.remember()); });
    connect(add_item(
                help, [] { return tr("About"); }, "item_about"),
            &QAction::triggered, this, [this] { show_about(); });
}

void MainWindow::apply_look() {
    ThemeTargets targets;
    targets.window = this;
    targets.menus.append(menuBar());
    for (QMenu* menu : menus_) targets.menus.append(menu);
    targets.backgrounds = [this](const Palette& pal) { gallery_->paint_backgrounds(pal); };
    targets.log_colours = [this](const Palette& pal) { log_->set_colours(pal); };
    targets.color_menus = [this](const QList<QWidget*>& menus, const Palette& pal) {
        edition_.color_menus(menus, pal);
    };
    targets.cards = [this](const Palette& pal, bool dark) {
        gallery_->set_colours(pal, dark);
        gallery_->update_scrollbar_visibility();
    };
    apply_theme(targets, settings_.dark_mode());
}

void MainWindow::open_preferences() {
    // A closed window lingers hidden until its deletion runs; it no longer counts.
    if (prefs_ && !prefs_->isHidden()) {
        prefs_->setWindowState(prefs_->windowState() & ~Qt::WindowMinimized);
        prefs_->raise();
        prefs_->activateWindow();
        return;
    }
    prefs_ = new PreferencesDialog(settings_, edition_, tools_, this);
    connect(prefs_, &PreferencesDialog::updateRequested, this, &MainWindow::update_yt_dlp);
    prefs_->show();
}

// Where the build has the tools window: the hint offers it, and the look for newer releases at
// start (when the user turned it on) follows the first tool check.
void MainWindow::offer_tools() {
    status_->enable_tools_offer();
    connect(status_, &StatusPanel::getToolsRequested, this, &MainWindow::open_tools);
    newer_releases_ = new NewerReleases(settings_, this);
    newer_releases_->setObjectName(QStringLiteral("newer_releases"));
    connect(tools_, &ToolCheck::checked, newer_releases_, &NewerReleases::look,
            Qt::SingleShotConnection);
    connect(newer_releases_, &NewerReleases::found, hints_, &Hints::set_newer_releases);
}

void MainWindow::open_tools() {
    if (!tools_window_) {
        tools_window_ = new ToolsDialog(settings_, *jobs_, *tools_, this);
        connect(tools_window_, &ToolsDialog::toolsChanged, hints_, &Hints::tools_changed);
    }
    if (tools_window_->isHidden()) {
        tools_window_->show();
        return;
    }
    tools_window_->setWindowState(tools_window_->windowState() & ~Qt::WindowMinimized);
    tools_window_->raise();
    tools_window_->activateWindow();
}

void MainWindow::update_yt_dlp() {
    // One the tools window put there (or one the user put there as the program would have):
    // its download replaces it. yt-dlp's own update stays for one beside the program.
    refresh_tool_locations();
    if (TOOL_PLACES.yt_dlp == ToolPlace::ToolsFolder) {
        open_tools();
        tools_window_->install(fetch::Tool::YtDlp);
        return;
    }
    requests_->update_yt_dlp();
}

void MainWindow::check_tools() {
    if (jobs_->state() == JobController::State::Idle) tools_->start();
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // The backing store's flush is the first paint; the check is started behind it.
    if (check_after_paint_ && event->type() == QEvent::UpdateRequest) {
        check_after_paint_ = false;
        QTimer::singleShot(0, this, [this] { check_tools(); });
    }
    return handled;
}

bool MainWindow::may_quit() {
    const int left = queue_->unfinished();
    if (settings_.remember() || left == 0) return true;
    return dialogs::confirm(this, tr("Quit"),
                            left == 1
                                ? tr("1 download is waiting. Quit anyway?")
                                : tr("%n downloads are waiting. Quit anyway?", nullptr, left));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!may_quit()) return event->ignore();
    QMainWindow::closeEvent(event);
}

QString MainWindow::dropped_link(const QMimeData* data) {
    if (!data) return {};
    // A list of links is read alone: its text is the same list, local files included.
    if (data->hasUrls()) {
        for (const QUrl& url : data->urls())
            if (url.isValid() && !url.isLocalFile() && !url.scheme().isEmpty())
                return url.toString();
        return {};
    }
    if (data->hasText()) {
        for (const QString& line : data->text().split(u'\n')) {
            const QString link = line.trimmed();
            if (!link.isEmpty()) return link;
        }
    }
    return {};
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (dropped_link(event->mimeData()).isEmpty()) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (dropped_link(event->mimeData()).isEmpty()) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString link = dropped_link(event->mimeData());
    if (link.isEmpty()) return event->ignore();
    form_->set_link(link);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void MainWindow::show_about() {
    QStringList lines{edition_.title(), QString()};
    lines += edition_.about_lines();
    dialogs::information(this, tr("About"), lines.join(u'\n'));
}

}  // namespace orbek
