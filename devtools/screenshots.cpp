// Takes the screenshots in docs/ of one edition under a real X display (Xvfb):
//   screenshots <output folder>
// The window is the program's own; the gallery gets three cards (one without a thumbnail, the
// middle one selected) from pictures made here. The tools window looks up its releases on a
// server of its own on 127.0.0.1 (the tests' release server), never on the internet.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "common/dialogs.h"
#include "fetch/tool_sources.h"
#include "gallery/gallery.h"
#include "gallery/recent_downloads.h"
#include "playlist/playlist_dialog.h"
#include "queue/download_queue.h"
#include "queue/downloads_pane.h"
#include "release_server.h"
#include "settings/languages.h"
#include "tool_locations.h"
#include "tools/tools_dialog.h"
#include "window/command_bar.h"
#include "window/download_form.h"
#include "window/edition.h"
#include "window/job_requests.h"
#include "window/main_window.h"
#include "window/playlist_flow.h"
#include "window/preferences_dialog.h"
#include "window/status_panel.h"

using namespace orbek;

namespace {

QString edition_tag(const Edition& edition) {
    return edition.name().section(u' ', 1).toLower();
}

void settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// The screen area of the main window and anything over it (menus, Preferences).
void shoot(QWidget& app, const QString& path, QRect extra = {}) {
    settle();
    QRect area = app.frameGeometry();
    if (!extra.isNull()) area = area.united(extra);
    const QPixmap shot =
        app.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (!shot.save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
}

// A window of its own (a dialog) alone, centred over the main window.
void shoot_centred(QWidget& app, QWidget& window, const QString& path) {
    window.move(app.geometry().center() - window.rect().center());
    settle();
    const QRect area = window.frameGeometry();
    const QPixmap shot =
        window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (!shot.save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
}

QString make_picture(const QString& folder, const QString& name, QColor colour, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(1, colour.darker(160));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(h / 6);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter, name.section(u'[', 0, 0).trimmed());
    p.end();
    const QString path = folder + u'/' + name;
    image.save(path);
    return path;
}

void write_tool(const QString& path, const QString& body) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The tools window with the newest releases looked up: yt-dlp and ffmpeg beside the program,
// deno not yet there.
void shoot_tools_window(MainWindow& app, const QString& path) {
    QTemporaryDir work;
    test::ReleaseServer server(work.path());
    const QString error = server.start();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "no release server: %s\n", qPrintable(error));
        return;
    }
    server.use();
    // The user's tools folder as a user's would be named.
    set_tools_folder("/home/user/.local/share/ORBEK/tools");
    const fetch::Platform platform = fetch::current_platform();
    int n = 0;
    // The stand-ins are a few bytes; the releases list the sizes of the real files.
    struct Release {
        fetch::Tool tool;
        QString tag;
        qint64 size;
    };
    for (const Release& r : {Release{fetch::Tool::YtDlp, QStringLiteral("2026.12.08"), 18'245'632},
                             Release{fetch::Tool::Ffmpeg, QStringLiteral("latest"), 131'072'000},
                             Release{fetch::Tool::Deno, QStringLiteral("v2.6.1"), 44'564'480}}) {
        const QString scratch = work.filePath(QStringLiteral("scratch%1").arg(++n));
        QDir().mkpath(scratch);
        test::Variation release;
        release.published_at = QStringLiteral("2026-12-14T09:12:00Z");
        const fetch::ToolSource& row = fetch::tool_source(r.tool, platform);
        test::publish(server, row, r.tag, release, scratch);
        const QString listing = server.root() + row.release_path;
        QJsonObject answer = QJsonDocument::fromJson(test::read_file(listing)).object();
        QJsonArray assets = answer.value(QStringLiteral("assets")).toArray();
        for (QJsonValueRef asset : assets) {
            QJsonObject a = asset.toObject();
            if (a.value(QStringLiteral("name")).toString() != row.asset) continue;
            a.insert(QStringLiteral("size"), r.size);
            asset = a;
        }
        answer.insert(QStringLiteral("assets"), assets);
        test::write_file(listing, QJsonDocument(answer).toJson());
    }
    app.findChild<QAction*>(QStringLiteral("item_tools"))->trigger();
    auto* window = app.findChild<ToolsDialog*>();
    if (!window) return;
    window->set_system_folders({});
    for (int i = 0; i < 500; ++i) {
        settle();
        bool waiting = false;
        for (QLabel* label : window->findChildren<QLabel*>())
            waiting |= label->text() == QStringLiteral("Looking up the newest release…");
        if (!waiting) break;
    }
    shoot_centred(app, *window, path);
    window->close();
}

