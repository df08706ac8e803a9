// The tools beside the program: the check of their versions and what the hint says of it, the
// update of yt-dlp from the window, and the hint after a failed download.
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "harness.h"
#include "jobs/advice.h"
#include "jobs/tool_check.h"
#include "tool_versions.h"
#include "window/preferences_dialog.h"

using namespace orbek;
using orbek::test::answers_version;
using orbek::test::Harness;
using orbek::test::HarnessOptions;
using orbek::test::released_days_ago;

namespace {

const QString LINK = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");

QLabel* hint_label(Harness& h) {
    return h.window().findChild<QLabel*>(QStringLiteral("hint_label"));
}

}  // namespace

// Each test makes its own Harness, gives the fake yt-dlp a shell script with default_attempt, and
// then reads the status line, the hint, the log and the boxes. A script made by answers_version
// prints the given version when asked for it and runs its second argument, if there is one, on
// other calls. That lets one script serve both a job and the tool check that follows it.
class ToolsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Runs one tool check per row of a table and compares the whole hint, so a changed word or a
    // lost thousands comma fails the test.
    void start_check_says_what_is_missing_or_old() {
        struct Case {
            const char* what;
            HarnessOptions tools;
            // Empty where yt-dlp is left out, since nothing is there to answer.
            QString version;  // what yt-dlp --version prints
            // Empty means that the hint stays empty and its label hidden.
            QString hint;     // with {base} for the tool folder
        };
        // The same advice ends all three hints about a missing tool, whichever of the two is
        // absent.
        const QString put =
            QStringLiteral(" Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.");
        // The limit of age lies at 90 days: exactly 90 gives no hint, 400 does. A release with a
        // suffix, such as a date followed by .1, is aged by its date and named with the suffix. A
        // version that cannot be read gives no hint, because no age can be worked out from it.
        const Case cases[] = {
            {"current", {}, released_days_ago(10), QString()},
            {"90 days is not old yet", {}, released_days_ago(90), QString()},
            {"old",
             {},
             released_days_ago(1383),
             QStringLiteral("yt-dlp %1 is 1,383 days old; YouTube downloads often fail with an "
                            "old yt-dlp. Settings › Update yt-dlp…")
                 .arg(released_days_ago(1383))},
            {"a second release of the day, old",
             {},
             released_days_ago(400) + QStringLiteral(".1"),
             QStringLiteral("yt-dlp %1.1 is 400 days old; YouTube downloads often fail with an old "
                            "yt-dlp. Settings › Update yt-dlp…")
                 .arg(released_days_ago(400))},
            {"no version to read", {}, QStringLiteral("garbage 1.2"), QString()},
            {"yt-dlp missing",
             {.with_yt_dlp = false},
             QString(),
             QStringLiteral("yt-dlp.exe was not found in {base}.") + put},
            {"ffmpeg missing",
             {.with_ffmpeg = false},
             released_days_ago(1),
             QStringLiteral("ffmpeg.exe was not found in {base}.") + put},
            {"both missing",
             {.with_yt_dlp = false, .with_ffmpeg = false},
             QString(),
             QStringLiteral("yt-dlp.exe and ffmpeg.exe were not found in {base}.") + put},
        };
        for (const Case& c : cases) {
            Harness h(c.tools);
            // The script is set before the check starts, because the check is what runs it.
            h.default_attempt(answers_version(c.version));
            QVERIFY2(h.check_tools(), c.what);
            QString expected = c.hint;
            // The folder is known only once this case's Harness exists, so the table holds a
            // placeholder and the path is filled in here.
            expected.replace(QStringLiteral("{base}"), h.base());
            QCOMPARE(h.status().hint(), expected);
            // isVisibleTo asks whether the label would show if the window did, so the answer does
            // not depend on the window being on the screen.
            QCOMPARE(hint_label(h)->isVisibleTo(&h.window()), !expected.isEmpty());
            // The check is no job: it leaves the status line at Idle and reports through the hint,
            // without a box.
            QCOMPARE(h.status().text(), QStringLiteral("Idle"));
            QVERIFY(h.boxes().empty());
        }
    }

    // A tool that never answers is ended at the time limit; the window stays usable meanwhile.
    void a_hanging_tool_is_ended_at_the_time_limit() {
        Harness h;
        // The sleep outlasts both the 500 ms limit and the 15 s wait below, so a report that comes
        // in time cannot come from the script ending by itself.
        h.default_attempt(QStringLiteral("echo $$ >> \"$FAKE_YTDLP_PLAN/pids\"\nsleep 60\n"));
        ToolCheck* tools = h.window().findChild<ToolCheck*>();
        // Set before the check starts, so that the test takes about half a second instead of the
        // usual limit.
        tools->set_time_limit_ms(500);
        // A spy records only what is emitted after it is made, so it has to exist before the check
        // starts.
        QSignalSpy spy(tools, &ToolCheck::checked);
        // This starts the check and returns while the tool still runs, which the next line relies
        // on; h.check_tools() would wait for the end.
        h.window().check_tools();
        QVERIFY(tools->running());
        h.form().set_link(QStringLiteral("typed while it waits"));  // the UI thread is free
        // The wait runs the event loop, through which the time limit and the end of the process
        // are handled.
        QVERIFY(spy.wait(15000));
        QVERIFY(tools->last()->timed_out);
        // A yt-dlp that gave no answer leaves its part of the report empty, so no version can be
        // taken from it.
        QVERIFY(!tools->last()->yt_dlp);
        QVERIFY(h.status().hint().startsWith(
            QStringLiteral("A tool beside the program did not answer")));
    }

    // A check whose object goes while yt-dlp is being asked ends that tool and starts no other:
    // at the program's exit nothing is left running, and nothing starts after the window.
    void a_check_that_goes_starts_no_further_tool() {
        Harness h;
        // The file appears when the fake ffmpeg is started, so its presence tells whether the
        // check got as far as asking ffmpeg.
        const QString calls = h.plan_dir() + QStringLiteral("/ffmpeg_calls");
        h.default_attempt(answers_version(released_days_ago(1)));
        // A complete check first shows that the file does appear. Without this, its absence at the
        // end would prove nothing.
        QVERIFY(h.check_tools());
        QVERIFY(QFile::exists(calls));  // an ordinary check asks ffmpeg
        // Removed so that a file found later can only come from a new start of ffmpeg.
        QVERIFY(QFile::remove(calls));

        const QString pids = h.plan_dir() + QStringLiteral("/pids");
        h.default_attempt(QStringLiteral("echo $$ >> \"$FAKE_YTDLP_PLAN/pids\"\nsleep 60\n"));
        // A ToolCheck of the test's own, without a parent, so that the test decides when it goes.
        // The window's ToolCheck stays out of this.
        auto* tools = new ToolCheck;
        tools->start();
        // The script writes its process id as its first step, so once the file exists yt-dlp is
        // running and the check is in the middle of asking it.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(pids); }, 15000));
        delete tools;
        // The wait is meant to run out: it takes the full 3 seconds when the test passes, which
        // gives a wrongly started ffmpeg time to show itself.
        QVERIFY(!QTest::qWaitFor([&] { return QFile::exists(calls); }, 3000));
    }

    // Plays the output and exit code of yt-dlp -U through the fake tool, then checks the status,
    // the hint, the log and the version check that follows the job.
    void update_ends_with_what_yt_dlp_said() {
        struct Case {
            const char* what;
            QString output;  // of yt-dlp -U
            // The code alone does not decide the result: the case without a network exits with 0
            // and must still be reported as failed, from its ERROR line.
            int exit;
            QString status;
            // Only a part of the hint is compared, so the rest of its wording can change without
            // touching this table.
            QString hint_has;  // empty: no hint
        };
        const Case cases[] = {
            {"updated",
             QStringLiteral("Current version: stable@2023.03.04 from yt-dlp/yt-dlp\n"
                            "Latest version: stable@2025.12.08 from yt-dlp/yt-dlp\n"
                            "Updating to stable@2025.12.08 from yt-dlp/yt-dlp ...\n"
                            "Updated yt-dlp to stable@2025.12.08 from yt-dlp/yt-dlp"),
             0, QStringLiteral("✅ yt-dlp updated to 2025.12.08"), QString()},
            {"up to date",
             QStringLiteral("Latest version: stable@2025.12.08 from yt-dlp/yt-dlp\n"
                            "yt-dlp is up to date (stable@2025.12.08 from yt-dlp/yt-dlp)"),
             0, QStringLiteral("✅ yt-dlp is up to date (2025.12.08)"), QString()},
            {"package manager",
             QStringLiteral("ERROR: You installed yt-dlp with a package manager or setup.py; Use "
                            "that to update"),
             100, QStringLiteral("❌ yt-dlp update failed"), QStringLiteral("package manager")},
            {"pip",
             QStringLiteral("ERROR: You installed yt-dlp with pip or using the wheel from PyPi; "
                            "Use that to update"),
             100, QStringLiteral("❌ yt-dlp update failed"),
             QStringLiteral("pip install -U yt-dlp")},
            {"not writable",
             QStringLiteral("ERROR: Unable to write to /opt/orbek/yt-dlp.exe; try running as "
                            "administrator"),
             100, QStringLiteral("❌ yt-dlp update failed"), QStringLiteral("not writable")},
            {"no network, exit 0 as Debian's yt-dlp does",
             QStringLiteral("ERROR: Unable to obtain version info (<urlopen error [Errno -3] "
                            "Temporary failure in name resolution>); Please try again later or "
                            "visit  https://github.com/yt-dlp/yt-dlp/releases/latest"),
             0, QStringLiteral("❌ yt-dlp update failed"), QStringLiteral("could not reach")},
        };
        for (const Case& c : cases) {
            Harness h;
            QString printed;
            // Each line becomes one echo in single quotes, which keep the shell from acting on
            // characters such as < and ; in the messages. A line added to the table must therefore
            // hold no single quote itself.
            for (const QString& line : c.output.split(u'\n'))
                printed += QStringLiteral("echo '%1'\n").arg(line);
            // A version one day old keeps the check after the update from adding a word about age
            // to the hint.
            h.default_attempt(answers_version(released_days_ago(1),
                                              printed + QStringLiteral("exit %1").arg(c.exit)));
            // Planted so that the empty hint below shows a clearing and not just a hint that was
            // never set.
            h.status().set_hint(QStringLiteral("an earlier hint"));
            h.window().findChild<QAction*>(QStringLiteral("item_update_yt_dlp"))->trigger();
            // Read straight after the trigger, before any event is handled: the job sets its
            // status and clears the hint as it starts.
            QCOMPARE(h.status().text(), QStringLiteral("Updating yt-dlp…"));
            QCOMPARE(h.status().hint(), QString());  // a job starts with a clean hint
            QVERIFY2(h.wait_idle(), c.what);
            QCOMPARE(h.status().text(), c.status);
            // Calls are counted from 1. The update is the first one, so no version check came
            // before it in this harness.
            QCOMPARE(h.call_args(1), QStringList({QStringLiteral("-U")}));
            if (c.hint_has.isEmpty())
                QCOMPARE(h.status().hint(), QString());
            else
                QVERIFY2(h.status().hint().contains(c.hint_has), qPrintable(h.status().hint()));
            // The last line of the output is the one that carries the result, and it must reach
            // the log unchanged.
            QVERIFY(h.log().lines().contains(c.output.split(u'\n').last()));
            // The version is read again.
            QTRY_COMPARE(h.calls(), 2);
            QCOMPARE(h.call_args(2), QStringList({QStringLiteral("--version")}));
        }
    }

    // The tool check that follows an update keeps a failed update's reason in the hint: it may
    // add yt-dlp's age, never send the user back to the update that just failed. After an
    // update that worked, the check says what it always says.
    void a_failed_update_keeps_its_reason_after_the_check() {
        struct Case {
            const char* what;
            // 1384 days is past the limit of 90 and brings a note about age; 3 days brings none.
            int age_days;
            bool fails;
        };
        // The refusal comes from the way yt-dlp was installed, so trying the same update again
        // could not help.
        const QString failing = QStringLiteral(
            "echo 'ERROR: You installed yt-dlp with a package manager or setup.py; Use that to "
            "update'\nexit 100");
        // The two refusals differ only in age, and the two old ones only in the result, so a
        // failure points to one of the two conditions.
        for (const Case c : {Case{"old yt-dlp, update refused", 1384, true},
                             Case{"recent yt-dlp, update refused", 3, true},
                             Case{"old yt-dlp, updated", 1384, false}}) {
            Harness h;
            const QString version = released_days_ago(c.age_days);
            // The script gives the same version before and after the update. In the third case the
            // check therefore still finds yt-dlp 1384 days old, although the update reported
            // success.
            h.default_attempt(answers_version(
                version, c.fails ? failing
                                 : QStringLiteral("echo 'Updated yt-dlp to stable@2025.12.08 from "
                                                  "yt-dlp/yt-dlp'\nexit 0")));
            // Made before the trigger, because the check follows the job by itself and its signal
            // could otherwise be missed.
            QSignalSpy checked(h.window().findChild<ToolCheck*>(), &ToolCheck::checked);
            h.window().findChild<QAction*>(QStringLiteral("item_update_yt_dlp"))->trigger();
            QVERIFY2(h.wait_idle(), c.what);
            // Taken after the job has ended and before the check reports. Read any later, it could
            // already hold the added note.
            const QString reason = h.status().hint();
            QVERIFY2(checked.wait(30000), c.what);

            const std::optional<YtDlpVersion> parsed = parse_yt_dlp_version(version.toStdString());
            QVERIFY(parsed);
            // The note states the age alone, while the full hint also points to Update yt-dlp….
            // Both come from the program's own functions, so the test follows their wording.
            const QString note = old_yt_dlp_note(*parsed, local_today());
            QString expected = old_yt_dlp_hint(*parsed, local_today());
            if (c.fails) {
                QVERIFY2(reason.contains(QStringLiteral("package manager")), qPrintable(reason));
                // With 1384 days the hint is the reason, a space and the note. With 3 days the
                // note is empty and the reason stands alone, without a trailing space.
                expected = note.isEmpty() ? reason : reason + u' ' + note;
            }
            QCOMPARE(h.status().hint(), expected);
            QCOMPARE(h.status().hint().contains(QStringLiteral("Update yt-dlp")), !c.fails);
        }
    }

    void update_is_a_job_like_the_others() {
        {  // refused while a download runs
            Harness h;
            // The shell waits 30 seconds for its child, so the download is still going when the
            // update is asked for.
            h.default_attempt(QStringLiteral("sleep 30 &\nwait\n"));
            h.form().set_link(LINK);
            h.click("btn_download");
            h.window().findChild<QAction*>(QStringLiteral("item_update_yt_dlp"))->trigger();
            // The harness collects the boxes, so the refusal can be counted and read here without
            // anyone closing it.
            QCOMPARE(h.boxes().size(), std::size_t(1));
            QCOMPARE(h.boxes()[0].text,
                     QStringLiteral(
                         "Another job is still running. Wait for it to end, or press Cancel."));
        }
        {  // Cancel ends it, and the status stays as Cancel left it
            Harness h;
            h.default_attempt(QStringLiteral("echo 'Current version: x'\nsleep 30 &\nwait\n"));
            h.window().findChild<QAction*>(QStringLiteral("item_update_yt_dlp"))->trigger();
            // Cancel should meet a running process, not a job that has yet to start its tool.
            QTRY_VERIFY(h.jobs().tool_running());
            h.click("btn_cancel");
            QVERIFY(h.wait_idle());
            // Ending the tool must not turn into a failed update: the status stays at Canceled and
            // no reason appears in the hint.
            QCOMPARE(h.status().text(), QStringLiteral("Canceled"));
            QCOMPARE(h.status().hint(), QString());
        }
        {  // without yt-dlp, the box of any job that needs it
            Harness h(HarnessOptions{.with_yt_dlp = false});
            h.window().findChild<QAction*>(QStringLiteral("item_update_yt_dlp"))->trigger();
            QCOMPARE(h.boxes().size(), std::size_t(1));
            QCOMPARE(h.boxes()[0].text, QStringLiteral("yt-dlp.exe not found:\n") +
                                            h.tool(QStringLiteral("yt-dlp.exe")));
        }
    }

    // After "❌ All attempts failed" the hint gives the reason and what to do; an old yt-dlp
    // is named too. The next job starts without it.
    void failed_download_says_why() {
        Harness h;
        // The script answers the version check normally and fails all other calls with the sign-in
        // error, so each attempt of the download ends the same way.
        h.default_attempt(answers_version(
            released_days_ago(400),
            QStringLiteral("echo '[youtube] abcDEF12345: Downloading webpage'\n"
                           "echo 'ERROR: [youtube] abcDEF12345: Sign in to confirm you’re not a "
                           "bot. Use --cookies-from-browser or --cookies for the authentication.'\n"
                           "exit 1")));
        // The check comes first so that the version, 400 days old, has been read by the time the
        // download fails.
        QVERIFY(h.check_tools());
        h.form().set_link(LINK);
        h.click("btn_download");
        QVERIFY(h.wait_idle(60000));
        QCOMPARE(h.status().text(), QStringLiteral("❌ All attempts failed"));
        const QString hint = h.status().hint();
        // The order matters: first the reason, then the advice that fits this edition. The age of
        // yt-dlp comes after them.
        QVERIFY2(hint.startsWith(
                     QStringLiteral("YouTube wants a sign-in to confirm you are not a bot. ") +
                     h.edition().sign_in_advice()),
                 qPrintable(hint));
        QVERIFY2(hint.contains(QStringLiteral("400 days old")), qPrintable(hint));
        QVERIFY(hint_label(h)->isVisibleTo(&h.window()));

        h.default_attempt(QStringLiteral("exit 0"));
        h.click("btn_download");
        // Checked twice: here the start of the job has just cleared the hint, and after the job
        // the success must not have brought it back.
        QCOMPARE(h.status().hint(), QString());
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().hint(), QString());
        QVERIFY(!hint_label(h)->isVisibleTo(&h.window()));
    }

    // A tool finds what stands beside the program, and then what lies in the tools folder,
    // first on its PATH (deno, ffprobe); in portable use the two are one folder, named once.
    void tools_get_the_program_folder_and_the_tools_folder_first_on_path() {
        // With portable false the tools folder is apart from the program's, and both must lead the
        // PATH in that order; with true they are one folder.
        for (const bool portable : {false, true}) {
            Harness h(HarnessOptions{.portable = portable});
            QCOMPARE(h.tools_folder() == h.base(), portable);
            // The script prints the PATH it was given, which the log then shows as its first line.
            h.default_attempt(QStringLiteral("echo \"PATH=$PATH\"\n"));
            h.form().set_link(LINK);
            h.click("btn_list");
            QVERIFY(h.wait_idle());
            const QChar sep = QDir::listSeparator();
            // With the program in /b and the tools in /t the line must start with PATH=/b:/t: when
            // the folders differ, and with PATH=/b: in portable use. The closing separator keeps
            // /b from matching a longer name such as /bin.
            const QString once = QStringLiteral("PATH=") + h.base() + sep;
            const QString both = once + h.tools_folder() + sep;
            // value(0) gives an empty string for an empty log, so the test then fails with a
            // message instead of reading past the end.
            const QString line = h.log().lines().value(0);
            QVERIFY2(line.startsWith(portable ? once : both), qPrintable(line));
            // Rules out PATH=/b:/b:, which the check above would let through in portable use.
            QVERIFY2(!line.startsWith(once + h.base() + sep), qPrintable(line));
        }
    }

    void preferences_show_the_tools_and_update() {
        Harness h;
        const QString version = released_days_ago(3);
        // There is no exit line, so the script ends with the code of echo, which is 0, and the
        // update counts as done.
        h.default_attempt(answers_version(
            version, QStringLiteral("echo 'yt-dlp is up to date (stable@%1 from yt-dlp/yt-dlp)'")
                         .arg(version)));
        // Preferences is opened before any check has reported, so that the waiting text can be
        // seen and then its replacement.
        h.window().findChild<QAction*>(QStringLiteral("item_preferences"))->trigger();
        auto* prefs = h.window().findChild<PreferencesDialog*>();
        QVERIFY(prefs);
        auto* yt = prefs->findChild<QLabel*>(QStringLiteral("prefs_yt_dlp"));
        auto* ffmpeg = prefs->findChild<QLabel*>(QStringLiteral("prefs_ffmpeg"));
        QCOMPARE(yt->text(), QStringLiteral("yt-dlp — checking…"));
        // The check's report reaches the open window.
        QVERIFY(h.check_tools());
        QTRY_COMPARE(yt->text(), QStringLiteral("yt-dlp %1 — %2 (beside the program, 3 days old)")
                                     .arg(version, h.tool(QStringLiteral("yt-dlp.exe"))));
        // The check gets no version it can read from the fake ffmpeg. The line still has to say
        // where the file is.
        QCOMPARE(ffmpeg->text(),
                 QStringLiteral("ffmpeg (version unknown) — %1 (beside the program)")
                     .arg(h.tool(QStringLiteral("ffmpeg.exe"))));
        // The button starts the same job as the menu item, and the result shows in the main
        // window's status line.
        prefs->findChild<QPushButton*>(QStringLiteral("prefs_update_yt_dlp"))->click();
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(), QStringLiteral("✅ yt-dlp is up to date (%1)").arg(version));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the code moc makes for it has to be included
// here, after the class.
QTEST_MAIN(ToolsTest)
#include "tools_test.moc"
