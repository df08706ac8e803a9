// The download job against fake tools: refusals in order, the output folder, the ladder's run,
// retries, the end reports and Cancel.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "harness.h"

using namespace orbek;
using orbek::test::Harness;
using orbek::test::HarnessOptions;

namespace {

// Records every status text the window shows, in order, without repeats.
struct StatusTrail {
    QStringList seen;
    QMetaObject::Connection c;
    explicit StatusTrail(App& app) {
        c = QObject::connect(&app.status, &SettingBase::changed, &app, [this, &app] {
            seen.append(app.status.get());
        });
    }
    ~StatusTrail() { QObject::disconnect(c); }
};

int ladder_size(App& app, const QString& link, const QString& out) {
    return int(build_attempts(app._download_request(link, out)).attempts.size());
}

QStringList headers(const App& app) {
    QStringList out;
    for (const QString& l : app._log_buf)
        if (l.startsWith(QStringLiteral("[Attempt "))) out << l;
    return out;
}

}  // namespace

class DownloadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusals_come_in_their_order() {
        {
            Harness h(HarnessOptions{.with_yt_dlp = false, .with_ffmpeg = false});
            App& app = h.app();
            QGuiApplication::clipboard()->setText(QStringLiteral("nothing"));
            app.on_download();
            QCOMPARE(h.boxes().back().text, QStringLiteral("Paste a YouTube URL."));
            app.url = QStringLiteral("https://x/y");
            app.on_download();
            QCOMPARE(h.boxes().back().text,
                     QStringLiteral("yt-dlp.exe not found:\n") + h.base() + QStringLiteral("/yt-dlp.exe"));
        }
        {
            Harness h(HarnessOptions{.with_ffmpeg = false});
            App& app = h.app();
            app.url = QStringLiteral("https://x/y");
            app._candidate_path = QStringLiteral("kept");
            app.on_download();
            QCOMPARE(h.boxes().size(), std::size_t(1));
            QCOMPARE(h.boxes()[0].title, QStringLiteral("Error"));
            QCOMPARE(h.boxes()[0].text,
                     QStringLiteral("ffmpeg.exe not found next to app:\n") + h.base());
            QCOMPARE(app._candidate_path, std::optional<QString>(QStringLiteral("kept")));
            QVERIFY(!app._job_active);
            QCOMPARE(h.calls(), 0);
        }
    }

    void first_attempt_succeeds() {
        Harness h;
        h.default_attempt(QStringLiteral("echo '[download]  42.5% of 1MiB'\nexit 0\n"));
        App& app = h.app();
        StatusTrail trail(app);
        app.url = QStringLiteral(" https://music.youtube.com/watch?v=abcDEF12345&list=RD1 ");
        app.on_download();
        QVERIFY(h.wait_idle());
        QCOMPARE(trail.seen, QStringList({QStringLiteral("Starting…"), QStringLiteral("Downloading…"),
                                          QStringLiteral("✅ Done")}));
        QCOMPARE(app._progress_value, 100.0);
        QVERIFY(!app.running && app.btn_download->isEnabled() && !app.btn_cancel->isEnabled());
        QCOMPARE(h.calls(), 1);
        const int n = ladder_size(app, app.url.get().trimmed(), h.out_dir());
        QCOMPARE(app._log_buf.size(), 2);
        QVERIFY(app._log_buf[0].startsWith(QStringLiteral("[Attempt 1/%1] %2/yt-dlp.exe ")
                                               .arg(n)
                                               .arg(h.base())));
        QVERIFY(app._log_buf[0].endsWith(
            QStringLiteral(" -- https://www.youtube.com/watch?v=abcDEF12345")));
        QVERIFY(!log_has_failure(app));
        // What ran is the header's command: the attempt, "--" and the cleaned link.
        const QStringList args = h.call_args(1);
        QCOMPARE(args.mid(args.size() - 2),
                 QStringList({QStringLiteral("--"),
                              QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345")}));
        QCOMPARE(QStringLiteral("[Attempt 1/%1] %2/yt-dlp.exe ").arg(n).arg(h.base()) + args.join(u' '),
                 app._log_buf[0]);
    }

    void first_fails_second_succeeds() {
        Harness h;
        h.attempt(1, QStringLiteral("echo '[download]  10.0% of 1MiB'\necho 'ERROR: nope'\nexit 1\n"));
        h.attempt(2, QStringLiteral("echo '[download]  55.0% of 1MiB'\n"
                                    "echo '[ffmpeg] Fixing'\nexit 0\n"));
        App& app = h.app();
        StatusTrail trail(app);
        app.url = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
        app.on_download();
        QVERIFY(h.wait_idle());
        QCOMPARE(trail.seen,
                 QStringList({QStringLiteral("Starting…"), QStringLiteral("Downloading…"),
                              QStringLiteral("Retrying…"), QStringLiteral("Downloading…"),
                              QStringLiteral("Finalizing…"), QStringLiteral("✅ Done")}));
        QCOMPARE(app._log_buf.size(), 7);
        QVERIFY(app._log_buf[0].startsWith(QStringLiteral("[Attempt 1/")));
        QCOMPARE(app._log_buf[1], QStringLiteral("[download]  10.0% of 1MiB"));
        QCOMPARE(app._log_buf[2], QStringLiteral("ERROR: nope"));
        QCOMPARE(app._log_buf[3], QStringLiteral("Attempt 1 failed (exit 1)…"));
        QVERIFY(app._log_buf[4].startsWith(QStringLiteral("[Attempt 2/")));
        QCOMPARE(app._log_buf[6], QStringLiteral("[ffmpeg] Fixing"));
        QCOMPARE(h.calls(), 2);
    }

    void all_attempts_fail() {
        Harness h;
        h.default_attempt(QStringLiteral("echo '[download]   5.0% of 1MiB'\nexit 2\n"));
        App& app = h.app();
        StatusTrail trail(app);
        app.url = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
        app.on_download();
        QVERIFY(h.wait_idle(60000));
        const int n = ladder_size(app, app.url.get(), h.out_dir());
        QVERIFY(n > 1);
        QCOMPARE(h.calls(), n);
        QCOMPARE(headers(app).size(), n);
        for (int i = 1; i <= n; ++i) {
            QVERIFY(headers(app)[i - 1].startsWith(QStringLiteral("[Attempt %1/%2] ").arg(i).arg(n)));
            QVERIFY(app._log_buf.contains(QStringLiteral("Attempt %1 failed (exit 2)…").arg(i)));
        }
        QCOMPARE(app._log_buf.size(), 3 * n);
        // "Retrying…" follows every failure, the last one included.
        QStringList expected{QStringLiteral("Starting…")};
        for (int i = 0; i < n; ++i) expected << QStringLiteral("Downloading…") << QStringLiteral("Retrying…");
        expected << QStringLiteral("❌ All attempts failed");
        QCOMPARE(trail.seen, expected);
        QCOMPARE(app._progress_value, 0.0);
        QVERIFY(!app.running && app.btn_download->isEnabled());
    }

    void cancel_during_an_attempt_ends_the_ladder() {
        Harness h;
        h.attempt(1, QStringLiteral("exit 1\n"));
        h.attempt(2, QStringLiteral("echo '[download]  20.0% of 1MiB'\nsleep 30 &\nwait\n"));
        App& app = h.app();
        app.url = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
        app.on_download();
        QTRY_VERIFY_WITH_TIMEOUT(app._log_buf.contains(QStringLiteral("[download]  20.0% of 1MiB")), 10000);
        app.on_cancel();
        QVERIFY(h.wait_idle());
        QCOMPARE(h.calls(), 2);  // attempt 3 never ran
        QCOMPARE(app.status_label->text(), QStringLiteral("Canceled"));
        QCOMPARE(app._log_buf.mid(app._log_buf.size() - 2),
                 QStringList({QStringLiteral("[User] Cancel requested."),
                              QStringLiteral("Attempt 2 failed (exit -15)…")}));
        QVERIFY(!app.running && app.btn_download->isEnabled() && !app.btn_cancel->isEnabled());
    }

    void destination_of_a_failed_attempt_survives() {
        Harness h;
        h.attempt(1, QStringLiteral("echo '[download] Destination: /o/Clip [abcDEF12345].f137.mp4'\nexit 1\n"));
        h.attempt(2, QStringLiteral("echo '[download] 100% of 1MiB'\nexit 0\n"));
        App& app = h.app();
        app._final_output_path = QStringLiteral("stale");
        app.url = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
        app.on_download();
        QVERIFY(!app._final_output_path);  // cleared by the request
        QVERIFY(h.wait_idle());
        QCOMPARE(app._candidate_path,
                 std::optional<QString>(QStringLiteral("/o/Clip [abcDEF12345].f137.mp4")));
    }

    void output_folder_falls_back_trims_and_creates() {
        Harness h;
        h.default_attempt(QStringLiteral("exit 0\n"));
        App& app = h.app();
        app.url = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");

        app.out_dir = QStringLiteral("   ");
        app.on_download();
        QVERIFY(h.wait_idle());
        QVERIFY(QDir(h.home() + QStringLiteral("/Downloads")).exists());
        QCOMPARE(app.out_entry->text(), QStringLiteral("   "));
        QVERIFY(h.call_args(1).contains(h.home() + QStringLiteral("/Downloads/%(title)s [%(id)s].%(ext)s")));

        const QString nested = h.out_dir() + QStringLiteral("/a b/c");
        app.out_dir = QStringLiteral("  ") + nested + QStringLiteral(" ");
        app.on_download();
        QVERIFY(h.wait_idle());
        QVERIFY(QDir(nested).exists());
        QVERIFY(h.call_args(2).contains(nested + QStringLiteral("/%(title)s [%(id)s].%(ext)s")));
    }

    void folder_that_cannot_be_created() {
        Harness h;
        App& app = h.app();
        const QString file = h.out_dir() + QStringLiteral("/plain-file");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        app.url = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
        app._candidate_path = QStringLiteral("kept");
        app.out_dir = file + QStringLiteral("/sub");
        app.on_download();
        QCOMPARE(h.boxes().size(), std::size_t(1));
        const QStringList lines = h.boxes()[0].text.split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Could not create the output folder:"));
        QCOMPARE(lines[1], file + QStringLiteral("/sub"));
        QVERIFY(!lines[2].isEmpty());
        QCOMPARE(app._candidate_path, std::optional<QString>(QStringLiteral("kept")));
        QVERIFY(!app._job_active);
        QCOMPARE(h.calls(), 0);
    }

    void invalid_link_is_refused() {
        Harness h;
        App& app = h.app();
        app.url = QStringLiteral("https://[::1/watch?v=abcDEF12345");
        app.on_download();
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(h.boxes()[0].text.startsWith(QStringLiteral("This link is not a valid URL:\n")));
        QVERIFY(!app._job_active);
        QCOMPARE(h.calls(), 0);
    }

    void link_starting_with_a_dash_stays_a_link() {
        Harness h;
        h.default_attempt(QStringLiteral("exit 0\n"));
        App& app = h.app();
        app.strip_playlist = false;
        app.url = QStringLiteral("--exec=touch /tmp/x");
        app.on_download();
        QVERIFY(h.wait_idle());
        const QStringList args = h.call_args(1);
        QCOMPARE(args.mid(args.size() - 2),
                 QStringList({QStringLiteral("--"), QStringLiteral("--exec=touch /tmp/x")}));
    }

    void paste_and_download_replaces_the_field() {
        Harness h;
        h.default_attempt(QStringLiteral("exit 0\n"));
        App& app = h.app();
        app.url = QStringLiteral("https://www.youtube.com/watch?v=old00000000");
        QGuiApplication::clipboard()->setText(QStringLiteral("https://www.youtube.com/watch?v=new00000000"));
        app.paste_and_download();
        QCOMPARE(app.url_entry->text(), QStringLiteral("https://www.youtube.com/watch?v=new00000000"));
        QVERIFY(h.wait_idle());
        QCOMPARE(h.call_args(1).last(), QStringLiteral("https://www.youtube.com/watch?v=new00000000"));
    }

    void second_request_while_a_job_is_active_is_refused() {
        Harness h;
        h.default_attempt(QStringLiteral("sleep 30 &\nwait\n"));
        App& app = h.app();
        app.url = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
        app.on_download();
        app.paste_and_download();  // before the start report: Download is still enabled
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(h.boxes()[0].text.contains(QStringLiteral("still running")));
        app.on_list();
        QCOMPARE(h.boxes().size(), std::size_t(2));
        QTRY_VERIFY_WITH_TIMEOUT(h.calls() == 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     std::lock_guard lock(app._link->_proc_lock);
                                     return app._link->proc != nullptr;
                                 }()),
                                 10000);
        app.on_cancel();
        QVERIFY(h.wait_idle());
        QCOMPARE(h.calls(), 1);
    }

private:
    static bool log_has_failure(const App& app) {
        for (const QString& l : app._log_buf)
            if (l.startsWith(QStringLiteral("Attempt ")) || l == QStringLiteral("Retrying…")) return true;
        return false;
    }
};

QTEST_MAIN(DownloadTest)
#include "download_test.moc"
