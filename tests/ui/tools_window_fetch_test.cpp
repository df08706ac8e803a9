// The tools window against a release server on this machine: getting every tool from nothing
// and then downloading with them, updating one (from the window and from Update yt-dlp…), a
// failure and Cancel that leave the old tool working, the refusal while a job runs, the system's
// ffmpeg, the release channel, and what a screen reader reads.
#include <QAccessible>
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "fetch/tool_sources.h"
#include "harness.h"
#include "jobs/tool_check.h"
#include "release_server.h"
#include "tool_locations.h"
#include "tools/tools_dialog.h"

using namespace orbek;
using orbek::fetch::Platform;
using orbek::fetch::Tool;
using orbek::test::answers_version;
using orbek::test::Harness;
using orbek::test::HarnessOptions;
using orbek::test::native;
using orbek::test::Published;
using orbek::test::released_days_ago;
using orbek::test::ReleaseServer;
using orbek::test::Variation;

namespace {

const QString LINK = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
// The tests look for yt-dlp under this name in the tools folder and beside the program alike. The
// suffix decides nothing here: write_program puts a /bin/sh script under the same name.
const QString YT = QStringLiteral("yt-dlp.exe");
// The upper limit of a wait, not its length: qWaitFor returns as soon as its condition holds, so
// the full 60 seconds pass only when something has gone wrong.
constexpr int WAIT_MS = 60000;

// Counted back from today rather than fixed, because the status hint complains of an old yt-dlp.
// Several tests expect an empty hint once this version is in place, and a fixed date would one day
// be old enough to bring the hint back.
const QString NEW_YT = released_days_ago(3);

// Everything in a folder, hidden files included, sorted.
QStringList listing(const QString& folder) {
    // Hidden and System are asked for so that a leftover temporary with a leading dot, or a link
    // whose target is gone, shows up too. The tests compare whole listings to prove that nothing
    // extra stayed behind.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    // The plain, case-sensitive order is also the key order of a std::map of QString, which lets a
    // test compare this list with the names taken from such a map.
    names.sort();
    return names;
}

// A program that answers --version with version and does nothing else, at path.
void write_program(const QString& path, const QString& version) {
    // QVERIFY returns from the function it stands in, so this helper has to be void. A failure
    // here is recorded but ends the helper alone, and the calling test goes on.
    QVERIFY(orbek::test::write_file(
        path, QStringLiteral("#!/bin/sh\necho '%1'\n").arg(version).toUtf8()));
    // Without the execute permission the script could not be started, and the tool check would get
    // no version from it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Gives a release that differs from the default one only in its checksum file; publish takes the
// result as its last argument.
Variation with_sums(Variation::Sums sums) {
    Variation v;
    v.sums = sums;
    return v;
}

// The tools window and its parts, opened as the user opens it.
struct Window {
    // The application's window owns the dialog, so a Window must not outlive the Harness it was
    // made from. It is null when the action opened nothing, and part, text, press and the waits
    // use it without asking.
    ToolsDialog* dialog = nullptr;

    // The parameter is the object name of the menu action to trigger. A second Window on the same
    // harness picks up the dialog that is already there, which update_one uses to watch a fetch
    // that was started elsewhere.
    explicit Window(Harness& h, const char* how = "item_tools") {
        h.window().findChild<QAction*>(QLatin1String(how))->trigger();
        dialog = h.window().findChild<ToolsDialog*>();
        // No ffmpeg of the system's comes between, whatever this machine has.
        if (dialog) dialog->set_system_folders({});
    }
    // Parts are found by object name, "tools_" and then the row and the part: "yt_dlp_words" finds
    // the label tools_yt_dlp_words. The type must fit as well, since findChild gives null for a
    // button asked for as a QLabel, the default.
    template <class W = QLabel>
    W* part(const QString& name) const {
        return dialog->findChild<W*>(QStringLiteral("tools_") + name);
    }
    QString text(const QString& name) const { return part(name)->text(); }
    void press(const QString& name) const { part<QPushButton>(name)->click(); }
    // Until nothing runs or waits and the tool check that follows is done.
    bool wait_done(Harness& h) const {
        // Both conditions are needed. The fetch may be over while the check still runs, and the
        // line saying where a tool was found and the status hint follow that check, so reading
        // them earlier could give the old state.
        auto* tools = h.window().findChild<ToolCheck*>();
        return QTest::qWaitFor([&] { return !dialog->busy() && !tools->running(); }, WAIT_MS);
    }
    // Until no row is looking up its newest release any more.
    bool wait_answered() const {
        // Any other text counts as an answer, a failed look-up included. That suits tests that
        // publish only some of the tools, where wait_looked_up could run into its time limit.
        return QTest::qWaitFor(
            [&] {
                for (const char* row : {"yt_dlp", "ffmpeg", "deno"})
                    if (text(QLatin1String(row) + QStringLiteral("_release")) ==
                        QStringLiteral("Looking up the newest release…"))
                        return false;
                return true;
            },
            WAIT_MS);
    }
    // Stricter than wait_answered: the row must name a release. A look-up that fails never meets
    // this, so the wait gives false after WAIT_MS.
    bool wait_looked_up(const char* row) const {
        return QTest::qWaitFor(
            [&] {
                return text(QLatin1String(row) + QStringLiteral("_release"))
                    .startsWith(QStringLiteral("Newest: "));
            },
            WAIT_MS);
    }
};

}  // namespace

// One server and one work folder serve all the tests, while each test builds its own Harness with
// its own tools. A test therefore publishes the releases it relies on and does not count on the
// order in which the tests run.
class ToolsWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir work_;
    // Declared after work_ and so destroyed before it: the server, which works in that folder, is
    // gone when the folder is deleted.
    std::unique_ptr<ReleaseServer> server_;
    int scratch_count_ = 0;

