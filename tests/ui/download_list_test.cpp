// The Downloads list: hidden for a window that never queues; shown, reordered and trimmed while
// downloads wait; a failed one retried; pause and resume going on from the partial file; Pause
// all; the list kept over a restart with Remember on; the question at quit with it off.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QSettings>
#include <QTest>

#include "harness.h"
#include "queue/download_queue.h"
#include "queue/downloads_pane.h"
#include "queue_probe.h"
#include "window/hints.h"

using namespace orbek;
using orbek::test::act;
using orbek::test::DownloadEnds;
using orbek::test::Harness;
using orbek::test::HarnessOptions;
using orbek::test::links;
using orbek::test::native;
using orbek::test::queue;
using orbek::test::states;

namespace {

using State = DownloadQueue::State;

// Marks its call as under way ($n is the fake's call number), then runs until it is ended.
const QString HANG = QStringLiteral(": > \"$FAKE_YTDLP_PLAN/up_$n\"\nsleep 30 &\nwait\n");

// yt-dlp's way with a partial file: it goes on from one that is there, else starts one; then it
// runs until the test says go.
QString partial_download(const QString& part, const QString& out) {
    return QStringLiteral(
               "f='%1'\n"
               "echo '[download] Destination: %2/A clip [list1abcdef].mp4'\n"
               "if [ -e \"$f\" ]; then echo \"[download] Resuming download at byte 6\"; "
               "echo more >> \"$f\"; else echo first > \"$f\"; fi\n"
               ": > \"$FAKE_YTDLP_PLAN/up_$n\"\n"
               "echo '[download]  40.0% of 10.00MiB at  1.00MiB/s ETA 00:06'\n"
               "while [ ! -e \"$FAKE_YTDLP_PLAN/go\" ]; do sleep 0.01; done\n"
               "exit 0\n")
        .arg(part, out);
}

QString link(int n) {
    return QStringLiteral("https://www.youtube.com/watch?v=list%1abcdef").arg(n);
}

DownloadsPane& pane(Harness& h) {
    return h.part<DownloadsPane>();
}
QListView* list(Harness& h) {
    return h.window().findChild<QListView*>(QStringLiteral("downloads_list"));
}

bool started(Harness& h, int n) {
    return QFile::exists(h.plan_dir() + QStringLiteral("/up_%1").arg(n)) && h.jobs().tool_running();
}

void go(Harness& h) {
    QFile f(h.plan_dir() + QStringLiteral("/go"));
    QVERIFY(f.open(QIODevice::WriteOnly));
}

void ask_for(Harness& h, int n) {
    h.form().set_link(link(n));
    h.click("btn_download");
}

// Link 1 runs (call 1 is under way); links 2 and 3 wait.
bool one_running_two_waiting(Harness& h) {
    ask_for(h, 1);
    if (!QTest::qWaitFor([&] { return started(h, 1); }, 10000)) return false;
    ask_for(h, 2);
    ask_for(h, 3);
    return queue(h).count() == 3;
}

QString read_all(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<none>");
    return QString::fromUtf8(f.readAll());
}

int ladder_size(Harness& h) {
    return int(h.edition().build_attempts(h.settings(), link(1), h.out_dir()).attempts.size());
}

}  // namespace

class DownloadListTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A download on its own, whether it succeeds or fails, never shows the list: the window is
    // the one a user who never queues has always seen.
    void a_window_that_never_queues_has_no_list() {
        for (const bool fails : {false, true}) {
            Harness h;
            h.attempt(1, QStringLiteral(": > \"$FAKE_YTDLP_PLAN/up_$n\"\n"
                                        "while [ ! -e \"$FAKE_YTDLP_PLAN/go\" ]; do sleep 0.01; "
                                        "done\nexit %1\n")
                             .arg(fails ? 1 : 0));
            h.default_attempt(QStringLiteral("exit 1\n"));
            h.window().show();
            QVERIFY(!pane(h).isVisible());
            ask_for(h, 1);
            QTRY_VERIFY_WITH_TIMEOUT(started(h, 1), 10000);
            QCOMPARE(queue(h).count(), 1);
            QVERIFY(!pane(h).isVisible());
            QVERIFY(
                !h.window().findChild<QAction*>(QStringLiteral("item_clear_queue"))->isEnabled());
            go(h);
            QVERIFY(h.wait_idle());
            QTRY_COMPARE(queue(h).count(), 0);
            QVERIFY(!pane(h).isVisible());
            QCOMPARE(h.status().text(),
                     fails ? QStringLiteral("❌ All attempts failed") : QStringLiteral("✅ Done"));
        }
    }

    // Three queued: the list shows each with its state (a screen reader reads the same), the
    // chosen one moves up and down, a waiting one goes at once, the running one only after a
    // yes, and then the next starts.
    void three_queued_reordered_and_trimmed() {
        Harness h;
        h.default_attempt(HANG);
        h.window().show();
        QVERIFY(one_running_two_waiting(h));
        QVERIFY(pane(h).isVisible());
        QCOMPARE(links(h), (QStringList{link(1), link(2), link(3)}));
        QCOMPARE(states(h), (QList<State>{State::Running, State::Waiting, State::Waiting}));
        QCOMPARE(h.status().waiting(), QStringLiteral("2 waiting"));

        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list(h));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Downloads"));
        QStringList read;
        for (int i = 0; i < a->childCount(); ++i) read << a->child(i)->text(QAccessible::Name);
        QCOMPARE(read, (QStringList{link(1) + QStringLiteral(", Downloading 0%"),
                                    link(2) + QStringLiteral(", Waiting"),
                                    link(3) + QStringLiteral(", Waiting")}));
        for (const char* name : {"btn_item_pause", "btn_item_retry", "btn_item_up", "btn_item_down",
                                 "btn_item_remove", "btn_pause_all"}) {
            QAccessibleInterface* b = QAccessible::queryAccessibleInterface(h.button(name));
            QCOMPARE(b->text(QAccessible::Name), h.button(name)->text());
        }

        // Moving: at the ends the way out is closed.
        pane(h).choose(0);
        QVERIFY(!h.button("btn_item_up")->isEnabled());
        QVERIFY(!h.button("btn_item_retry")->isEnabled());
        act(h, 1, "btn_item_down");
        QCOMPARE(links(h), (QStringList{link(1), link(3), link(2)}));
        QCOMPARE(pane(h).current(), queue(h).at(2).id);  // the moved one stays chosen
        QVERIFY(!h.button("btn_item_down")->isEnabled());
        // The keys of the list do the same.
        h.window().activateWindow();
        list(h)->setFocus();
        QTRY_VERIFY(list(h)->hasFocus());
        QTest::keyClick(list(h), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(links(h), (QStringList{link(1), link(2), link(3)}));

        // A waiting one goes without a question.
        act(h, 2, "btn_item_remove");
        QVERIFY(h.boxes().empty());
        QCOMPARE(links(h), (QStringList{link(1), link(2)}));
        QCOMPARE(h.status().waiting(), QStringLiteral("1 waiting"));

        // The running one: No leaves it running; Yes cancels it and the next starts.
        act(h, 0, "btn_item_remove");
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes()[0].kind, dialogs::Kind::Question);
        QCOMPARE(h.boxes()[0].text,
                 link(1) + QStringLiteral(" is downloading now. Stop it and remove it from the "
                                          "list?"));
        QCOMPARE(queue(h).count(), 2);
        QVERIFY(h.jobs().tool_running());
        dialogs::testing::queue_confirmation(true);
        QTest::keyClick(list(h), Qt::Key_Delete);
        QCOMPARE(h.boxes().size(), std::size_t(2));
        QCOMPARE(links(h), QStringList{link(2)});
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 2), 15000);
        QCOMPARE(h.call_args(2).last(), link(2));
        QCOMPARE(h.status().waiting(), QString());
        QTest::qWait(100);
        QCOMPARE(h.calls(), 2);
    }

    // A failed download among others stays with the hint's words; Retry puts it first in line
    // and runs its whole ladder again.
    void a_failed_one_is_retried() {
        Harness h;
        const int ladder = ladder_size(h);
        h.attempt(1, QStringLiteral(": > \"$FAKE_YTDLP_PLAN/up_$n\"\n"
                                    "while [ ! -e \"$FAKE_YTDLP_PLAN/go\" ]; do sleep 0.01; "
                                    "done\necho 'ERROR: [youtube] list1abcdef: Private video'\n"
                                    "exit 1\n"));
        for (int n = 2; n <= ladder; ++n) h.attempt(n, QStringLiteral("exit 1\n"));
        h.default_attempt(HANG);
        DownloadEnds ends(h.jobs());
        QVERIFY(one_running_two_waiting(h));
        go(h);
        QTRY_VERIFY_WITH_TIMEOUT(started(h, ladder + 1), 15000);
        QCOMPARE(states(h), (QList<State>{State::Failed, State::Running, State::Waiting}));
        QCOMPARE(ends.seen.size(), std::size_t(1));
        const QString reason = h.part<Hints>().of_download(ends.seen[0]);
        QVERIFY(!reason.isEmpty());
        QCOMPARE(queue(h).at(0).reason, reason);
        QCOMPARE(QAccessible::queryAccessibleInterface(list(h))->child(0)->text(QAccessible::Name),
                 link(1) + QStringLiteral(", Failed: ") + reason);

        pane(h).choose(0);
        QVERIFY(!h.button("btn_item_pause")->isEnabled());
        h.click("btn_item_retry");
        QCOMPARE(states(h), (QList<State>{State::Waiting, State::Running, State::Waiting}));
        QCOMPARE(h.status().waiting(), QStringLiteral("2 waiting"));
        // Ahead of link 3 when link 2 ends.
        h.click("btn_cancel");
        QTRY_VERIFY_WITH_TIMEOUT(started(h, ladder + 2), 15000);
        QCOMPARE(h.call_args(ladder + 2), h.call_args(1));
        QCOMPARE(links(h), (QStringList{link(1), link(3)}));
    }

    // Pause ends the tool and keeps the partial file; the next waiting one starts; Resume runs
    // the same attempt again (the second here: the first failed), which goes on from the partial
    // file, or starts afresh when the file was deleted meanwhile.
    void pause_and_resume() {
        for (const bool deleted : {false, true}) {
            Harness h;
            const QString part = h.out_dir() + QStringLiteral("/clip.mp4.part");
            h.attempt(1, QStringLiteral("exit 1\n"));
            h.attempt(2, partial_download(part, h.out_dir()));
            h.attempt(3, HANG);
            h.attempt(4, partial_download(part, h.out_dir()));
            ask_for(h, 1);
            QTRY_VERIFY_WITH_TIMEOUT(started(h, 2), 10000);
            QTRY_COMPARE(queue(h).at(0).percent, 40.0);
            // Its title, from the file the output names.
            QCOMPARE(queue(h).data(queue(h).index(0)).toString(), QStringLiteral("A clip"));
            ask_for(h, 2);

            act(h, 0, "btn_item_pause");
            QCOMPARE(h.status().text(), QStringLiteral("Paused"));
            QCOMPARE(states(h), (QList<State>{State::Paused, State::Waiting}));
            QCOMPARE(h.button("btn_item_pause")->text(), QStringLiteral("Resume"));
            QTRY_VERIFY_WITH_TIMEOUT(started(h, 3), 15000);
            QCOMPARE(h.call_args(3).last(), link(2));
            QCOMPARE(read_all(part), QStringLiteral("first\n"));
            if (deleted) QVERIFY(QFile::remove(part));

            // Resumed, it goes next: as soon as link 2 is paused too.
            act(h, 0, "btn_item_pause");
            QCOMPARE(states(h), (QList<State>{State::Waiting, State::Running}));
            act(h, 1, "btn_item_pause");
            QTRY_VERIFY_WITH_TIMEOUT(started(h, 4), 15000);
            QCOMPARE(h.call_args(4), h.call_args(2));
            QCOMPARE(states(h), (QList<State>{State::Running, State::Paused}));
            // Its progress line follows whatever it said of the partial file.
            QTRY_COMPARE_WITH_TIMEOUT(queue(h).at(0).percent, 40.0, 10000);
            QCOMPARE(read_all(part),
                     deleted ? QStringLiteral("first\n") : QStringLiteral("first\nmore\n"));
            QCOMPARE(
                h.log().lines().contains(QStringLiteral("[download] Resuming download at byte 6")),
                !deleted);
            for (const QString& arg : h.call_args(4))
                QVERIFY(arg != QLatin1String("--force-overwrites") &&
                        arg != QLatin1String("--no-part"));
            go(h);
            QTRY_COMPARE_WITH_TIMEOUT(links(h), QStringList{link(2)}, 15000);
        }
    }

    // A pause that comes while the tool is still being started holds as well: no tool goes on
    // running, and the resume runs the attempt from its start.
    void pause_while_the_tool_starts() {
        Harness h;
        h.default_attempt(HANG);
        ask_for(h, 1);
        // No event handled since the press: the worker may not even have started the tool.
        h.part<JobRequests>().pause(queue(h).at(0).id);
        QVERIFY(h.wait_idle());
        QTest::qWait(200);
        QVERIFY(!h.jobs().tool_running());
        QCOMPARE(states(h), QList<State>{State::Paused});
        QVERIFY(pane(h).isVisibleTo(&h.window()));
        const int calls = h.calls();
        QVERIFY(calls <= 1);
        act(h, 0, "btn_item_pause");
        QTRY_VERIFY_WITH_TIMEOUT(started(h, calls + 1), 15000);
        QCOMPARE(h.call_args(calls + 1).last(), link(1));
        QCOMPARE(queue(h).at(0).attempt, 0);
    }

    // Pause all: the running one paused, and nothing starts, a new request included, until
    // Resume all; the one that was running then goes first.
    void pause_all_holds_the_queue() {
        Harness h;
        h.default_attempt(HANG);
        QVERIFY(one_running_two_waiting(h));
        h.click("btn_pause_all");
        QCOMPARE(h.button("btn_pause_all")->text(), QStringLiteral("Resume All"));
        QVERIFY(h.wait_idle());
        ask_for(h, 4);
        QTest::qWait(300);
        QCOMPARE(h.calls(), 1);
        QCOMPARE(states(h),
                 (QList<State>{State::Paused, State::Waiting, State::Waiting, State::Waiting}));
        QCOMPARE(h.status().waiting(), QStringLiteral("3 waiting"));

        h.click("btn_pause_all");
        QCOMPARE(h.button("btn_pause_all")->text(), QStringLiteral("Pause All"));
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 2), 15000);
        QCOMPARE(h.call_args(2), h.call_args(1));
        QCOMPARE(h.status().waiting(), QStringLiteral("3 waiting"));
    }

    // Links handed in as a batch (a playlist's entries): the checks once, then one download
    // each, in order, with its title, into the subfolder; the first at once. A refusal queues
    // nothing.
    void links_queued_as_a_batch() {
        {
            Harness h;
            h.default_attempt(HANG);
            const QString sub = QStringLiteral("My List");
            JobRequests& requests = h.part<JobRequests>();
            QVERIFY(requests.queue_links({{link(1), QStringLiteral("One")},
                                          {link(2), QStringLiteral("Two")},
                                          {link(3), QString()}},
                                         sub));
            QVERIFY(h.boxes().empty());
            QTRY_VERIFY_WITH_TIMEOUT(started(h, 1), 10000);
            QCOMPARE(states(h), (QList<State>{State::Running, State::Waiting, State::Waiting}));
            QCOMPARE(queue(h).data(queue(h).index(1)).toString(), QStringLiteral("Two"));
            QCOMPARE(queue(h).data(queue(h).index(2)).toString(), link(3));  // no title yet
            QCOMPARE(queue(h).at(0).folder, sub);
            const QString folder = native(h.out_dir() + u'/' + sub);
            QVERIFY(QFileInfo(folder).isDir());
            QCOMPARE(h.call_args(1).last(), link(1));
            QVERIFY(h.call_args(1).join(u'\n').contains(folder));
            QCOMPARE(h.status().waiting(), QStringLiteral("2 waiting"));
            for (int n : {2, 3})
                QVERIFY(h.log().lines().contains(QStringLiteral("Queued: ") + link(n)));
            QVERIFY(!h.log().lines().contains(QStringLiteral("Queued: ") + link(1)));
        }
        {
            Harness h(HarnessOptions{.with_ffmpeg = false});
            QVERIFY(!h.part<JobRequests>().queue_links({{link(1), {}}}, {}));
            QCOMPARE(h.boxes().size(), std::size_t(1));
            QVERIFY(h.boxes()[0].text.startsWith(QStringLiteral("ffmpeg.exe not found")));
            QCOMPARE(queue(h).count(), 0);
        }
        {
            Harness h;
            QVERIFY(!h.part<JobRequests>().queue_links(
                {{link(1), {}}, {QStringLiteral("https://[::1/watch?v=abcDEF12345"), {}}}, {}));
            QCOMPARE(h.boxes().size(), std::size_t(1));
            QVERIFY(h.boxes()[0].text.startsWith(QStringLiteral("This link is not a valid URL")));
            QCOMPARE(queue(h).count(), 0);
            QCOMPARE(h.calls(), 0);
        }
    }

    // The link interceptor sees the form's link after its checks; taking it over leaves nothing
    // else to happen, declining leaves the download as it always was.
    void a_link_interceptor_may_take_the_link() {
        for (const bool takes : {true, false}) {
            Harness h;
            QStringList seen;
            h.part<JobRequests>().set_link_interceptor([&](const QString& l) {
                seen << l;
                return takes;
            });
            h.form().set_link(QString());
            h.click("btn_download");  // refused before: no link
            QCOMPARE(h.boxes().size(), std::size_t(1));
            ask_for(h, 1);
            QCOMPARE(seen, QStringList{link(1)});
            QVERIFY(h.wait_idle());
            QCOMPARE(h.calls(), takes ? 0 : 1);
            QCOMPARE(queue(h).count(), 0);
            QCOMPARE(h.boxes().size(), std::size_t(1));
        }
    }

    // With Remember on, the list comes back after a restart, every item paused (nothing starts
    // without a click), each with its own command; a damaged item in the file is left out with
    // one line in the log.
    void the_list_survives_a_restart() {
        Harness h;
        h.default_attempt(HANG);
        h.window().findChild<QAction*>(QStringLiteral("item_remember"))->trigger();
        QVERIFY(h.settings().remember());
        QVERIFY(one_running_two_waiting(h));
        act(h, 2, "btn_item_up");
        h.click("btn_pause_all");
        QVERIFY(h.wait_idle());
        const QStringList first_call = h.call_args(1);

        h.start_again();
        QCOMPARE(links(h), (QStringList{link(1), link(3), link(2)}));
        QCOMPARE(states(h), (QList<State>{State::Paused, State::Paused, State::Paused}));
        QVERIFY(pane(h).isVisibleTo(&h.window()));
        QTest::qWait(200);
        QCOMPARE(h.calls(), 1);
        QVERIFY(!h.jobs().tool_running());
        // Nothing runs or waits: the button resumes them all, the first first.
        QCOMPARE(h.button("btn_pause_all")->text(), QStringLiteral("Resume All"));
        h.click("btn_pause_all");
        QTRY_VERIFY_WITH_TIMEOUT(started(h, 2), 15000);
        QCOMPARE(h.call_args(2), first_call);
        QCOMPARE(states(h), (QList<State>{State::Running, State::Waiting, State::Waiting}));
        QCOMPARE(h.button("btn_pause_all")->text(), QStringLiteral("Pause All"));
        h.click("btn_pause_all");
        QVERIFY(h.wait_idle());
        h.start_again();  // what waited to be written is written as the window goes
        QCOMPARE(links(h), (QStringList{link(1), link(3), link(2)}));

        // Damaged by hand: the others come back, and the log says so once.
        {
            QSettings file(h.settings_file(), QSettings::IniFormat);
            QCOMPARE(file.value(QStringLiteral("queue/size")).toInt(), 3);
            // The first: failed, with its reason; the third: not JSON at all.
            const QString key = QStringLiteral("queue/1/row");
            QJsonObject first =
                QJsonDocument::fromJson(file.value(key).toString().toUtf8()).object();
            QVERIFY(first.contains(QStringLiteral("attempts")));
            first.insert(QStringLiteral("state"), QStringLiteral("failed"));
            first.insert(QStringLiteral("reason"), QStringLiteral("It broke."));
            file.setValue(key, QString::fromUtf8(QJsonDocument(first).toJson()));
            file.setValue(QStringLiteral("queue/3/row"), QStringLiteral("{\"link\": "));
        }
        h.start_again();
        QCOMPARE(links(h), (QStringList{link(1), link(3)}));
        QCOMPARE(states(h), (QList<State>{State::Failed, State::Paused}));
        QCOMPARE(queue(h).at(0).reason, QStringLiteral("It broke."));
        // The second shares the first's attempts, which the file holds once.
        QCOMPARE(queue(h).at(1).attempts, queue(h).at(0).attempts);
        const QStringList said = h.log().lines().filter(QStringLiteral("cannot be used"));
        QCOMPARE(said.size(), 1);
        QVERIFY(said[0].contains(QStringLiteral("(queue)")));
    }

    // With Remember off, quitting with waiting or paused downloads asks once; No keeps the
    // window. With Remember on, or nothing waiting, it closes at once.
    void quitting_with_downloads_waiting_asks() {
        struct Case {
            int waiting;
            bool remember;
            bool yes;
            QString asked;  // empty: no question
        };
        const Case cases[] = {
            {2, false, false, QStringLiteral("2 downloads are waiting. Quit anyway?")},
            {1, false, true, QStringLiteral("1 download is waiting. Quit anyway?")},
            {2, true, false, QString()},
            {0, false, false, QString()},
        };
        for (const Case& c : cases) {
            Harness h;
            h.default_attempt(HANG);
            h.settings().remember() = c.remember;
            h.window().show();
            ask_for(h, 1);
            QTRY_VERIFY_WITH_TIMEOUT(started(h, 1), 10000);
            for (int n = 0; n < c.waiting; ++n) ask_for(h, n + 2);
            if (c.waiting) act(h, 1, "btn_item_pause");  // a paused one counts too
            if (!c.asked.isEmpty()) dialogs::testing::queue_confirmation(c.yes);
            const bool closed = h.window().close();
            QCOMPARE(h.boxes().size(), std::size_t(c.asked.isEmpty() ? 0 : 1));
            if (!c.asked.isEmpty()) QCOMPARE(h.boxes()[0].text, c.asked);
            QCOMPARE(closed, c.asked.isEmpty() || c.yes);
            QCOMPARE(h.window().isVisible(), !closed);
        }
    }
};

QTEST_MAIN(DownloadListTest)
#include "download_list_test.moc"
