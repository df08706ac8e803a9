// The window with the real yt-dlp and ffmpeg beside it, against media made with ffmpeg and served
// on 127.0.0.1: the real ladder, merging, audio extraction, the format table, Cancel and the
// missing-tool refusal. The fake tools prove our side of the contract; these runs prove the
// contract itself.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "common/dialogs.h"
#include "e2e_support.h"
#include "gallery/gallery.h"
#include "gallery/thumbnails.h"
#include "jobs/job_controller.h"
#include "jobs/tool_check.h"
#include "local_server.h"
#include "log/log_pane.h"
#include "playlist/playlist_dialog.h"
#include "playlist/playlist_model.h"
#include "playlist_listing.h"
#include "process_runner.h"
#include "queue/download_queue.h"
#include "tool_locations.h"
#include "tool_versions.h"
#include "window/download_form.h"
#include "window/edition.h"
#include "window/main_window.h"
#include "window/playlist_flow.h"
#include "window/status_panel.h"

using namespace orbek;
using namespace orbek::e2e;

namespace {

constexpr bool KS = ORBEK_E2E_KS;
constexpr int DOWNLOAD_TIMEOUT_MS = 120000;
const QString TITLE = QStringLiteral("E2E Clip");
// yt-dlp's file name for it: --restrict-filenames turns the blank into "_", and the generic
// extractor takes the id from the manifest's name.
const QString STEM = QStringLiteral("E2E_Clip [master]");

// The window under test and its parts.
struct Window {
    explicit Window(Edition& edition) : main(edition) {}
    MainWindow main;
    template <class Part>
    Part& part() {
        return *main.findChild<Part*>();
    }
    StatusPanel& status() { return part<StatusPanel>(); }
    LogPane& log() { return part<LogPane>(); }
    Gallery& gallery() { return part<Gallery>(); }
    JobController& jobs() { return part<JobController>(); }
    DownloadForm& form() { return part<DownloadForm>(); }
    bool idle() { return jobs().state() == JobController::State::Idle; }
    void click(const char* name) { main.findChild<QPushButton*>(QLatin1String(name))->click(); }
    QWidget* child(const QString& name) { return main.findChild<QWidget*>(name); }
    QLabel* card(int index, const char* what) {
        return gallery().findChild<QLabel*>(
            QStringLiteral("card_%1_%2").arg(index).arg(QLatin1String(what)));
    }
    QString log_text() { return log().text(); }
};

// Every status text the window shows, in order, without repeats.
struct StatusTrail {
    QStringList seen;
    QMetaObject::Connection c;
    explicit StatusTrail(StatusPanel& status) {
        c = QObject::connect(&status, &StatusPanel::textChanged, &status,
                             [this](const QString& text) { seen.append(text); });
    }
    ~StatusTrail() { QObject::disconnect(c); }
};

// The final path of each download's end.
struct Ends {
    std::vector<std::optional<QString>> finals;
    QMetaObject::Connection c;
    explicit Ends(JobController& jobs) {
        c = QObject::connect(&jobs, &JobController::downloadFinished, &jobs,
                             [this](const JobController::DownloadEnd& end) {
                                 finals.push_back(end.final_output_path);
                             });
    }
    ~Ends() { QObject::disconnect(c); }
};

QStringList headers(Window& w) {
    QStringList out;
    for (const QString& l : w.log().lines())
        if (l.startsWith(QStringLiteral("[Attempt "))) out << l;
    return out;
}

bool log_has_prefix(Window& w, const QString& prefix) {
    for (const QString& l : w.log().lines())
        if (l.startsWith(prefix)) return true;
    return false;
}

bool log_has_match(Window& w, const QRegularExpression& re) {
    for (const QString& l : w.log().lines())
        if (re.match(l).hasMatch()) return true;
    return false;
}

bool is_png(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

}  // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<LocalServer> server_;
    QString tools_;
    bool imaging_ = false;
    QByteArray old_home_;
    std::unique_ptr<Edition> edition_;
    std::unique_ptr<Window> app_;

    QString root() const { return root_->path(); }