    // Every call gives a fresh folder, scratch1, then scratch2 and so on, so the files made for
    // one release never mix with those of another.
    QString scratch() {
        const QString dir = work_.filePath(QStringLiteral("scratch%1").arg(++scratch_count_));
        QDir().mkpath(dir);
        return dir;
    }
    // Publishes for the platform the test runs on and names no channel. The nightly test has to
    // call orbek::test::publish itself with the nightly source.
    Published publish(Tool tool, const QString& tag, const Variation& variation = {}) {
        return orbek::test::publish(*server_, fetch::tool_source(tool, fetch::current_platform()),
                                    tag, variation, scratch());
    }

  private Q_SLOTS:
    // Runs once, before any Harness exists. When a QVERIFY fails here, Qt Test runs none of the
    // test functions, so they never start without a server.
    void initTestCase() {
        QVERIFY(work_.isValid());
        server_ = std::make_unique<ReleaseServer>(work_.path());
        const QString error = server_->start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        server_->use();
    }

    // Qt Test calls this before each test function. Without it the stall that cancel_halfway sets
    // would stay in force for the tests after it.
    void init() { server_->set_faults({}); }

    // A new user: nothing anywhere. The hint's button, Get all, and a download with what came.
    void get_all_from_nothing_then_download() {
        // What publish returns is kept, because its installs map, from file name to bytes, is what
        // the tools folder is compared with at the end.
        const Published yt = publish(Tool::YtDlp, NEW_YT);
        const Published ffmpeg = publish(Tool::Ffmpeg, QStringLiteral("latest"));
        const Published deno = publish(Tool::Deno, QStringLiteral("v2.1.4"));
        Harness h(HarnessOptions{.with_yt_dlp = false, .with_ffmpeg = false});
        // Sets what the fake tool answers, so it comes before the check, which asks for the
        // version.
        h.default_attempt(answers_version(NEW_YT));
        QVERIFY(h.check_tools());
        QVERIFY(h.status().offers_tools());

        QVERIFY(!h.window().findChild<ToolsDialog*>());  // made when first opened
        h.click("btn_get_tools");
        // The hint's button has opened the dialog already, so this triggers the menu item on top
        // of it and takes hold of the dialog for the rest of the test.
        Window w(h, "item_tools");
        QVERIFY(w.dialog && w.dialog->isVisible());
        const QString tools = h.tools_folder();
        QCOMPARE(w.text(QStringLiteral("where")),
                 QStringLiteral("Tools are put into the tools folder: %1. A tool beside the "
                                "program (%2) is used before the tools folder's, unless it is a "
                                "link to the system's copy.")
                     .arg(tools, h.base()));
        QCOMPARE(w.text(QStringLiteral("yt_dlp_found")), QStringLiteral("Not found."));
        QCOMPARE(w.part<QPushButton>(QStringLiteral("yt_dlp_action"))->text(),
                 QStringLiteral("Get"));
        QVERIFY(w.wait_looked_up("yt_dlp"));
        QVERIFY(w.wait_looked_up("ffmpeg"));
        QVERIFY(w.wait_looked_up("deno"));
        // The expected size is put into words by the same function the application uses for
        // progress, so the test holds no rounding or unit of its own.
        QCOMPARE(w.text(QStringLiteral("yt_dlp_release")),
                 QStringLiteral("Newest: %1, %2 to download")
                     .arg(NEW_YT, fetch::describe_fetch_progress({yt.asset.size(), -1, {}, {}})));
        // The tag of this release is "latest", which tells a user nothing of its age, so the row
        // names the date of the build instead.
        QVERIFY(w.text(QStringLiteral("ffmpeg_release"))
                    .startsWith(QStringLiteral("Newest: the build of 2025-06-30, ")));
        QVERIFY(
            w.text(QStringLiteral("deno_release")).startsWith(QStringLiteral("Newest: 2.1.4, ")));

        w.press(QStringLiteral("get_all"));
        // Checked right after the click, with no event loop in between: the window must count as
        // at work before the first answer from the server arrives.
        QVERIFY(w.part<QPushButton>(QStringLiteral("cancel"))->isEnabled());
        QVERIFY(w.wait_done(h));
        QCOMPARE(w.text(QStringLiteral("yt_dlp_words")),
                 QStringLiteral("Installed yt-dlp %1 in %2.").arg(NEW_YT, tools));
        QCOMPARE(w.text(QStringLiteral("ffmpeg_words")),
                 QStringLiteral("Installed ffmpeg and ffprobe (the build of 2025-06-30) in %1.")
                     .arg(tools));
        // The result keeps the tag as published, v2.1.4, while the rows for the newest release and
        // for the tool found show 2.1.4 without the v.
        QCOMPARE(w.text(QStringLiteral("deno_words")),
                 QStringLiteral("Installed deno v2.1.4 in %1.").arg(tools));
        // The three maps become one, from file name to expected bytes. Insert leaves a key that is
        // already there as it is, so this relies on no two tools installing a file of the same
        // name.
        std::map<QString, QByteArray> expected = yt.installs;
        expected.insert(ffmpeg.installs.begin(), ffmpeg.installs.end());
        expected.insert(deno.installs.begin(), deno.installs.end());
        QStringList names;
        for (const auto& [name, bytes] : expected) {
            names << name;
            QVERIFY2(orbek::test::read_file(tools + u'/' + name) == bytes, qPrintable(name));
        }
        // The map gives its names in sorted order and listing sorts too, so equal lists mean equal
        // contents: no file is missing and no temporary is left over.
        QCOMPARE(listing(tools), names);
        // The rows and the hint follow the check that came after.
        QCOMPARE(w.text(QStringLiteral("yt_dlp_found")),
                 QStringLiteral("Version %1 · in the tools folder: %2")
                     .arg(NEW_YT, native(tools + u'/' + YT)));
        // DENO_NAME is turned into a QString with its size given, so the conversion does not
        // depend on a terminating zero.
        QCOMPARE(
            w.text(QStringLiteral("deno_found")),
            QStringLiteral("Version 2.1.4 · in the tools folder: %1")
                .arg(native(tools + u'/' +
                            QString::fromUtf8(DENO_NAME.data(), qsizetype(DENO_NAME.size())))));
        QCOMPARE(w.part<QPushButton>(QStringLiteral("yt_dlp_action"))->text(),
                 QStringLiteral("Update"));
        QVERIFY(!w.part<QPushButton>(QStringLiteral("cancel"))->isEnabled());
        QCOMPARE(h.status().hint(), QString());
        QVERIFY(!h.status().offers_tools());

        // Get all again: nothing is newer, nothing is downloaded.
        server_->forget_lines();
        w.press(QStringLiteral("get_all"));
        QVERIFY(w.wait_done(h));
        for (const char* row : {"yt_dlp", "ffmpeg", "deno"})
            QCOMPARE(w.text(QLatin1String(row) + QStringLiteral("_words")),
                     QStringLiteral("Left as it is: no newer release."));
        // An empty list means that not even the look-up was repeated: the second Get all decides
        // from the releases the rows already know.
        QCOMPARE(server_->requests(), QStringList());

        // A download with those tools.
        const int calls = h.calls();
        h.form().set_link(LINK);
        h.click("btn_download");
        QVERIFY(h.boxes().empty());
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
        // value(0) gives an empty string when there is no such argument, so a missing call fails
        // the comparison and does not stop the program.
        QCOMPARE(h.call_args(calls + 1).value(0), QStringLiteral("--ffmpeg-location=") + tools);
        QVERIFY2(h.log().lines().value(0).contains(native(tools + u'/' + YT)),
                 qPrintable(h.log().lines().value(0)));
    }