// A playlist's listing as yt-dlp prints it for the program: a dozen entries, two of them not
// available.
QByteArray playlist_listing() {
    const char* titles[] = {"Welcome to the Course",   "Setting Up Your Workspace",
                            "[Private video]",         "First Steps: Variables and Types",
                            "Functions in Depth",      "Working with Files",
                            "[Deleted video]",         "Errors and How to Read Them",
                            "Testing Your Code",       "A Small Project, Step 1",
                            "A Small Project, Step 2", "What to Learn Next"};
    const int seconds[] = {185, 642, 0, 1210, 1505, 980, 0, 734, 1122, 1860, 2044, 415};
    QByteArray out;
    for (int i = 0; i < 12; ++i) {
        const QByteArray id =
            QStringLiteral("demo%1xyzAB").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
        out += "{\"playlist_index\": " + QByteArray::number(i + 1) + ", \"id\": \"" + id +
               "\", \"title\": \"" + titles[i] + "\"";
        if (seconds[i] > 0) out += ", \"duration\": " + QByteArray::number(seconds[i]);
        out +=
            ", \"ie_key\": \"Youtube\", \"playlist_title\": \"Programming for Beginners: "
            "The Complete Course\", \"playlist_count\": 12}\n";
    }
    return out;
}

// The choice dialog of that playlist over the window.
void shoot_playlist(MainWindow& app, Edition& edition, const QString& path) {
    PlaylistFlow flow(app.settings(), edition, &app,
                      [](const std::vector<QueuedLink>&, const QString&) { return false; });
    flow.list(QStringLiteral("https://www.youtube.com/playlist?list=PLdemo"));
    for (int i = 0; i < 300 && flow.dialog() && flow.dialog()->listing(); ++i) settle();
    PlaylistDialog* dialog = flow.dialog();
    if (!dialog) return;
    shoot_centred(app, *dialog, path);
    dialog->reject();
    settle();
}