    // Ends the window; a job a failed case left running is canceled first, so that no tool
    // outlives the test's folders.
    void end_app() {
        if (app_) {
            const bool ended = QTest::qWaitFor(
                [this] {
                    if (!app_->idle()) app_->jobs().cancel();
                    return app_->idle();
                },
                15000);
            if (!ended) qWarning("a job of the previous case did not end");
        }
        app_.reset();
    }

    // A fresh window with its own, empty output folder.
    Window& new_app(const QString& case_name) {
        end_app();
        dialogs::testing::shown().clear();
        const QString out = root() + QStringLiteral("/out/") + case_name;
        QDir().mkpath(out);
        app_ = std::make_unique<Window>(*edition_);
        app_->main.settings().out_dir() = out;
        return *app_;
    }

    QString out_dir() const { return app_->main.settings().out_dir().get(); }

    bool wait_job_end(int timeout_ms = DOWNLOAD_TIMEOUT_MS) {
        return QTest::qWaitFor([this] { return app_->idle(); }, timeout_ms);
    }

    void record(const QString& case_name) {
        record_if_asked(QLatin1String(KS ? "ks_" : "nx_") + case_name, app_->log().lines(), root(),
                        server_->port());
    }

  private Q_SLOTS:
    void initTestCase() {
        const QStringList missing = missing_programs();
        if (!missing.isEmpty())
            QFAIL(qPrintable(
                QStringLiteral(
                    "The end-to-end tests run the real tools, and these are not on PATH: "
                    "%1. Install the Debian packages yt-dlp, ffmpeg and python3 "
                    "(scripts/setup.sh installs them).")
                    .arg(missing.join(QStringLiteral(", ")))));

        root_ =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orbek_e2e-XXXXXX"));
        QVERIFY(root_->isValid());
        QString error;
        tools_ = root() + QStringLiteral("/tools");
        QVERIFY2(link_real_tools(tools_, true, &error), qPrintable(error));

        // The tools see only the test's own home, caches and settings; with no proxy in between
        // every request goes straight to 127.0.0.1.
        old_home_ = qgetenv("HOME");
        const QString home = root() + QStringLiteral("/home");
        QDir().mkpath(home);
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
        qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
        for (const char* proxy :
             {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            qunsetenv(proxy);
        // Browser cookies are on by default; without a Firefox cookie store every attempt fails.
        QVERIFY2(make_empty_firefox_cookie_store(home, &error), qPrintable(error));

        const QString www = root() + QStringLiteral("/www");
        server_ = std::make_unique<LocalServer>(www);
        QVERIFY(server_->listening());
        // Edition NX's first attempt wants a muxed HLS format, which this stream lacks; its
        // second attempt fits. Edition KS caps its first attempts at 1080 and 720, so its own
        // video is 1440 high and fits only once the ladder goes back to the top.
        QVERIFY2(make_clip(www + QStringLiteral("/clip"), 320, 180, &error), qPrintable(error));
        if (KS)
            QVERIFY2(make_clip(www + QStringLiteral("/tall"), 2560, 1440, &error),
                     qPrintable(error));
        for (const QString& name : {QStringLiteral("clip"), QStringLiteral("tall")}) {
            if (!QDir(www + u'/' + name).exists()) continue;
            QVERIFY(write_page(www + u'/' + name + QStringLiteral("/index.html"), TITLE,
                               server_->url(name + QStringLiteral("/master.m3u8")),
                               server_->url(name + QStringLiteral("/poster.jpg"))));
        }

        QVERIFY(write_rich_page(www + QStringLiteral("/clip"),
                                server_->url(QStringLiteral("clip/")), TITLE));

        edition_ = make_edition();
        imaging_ = edition_->init_imaging();
        init_tool_locations((tools_ + QStringLiteral("/orbek_e2e")).toStdString(), imaging_);
        dialogs::testing::enable();
    }

    void cleanupTestCase() {
        end_app();
        server_.reset();
        if (!old_home_.isNull()) qputenv("HOME", old_home_);
        if (root_) {
            const QStringList left = processes_mentioning(root());
            root_.reset();
            QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        }
    }

    void video_download_merges_and_presents_the_result() {
        Window& app = new_app(QStringLiteral("video"));
        StatusTrail trail(app.status());
        Ends ends(app.jobs());
        app.form().set_link(
            server_->url(QLatin1String(KS ? "tall" : "clip") + QStringLiteral("/index.html")));
        app.click("btn_download");
        QVERIFY(wait_job_end());
        record(QStringLiteral("video"));
        QVERIFY2(app.status().text() == QStringLiteral("✅ Done"), qPrintable(app.log_text()));
        QCOMPARE(app.status().value(), 100.0);
        QTRY_COMPARE(static_cast<QProgressBar*>(app.child(QStringLiteral("progress_bar")))->value(),
                     100);

        // The attempts before the first that fits failed in yt-dlp's own format selection, and the
        // ladder went on; the ladder had more attempts than it needed.
        const int fits = KS ? 7 : 2;
        const QStringList h = headers(app);
        QCOMPARE(h.size(), fits);
        const int n =
            int(edition_->build_attempts(app.main.settings(), app.form().link(), out_dir())
                    .attempts.size());
        QVERIFY(n > fits);
        for (int i = 1; i < fits; ++i)
            QVERIFY2(
                app.log().lines().contains(QStringLiteral("Attempt %1 failed (exit 1)…").arg(i)),
                qPrintable(app.log_text()));
        QVERIFY(!log_has_prefix(app, QStringLiteral("Attempt %1 failed").arg(fits)));
        QVERIFY(app.log_text().contains(QStringLiteral("Requested format is not available")));
        QVERIFY(trail.seen.contains(QStringLiteral("Retrying…")));
        QVERIFY(trail.seen.contains(QStringLiteral("Downloading…")));

        // yt-dlp fetched two formats and ffmpeg merged them.
        QVERIFY2(log_has_prefix(app, QStringLiteral("[Merger] Merging formats into ")),
                 qPrintable(app.log_text()));
        const QString ext = KS ? QStringLiteral(".mkv") : QStringLiteral(".mp4");
        const QString media = out_dir() + u'/' + STEM + ext;
        const QString thumb = out_dir() + u'/' + STEM + QStringLiteral(".png");
        QCOMPARE(ends.finals, std::vector<std::optional<QString>>{media});
        // Only the merged file and the converted thumbnail remain: no part, no JPEG.
        QCOMPARE(QDir(out_dir()).entryList(QDir::Files, QDir::Name),
                 QStringList({STEM + ext, STEM + QStringLiteral(".png")}));

        QCOMPARE(app.gallery().count(), 1);
        QCOMPARE(app.card(0, "title")->text(), STEM + ext);
        QVERIFY(QFileInfo(media).isFile() && QFileInfo(media).size() > 0);
        QVERIFY(is_png(thumb));
        const std::optional<QPixmap> expected = make_thumb_image(thumb, edition_->image_scaler());
        QVERIFY(expected);
        QCOMPARE(app.card(0, "image")->pixmap().toImage(), expected->toImage());

        if (KS) {
            QCOMPARE(dialogs::testing::shown().size(), std::size_t(1));
            QCOMPARE(dialogs::testing::shown()[0].kind, dialogs::Kind::Information);
            QCOMPARE(dialogs::testing::shown()[0].title, QStringLiteral("Saved"));
            QCOMPARE(dialogs::testing::shown()[0].text, QStringLiteral("Saved as:\n") + media);
        } else {
            QVERIFY(dialogs::testing::shown().empty());
        }
    }

    void audio_only_gives_the_m4a() {
        Window& app = new_app(QStringLiteral("audio"));
        StatusTrail trail(app.status());
        Ends ends(app.jobs());
        app.main.settings().mode() = QStringLiteral("audio");
        app.form().set_link(server_->url(QStringLiteral("clip/index.html")));
        app.click("btn_download");
        QVERIFY(wait_job_end());
        record(QStringLiteral("audio"));
        QVERIFY2(app.status().text() == QStringLiteral("✅ Done"), qPrintable(app.log_text()));
        QCOMPARE(app.status().value(), 100.0);
        QCOMPARE(headers(app).size(), 1);
        QVERIFY(trail.seen.contains(QStringLiteral("Finalizing…")));

        const QString media = out_dir() + u'/' + STEM + QStringLiteral(".m4a");
        QCOMPARE(ends.finals, std::vector<std::optional<QString>>{media});
        QVERIFY(QFileInfo(media).isFile() && QFileInfo(media).size() > 0);
        QCOMPARE(app.gallery().count(), 1);
        QCOMPARE(app.card(0, "title")->text(), STEM + QStringLiteral(".m4a"));
        const QString thumb = out_dir() + u'/' + STEM + QStringLiteral(".png");
        QVERIFY(is_png(thumb));
        QCOMPARE(app.card(0, "image")->pixmap().toImage(),
                 make_thumb_image(thumb, edition_->image_scaler())->toImage());
        if (KS) {
            QCOMPARE(dialogs::testing::shown().size(), std::size_t(1));
            QCOMPARE(dialogs::testing::shown()[0].text, QStringLiteral("Saved as:\n") + media);
        } else {
            QVERIFY(dialogs::testing::shown().empty());
        }
    }

    // Preferences › Downloads with the real tools: the subtitle embedded, the chapters, the tags
    // and the cover written, no subtitle file left; SponsorBlock's options and the speed limit
    // taken (yt-dlp asks SponsorBlock's server for YouTube's videos only, and says so).
    void download_choices_end_up_in_the_file() {
        Window& app = new_app(QStringLiteral("choices"));
        Settings& s = app.main.settings();
        s.subtitles() = QStringLiteral("embedded");
        s.embed_chapters() = true;
        s.embed_metadata() = true;
        s.sponsorblock() = QStringLiteral("remove");
        s.precise_cuts() = true;
        s.embed_cover() = true;
        s.limit_rate() = true;
        s.rate_limit() = QStringLiteral("50M");
        Ends ends(app.jobs());
        app.form().set_link(server_->url(QStringLiteral("clip/rich.html")));
        app.click("btn_download");
        QVERIFY(wait_job_end());
        record(QStringLiteral("choices"));
        QVERIFY2(app.status().text() == QStringLiteral("✅ Done"), qPrintable(app.log_text()));
        QCOMPARE(app.status().hint(), QString());
        QVERIFY(app.log_text().contains(QStringLiteral("SponsorBlock is not supported for")));

        QCOMPARE(ends.finals.size(), std::size_t(1));
        QVERIFY(ends.finals[0]);
        const QString media = *ends.finals[0];
        const QString name = QFileInfo(media).fileName();
        QVERIFY2(name.startsWith(QStringLiteral("E2E_Clip [rich].")), qPrintable(name));
        QCOMPARE(QDir(out_dir()).entryList(QDir::Files, QDir::Name),
                 QStringList({name, QStringLiteral("E2E_Clip [rich].png")}));
        QCOMPARE(app.gallery().count(), 1);
        QCOMPARE(app.card(0, "title")->text(), name);

        const QString report = probe(media).toLower();
        QVERIFY2(report.contains(QStringLiteral("codec_type=subtitle")), qPrintable(report));
        // The thumbnail (made PNG for the card) as the cover: an attached picture in MP4, an
        // attachment in Matroska.
        QVERIFY2(report.contains(QStringLiteral("codec_name=png")), qPrintable(report));
        QVERIFY2(
            report.contains(QStringLiteral("chapter|start_time=0.000000|tag:title=opening")) &&
                report.contains(QStringLiteral("chapter|start_time=1.000000|tag:title=closing")),
            qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("tag:title=e2e clip")) &&
                     report.contains(QStringLiteral("tag:artist=test artist")) &&
                     report.contains(QStringLiteral("tag:date=20261201")),
                 qPrintable(report));
    }

    // The audio-only download converted to another format: the converted file is the card and
    // KS's "Saved" box, and is what it says it is.
    void audio_is_converted_to_the_format_chosen() {
        const struct {
            const char* format;
            const char* codec;
        } formats[] = {{"mp3", "mp3"}, {"opus", "opus"}};
        for (const auto& f : formats) {
            Window& app = new_app(QStringLiteral("audio_") + QLatin1String(f.format));
            Ends ends(app.jobs());
            app.main.settings().mode() = QStringLiteral("audio");
            app.main.settings().audio_format() = QLatin1String(f.format);
            app.main.settings().audio_quality() = QStringLiteral("5");
            app.form().set_link(server_->url(QStringLiteral("clip/index.html")));
            app.click("btn_download");
            QVERIFY(wait_job_end());
            record(QStringLiteral("audio_") + QLatin1String(f.format));
            QVERIFY2(app.status().text() == QStringLiteral("✅ Done"), qPrintable(app.log_text()));
            const QString media = out_dir() + u'/' + STEM + u'.' + QLatin1String(f.format);
            QCOMPARE(ends.finals, std::vector<std::optional<QString>>{media});
            QCOMPARE(app.card(0, "title")->text(), QFileInfo(media).fileName());
            QVERIFY(!QFileInfo::exists(out_dir() + u'/' + STEM + QStringLiteral(".m4a")));
            const QString report = probe(media);
            QVERIFY2(
                report.contains(
                    QStringLiteral("codec_name=%1|codec_type=audio").arg(QLatin1String(f.codec))),
                qPrintable(report));
            if (KS)
                QCOMPARE(dialogs::testing::shown().back().text,
                         QStringLiteral("Saved as:\n") + media);
        }
    }

    void list_formats_prints_the_real_table() {
        Window& app = new_app(QStringLiteral("list"));
        app.form().set_link(server_->url(QStringLiteral("clip/index.html")));
        app.click("btn_list");
        QVERIFY(wait_job_end(60000));
        record(QStringLiteral("list_formats"));
        QVERIFY2(app.status().text() == QStringLiteral("Done"), qPrintable(app.log_text()));
        QCOMPARE(app.status().value(), 0.0);
        // The table's heading, then a row for each rendition of the manifest.
        const QRegularExpression heading(QStringLiteral("^ID +EXT +RESOLUTION"));
        const QRegularExpression video_row(QStringLiteral("^\\S+ +mp4 +320x180 +25 .*video only"));
        const QRegularExpression audio_row(QStringLiteral("^\\S+ +mp4 +audio only .*audio only"));
        bool has_heading = false, has_video = false, has_audio = false;
        for (const QString& l : app.log().lines()) {
            has_heading = has_heading || heading.match(l).hasMatch();
            has_video = has_video || video_row.match(l).hasMatch();
            has_audio = has_audio || audio_row.match(l).hasMatch();
        }
        QVERIFY2(has_heading && has_video && has_audio, qPrintable(app.log_text()));
        QVERIFY(QDir(out_dir()).isEmpty());
    }

    void a_feed_is_listed_as_a_playlist_and_shown_for_the_choice() {
        Window& app = new_app(QStringLiteral("playlist"));
        // An RSS feed of three episodes, which yt-dlp's generic extractor lists as a playlist:
        // one with a guid (yt-dlp then carries it in the entry's URL) and a length, one by its
        // enclosure, one by its link.
        const QString feed = root() + QStringLiteral("/www/feed.xml");
        QFile f(feed);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<rss version=\"2.0\" xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\">"
                "<channel><title>E2E Feed: Episodes</title><link>%1</link>"
                "<description>Three clips</description>\n"
                "<item><title>Episode One</title><guid>ep-1</guid>"
                "<enclosure url=\"%2\" type=\"video/mp4\" length=\"1\"/>"
                "<itunes:duration>00:01:05</itunes:duration></item>\n"
                "<item><title>Episode Two</title>"
                "<enclosure url=\"%3\" type=\"video/mp4\" length=\"1\"/></item>\n"
                "<item><title>Episode Three</title><link>%4</link></item>\n"
                "</channel></rss>\n")
                .arg(server_->url(QString()), server_->url(QStringLiteral("clip/one.mp4")),
                     server_->url(QStringLiteral("clip/two.mp4")),
                     server_->url(QStringLiteral("clip/index.html")))
                .toUtf8());
        f.close();
        const QString link = server_->url(QStringLiteral("feed.xml"));