    // The tools beside the program are used first: Get all leaves them and gets the rest.
    void get_all_leaves_the_tools_beside_the_program() {
        const Published deno = publish(Tool::Deno, QStringLiteral("v2.1.4"));
        // The default options put a yt-dlp and an ffmpeg beside the program but no deno, so deno
        // is the one tool left for Get all to fetch.
        Harness h;
        h.default_attempt(answers_version(NEW_YT));
        QVERIFY(h.check_tools());
        Window w(h);
        QCOMPARE(w.text(QStringLiteral("yt_dlp_found")),
                 QStringLiteral("Version %1 · beside the program: %2 (used before the tools "
                                "folder's)")
                     .arg(NEW_YT, h.tool(YT)));
        // The look-ups that opening the window started must be over before forget_lines. Otherwise
        // a late request for yt-dlp or ffmpeg would land in the list that is checked below for
        // deno alone.
        QVERIFY(w.wait_answered());
        server_->forget_lines();
        w.press(QStringLiteral("get_all"));
        QVERIFY(w.wait_done(h));
        const QString left = QStringLiteral(
            "Left as it is: the one beside the program is used before the tools folder's.");
        QCOMPARE(w.text(QStringLiteral("yt_dlp_words")), left);
        QCOMPARE(w.text(QStringLiteral("ffmpeg_words")), left);
        QCOMPARE(w.text(QStringLiteral("deno_words")),
                 QStringLiteral("Installed deno v2.1.4 in %1.").arg(h.tools_folder()));
        QCOMPARE(listing(h.tools_folder()), QStringList{QStringLiteral("deno")});
        // Looks at requests and not just at files: for the two tools left alone, Get all must not
        // ask the server anything.
        for (const QString& request : server_->requests())
            QVERIFY2(request.contains(QStringLiteral("deno")), qPrintable(request));
        // Its own button still gets one, and says that the one beside the program comes first.
        publish(Tool::YtDlp, NEW_YT);
        w.press(QStringLiteral("yt_dlp_action"));
        QVERIFY(w.wait_done(h));
        QCOMPARE(w.text(QStringLiteral("yt_dlp_words")),
                 QStringLiteral("Installed yt-dlp %1 in %2. The one beside the program (%3) is "
                                "still used first.")
                     .arg(NEW_YT, h.tools_folder(), h.tool(YT)));
    }

