// The download job against fake tools: refusals in order, the output folder, the ladder's run,
// retries, the end reports and Cancel.
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "harness.h"

using namespace orbek;
using orbek::test::DownloadEnds;
using orbek::test::Harness;
using orbek::test::HarnessOptions;
using orbek::test::native;
using orbek::test::StatusTrail;

namespace {

int ladder_size(Harness& h, const QString& link, const QString& out) {
    return int(h.edition().build_attempts(h.settings(), link, out).attempts.size());
}

QStringList headers(Harness& h) {
    QStringList out;
    for (const QString& l : h.log().lines())
        if (l.startsWith(QStringLiteral("[Attempt "))) out << l;
    return out;
}

bool idle_and_ready(Harness& h) {
    return h.jobs().state() == JobController::State::Idle &&
           h.button("btn_download")->isEnabled() && h.button("btn_list")->isEnabled() &&
           !h.button("btn_cancel")->isEnabled();
}

}  // namespace

class DownloadTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void refusals_come_in_their_order() {
        {
            Harness h(HarnessOptions{.with_yt_dlp = false, .with_ffmpeg = false});
            QGuiApplication::clipboard()->setText(QStringLiteral("nothing"));
            h.click("btn_download");
            QCOMPARE(h.boxes().back().text, QStringLiteral("Paste a YouTube URL."));
            h.form().set_link(QStringLiteral("https://x/y"));
            h.click("btn_download");
            QCOMPARE(h.boxes().back().text, QStringLiteral("yt-dlp.exe not found:\n") +
                                                h.tool(QStringLiteral("yt-dlp.exe")));
        }
        {
            Harness h(HarnessOptions{.with_ffmpeg = false});
            h.form().set_link(QStringLiteral("https://x/y"));
            h.click("btn_download");
            QCOMPARE(h.boxes().size(), std::size_t(1));
            QCOMPARE(h.boxes()[0].title, QStringLiteral("Error"));
            QCOMPARE(h.boxes()[0].text,
                     QStringLiteral("ffmpeg.exe not found next to app:\n") + h.base());
            QCOMPARE(h.jobs().state(), JobController::State::Idle);
            QCOMPARE(h.calls(), 0);
        }
    }

    void first_attempt_succeeds() {
        Harness h;
        h.default_attempt(QStringLiteral("echo '[download]  42.5% of 1MiB'\nexit 0\n"));
        StatusTrail trail(h.status());
        h.form().set_link(
            QStringLiteral(" https://music.youtube.com/watch?v=abcDEF12345&list=RD1 "));
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        QCOMPARE(trail.seen,
                 QStringList({QStringLiteral("Starting…"), QStringLiteral("Downloading…"),
                              QStringLiteral("✅ Done")}));
        QCOMPARE(h.status().value(), 100.0);
        QVERIFY(idle_and_ready(h));
        QCOMPARE(h.calls(), 1);
        const int n = ladder_size(h, h.form().link().trimmed(), h.out_dir());
        QCOMPARE(h.log().lines().size(), 2);
        QVERIFY(h.log().lines()[0].startsWith(
            QStringLiteral("[Attempt 1/%1] %2 ").arg(n).arg(h.tool(QStringLiteral("yt-dlp.exe")))));
        QVERIFY(h.log().lines()[0].endsWith(
            QStringLiteral(" -- https://www.youtube.com/watch?v=abcDEF12345")));
        QVERIFY(!log_has_failure(h));
        // What ran is the header's command: the attempt, "--" and the cleaned link.
        const QStringList args = h.call_args(1);
        QCOMPARE(args.mid(args.size() - 2),
                 QStringList({QStringLiteral("--"),
                              QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345")}));
        QCOMPARE(
            QStringLiteral("[Attempt 1/%1] %2 ").arg(n).arg(h.tool(QStringLiteral("yt-dlp.exe"))) +
                args.join(u' '),
            h.log().lines()[0]);
    }

    void first_fails_second_succeeds() {
        Harness h;
        h.attempt(1,
                  QStringLiteral("echo '[download]  10.0% of 1MiB'\necho 'ERROR: nope'\nexit 1\n"));
        h.attempt(2, QStringLiteral("echo '[download]  55.0% of 1MiB'\n"
                                    "echo '[ffmpeg] Fixing'\nexit 0\n"));
        StatusTrail trail(h.status());
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        QCOMPARE(trail.seen,
                 QStringList({QStringLiteral("Starting…"), QStringLiteral("Downloading…"),
                              QStringLiteral("Retrying…"), QStringLiteral("Downloading…"),
                              QStringLiteral("Finalizing…"), QStringLiteral("✅ Done")}));
        QCOMPARE(h.log().lines().size(), 7);
        QVERIFY(h.log().lines()[0].startsWith(QStringLiteral("[Attempt 1/")));
        QCOMPARE(h.log().lines()[1], QStringLiteral("[download]  10.0% of 1MiB"));
        QCOMPARE(h.log().lines()[2], QStringLiteral("ERROR: nope"));
        QCOMPARE(h.log().lines()[3], QStringLiteral("Attempt 1 failed (exit 1)…"));
        QVERIFY(h.log().lines()[4].startsWith(QStringLiteral("[Attempt 2/")));
        QCOMPARE(h.log().lines()[6], QStringLiteral("[ffmpeg] Fixing"));
        QCOMPARE(h.calls(), 2);
    }

    void all_attempts_fail() {
        Harness h;
        h.default_attempt(QStringLiteral("echo '[download]   5.0% of 1MiB'\nexit 2\n"));
        StatusTrail trail(h.status());
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
        h.click("btn_download");
        QVERIFY(h.wait_idle(60000));
        const int n = ladder_size(h, h.form().link(), h.out_dir());
        QVERIFY(n > 1);
        QCOMPARE(h.calls(), n);
        QCOMPARE(headers(h).size(), n);
        for (int i = 1; i <= n; ++i) {
            QVERIFY(headers(h)[i - 1].startsWith(QStringLiteral("[Attempt %1/%2] ").arg(i).arg(n)));
            QVERIFY(h.log().lines().contains(QStringLiteral("Attempt %1 failed (exit 2)…").arg(i)));
        }
        QCOMPARE(h.log().lines().size(), 3 * n);
        // "Retrying…" follows every failure, the last one included.
        QStringList expected{QStringLiteral("Starting…")};
        for (int i = 0; i < n; ++i)
            expected << QStringLiteral("Downloading…") << QStringLiteral("Retrying…");
        expected << QStringLiteral("❌ All attempts failed");
        QCOMPARE(trail.seen, expected);
        QCOMPARE(h.status().value(), 0.0);
        QVERIFY(idle_and_ready(h));
    }

    void cancel_during_an_attempt_ends_the_ladder() {
        Harness h;
        h.attempt(1, QStringLiteral("exit 1\n"));
        h.attempt(2, QStringLiteral("echo '[download]  20.0% of 1MiB'\nsleep 30 &\nwait\n"));
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
        h.click("btn_download");
        QTRY_VERIFY_WITH_TIMEOUT(
            h.log().lines().contains(QStringLiteral("[download]  20.0% of 1MiB")), 10000);
        h.click("btn_cancel");
        QVERIFY(h.wait_idle());
        QCOMPARE(h.calls(), 2);  // attempt 3 never ran
        QCOMPARE(h.status().text(), QStringLiteral("Canceled"));
        QCOMPARE(
            h.log().lines().mid(h.log().lines().size() - 2),
            QStringList(
                {QStringLiteral("[User] Cancel requested."),
                 QStringLiteral("Attempt 2 failed (exit %1)…").arg(orbek::test::canceled_exit())}));
        QVERIFY(idle_and_ready(h));
    }

    void destination_of_a_failed_attempt_survives() {
        Harness h;
        DownloadEnds ends(h.jobs());
        // A first download leaves a final path behind; the next one starts without it.
        h.attempt(
            1,
            QStringLiteral(
                "echo '[Merger] Merging formats into \"/o/First [abcDEF12345].mp4\"'\nexit 0\n"));
        h.attempt(2,
                  QStringLiteral(
                      "echo '[download] Destination: /o/Clip [abcDEF12345].f137.mp4'\nexit 1\n"));
        h.attempt(3, QStringLiteral("echo '[download] 100% of 1MiB'\nexit 0\n"));
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        QCOMPARE(ends.seen.size(), std::size_t(2));
        QCOMPARE(ends.seen[0].final_output_path,
                 std::optional<QString>(QStringLiteral("/o/First [abcDEF12345].mp4")));
        QCOMPARE(ends.seen[1].outcome, JobController::Outcome::Succeeded);
        QVERIFY(!ends.seen[1].final_output_path);
        QCOMPARE(ends.seen[1].candidate_path,
                 std::optional<QString>(QStringLiteral("/o/Clip [abcDEF12345].f137.mp4")));
        QCOMPARE(ends.seen[1].out_dir, native(h.out_dir()));
    }

    void output_folder_falls_back_trims_and_creates() {
        Harness h;
        h.default_attempt(QStringLiteral("exit 0\n"));
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));

        h.settings().out_dir() = QStringLiteral("   ");
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        QVERIFY(QDir(h.home() + QStringLiteral("/Downloads")).exists());
        QCOMPARE(h.window().findChild<QLineEdit*>(QStringLiteral("out_entry"))->text(),
                 QStringLiteral("   "));
        QVERIFY(h.call_args(1).contains(
            native(h.home() + QStringLiteral("/Downloads/%(title)s [%(id)s].%(ext)s"))));

        const QString nested = h.out_dir() + QStringLiteral("/a b/c");
        h.settings().out_dir() = QStringLiteral("  ") + nested + QStringLiteral(" ");
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        QVERIFY(QDir(nested).exists());
        QVERIFY(h.call_args(2).contains(
            native(nested + QStringLiteral("/%(title)s [%(id)s].%(ext)s"))));
    }

    void folder_that_cannot_be_created() {
        Harness h;
        const QString file = h.out_dir() + QStringLiteral("/plain-file");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
        h.settings().out_dir() = file + QStringLiteral("/sub");
        h.click("btn_download");
        QCOMPARE(h.boxes().size(), std::size_t(1));
        const QStringList lines = h.boxes()[0].text.split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Could not create the output folder:"));
        QCOMPARE(lines[1], native(file + QStringLiteral("/sub")));
        QVERIFY(!lines[2].isEmpty());
        QCOMPARE(h.jobs().state(), JobController::State::Idle);
        QCOMPARE(h.calls(), 0);
    }

    void invalid_link_is_refused() {
        Harness h;
        h.form().set_link(QStringLiteral("https://[::1/watch?v=abcDEF12345"));
        h.click("btn_download");
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(h.boxes()[0].text.startsWith(QStringLiteral("This link is not a valid URL:\n")));
        QCOMPARE(h.jobs().state(), JobController::State::Idle);
        QCOMPARE(h.calls(), 0);
    }

    void link_starting_with_a_dash_stays_a_link() {
        Harness h;
        h.default_attempt(QStringLiteral("exit 0\n"));
        h.settings().strip_playlist() = false;
        h.form().set_link(QStringLiteral("--exec=touch /tmp/x"));
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        const QStringList args = h.call_args(1);
        QCOMPARE(args.mid(args.size() - 2),
                 QStringList({QStringLiteral("--"), QStringLiteral("--exec=touch /tmp/x")}));
    }

    void paste_and_download_replaces_the_field() {
        Harness h;
        h.default_attempt(QStringLiteral("exit 0\n"));
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=old00000000"));
        QGuiApplication::clipboard()->setText(
            QStringLiteral("https://www.youtube.com/watch?v=new00000000"));
        h.click("btn_paste_download");
        QCOMPARE(h.form().link(), QStringLiteral("https://www.youtube.com/watch?v=new00000000"));
        QVERIFY(h.wait_idle());
        QCOMPARE(h.call_args(1).last(),
                 QStringLiteral("https://www.youtube.com/watch?v=new00000000"));
    }

    // While a download runs, List Formats is refused with a box (Download queues: queue_test).
    void listing_while_a_download_runs_is_refused() {
        Harness h;
        h.default_attempt(QStringLiteral("sleep 30 &\nwait\n"));
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
        h.click("btn_download");
        h.part<JobRequests>().list_formats();  // its button is off; the request itself is refused
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(h.boxes()[0].text.contains(QStringLiteral("still running")));
        QTRY_VERIFY_WITH_TIMEOUT(h.calls() == 1, 10000);
        // Cancel is on once the window has the job's start report.
        QTRY_VERIFY_WITH_TIMEOUT(h.jobs().tool_running() && h.commands().running(), 10000);
        h.click("btn_cancel");
        QVERIFY(h.wait_idle());
        QCOMPARE(h.calls(), 1);
    }

    // A file that is there already is not downloaded again: the line that names it is all the
    // run says of it, and it still becomes a card (with the edition's report of a saved file).
    void file_already_there_becomes_a_card() {
        Harness h;
        const QString media = h.out_dir() + QStringLiteral("/Clip [abcDEF12345].mp4");
        QFile f(media);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        h.default_attempt(
            QStringLiteral("echo '[download] %1 has already been downloaded'\nexit 0\n")
                .arg(media));
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
        QCOMPARE(h.gallery().count(), 1);
        QCOMPARE(h.card<QLabel>(0, "title")->toolTip(), native(media));
        if (h.edition().name().endsWith(QStringLiteral("KS"))) {
            QCOMPARE(h.boxes().size(), std::size_t(1));
            QCOMPARE(h.boxes()[0].title, QStringLiteral("Saved"));
            QCOMPARE(h.boxes()[0].text, QStringLiteral("Saved as:\n") + native(media));
        } else {
            QVERIFY(h.boxes().empty());
        }
    }

    // Download pressed again right after Cancel, while the canceled tool is still ending: no
    // box; the new job starts once the old one has ended. A later press replaces a waiting one.
    void request_after_cancel_waits_for_the_canceled_job() {
        Harness h;
        h.attempt(1, QStringLiteral("echo running\nsleep 30 &\nwait\n"));
        h.default_attempt(QStringLiteral("echo second\nexit 0\n"));
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
        h.click("btn_download");
        QTRY_VERIFY_WITH_TIMEOUT(h.log().lines().contains(QStringLiteral("running")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(h.jobs().tool_running(), 10000);
        StatusTrail trail(h.status());
        // No event is handled between the presses: the canceled job cannot have ended yet.
        h.click("btn_cancel");
        QCOMPARE(h.jobs().state(), JobController::State::Canceling);
        h.click("btn_download");
        h.click("btn_list");
        QVERIFY(h.boxes().empty());
        // A generous bound: under Wine on a busy machine the canceled tool's end and the
        // listing after it can take many seconds.
        QTRY_VERIFY2_WITH_TIMEOUT(
            h.calls() == 2 && h.jobs().state() == JobController::State::Idle,
            qPrintable(
                QStringLiteral("%1 calls, state %2").arg(h.calls()).arg(int(h.jobs().state()))),
            60000);
        QVERIFY(h.boxes().empty());
        QVERIFY(h.call_args(2).contains(QStringLiteral("-F")));  // the listing, not the download
        QCOMPARE(trail.seen,
                 QStringList({QStringLiteral("Canceled"), QStringLiteral("Listing formats…"),
                              QStringLiteral("Done")}));
        const QStringList log = h.log().lines();
        QVERIFY(log.indexOf(QStringLiteral("second")) >
                log.indexOf(QStringLiteral("[User] Cancel requested.")));
        QVERIFY(idle_and_ready(h));
    }

    // Progress lines that were still waiting for the UI thread when Cancel came are logged, but
    // the status, the bar and the details stay as Cancel left them.
    void progress_waiting_behind_cancel_keeps_canceled() {
        Harness h;
        h.default_attempt(QStringLiteral(
            "while [ ! -e \"$FAKE_YTDLP_PLAN/go\" ]; do sleep 0.01; done\n"
            "i=0; while [ $i -lt 200 ]; do echo \"[download]  $i.0% of 1MiB\"; i=$((i+1)); done\n"
            ": > \"$FAKE_YTDLP_PLAN/printed\"\nsleep 30 &\nwait\n"));
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
        h.click("btn_download");
        QTRY_VERIFY_WITH_TIMEOUT(h.jobs().tool_running() && h.commands().running(), 10000);
        QFile go(h.plan_dir() + QStringLiteral("/go"));
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        // The UI thread handles nothing until every line has been printed.
        QElapsedTimer busy;
        busy.start();
        while (!QFile::exists(h.plan_dir() + QStringLiteral("/printed")) && busy.elapsed() < 10000)
            QThread::msleep(5);
        QVERIFY(!h.log().lines().contains(QStringLiteral("[download]  199.0% of 1MiB")));
        StatusTrail trail(h.status());
        int late_details = 0;  // the lines name a size: none of it may show after Cancel
        connect(&h.jobs(), &JobController::progressDetails, this,
                [&late_details](const ProgressDetails& d) { late_details += !d.empty(); });
        h.click("btn_cancel");
        QVERIFY(h.wait_idle());
        QVERIFY(h.log().lines().contains(QStringLiteral("[download]  199.0% of 1MiB")));
        QCOMPARE(trail.seen, QStringList({QStringLiteral("Canceled")}));
        QCOMPARE(h.status().value(), 0.0);
        QCOMPARE(late_details, 0);
        QCOMPARE(h.status().details(), QString());
    }

    // Size, speed and time left show right of the bar while an attempt runs; the attempt's end
    // (a failure before the next one, the last end, Cancel) clears them. The status is as ever.
    void details_show_during_an_attempt_only() {
        Harness h;
        auto wait_for = [&h](const char* name) {
            return QStringLiteral("while [ ! -e \"$FAKE_YTDLP_PLAN/%1\" ]; do sleep 0.01; done\n")
                .arg(QLatin1String(name));
        };
        auto let_go = [&h](const char* name) {
            QFile f(h.plan_dir() + u'/' + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        h.attempt(1, QStringLiteral("echo '[download]  45.2% of ~ 12.34MiB at  1.23MiB/s ETA "
                                    "00:10 (frag 3/10)'\n") +
                         wait_for("one") + QStringLiteral("exit 1\n"));
        h.attempt(2, wait_for("two") +
                         QStringLiteral("echo '[download]  10.0% of 1.00GiB at Unknown B/s ETA "
                                        "Unknown'\n") +
                         wait_for("three") +
                         QStringLiteral("echo '[download] 100% of 1.00GiB in 00:00:03 at "
                                        "3.20MiB/s'\nexit 0\n"));
        StatusTrail trail(h.status());
        auto* label = h.window().findChild<QLabel*>(QStringLiteral("progress_details"));
        QVERIFY(label);
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
        h.click("btn_download");

        QTRY_COMPARE_WITH_TIMEOUT(label->text(),
                                  QStringLiteral("~12.3 MiB · 1.2 MiB/s · 0:10 left"), 10000);
        QVERIFY(!label->isHidden());
        let_go("one");  // attempt 1 fails; attempt 2 waits before its first line
        QTRY_VERIFY_WITH_TIMEOUT(h.calls() == 2 && h.status().text() == QStringLiteral("Retrying…"),
                                 10000);
        QTRY_COMPARE(label->text(), QString());
        QVERIFY(label->isHidden());
        let_go("two");
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("1.0 GiB"), 10000);
        let_go("three");
        QVERIFY(h.wait_idle());
        QTRY_COMPARE(label->text(), QString());
        QVERIFY(label->isHidden());
        QCOMPARE(h.status().details(), QString());
        QCOMPARE(trail.seen,
                 QStringList({QStringLiteral("Starting…"), QStringLiteral("Downloading…"),
                              QStringLiteral("Retrying…"), QStringLiteral("Downloading…"),
                              QStringLiteral("✅ Done")}));
        QCOMPARE(h.status().value(), 100.0);

        // Cancel clears them at once.
        h.default_attempt(QStringLiteral(
            "echo '[download]  20.0% of 2.00MiB at 1.00MiB/s ETA 00:02'\nsleep 30 &\nwait\n"));
        h.click("btn_download");
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("2.0 MiB · 1.0 MiB/s · 0:02 left"),
                                  10000);
        h.click("btn_cancel");
        QCOMPARE(h.status().details(), QString());
        QVERIFY(h.wait_idle());
        QTRY_COMPARE(label->text(), QString());
        QCOMPARE(h.status().details(), QString());
        QCOMPARE(h.status().text(), QStringLiteral("Canceled"));
    }

  private:
    static bool log_has_failure(Harness& h) {
        for (const QString& l : h.log().lines())
            if (l.startsWith(QStringLiteral("Attempt ")) || l == QStringLiteral("Retrying…"))
                return true;
        return false;
    }
};

QTEST_MAIN(DownloadTest)
#include "download_test.moc"