        // The listing's own output, as the lister reads it.
        const std::vector<std::string> cmd =
            playlist_listing_command(link, *edition_, app.main.settings());
        QStringList lines;
        const int code = run_cmd_stream(
            cmd, [&](const std::string& line) { lines << QString::fromStdString(line); },
            [](std::shared_ptr<ProcessHandle>) {});
        record_if_asked(QStringLiteral("playlist_feed"), lines, root(), server_->port());
        QVERIFY2(code == 0, qPrintable(lines.join(u'\n')));
        int entries = 0;
        for (const QString& l : lines) entries += read_listing_line(l.toStdString()) ? 1 : 0;
        QCOMPARE(entries, 3);

        std::vector<QueuedLink> queued;
        QString subfolder;
        PlaylistFlow flow(app.main.settings(), *edition_, &app.main,
                          [&](const std::vector<QueuedLink>& links, const QString& folder) {
                              queued = links;
                              subfolder = folder;
                              return true;
                          });
        flow.list(link);
        QVERIFY(flow.dialog());
        QVERIFY(QTest::qWaitFor([&] { return flow.dialog() && !flow.dialog()->listing(); }, 60000));
        PlaylistModel& model = flow.dialog()->model();
        QCOMPARE(model.rowCount(), 3);
        const auto cell = [&](int row, int column) {
            return model.data(model.index(row, column), Qt::DisplayRole).toString();
        };
        QCOMPARE(cell(0, PlaylistModel::TITLE), QStringLiteral("Episode One"));
        QCOMPARE(cell(0, PlaylistModel::DURATION), QStringLiteral("1:05"));
        QCOMPARE(cell(2, PlaylistModel::INDEX), QStringLiteral("3"));
        QCOMPARE(cell(2, PlaylistModel::TITLE), QStringLiteral("Episode Three"));
        QCOMPARE(flow.dialog()->findChild<QLabel*>(QStringLiteral("playlistStatus"))->text(),
                 QStringLiteral("3 entries in \u201cE2E Feed: Episodes\u201d."));
        QCOMPARE(flow.dialog()->folder_name(), QStringLiteral("E2E_Feed_-_Episodes"));
        flow.dialog()->findChild<QPushButton*>(QStringLiteral("playlistDownload"))->click();
        QCOMPARE(queued.size(), std::size_t(3));
        QCOMPARE(subfolder, QStringLiteral("E2E_Feed_-_Episodes"));
        // The generic extractor's entries go to the queue by their own URLs.
        QVERIFY(queued[0].link.startsWith(server_->url(QStringLiteral("clip/one.mp4"))));
        QCOMPARE(queued[1].link, server_->url(QStringLiteral("clip/two.mp4")));
        QCOMPARE(queued[2].link, server_->url(QStringLiteral("clip/index.html")));
        QCOMPARE(queued[1].title, QStringLiteral("Episode Two"));
    }

    // A feed's entries chosen in the window's own dialog go through the Downloads list: each
    // runs the real ladder (its --no-playlist included) on its own page, one after the other,
    // into the playlist's folder, and each ends with its card.
    void chosen_feed_entries_are_downloaded_into_the_playlist_folder() {
        Window& app = new_app(QStringLiteral("playlist_queue"));
        Ends ends(app.jobs());
        const QString www = root() + QStringLiteral("/www");
        const QStringList titles{QStringLiteral("Clip A"), QStringLiteral("Clip B"),
                                 QStringLiteral("Clip C")};
        QString items;
        for (int i = 0; i < titles.size(); ++i) {
            const QString page = QStringLiteral("clip/entry%1.html").arg(i + 1);
            QVERIFY(write_page(www + u'/' + page, titles[i],
                               server_->url(QStringLiteral("clip/master.m3u8")),
                               server_->url(QStringLiteral("clip/poster.jpg"))));
            items += QStringLiteral("<item><title>%1</title><link>%2</link></item>\n")
                         .arg(titles[i], server_->url(page));
        }
        QFile f(www + QStringLiteral("/three.xml"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">"
                               "<channel><title>Three Clips</title><link>%1</link>"
                               "<description>Three pages</description>\n%2</channel></rss>\n")
                    .arg(server_->url(QString()), items)
                    .toUtf8());
        f.close();

        PlaylistFlow& flow = app.part<PlaylistFlow>();
        flow.list(server_->url(QStringLiteral("three.xml")));
        QVERIFY(flow.dialog());
        QVERIFY(QTest::qWaitFor([&] { return flow.dialog() && !flow.dialog()->listing(); }, 60000));
        PlaylistModel& model = flow.dialog()->model();
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(model.setData(model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
        const QString folder = out_dir() + u'/' + flow.dialog()->folder_name();
        QCOMPARE(flow.dialog()->folder_name(), QStringLiteral("Three_Clips"));
        flow.dialog()->findChild<QPushButton*>(QStringLiteral("playlistDownload"))->click();
        DownloadQueue& queue = app.part<DownloadQueue>();
        QCOMPARE(queue.count(), 2);
        QCOMPARE(queue.at(0).link, server_->url(QStringLiteral("clip/entry1.html")));
        QCOMPARE(queue.at(1).link, server_->url(QStringLiteral("clip/entry3.html")));
        QVERIFY(edition_->build_attempts(app.main.settings(), queue.at(0).link, folder)
                    .attempts[0]
                    .size() > 1);
        for (const auto& attempt :
             edition_->build_attempts(app.main.settings(), queue.at(0).link, folder).attempts)
            QVERIFY(std::find(attempt.begin(), attempt.end(), "--no-playlist") != attempt.end());

        QVERIFY2(QTest::qWaitFor([&] { return queue.count() == 0 && app.idle(); },
                                 2 * DOWNLOAD_TIMEOUT_MS),
                 qPrintable(app.log_text()));
        record(QStringLiteral("playlist_queue"));
        // Each fits an attempt that merges into MP4 (KS's first: the clip is below its cap).
        const QString first = folder + QStringLiteral("/Clip_A [master].mp4");
        const QString third = folder + QStringLiteral("/Clip_C [master].mp4");
        QStringList finals;
        for (const auto& end : ends.finals) finals << end.value_or(QStringLiteral("<none>"));
        QCOMPARE(finals, (QStringList{first, third}));
        QCOMPARE(app.gallery().count(), 2);
        QCOMPARE(app.card(0, "title")->text(), QFileInfo(first).fileName());
        QCOMPARE(app.card(1, "title")->text(), QFileInfo(third).fileName());
        for (const QString& media : {first, third}) {
            const QString report = probe(media);
            QVERIFY2(report.contains(QStringLiteral("codec_type=video")) &&
                         report.contains(QStringLiteral("codec_type=audio")),
                     qPrintable(report));
        }
        QVERIFY(QDir(out_dir()).entryList(QDir::Files).isEmpty());
    }

    void cancel_ends_the_real_download_and_its_processes() {
        Window& app = new_app(QStringLiteral("cancel"));
        // The first video segment comes at once, the others never: the download stays in progress.
        server_->hold({QStringLiteral("clip/v1.ts"), QStringLiteral("clip/v2.ts")});
        struct Release {
            LocalServer* s;
            ~Release() { s->release(); }
        } release{server_.get()};

        app.form().set_link(server_->url(QStringLiteral("clip/index.html")));
        app.click("btn_download");
        // The first fragment is in and the rest never come: no progress line is on its way when
        // Cancel is pressed, so none can bring back "Downloading…" afterwards.
        const QRegularExpression first_fragment_done(
            QStringLiteral("^\\[download\\] .*\\(frag 1/\\d+\\)$"));
        QTRY_VERIFY_WITH_TIMEOUT(log_has_match(app, first_fragment_done), 60000);
        QCOMPARE(app.status().text(), QStringLiteral("Downloading…"));
        const int k = int(headers(app).size());
        QVERIFY(!processes_mentioning(root()).isEmpty());

        app.click("btn_cancel");
        QCOMPARE(app.status().text(), QStringLiteral("Canceled"));
        QCOMPARE(app.status().value(), 0.0);
        QVERIFY(app.child(QStringLiteral("btn_download"))->isEnabled() &&
                !app.child(QStringLiteral("btn_cancel"))->isEnabled());
        QVERIFY(wait_job_end(15000));
        record(QStringLiteral("cancel"));
        QCOMPARE(app.status().text(), QStringLiteral("Canceled"));
        QCOMPARE(headers(app).size(), k);  // the job ended: no later attempt started
        QVERIFY(app.log().lines().contains(QStringLiteral("[User] Cancel requested.")));
        QVERIFY2(
            app.log().lines().last().startsWith(QStringLiteral("Attempt %1 failed (exit ").arg(k)),
            qPrintable(app.log_text()));
        QTRY_VERIFY2_WITH_TIMEOUT(processes_mentioning(root()).isEmpty(),
                                  qPrintable(processes_mentioning(root()).join(u'\n')), 5000);
        QCOMPARE(app.gallery().count(), 0);
    }

    // The real yt-dlp's version is read at the check, and its age told; its self-update from
    // here (no network beyond 127.0.0.1) fails with a reason in the hint.
    void real_tools_are_checked_and_update_fails_with_a_reason() {
        Window& app = new_app(QStringLiteral("tools"));
        ToolCheck* tools = app.main.findChild<ToolCheck*>();
        QSignalSpy checked(tools, &ToolCheck::checked);
        app.main.check_tools();
        QVERIFY(checked.wait(30000));
        const ToolReport report = *tools->last();
        QVERIFY(report.yt_dlp_found && report.ffmpeg_found && !report.timed_out);
        QVERIFY(report.yt_dlp);
        QVERIFY(report.ffmpeg);
        const int age = yt_dlp_age_days(*report.yt_dlp, local_today());
        const QString hint = app.status().hint();
        if (age > YT_DLP_OLD_AFTER_DAYS)
            QVERIFY2(hint.startsWith(QStringLiteral("yt-dlp %1 is ")
                                         .arg(QString::fromStdString(report.yt_dlp->text))),
                     qPrintable(hint));
        else
            QCOMPARE(hint, QString());

        app.main.findChild<QAction*>(QStringLiteral("item_update_yt_dlp"))->trigger();
        QVERIFY(wait_job_end(60000));
        QCOMPARE(app.status().text(), QStringLiteral("❌ yt-dlp update failed"));
        QVERIFY2(!app.status().hint().isEmpty(), qPrintable(app.log_text()));
        QVERIFY(dialogs::testing::shown().empty());
        // The version is read again after the update.
        QVERIFY(checked.wait(30000));
        QCOMPARE(checked.count(), 2);
    }

    void missing_ffmpeg_exe_is_refused() {
        // yt-dlp would find ffmpeg and ffprobe here; the program asks for ffmpeg.exe.
        const QString bare = root() + QStringLiteral("/tools_without_ffmpeg_exe");
        QString error;
        QVERIFY2(link_real_tools(bare, false, &error), qPrintable(error));
        init_tool_locations((bare + QStringLiteral("/orbek_e2e")).toStdString(), imaging_);
        struct Restore {
            QString tools;
            bool imaging;
            ~Restore() {
                init_tool_locations((tools + QStringLiteral("/orbek_e2e")).toStdString(), imaging);
            }
        } restore{tools_, imaging_};

        Window& app = new_app(QStringLiteral("no_ffmpeg"));
        app.form().set_link(server_->url(QStringLiteral("clip/index.html")));
        app.click("btn_download");
        QCOMPARE(dialogs::testing::shown().size(), std::size_t(1));
        QCOMPARE(dialogs::testing::shown()[0].kind, dialogs::Kind::Error);
        QCOMPARE(dialogs::testing::shown()[0].title, QStringLiteral("Error"));
        QCOMPARE(dialogs::testing::shown()[0].text,
                 QStringLiteral("ffmpeg.exe not found next to app:\n") + bare);
        QVERIFY(app.idle());
        QCOMPARE(app.status().text(), QStringLiteral("Idle"));
        QVERIFY(app.log().lines().isEmpty());
        QVERIFY(processes_mentioning(root()).isEmpty());
    }
};

QTEST_MAIN(EndToEndTest)
#include "e2e_test.moc"