    // Debian's packages link the system's old yt-dlp and ffmpeg in beside the program: Get all
    // fetches the tools, and from then on those are used.
    void the_systems_links_give_way_to_the_tools_fetched() {
        const Published yt = publish(Tool::YtDlp, NEW_YT);
        publish(Tool::Ffmpeg, QStringLiteral("latest"));
        publish(Tool::Deno, QStringLiteral("v2.1.4"));
        QTemporaryDir system;
        const QString system_yt = system.filePath(QStringLiteral("yt-dlp"));
        // This script states its own age, 1400 days, when asked. The answer given to
        // default_attempt below speaks for the yt-dlp that is fetched, so the version shown tells
        // which of the two is in use.
        write_program(system_yt, released_days_ago(1400));
        Harness h(HarnessOptions{.with_yt_dlp = false});
        // The link sits beside the program under the name yt-dlp.exe and points to the system's
        // yt-dlp. It has to exist before check_tools, which finds the tool through it.
        QVERIFY(QFile::link(system_yt, h.tool(YT)));
        h.default_attempt(answers_version(NEW_YT));
        QVERIFY(h.check_tools());
        QVERIFY2(h.status().hint().contains(QStringLiteral("1,400 days old")),
                 qPrintable(h.status().hint()));
        Window w(h);
        QCOMPARE(w.text(QStringLiteral("yt_dlp_found")),
                 QStringLiteral("Version %1 · beside the program: %2 (a link to %3, used until "
                                "the tools folder has its own)")
                     .arg(released_days_ago(1400), h.tool(YT), system_yt));
        QVERIFY(w.wait_answered());
        w.press(QStringLiteral("get_all"));
        QVERIFY(w.wait_done(h));
        QCOMPARE(w.text(QStringLiteral("yt_dlp_words")),
                 QStringLiteral("Installed yt-dlp %1 in %2.").arg(NEW_YT, h.tools_folder()));
        // ffmpeg beside the program is the harness's own file: it stays in use.
        QCOMPARE(w.text(QStringLiteral("ffmpeg_words")),
                 QStringLiteral("Left as it is: the one beside the program is used before the "
                                "tools folder's."));
        QCOMPARE(w.text(QStringLiteral("yt_dlp_found")),
                 QStringLiteral("Version %1 · in the tools folder: %2")
                     .arg(NEW_YT, native(h.tools_folder() + u'/' + YT)));
        QCOMPARE(h.status().hint(), QString());
        // The tools folder holds the downloaded bytes themselves, so the new yt-dlp is a file of
        // its own there and not another link.
        QCOMPARE(orbek::test::read_file(h.tools_folder() + u'/' + YT), yt.asset);
    }