// The window in other languages: the main window in German and in Chinese, Preferences in
// Russian, chosen as a user chooses them (Settings › Preferences… › Language).
void shoot_languages(MainWindow& app, const QString& out, const QString& ed) {
    StatusPanel* status = app.findChild<StatusPanel*>();
    app.findChild<DownloadForm*>()->set_link(
        QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ"));
    app.findChild<Gallery*>()->select(1);
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("zh_CN")}) {
        app.settings().language() = language;
        settle();
        status->set_hint(QString());
        status->set_status(QCoreApplication::translate("orbek::JobController", "✅ Done"), 100);
        shoot(app, out + QStringLiteral("/%1-%2.png").arg(ed, language));
    }
    app.settings().language() = QStringLiteral("ru");
    settle();
    status->set_hint(QString());
    status->set_status(QCoreApplication::translate("orbek::JobController", "✅ Done"), 100);
    app.open_preferences();
    settle();
    settle();
    // The one open now: the English pictures' window may linger closed.
    PreferencesDialog* prefs = nullptr;
    for (PreferencesDialog* window : app.findChildren<PreferencesDialog*>())
        if (window->isVisible()) prefs = window;
    if (prefs) {
        prefs->move(app.geometry().center() - prefs->rect().center());
        shoot(app, out + QStringLiteral("/%1-prefs-ru.png").arg(ed), prefs->frameGeometry());
        prefs->close();
    }
    app.settings().language() = QString::fromUtf16(language_english);
    settle();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir media;
    qputenv("HOME", "/home/user");
    // A settings file of the developer's own must not show in the pictures.
    QStandardPaths::setTestModeEnabled(true);
    Edition* edition = make_edition().release();
    // Stand-ins for the tools, so that Preferences shows their versions: a fixed folder, as its
    // name shows in the pictures.
    const QString tools = QDir::tempPath() + QStringLiteral("/orbek");
    QDir().mkpath(tools);
    // It gives its version; asked for a download, it shows progress until it is ended.
    {
        QFile listing(tools + QStringLiteral("/listing.txt"));
        if (listing.open(QIODevice::WriteOnly)) listing.write(playlist_listing());
    }
    write_tool(
        tools + QStringLiteral("/yt-dlp.exe"),
        QStringLiteral("case \" $* \" in *\" --flat-playlist \"*) cat \"%1/listing.txt\"; "
                       "exit 0 ;; esac\n")
                .arg(tools) +
            QStringLiteral("[ \"$1\" = --version ] && { echo 2026.12.08; exit 0; }\n"
                           "case \"$*\" in *Zz9_Yy8-Xx7*) echo 'ERROR: [youtube] Zz9_Yy8-Xx7: "
                           "Private video. Sign in if you'\\''ve been granted access to this "
                           "video'; exit 1;; esac\n"
                           "echo '[download]  45.2% of ~ 12.34MiB at  1.23MiB/s ETA 00:10 "
                           "(frag 3/10)'\nsleep 30 & wait"));
    write_tool(tools + QStringLiteral("/ffmpeg.exe"),
               QStringLiteral("echo 'ffmpeg version 5.1.2-3 Copyright (c) 2000-2022 the FFmpeg "
                              "developers'"));
    init_tool_locations((tools + QStringLiteral("/orbek")).toStdString(), edition->init_imaging());
    dialogs::testing::enable();  // no box may block the run

    const QString ed = edition_tag(*edition);
    auto* app = new MainWindow(*edition);
    app->move(0, 0);
    app->show();
    settle();
    shoot(*app, out + QStringLiteral("/%1-new-window.png").arg(ed));

    app->findChild<DownloadForm*>()->set_link(
        QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ"));
    const QString folder = media.path();
    auto* recent = app->findChild<RecentDownloads*>();
    recent->append(folder + QStringLiteral("/Mountain_Lake_Timelapse [a1B2c3D4e5F].mp4"),
                   make_picture(folder, QStringLiteral("Mountain_Lake [a1B2c3D4e5F].png"),
                                QColor(0x3b7dd8), 1280, 720));
    recent->append(folder + QStringLiteral("/Podcast_Episode_12 [Zz9_Yy8-Xx7].m4a"), std::nullopt);
    recent->append(folder + QStringLiteral("/City_Walk_at_Night [Q1w2E3r4T5y].mp4"),
                   make_picture(folder, QStringLiteral("City_Walk [Q1w2E3r4T5y].png"),
                                QColor(0xd8843b), 1920, 1080));
    app->findChild<Gallery*>()->select(1);
    app->findChild<StatusPanel*>()->set_status(QStringLiteral("✅ Done"), 100);
    shoot(*app, out + QStringLiteral("/%1-light.png").arg(ed));
    shoot_playlist(*app, *edition, out + QStringLiteral("/%1-playlist-light.png").arg(ed));

    // The hint line: a failed download with its reason, and an old yt-dlp at start.
    StatusPanel* status = app->findChild<StatusPanel*>();
    status->set_status(QStringLiteral("❌ All attempts failed"), 0);
    status->set_hint(QStringLiteral("YouTube wants a sign-in to confirm you are not a bot. ") +
                     edition->sign_in_advice());
    shoot(*app, out + QStringLiteral("/%1-hint-failed.png").arg(ed));
    status->set_status(QStringLiteral("Idle"), 0);
    status->set_hint(
        QStringLiteral("yt-dlp 2023.03.04 is 1,383 days old; YouTube downloads often "
                       "fail with an old yt-dlp. Settings › Update yt-dlp…"));
    shoot(*app, out + QStringLiteral("/%1-hint-old.png").arg(ed));
    status->set_hint(QString());
    status->set_status(QStringLiteral("✅ Done"), 100);

    QAction* dark = app->findChild<QAction*>(QStringLiteral("item_dark_theme"));
    dark->trigger();
    shoot(*app, out + QStringLiteral("/%1-dark.png").arg(ed));
    shoot_playlist(*app, *edition, out + QStringLiteral("/%1-playlist-dark.png").arg(ed));

    // A menu open over the window.
    QMenu* view = app->findChild<QMenu*>(QStringLiteral("menu_view"));
    view->popup(app->mapToGlobal(QPoint(60, app->menuBar()->height())));
    settle();
    shoot(*app, out + QStringLiteral("/%1-menu-dark.png").arg(ed), view->geometry());
    view->hide();

    app->check_tools();
    app->open_preferences();
    settle();
    settle();                     // the tools have answered
    status->set_hint(QString());  // what the stand-ins' age may say some day is not the subject
    settle();
    PreferencesDialog* prefs = app->findChild<PreferencesDialog*>();
    // The Downloads page with some choices made, so that its rows show what they do.
    auto shoot_downloads_page = [&](const QString& name) {
        auto* pages = prefs->findChild<QTabWidget*>(QStringLiteral("prefs_pages"));
        pages->setCurrentIndex(1);
        settle();
        prefs->move(app->geometry().center() - prefs->rect().center());
        shoot(*app, out + name.arg(ed), prefs->frameGeometry());
        pages->setCurrentIndex(0);
        settle();
    };
    Settings& settings = app->settings();
    settings.subtitles() = QStringLiteral("embedded");
    settings.subtitle_languages() = QStringLiteral("en,de");
    settings.sponsorblock() = QStringLiteral("mark");
    settings.sponsor_categories() = QStringLiteral("sponsor,selfpromo,interaction");
    settings.embed_chapters() = true;
    if (prefs) {
        prefs->move(app->geometry().center() - prefs->rect().center());
        shoot(*app, out + QStringLiteral("/%1-prefs-dark.png").arg(ed), prefs->frameGeometry());
        shoot_downloads_page(QStringLiteral("/%1-downloads-dark.png"));
    }

    dark->trigger();
    if (prefs) {
        prefs->raise();
        prefs->move(app->geometry().center() - prefs->rect().center());
        shoot(*app, out + QStringLiteral("/%1-prefs-light.png").arg(ed), prefs->frameGeometry());
        shoot_downloads_page(QStringLiteral("/%1-downloads-light.png"));
        prefs->close();
    }
    QMenu* file = app->findChild<QMenu*>(QStringLiteral("menu_file"));
    file->popup(app->mapToGlobal(QPoint(8, app->menuBar()->height())));
    settle();
    shoot(*app, out + QStringLiteral("/%1-menu-light.png").arg(ed), file->geometry());
    file->hide();

    shoot_tools_window(*app, out + QStringLiteral("/%1-tools.png").arg(ed));

    // A download under way with two more waiting behind it.
    auto* form = app->findChild<DownloadForm*>();
    auto* commands = app->findChild<CommandBar*>();
    form->set_link(QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ"));
    commands->press_download();
    for (int i = 0; i < 100 && status->details().isEmpty(); ++i) settle();
    for (const char* id : {"a1B2c3D4e5F", "Q1w2E3r4T5y"}) {
        form->set_link(QStringLiteral("https://www.youtube.com/watch?v=") + QLatin1String(id));
        commands->press_download();
    }
    shoot(*app, out + QStringLiteral("/%1-queue.png").arg(ed));
    commands->press_cancel();  // the running one
    commands->press_cancel();  // and the queue
    for (int i = 0; i < 100 && commands->running(); ++i) settle();

    // The Downloads list with one paused, one failed and one running, in both looks.
    auto* queue = app->findChild<DownloadQueue*>();
    auto* requests = app->findChild<JobRequests*>();
    for (const char* id : {"a1B2c3D4e5F", "Zz9_Yy8-Xx7", "Q1w2E3r4T5y"}) {
        form->set_link(QStringLiteral("https://www.youtube.com/watch?v=") + QLatin1String(id));
        commands->press_download();
        if (queue->count() == 1)
            for (int i = 0; i < 100 && status->details().isEmpty(); ++i) settle();
    }
    requests->pause(queue->at(0).id);
    for (int i = 0; i < 300 && queue->at(2).state != DownloadQueue::State::Running; ++i) settle();
    for (int i = 0; i < 100 && status->details().isEmpty(); ++i) settle();
    app->findChild<DownloadsPane*>()->choose(1);
    shoot(*app, out + QStringLiteral("/%1-downloads-list-light.png").arg(ed));
    dark->trigger();
    shoot(*app, out + QStringLiteral("/%1-downloads-list-dark.png").arg(ed));
    dark->trigger();
    requests->clear_queue();
    commands->press_cancel();
    for (int i = 0; i < 100 && commands->running(); ++i) settle();
    // After every English picture, which a language's longer texts must not change.
    if (ed == QStringLiteral("nx")) shoot_languages(*app, out, ed);
    QDir(tools).removeRecursively();
    return 0;
}
