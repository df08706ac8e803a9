// Downloads asked for while one runs wait in a queue: each runs in turn with the settings of the
// moment it was asked for; Cancel, a second Cancel and Clear Queue.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "harness.h"

using namespace orbek;
using orbek::test::Harness;
using orbek::test::native;

namespace {

const QString WAIT_FOR_GO = QStringLiteral(
    ": > \"$FAKE_YTDLP_PLAN/up_$n\"\nwhile [ ! -e \"$FAKE_YTDLP_PLAN/go\" ]; do sleep 0.01; "
    "done\nexit 0\n");
// Marks its call as under way ($n is the fake's call number), then runs until it is ended.
const QString HANG = QStringLiteral(": > \"$FAKE_YTDLP_PLAN/up_$n\"\nsleep 30 &\nwait\n");

QString link(int n) {
    return QStringLiteral("https://www.youtube.com/watch?v=queue%1abcd").arg(n, 2, 10, QChar(u'0'));
}

// The first attempt's arguments for link as the settings are now, the folder as the window hands
// it on.
QStringList first_attempt(Harness& h, const QString& link, const QString& out) {
    const AttemptLadder ladder = h.edition().build_attempts(h.settings(), link, native(out));
    QStringList args;
    for (const std::string& a : ladder.attempts.front()) args << QString::fromStdString(a);
    args.removeFirst();  // the tool itself
    args << QStringLiteral("--") << QString::fromStdString(ladder.cleaned_link);
    return args;
}

QAction* clear_item(Harness& h) {
    return h.window().findChild<QAction*>(QStringLiteral("item_clear_queue"));
}

// The fake's call n is under way (its call is recorded whole) and the window knows the job
// runs (Cancel is on). A Cancel any sooner could cut the fake short while it records the call.
bool started(Harness& h, int n) {
    return QFile::exists(h.plan_dir() + QStringLiteral("/up_%1").arg(n)) && h.commands().running();
}

// Link 1 runs until it is ended; links 2 and 3 wait behind it.
bool one_running_two_waiting(Harness& h) {
    h.default_attempt(HANG);
    h.form().set_link(link(1));
    h.click("btn_download");
    if (!QTest::qWaitFor([&] { return started(h, 1); }, 10000)) return false;
    for (int n : {2, 3}) {
        h.form().set_link(link(n));
        h.click("btn_download");
    }
    return h.part<JobRequests>().waiting() == 2;
}

void go(Harness& h) {
    QFile f(h.plan_dir() + QStringLiteral("/go"));
    QVERIFY(f.open(QIODevice::WriteOnly));
}

}  // namespace

class QueueTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void queued_links_run_in_order_with_their_own_settings() {
        Harness h;
        h.attempt(1, WAIT_FOR_GO);
        h.default_attempt(QStringLiteral("exit 0\n"));
        JobRequests& requests = h.part<JobRequests>();
        QVERIFY(!clear_item(h)->isEnabled());