    // A yt-dlp in the tools folder: Update yt-dlp… (menu and Preferences) replaces it with the
    // download, without yt-dlp's own update; the tools window's Update does the same.
    void update_one() {
        publish(Tool::YtDlp, NEW_YT);
        // Each way in gets a fresh harness with an old yt-dlp, so none starts from what the one
        // before installed. The name is the message of some checks, to tell which way failed.
        for (const char* how : {"menu", "preferences", "window"}) {
            Harness h(HarnessOptions{.with_yt_dlp = false});
            const QString old = h.tools_folder() + u'/' + YT;
            write_program(old, released_days_ago(400));
            h.default_attempt(answers_version(NEW_YT));
            QVERIFY(h.check_tools());
            QVERIFY2(h.status().hint().contains(QStringLiteral("400 days old")), how);
            QVERIFY(!h.status().offers_tools());  // it could update itself
            if (QLatin1String(how) == QLatin1String("menu")) {
                h.window().findChild<QAction*>(QStringLiteral("item_update_yt_dlp"))->trigger();
            } else if (QLatin1String(how) == QLatin1String("preferences")) {
                h.window().findChild<QAction*>(QStringLiteral("item_preferences"))->trigger();
                h.window().findChild<QPushButton*>(QStringLiteral("prefs_update_yt_dlp"))->click();
            } else {
                // This Window lasts for one statement only. The dialog belongs to the
                // application's window and carries on with the fetch, and the Window made below
                // finds it again.
                Window(h).press(QStringLiteral("yt_dlp_action"));
            }
            // After the menu or Preferences this takes hold of the dialog while its fetch may be
            // under way, so opening the window again must not disturb that fetch.
            Window w(h);
            QVERIFY2(w.dialog && w.dialog->isVisible(), how);
            QVERIFY(w.wait_done(h));
            QCOMPARE(w.text(QStringLiteral("yt_dlp_words")),
                     QStringLiteral("Installed yt-dlp %1 in %2.").arg(NEW_YT, h.tools_folder()));
            // The bytes are compared as well as the words, to show that the file at the old path
            // was really replaced by the published program.
            QCOMPARE(orbek::test::read_file(old), orbek::test::program_bytes({}, NEW_YT));
            QCOMPARE(w.text(QStringLiteral("yt_dlp_found")),
                     QStringLiteral("Version %1 · in the tools folder: %2").arg(NEW_YT, old));
            QCOMPARE(h.status().hint(), QString());
            // yt-dlp's own update never ran: the new one answered only the check.
            for (int n = 1; n <= h.calls(); ++n)
                QCOMPARE(h.call_args(n), QStringList{QStringLiteral("--version")});
            QVERIFY(h.boxes().empty());
        }
        // Beside the program: yt-dlp's own update, as before.
        Harness beside;
        beside.default_attempt(answers_version(NEW_YT));
        beside.window().findChild<QAction*>(QStringLiteral("item_update_yt_dlp"))->trigger();
        QVERIFY(beside.wait_idle());
        // No tool check was asked for in this harness, so the update is call number 1. The missing
        // dialog below shows that the tools window took no part in it.
        QCOMPARE(beside.call_args(1), QStringList{QStringLiteral("-U")});
        QVERIFY(!beside.window().findChild<ToolsDialog*>());
    }

    // A failure is said in the row, in the fetch's words; the old tool is as it was and runs.
    void a_failure_leaves_the_old_tool_working() {
        // The release comes with a checksum file that does not match its download, so the fetch
        // gets as far as the comparison and fails there.
        publish(Tool::YtDlp, NEW_YT, with_sums(Variation::Sums::Wrong));
        Harness h(HarnessOptions{.with_yt_dlp = false});
        h.put_tool(h.tools_folder(), YT);
        const QByteArray before = orbek::test::read_file(h.tools_folder() + u'/' + YT);
        h.default_attempt(answers_version(released_days_ago(60)));
        QVERIFY(h.check_tools());
        Window w(h);
        w.press(QStringLiteral("yt_dlp_action"));
        QVERIFY(w.wait_done(h));
        QCOMPARE(w.text(QStringLiteral("yt_dlp_words")),
                 QStringLiteral("Could not update yt-dlp: the downloaded file does not match the "
                                "SHA-256 checksum its release publishes, so it was deleted. What "
                                "was installed before is unchanged and still works. Try again "
                                "later; if it happens again, the release itself may be damaged."));
        QVERIFY(h.boxes().empty());
        // An exact listing, so the rejected download has to be gone from the tools folder and not
        // merely unused.
        QCOMPARE(listing(h.tools_folder()), QStringList{YT});
        QCOMPARE(orbek::test::read_file(h.tools_folder() + u'/' + YT), before);
        // Equal bytes alone would not show that the tool can still be run, so a whole download is
        // done with it.
        h.form().set_link(LINK);
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
    }

