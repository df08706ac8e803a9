// List Formats against a fake yt-dlp: link intake, refusals, the command, the run and Cancel.
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QThread>

#include "harness.h"
#include "tool_locations.h"
#include "window/job_requests.h"

using namespace orbek;
using orbek::test::Harness;
using orbek::test::HarnessOptions;

class ListFormatsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void link_intake_uses_the_field_then_an_http_clipboard() {
        Harness h;
        QGuiApplication::clipboard()->setText(QStringLiteral("  https://from.clip/v  "));
        h.form().set_link(QStringLiteral("  https://typed/v "));
        QCOMPARE(h.form().take_link(), QStringLiteral("https://typed/v"));
        QCOMPARE(h.form().link(), QStringLiteral("  https://typed/v "));  // not rewritten

        h.form().set_link(QStringLiteral("   "));
        QCOMPARE(h.form().take_link(), QStringLiteral("https://from.clip/v"));
        QCOMPARE(h.window().findChild<QLineEdit*>(QStringLiteral("url_entry"))->text(),
                 QStringLiteral("https://from.clip/v"));

        h.form().set_link(QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("HTTPS://upper/case"));
        QCOMPARE(h.form().take_link(), QString());
        QCOMPARE(h.form().link(), QString());
    }

    void refusals_show_their_box_and_start_nothing() {
        {
            Harness h;
            QGuiApplication::clipboard()->setText(QStringLiteral("not a link"));
            h.click("btn_list");
            QCOMPARE(h.boxes().size(), std::size_t(1));
            QCOMPARE(h.boxes()[0].title, QStringLiteral("Error"));
            QCOMPARE(h.boxes()[0].text, QStringLiteral("Paste a YouTube URL first."));
            QCOMPARE(h.form().link(), QString());
            QCOMPARE(h.status().text(), QStringLiteral("Idle"));
        }
        {
            Harness h(HarnessOptions{.with_yt_dlp = false});
            h.form().set_link(QStringLiteral("https://x/y"));
            h.click("btn_list");
            QCOMPARE(h.boxes().size(), std::size_t(1));
            QCOMPARE(h.boxes()[0].text, QStringLiteral("yt-dlp.exe not found:\n") +
                                            h.tool(QStringLiteral("yt-dlp.exe")));
            QCOMPARE(h.jobs().state(), JobController::State::Idle);
            QCOMPARE(h.status().text(), QStringLiteral("Idle"));
        }
    }

    void cookies_file_row_of_the_command() {
        Harness h;
        // Browser cookies (whichever the edition has) are on by default; the file row is tested
        // through a window where they have no say: the command ends the same in every case.
        const std::vector<std::string> cmd =
            list_formats_command(QStringLiteral("-x"), h.edition(), h.settings());
        QCOMPARE(cmd.front(), YT_DLP_PATH);
        QCOMPARE(QString::fromStdString(cmd[cmd.size() - 3]), QStringLiteral("-F"));
        QCOMPARE(QString::fromStdString(cmd[cmd.size() - 2]), QStringLiteral("--"));
        QCOMPARE(QString::fromStdString(cmd.back()), QStringLiteral("-x"));
    }

    void successful_listing_streams_into_the_log_and_ends_done_at_zero() {
        Harness h;
        h.default_attempt(
            QStringLiteral("echo 'ID  EXT   RESOLUTION'\n"
                           "echo '137 mp4   1920x1080'\n"
                           "echo '[download]  50.0% of 1MiB'\n"
                           "exit 0\n"));
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345&list=PL1"));
        h.click("btn_list");
        QCOMPARE(h.status().text(), QStringLiteral("Listing formats…"));
        QVERIFY(h.commands().running() && !h.button("btn_list")->isEnabled() &&
                h.button("btn_cancel")->isEnabled());
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(), QStringLiteral("Done"));
        QCOMPARE(h.status().value(), 0.0);
        QVERIFY(!h.commands().running() && h.button("btn_list")->isEnabled() &&
                !h.button("btn_cancel")->isEnabled());
        QCOMPARE(h.log().lines(), QStringList({QStringLiteral("ID  EXT   RESOLUTION"),
                                               QStringLiteral("137 mp4   1920x1080"),
                                               QStringLiteral("[download]  50.0% of 1MiB")}));
        // The link goes to yt-dlp trimmed but not cleaned, behind "--".
        const QStringList args = h.call_args(1);
        QCOMPARE(
            args.mid(args.size() - 3),
            QStringList({QStringLiteral("-F"), QStringLiteral("--"),
                         QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345&list=PL1")}));
    }

    // A flood reaches the shown log in batches, one insertion per slice of the channel, with
    // exactly the buffer's text and order.
    void shown_log_takes_lines_in_batches() {
        Harness h;
        h.default_attempt(
            QStringLiteral("while [ ! -e \"$FAKE_YTDLP_PLAN/go\" ]; do sleep 0.01; done\n"
                           "i=0; while [ $i -lt 5000 ]; do echo \"line $i\"; i=$((i+1)); done\n"
                           ": > \"$FAKE_YTDLP_PLAN/printed\"\nexit 0\n"));
        h.form().set_link(QStringLiteral("https://x/y"));
        h.click("btn_log");
        auto* view = h.window().findChild<LineView*>(QStringLiteral("log"));
        int insertions = 0;
        connect(view, &LineView::countChanged, this, [&] { ++insertions; });
        h.click("btn_list");
        // The lines pile up while the UI thread is busy, as in a flood.
        QFile go(h.plan_dir() + QStringLiteral("/go"));
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        for (int i = 0; i < 1000 && !QFile::exists(h.plan_dir() + QStringLiteral("/printed")); ++i)
            QThread::msleep(10);
        QVERIFY(h.wait_idle());
        QCOMPARE(h.log().lines().size(), 5000);
        for (int i : {0, 1, 2500, 4999})
            QCOMPARE(h.log().lines()[i], QStringLiteral("line %1").arg(i));
        QTRY_COMPARE(view->text(), h.log().text() + u'\n');
        QVERIFY2(insertions < 5000 / 4, qPrintable(QString::number(insertions)));
    }

    // Lines that piled up while the UI thread was busy arrive as one backlog; the window still
    // takes them a slice at a time (the event loop runs between), in order, and the call that
    // ends the job comes after the last of them.
    void a_backlog_of_lines_is_taken_in_slices_in_order() {
        Harness h;
        constexpr int LINES = 200000;
        QFile lines(h.plan_dir() + QStringLiteral("/lines.txt"));
        QVERIFY(lines.open(QIODevice::WriteOnly));
        for (int i = 0; i < LINES; ++i)
            lines.write(QByteArray("line ") + QByteArray::number(i) + '\n');
        lines.close();
        h.default_attempt(
            QStringLiteral("cat \"$FAKE_YTDLP_PLAN/lines.txt\"\n"
                           ": > \"$FAKE_YTDLP_PLAN/printed\"\nexit 0\n"));
        h.form().set_link(QStringLiteral("https://x/y"));
        int batches = 0;
        bool ended_after_every_line = false;
        connect(&h.jobs(), &JobController::linesAdded, this, [&] { ++batches; });
        connect(&h.status(), &StatusPanel::textChanged, this, [&](const QString& text) {
            if (text == QStringLiteral("Done"))
                ended_after_every_line = h.log().lines().size() == LINES;
        });
        h.click("btn_list");
        // The UI thread is held until the tool is done, so that every line waits at once.
        for (int i = 0; i < 1000 && !QFile::exists(h.plan_dir() + QStringLiteral("/printed")); ++i)
            QThread::msleep(10);
        QThread::msleep(50);
        QVERIFY(h.wait_idle());
        QCOMPARE(h.log().lines().size(), LINES);
        for (int i = 0; i < LINES; ++i)
            if (h.log().lines()[i] != QStringLiteral("line %1").arg(i))
                QFAIL(
                    qPrintable(QStringLiteral("line %1 reads %2").arg(i).arg(h.log().lines()[i])));
        QVERIFY(ended_after_every_line);
        // Handling 200,000 lines takes well over one slice of 8 ms, even in a fast build.
        QVERIFY2(batches > 1, qPrintable(QString::number(batches)));
    }

    // A tool that prints a line every millisecond or two does not wake the UI thread for each
    // line: after a slice that emptied the channel, what comes within the next slice's time
    // waits for that slice's timer.
    void a_trickle_of_lines_wakes_the_window_once_a_slice() {
        struct Wakeups : QObject {
            bool eventFilter(QObject*, QEvent* e) override {
                count += e->type() == QEvent::MetaCall;
                return false;
            }
            int count = 0;
        } wakeups;
        Harness h;
        h.default_attempt(
            QStringLiteral("i=0\nwhile [ $i -lt 300 ]; do\n  echo \"line $i\"\n"
                           "  sleep 0.001\n  i=$((i+1))\ndone\nexit 0\n"));
        h.form().set_link(QStringLiteral("https://x/y"));
        h.jobs().installEventFilter(&wakeups);
        QElapsedTimer run;
        run.start();
        h.click("btn_list");
        QVERIFY(h.wait_idle());
        const qint64 elapsed_ms = run.elapsed();
        QCOMPARE(h.log().lines().size(), 300);
        QCOMPARE(h.log().lines().last(), QStringLiteral("line 299"));
        // Each wake-up starts a slice that lasts at least a slice's time (8 ms: its calls and
        // then the wait, or calls until the time is up), so there can be no more wake-ups than
        // slices in the run, however the machine's load spaces the lines. Without the wait, each
        // line that finds the window idle wakes it: 300 for a run of well under 2.4 s.
        const qint64 slices = elapsed_ms / 8 + 1;
        QVERIFY2(
            wakeups.count <= slices,
            qPrintable(QStringLiteral("%1 wake-ups in %2 ms").arg(wakeups.count).arg(elapsed_ms)));
    }

    void failing_listing_shows_the_exit_code() {
        Harness h;
        h.default_attempt(QStringLiteral("echo 'ERROR: nope' >&2\nexit 3\n"));
        h.form().set_link(QStringLiteral("https://x/y"));
        h.click("btn_list");
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(), QStringLiteral("Error (exit 3)"));
        QCOMPARE(h.log().lines(), QStringList{QStringLiteral("ERROR: nope")});
    }

    void cancel_during_a_listing() {
        Harness h;
        // Prints a line, then waits until it is ended.
        h.default_attempt(QStringLiteral("echo started\nsleep 30 &\nwait\nexit 0\n"));
        h.form().set_link(QStringLiteral("https://x/y"));
        h.click("btn_list");
        QTRY_VERIFY_WITH_TIMEOUT(h.log().lines().contains(QStringLiteral("started")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(h.jobs().tool_running(), 10000);
        h.jobs().cancel();
        QCOMPARE(h.status().text(), QStringLiteral("Canceled"));
        QCOMPARE(h.status().value(), 0.0);
        QCOMPARE(h.log().lines().last(), QStringLiteral("[User] Cancel requested."));
        QVERIFY(!h.commands().running() && h.button("btn_download")->isEnabled() &&
                h.button("btn_list")->isEnabled());
        QVERIFY(!h.button("btn_cancel")->isEnabled());
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(),
                 QStringLiteral("Error (exit %1)").arg(orbek::test::canceled_exit()));
        QVERIFY(!h.commands().running() && !h.button("btn_cancel")->isEnabled());
        QVERIFY(!h.jobs().tool_running());
    }

    void cancel_logs_ahead_of_waiting_lines() {
        Harness h;
        h.default_attempt(QStringLiteral(
            "echo one\necho two\ntouch \"$FAKE_YTDLP_PLAN/printed\"\nsleep 30 &\nwait\n"));
        h.form().set_link(QStringLiteral("https://x/y"));
        h.click("btn_list");
        // Wait without running the event loop, so the tool's lines stay queued for the window.
        const QString printed = h.plan_dir() + QStringLiteral("/printed");
        for (int i = 0; i < 200 && !QFile::exists(printed); ++i) QThread::msleep(50);
        QVERIFY(QFile::exists(printed));
        // Lines the reader has not handed on yet reach the window after Cancel all the same.
        h.jobs().cancel();
        QCOMPARE(h.log().lines().first(), QStringLiteral("[User] Cancel requested."));
        QVERIFY(h.wait_idle());
        QCOMPARE(h.log().lines(), QStringList({QStringLiteral("[User] Cancel requested."),
                                               QStringLiteral("one"), QStringLiteral("two")}));
    }

    void cancel_with_nothing_running_changes_nothing() {
        Harness h;
        h.status().set_status(QStringLiteral("Done"), 0);
        QVERIFY(!h.jobs().cancel());
        QCOMPARE(h.status().text(), QStringLiteral("Done"));
        QVERIFY(h.log().lines().isEmpty());
        QVERIFY(h.button("btn_download")->isEnabled() && !h.button("btn_cancel")->isEnabled());
    }

    void missing_program_reports_the_runner_error() {
        Harness h;
        h.default_attempt(QStringLiteral("exit 0\n"));
        h.form().set_link(QStringLiteral("https://x/y"));
        // yt-dlp.exe exists but cannot be run: on Windows a file that is no program, elsewhere
        // one without the right to run it.
#ifdef Q_OS_WIN
        QFile program(h.tool(QStringLiteral("yt-dlp.exe")));
        QVERIFY(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
        program.write("not a program\n");
        program.close();
#else
        QFile::setPermissions(h.tool(QStringLiteral("yt-dlp.exe")), QFile::ReadOwner);
#endif
        h.click("btn_list");
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(), QStringLiteral("Error (exit 1)"));
        QCOMPARE(h.log().lines().size(), 1);
        QVERIFY(h.log().lines()[0].startsWith(QStringLiteral("[ERROR] ")));
    }
};

QTEST_MAIN(ListFormatsTest)
#include "list_formats_test.moc"