        QStringList expected[3];
        const QString second_out = h.out_dir() + QStringLiteral("/second");
        expected[0] = first_attempt(h, link(1), h.out_dir());
        h.form().set_link(link(1));
        h.click("btn_download");
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 1), 10000);

        // Audio into another folder, by Download.
        h.settings().mode() = QStringLiteral("audio");
        h.settings().out_dir() = second_out;
        expected[1] = first_attempt(h, link(2), second_out);
        h.form().set_link(link(2));
        h.click("btn_download");
        QCOMPARE(h.status().waiting(), QStringLiteral("1 waiting"));
        // Video at 480p, by Paste & Download; the playlist part of the link is cleaned away.
        h.settings().mode() = QStringLiteral("video");
        h.settings().quality() = QStringLiteral("480p");
        h.settings().out_dir() = h.out_dir();
        const QString third = link(3) + QStringLiteral("&list=PL0123456789");
        expected[2] = first_attempt(h, third, h.out_dir());
        QGuiApplication::clipboard()->setText(third);
        h.click("btn_paste_download");

        QVERIFY(h.boxes().empty());
        QCOMPARE(requests.waiting(), 2);
        QCOMPARE(h.status().waiting(), QStringLiteral("2 waiting"));
        QVERIFY(
            h.window().findChild<QLabel*>(QStringLiteral("queue_label"))->isVisibleTo(&h.window()));
        QVERIFY(clear_item(h)->isEnabled());
        QVERIFY(h.log().lines().contains(QStringLiteral("Queued: ") + link(2)));
        QVERIFY(h.log().lines().contains(QStringLiteral("Queued: ") + link(3)));
        QVERIFY(h.button("btn_download")->isEnabled() && h.button("btn_cancel")->isEnabled());

        // Listing and updating are still refused while a job runs.
        QVERIFY(!h.button("btn_list")->isEnabled());
        requests.list_formats();
        h.window().findChild<QAction*>(QStringLiteral("item_update_yt_dlp"))->trigger();
        QCOMPARE(h.boxes().size(), std::size_t(2));
        for (const auto& box : h.boxes())
            QCOMPARE(box.text,
                     QStringLiteral("Another job is still running. Wait for it to end, or press "
                                    "Cancel."));

        go(h);
        QTRY_VERIFY_WITH_TIMEOUT(h.calls() == 3 && h.jobs().state() == JobController::State::Idle,
                                 15000);
        QVERIFY(h.wait_idle());
        QTest::qWait(50);
        QCOMPARE(h.calls(), 3);
        for (int i = 0; i < 3; ++i) QCOMPARE(h.call_args(i + 1), expected[i]);
        QVERIFY(expected[1] != expected[0] && expected[2] != expected[0]);
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
        QCOMPARE(h.status().waiting(), QString());
        QVERIFY(!clear_item(h)->isEnabled());
        QVERIFY(h.button("btn_download")->isEnabled() && h.button("btn_list")->isEnabled() &&
                !h.button("btn_cancel")->isEnabled());
    }

    // Each waiting download starts when the one before ends, whatever its end.
    void a_failed_download_hands_over_to_the_next() {
        Harness h;
        h.attempt(1, QStringLiteral(": > \"$FAKE_YTDLP_PLAN/up_$n\"\n"
                                    "while [ ! -e \"$FAKE_YTDLP_PLAN/go\" ]; do sleep 0.01; "
                                    "done\necho 'ERROR: boom'\nexit 1\n"));
        h.default_attempt(QStringLiteral("exit 1\n"));
        const int ladder =
            int(h.edition().build_attempts(h.settings(), link(1), h.out_dir()).attempts.size());
        h.attempt(ladder + 1, QStringLiteral("exit 0\n"));
        h.form().set_link(link(1));
        h.click("btn_download");
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 1), 10000);
        h.form().set_link(link(2));
        h.click("btn_download");
        go(h);
        QTRY_VERIFY_WITH_TIMEOUT(
            h.calls() == ladder + 1 && h.jobs().state() == JobController::State::Idle, 15000);
        QCOMPARE(h.call_args(ladder + 1).last(), link(2));
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
    }

    // A box the end of a download shows (KS tells of each saved file) runs an event loop of its
    // own until it is closed: the next download waits for it, and the controller stays right.
    void the_next_waits_for_a_box_the_end_shows() {
        Harness h;
        if (!h.edition().name().endsWith(QStringLiteral("KS")))
            QSKIP("only KS shows a box for a new card");
        const QString media = h.out_dir() + QStringLiteral("/Clip [queue01abcd].mp4");
        QFile file(media);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        h.attempt(1, QStringLiteral(": > \"$FAKE_YTDLP_PLAN/up_$n\"\n"
                                    "while [ ! -e \"$FAKE_YTDLP_PLAN/go\" ]; do sleep 0.01; done\n"
                                    "echo '[download] %1 has already been downloaded'\nexit 0\n")
                         .arg(media));
        h.default_attempt(HANG);
        int calls_while_shown = -1;
        dialogs::testing::while_shown([&](const dialogs::ShownBox&) {
            QTest::qWait(300);  // the user reads it
            calls_while_shown = h.calls();
        });
        h.form().set_link(link(1));
        h.click("btn_download");
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 1), 10000);
        h.form().set_link(link(2));
        h.click("btn_download");
        go(h);
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 2), 15000);
        QCOMPARE(calls_while_shown, 1);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes()[0].title, QStringLiteral("Saved"));
        QCOMPARE(h.jobs().state(), JobController::State::Running);
        h.click("btn_cancel");
        QVERIFY(h.wait_idle());
    }

    // Cancel ends the running download and the next one starts; Clear Queue drops the rest and
    // leaves the running one alone; a second Cancel, with nothing running, empties the queue.
    void cancel_and_clearing() {
        {
            Harness h;
            QVERIFY(one_running_two_waiting(h));
            h.click("btn_cancel");
            QTRY_VERIFY_WITH_TIMEOUT(started(h, 2), 15000);
            QCOMPARE(h.call_args(2).last(), link(2));
            QCOMPARE(h.status().waiting(), QStringLiteral("1 waiting"));

            clear_item(h)->trigger();
            QCOMPARE(h.part<JobRequests>().waiting(), 0);
            QCOMPARE(h.status().waiting(), QString());
            QVERIFY(!clear_item(h)->isEnabled());
            QVERIFY(h.log().lines().contains(QStringLiteral("[User] Queue cleared.")));
            QVERIFY(h.jobs().tool_running());
            QCOMPARE(h.jobs().state(), JobController::State::Running);

            h.click("btn_cancel");
            QVERIFY(h.wait_idle());
            QTest::qWait(100);
            QCOMPARE(h.calls(), 2);
        }
        {
            Harness h;
            QVERIFY(one_running_two_waiting(h));
            // No event is handled between the presses: the canceled job is still ending.
            h.click("btn_cancel");
            QCOMPARE(h.jobs().state(), JobController::State::Canceling);
            QVERIFY(h.button("btn_cancel")->isEnabled());
            h.click("btn_cancel");
            QCOMPARE(h.part<JobRequests>().waiting(), 0);
            QVERIFY(!h.button("btn_cancel")->isEnabled());
            QVERIFY(h.wait_idle());
            QTest::qWait(100);
            QCOMPARE(h.calls(), 1);
            QCOMPARE(h.status().text(), QStringLiteral("Canceled"));
        }
    }

    // A link the checks refuse is told at once and never joins the queue.
    void refused_links_do_not_join() {
        Harness h;
        h.default_attempt(HANG);
        h.form().set_link(link(1));
        h.click("btn_download");
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 1), 10000);
        h.form().set_link(QStringLiteral("https://[::1/watch?v=abcDEF12345"));
        h.click("btn_download");
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(h.boxes()[0].text.startsWith(QStringLiteral("This link is not a valid URL")));
        QCOMPARE(h.part<JobRequests>().waiting(), 0);
        h.click("btn_cancel");
        QVERIFY(h.wait_idle());
    }
};

QTEST_MAIN(QueueTest)
#include "queue_test.moc"