    // Cancel halfway through the download: the bar and its words go, the old tool stays, no
    // temporary is left.
    void cancel_halfway() {
        const QString tag = released_days_ago(2);
        const Published yt = publish(Tool::YtDlp, tag);
        // The fault belongs to this one object: the server sends 300 * 1024 = 307,200 bytes of it
        // and then holds the connection, which keeps the download half done for as long as the
        // test needs.
        server_->set_faults(
            {{yt.object, QJsonObject{{QStringLiteral("stall_after"), 300 * 1024}}}});
        Harness h(HarnessOptions{.with_yt_dlp = false});
        h.put_tool(h.tools_folder(), YT);
        const QByteArray before = orbek::test::read_file(h.tools_folder() + u'/' + YT);
        h.default_attempt(answers_version(released_days_ago(60)));
        QVERIFY(h.check_tools());
        Window w(h);
        w.press(QStringLiteral("yt_dlp_action"));
        // The server's HELD line says that it has stopped sending, so the Cancel below cannot come
        // after the download has finished.
        QVERIFY(server_->wait_for_line(QStringLiteral("HELD ") + yt.object));
        auto* bar = w.part<QProgressBar>(QStringLiteral("yt_dlp_bar"));
        // The server being held does not mean that the window has taken in the bytes yet, so the
        // bar is waited for separately.
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible() && bar->value() > 0, WAIT_MS);
        QVERIFY(w.text(QStringLiteral("yt_dlp_details")).contains(QStringLiteral(" of ")));
        QCOMPARE(w.text(QStringLiteral("yt_dlp_words")),
                 QStringLiteral("Downloading yt-dlp %1…").arg(tag));
        QCOMPARE(listing(h.tools_folder()).size(), 2);  // the half download, under its own name
        // Everything below is checked without another wait: Cancel has to stop the fetch, set the
        // words and delete the temporary before the click returns.
        w.press(QStringLiteral("cancel"));
        QCOMPARE(w.text(QStringLiteral("yt_dlp_words")),
                 QStringLiteral("Canceled: what was installed before is unchanged."));
        QVERIFY(!bar->isVisible());
        QVERIFY(!w.part(QStringLiteral("yt_dlp_details"))->isVisible());
        QVERIFY(!w.dialog->busy());
        QCOMPARE(listing(h.tools_folder()), QStringList{YT});
        QCOMPARE(orbek::test::read_file(h.tools_folder() + u'/' + YT), before);
        QVERIFY(h.boxes().empty());

