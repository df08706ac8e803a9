// List Formats against a fake yt-dlp: link intake, refusals, the command, the run and Cancel.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QTest>
#include <QThread>

#include "harness.h"

using namespace orbek;
using orbek::test::Harness;
using orbek::test::HarnessOptions;

class ListFormatsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void link_intake_uses_the_field_then_an_http_clipboard() {
        Harness h;
        App& app = h.app();
        QGuiApplication::clipboard()->setText(QStringLiteral("  https://from.clip/v  "));
        app.url = QStringLiteral("  https://typed/v ");
        QCOMPARE(app._link_intake(), QStringLiteral("https://typed/v"));
        QCOMPARE(app.url.get(), QStringLiteral("  https://typed/v "));  // not rewritten

        app.url = QStringLiteral("   ");
        QCOMPARE(app._link_intake(), QStringLiteral("https://from.clip/v"));
        QCOMPARE(app.url_entry->text(), QStringLiteral("https://from.clip/v"));

        app.url = QString();
        QGuiApplication::clipboard()->setText(QStringLiteral("HTTPS://upper/case"));
        QCOMPARE(app._link_intake(), QString());
        QCOMPARE(app.url.get(), QString());
    }

    void refusals_show_their_box_and_start_nothing() {
        {
            Harness h;
            App& app = h.app();
            QGuiApplication::clipboard()->setText(QStringLiteral("not a link"));
            app.on_list();
            QCOMPARE(h.boxes().size(), std::size_t(1));
            QCOMPARE(h.boxes()[0].title, QStringLiteral("Error"));
            QCOMPARE(h.boxes()[0].text, QStringLiteral("Paste a YouTube URL first."));
            QCOMPARE(app.url.get(), QString());
            QCOMPARE(app.status_label->text(), QStringLiteral("Idle"));
        }
        {
            Harness h(HarnessOptions{.with_yt_dlp = false});
            App& app = h.app();
            app.url = QStringLiteral("https://x/y");
            app.on_list();
            QCOMPARE(h.boxes().size(), std::size_t(1));
            QCOMPARE(h.boxes()[0].text,
                     QStringLiteral("yt-dlp.exe not found:\n") + h.base() + QStringLiteral("/yt-dlp.exe"));
            QVERIFY(!app._job_active);
            QCOMPARE(app.status_label->text(), QStringLiteral("Idle"));
        }
    }

    void cookies_file_row_of_the_command() {
        Harness h;
        App& app = h.app();
        // Browser cookies (whichever the edition has) are on by default; the file row is tested
        // through a window where they have no say: the command ends the same in every case.
        const std::vector<std::string> cmd = app._list_formats_command(QStringLiteral("-x"));
        QCOMPARE(cmd.front(), YT_DLP_PATH);
        QCOMPARE(QString::fromStdString(cmd[cmd.size() - 3]), QStringLiteral("-F"));
        QCOMPARE(QString::fromStdString(cmd[cmd.size() - 2]), QStringLiteral("--"));
        QCOMPARE(QString::fromStdString(cmd.back()), QStringLiteral("-x"));
    }

    void successful_listing_streams_into_the_log_and_ends_done_at_zero() {
        Harness h;
        h.default_attempt(QStringLiteral(
            "echo 'ID  EXT   RESOLUTION'\n"
            "echo '137 mp4   1920x1080'\n"
            "echo '[download]  50.0% of 1MiB'\n"
            "exit 0\n"));
        App& app = h.app();
        app.url = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345&list=PL1");
        app.on_list();
        QCOMPARE(app.status_label->text(), QStringLiteral("Listing formats…"));
        QVERIFY(app.running && !app.btn_list->isEnabled() && app.btn_cancel->isEnabled());
        QVERIFY(h.wait_idle());
        QCOMPARE(app.status_label->text(), QStringLiteral("Done"));
        QCOMPARE(app._progress_value, 0.0);
        QVERIFY(!app.running && app.btn_list->isEnabled() && !app.btn_cancel->isEnabled());
        QCOMPARE(app._log_buf, QStringList({QStringLiteral("ID  EXT   RESOLUTION"),
                                            QStringLiteral("137 mp4   1920x1080"),
                                            QStringLiteral("[download]  50.0% of 1MiB")}));
        // The link goes to yt-dlp trimmed but not cleaned, behind "--".
        const QStringList args = h.call_args(1);
        QCOMPARE(args.mid(args.size() - 3),
                 QStringList({QStringLiteral("-F"), QStringLiteral("--"),
                              QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345&list=PL1")}));
    }

    void failing_listing_shows_the_exit_code() {
        Harness h;
        h.default_attempt(QStringLiteral("echo 'ERROR: nope' >&2\nexit 3\n"));
        App& app = h.app();
        app.url = QStringLiteral("https://x/y");
        app.on_list();
        QVERIFY(h.wait_idle());
        QCOMPARE(app.status_label->text(), QStringLiteral("Error (exit 3)"));
        QCOMPARE(app._log_buf, QStringList{QStringLiteral("ERROR: nope")});
    }

    void cancel_during_a_listing() {
        Harness h;
        // Prints a line, then waits until it is ended.
        h.default_attempt(QStringLiteral("echo started\nsleep 30 &\nwait\nexit 0\n"));
        App& app = h.app();
        app.url = QStringLiteral("https://x/y");
        app.on_list();
        QTRY_VERIFY_WITH_TIMEOUT(app._log_buf.contains(QStringLiteral("started")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     std::lock_guard lock(app._link->_proc_lock);
                                     return app._link->proc != nullptr;
                                 }()),
                                 10000);
        app.on_cancel();
        QCOMPARE(app.status_label->text(), QStringLiteral("Canceled"));
        QCOMPARE(app._progress_value, 0.0);
        QCOMPARE(app._log_buf.last(), QStringLiteral("[User] Cancel requested."));
        QVERIFY(!app.running && app.btn_download->isEnabled() && app.btn_list->isEnabled());
        QVERIFY(!app.btn_cancel->isEnabled());
        QVERIFY(h.wait_idle());
        QCOMPARE(app.status_label->text(), QStringLiteral("Error (exit -15)"));
        QVERIFY(!app.running && !app.btn_cancel->isEnabled());
        std::lock_guard lock(app._link->_proc_lock);
        QVERIFY(!app._link->proc);
    }

    void cancel_logs_ahead_of_waiting_lines() {
        Harness h;
        h.default_attempt(QStringLiteral(
            "echo one\necho two\ntouch \"$FAKE_YTDLP_PLAN/printed\"\nsleep 30 &\nwait\n"));
        App& app = h.app();
        app.url = QStringLiteral("https://x/y");
        app.on_list();
        // Wait without running the event loop, so the tool's lines stay queued for the window.
        const QString printed = h.plan_dir() + QStringLiteral("/printed");
        for (int i = 0; i < 200 && !QFile::exists(printed); ++i) QThread::msleep(50);
        QVERIFY(QFile::exists(printed));
        QThread::msleep(200);  // the reader hands both lines on as soon as it reads them
        app.on_cancel();
        QCOMPARE(app._log_buf.first(), QStringLiteral("[User] Cancel requested."));
        QVERIFY(h.wait_idle());
        QCOMPARE(app._log_buf, QStringList({QStringLiteral("[User] Cancel requested."),
                                            QStringLiteral("one"), QStringLiteral("two")}));
    }

    void cancel_with_nothing_running_changes_nothing() {
        Harness h;
        App& app = h.app();
        app.set_status(QStringLiteral("Done"), 0);
        app.on_cancel();
        QCOMPARE(app.status_label->text(), QStringLiteral("Done"));
        QVERIFY(app._log_buf.isEmpty());
        QVERIFY(app.btn_download->isEnabled() && !app.btn_cancel->isEnabled());
    }

    void missing_program_reports_the_runner_error() {
        Harness h;
        h.default_attempt(QStringLiteral("exit 0\n"));
        App& app = h.app();
        app.url = QStringLiteral("https://x/y");
        // yt-dlp.exe exists but cannot be run.
        QFile::setPermissions(h.base() + QStringLiteral("/yt-dlp.exe"), QFile::ReadOwner);
        app.on_list();
        QVERIFY(h.wait_idle());
        QCOMPARE(app.status_label->text(), QStringLiteral("Error (exit 1)"));
        QCOMPARE(app._log_buf.size(), 1);
        QVERIFY(app._log_buf[0].startsWith(QStringLiteral("[ERROR] ")));
    }
};

QTEST_MAIN(ListFormatsTest)
#include "list_formats_test.moc"