        // Closing the window cancels as well.
        server_->forget_lines();
        w.press(QStringLiteral("yt_dlp_action"));
        QVERIFY(server_->wait_for_line(QStringLiteral("HELD ") + yt.object));
        // Closing has something to clean up only once the temporary exists, so the test waits for
        // the second entry in the folder.
        QTRY_VERIFY_WITH_TIMEOUT(listing(h.tools_folder()).size() == 2, WAIT_MS);
        // Closing hides the dialog but does not destroy it, so its state and words can still be
        // read afterwards.
        w.dialog->close();
        QVERIFY(!w.dialog->busy());
        QCOMPARE(w.text(QStringLiteral("yt_dlp_words")),
                 QStringLiteral("Canceled: what was installed before is unchanged."));
        QCOMPARE(listing(h.tools_folder()), QStringList{YT});
    }

    // While a job runs the tool (or the tool check asks it), it is not replaced: the row says
    // so, and no box comes.
    void a_tool_in_use_is_not_replaced() {
        publish(Tool::YtDlp, NEW_YT);
        Harness h(HarnessOptions{.with_yt_dlp = false});
        h.put_tool(h.tools_folder(), YT);
        const QByteArray before = orbek::test::read_file(h.tools_folder() + u'/' + YT);
        // The tool still gives its version, so the check passes, but a download with it then stays
        // for 30 seconds unless it is canceled. That leaves time to try the replacement while the
        // job runs.
        h.default_attempt(answers_version(released_days_ago(60), "sleep 30 &\nwait\n"));
        QVERIFY(h.check_tools());
        h.form().set_link(LINK);
        h.click("btn_download");
        // The press must not come before the job has really started the tool, or there would be
        // nothing to refuse.
        QTRY_VERIFY(h.jobs().tool_running());
        Window w(h);
        w.press(QStringLiteral("yt_dlp_action"));
        // The job is still running here. The wait covers only the window and the tool check, so a
        // refusal has to end the row's work at once and not queue it behind the job.
        QVERIFY(w.wait_done(h));
        QCOMPARE(w.text(QStringLiteral("yt_dlp_words")),
                 QStringLiteral("Could not update yt-dlp: it cannot be replaced now: a job is "
                                "running. What was installed before is unchanged and still "
                                "works. Try again once that is over."));
        QVERIFY(h.boxes().empty());
        QCOMPARE(orbek::test::read_file(h.tools_folder() + u'/' + YT), before);
        // Get all says the same in the row, once.
        w.press(QStringLiteral("get_all"));
        QVERIFY(w.wait_done(h));
        QVERIFY(w.text(QStringLiteral("yt_dlp_words"))
                    .contains(QStringLiteral("it cannot be replaced now: a job is running")));
        QVERIFY(h.boxes().empty());
        // The job is ended first, so that in the next part the tool check is the only thing
        // holding the tool.
        h.click("btn_cancel");
        QVERIFY(h.wait_idle());

        // The tool check asks the tool for a moment: the install waits for it to end.
        h.attempt(h.calls() + 1, QStringLiteral("sleep 30 &\nwait\n"));
        h.default_attempt(answers_version(NEW_YT));
        auto* tools = h.window().findChild<ToolCheck*>();
        tools->set_time_limit_ms(1000);
        h.window().check_tools();
        // Without a check under way the press below would install directly and the waiting words
        // would never be shown.
        QVERIFY(tools->running());
        w.press(QStringLiteral("yt_dlp_action"));
        QCOMPARE(w.text(QStringLiteral("yt_dlp_words")),
                 QStringLiteral("Waiting for the tool check to end…"));
        QVERIFY(w.wait_done(h));
        QCOMPARE(w.text(QStringLiteral("yt_dlp_words")),
                 QStringLiteral("Installed yt-dlp %1 in %2.").arg(NEW_YT, h.tools_folder()));
        QVERIFY(h.boxes().empty());
    }

    // On Linux, a system with ffmpeg and none beside the program or in the tools folder: the
    // row offers the system's, linked in, in place of a download.
    void the_systems_ffmpeg() {
        QTemporaryDir system;
        for (const char* name : {"ffmpeg", "ffprobe"})
            QVERIFY(QFile::copy(QStringLiteral(ORBEK_FAKE_TOOLS_DIR "/ffmpeg.exe"),
                                system.filePath(QLatin1String(name))));
        Harness h(HarnessOptions{.with_ffmpeg = false});
        h.default_attempt(answers_version(NEW_YT));
        QVERIFY(h.check_tools());
        Window w(h);
        // Window's constructor emptied the list of system folders; this names the test's own. The
        // row must follow at once, since its text is compared without a wait.
        w.dialog->set_system_folders({system.path()});
        QCOMPARE(w.text(QStringLiteral("ffmpeg_found")),
                 QStringLiteral("Not found. The system has one: %1.")
                     .arg(system.filePath(QStringLiteral("ffmpeg"))));
        auto* action = w.part<QPushButton>(QStringLiteral("ffmpeg_action"));
        QCOMPARE(action->text(), QStringLiteral("Use the system's"));
        server_->forget_lines();
        action->click();
        QVERIFY(w.wait_done(h));
        const QString tools = h.tools_folder();
        // Three links come from two programs: ffmpeg.exe, the name the application looks for, and
        // plain ffmpeg both lead to the system's ffmpeg, and ffprobe to its own. The brackets
        // around the list keep the macro from splitting it at its commas.
        QCOMPARE(listing(tools),
                 (QStringList{QStringLiteral("ffmpeg"), QStringLiteral("ffmpeg.exe"),
                              QStringLiteral("ffprobe")}));
        QCOMPARE(QFileInfo(tools + QStringLiteral("/ffmpeg.exe")).symLinkTarget(),
                 system.filePath(QStringLiteral("ffmpeg")));
        QCOMPARE(QFileInfo(tools + QStringLiteral("/ffmpeg")).symLinkTarget(),
                 system.filePath(QStringLiteral("ffmpeg")));
        QCOMPARE(QFileInfo(tools + QStringLiteral("/ffprobe")).symLinkTarget(),
                 system.filePath(QStringLiteral("ffprobe")));
        // Looking up the newest release is still allowed here. What must not appear is a download,
        // seen either as a release download address or as a path under /objects/.
        for (const QString& request : server_->requests())
            QVERIFY2(!request.contains(QStringLiteral("FFmpeg-Builds/releases/download")) &&
                         !request.startsWith(QStringLiteral("/objects/")),
                     qPrintable(request));
        QVERIFY(w.text(QStringLiteral("ffmpeg_found"))
                    .endsWith(QStringLiteral(" (a link to %1)")
                                  .arg(system.filePath(QStringLiteral("ffmpeg")))));
        QCOMPARE(h.status().hint(), QString());
        // Get all leaves it: the system's package manager keeps it.
        w.press(QStringLiteral("get_all"));
        QVERIFY(w.wait_done(h));
        QCOMPARE(w.text(QStringLiteral("ffmpeg_words")),
                 QStringLiteral("Left as it is: a link to %1.")
                     .arg(system.filePath(QStringLiteral("ffmpeg"))));
        // Runs a job to its end with the linked ffmpeg in place, so the links are shown to be
        // usable and not just present.
        h.form().set_link(LINK);
        h.click("btn_download");
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
    }

    // The channel is a setting the file keeps; nightly comes from yt-dlp's nightly releases.
    void the_nightly_channel() {
        publish(Tool::YtDlp, NEW_YT);
        const auto& nightly =
            fetch::tool_source(Tool::YtDlp, fetch::current_platform(), fetch::Channel::Nightly);
        // A nightly tag is a date with a further number after a dot. Yesterday's date sets it
        // apart from the stable NEW_YT, so the row's text shows which channel it came from.
        const QString night = released_days_ago(1) + QStringLiteral(".180113");
        orbek::test::publish(*server_, nightly, night, {}, scratch());
        Harness h(HarnessOptions{.with_yt_dlp = false});
        h.default_attempt(answers_version(NEW_YT));
        QVERIFY(h.check_tools());
        Window w(h);
        QVERIFY(w.wait_looked_up("yt_dlp"));
        QVERIFY(w.text(QStringLiteral("yt_dlp_release"))
                    .startsWith(QStringLiteral("Newest: ") + NEW_YT));
        QVERIFY(w.part<QRadioButton>(QStringLiteral("stable"))->isChecked());
        w.part<QRadioButton>(QStringLiteral("nightly"))->click();
        QCOMPARE(h.settings().yt_dlp_channel().get(), QStringLiteral("nightly"));
        // wait_looked_up would not do here: the row already begins with "Newest: " from the stable
        // channel and could satisfy it at once. Waiting for the nightly tag itself makes sure that
        // the new look-up has answered.
        QTRY_VERIFY_WITH_TIMEOUT(
            w.text(QStringLiteral("yt_dlp_release")).startsWith(QStringLiteral("Newest: ") + night),
            WAIT_MS);
        w.press(QStringLiteral("yt_dlp_action"));
        QVERIFY(w.wait_done(h));
        // The fake tool still answers NEW_YT when asked its version, so the nightly install is
        // judged by the words of the result and not by the version found.
        QCOMPARE(w.text(QStringLiteral("yt_dlp_words")),
                 QStringLiteral("Installed yt-dlp %1 in %2.").arg(night, h.tools_folder()));
        bool kept = false;
        // Searches the settings that are saved for one with this key and exactly these two
        // choices, in this order. Once found, kept stays true for the rest of the loop.
        for (const SavedSetting& s : h.settings().saved())
            kept = kept ||
                   (s.key == QStringLiteral("yt_dlp_channel") &&
                    s.choices == QStringList{QStringLiteral("stable"), QStringLiteral("nightly")});
        QVERIFY(kept);
    }

    // Every label, bar and button of the window says what it is to a screen reader; a row's
    // words are read as they change.
    void a_screen_reader_reads_every_part() {
        // A release without a checksum file makes the fetch fail, which fills the result label
        // with a long message for the checks below.
        publish(Tool::YtDlp, NEW_YT, with_sums(Variation::Sums::Omitted));
        Harness h(HarnessOptions{.with_yt_dlp = false});
        h.default_attempt(answers_version(NEW_YT));
        QVERIFY(h.check_tools());
        Window w(h);
        w.press(QStringLiteral("yt_dlp_action"));
        QVERIFY(w.wait_done(h));
        for (QWidget* widget : w.dialog->findChildren<QWidget*>()) {
            // QAbstractButton takes in the radio buttons as well as the push buttons. Other
            // widgets, such as plain containers, are passed over because they have nothing of
            // their own to say.
            if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget) &&
                !qobject_cast<QProgressBar*>(widget))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(a);
            const QString name = a->text(QAccessible::Name);
            // Either a name or a description is enough. An empty label has no text to be named by,
            // so its description has to say what it is for.
            const QString said = name + a->text(QAccessible::Description);
            QVERIFY2(!said.isEmpty(), qPrintable(widget->objectName()));
            // A label that shows text must be named by that very text. A fixed name would hide the
            // words from a screen reader as they change.
            if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
                QCOMPARE(name, label->text());
        }
        QAccessibleInterface* words =
            QAccessible::queryAccessibleInterface(w.part(QStringLiteral("yt_dlp_words")));
        QVERIFY(words->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Could not get yt-dlp: its release publishes no "
                                               "checksum file SHA2-256SUMS")));
        // The name is taken up by the changing words, so the description says which row they
        // belong to and what they are.
        QCOMPARE(words->text(QAccessible::Description), QStringLiteral("yt-dlp: result"));
        QAccessibleInterface* action = QAccessible::queryAccessibleInterface(
            w.part<QPushButton>(QStringLiteral("yt_dlp_action")));
        // The button shows just "Get", which would sound the same in each row, so its accessible
        // name adds the tool.
        QCOMPARE(action->text(QAccessible::Name), QStringLiteral("Get yt-dlp"));
        QAccessibleInterface* bar =
            QAccessible::queryAccessibleInterface(w.part<QProgressBar>(QStringLiteral("deno_bar")));
        // Nothing was fetched for deno in this test, so an idle row's bar must have its name too,
        // not only one that is in use.
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("deno: download progress"));
    }
};

// Makes the main function with a QApplication, which the widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header; without
// it the class's meta-object code would be missing at link time.
QTEST_MAIN(ToolsWindowTest)
#include "tools_window_fetch_test.moc"
