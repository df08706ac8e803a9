// When the hint line offers "Get the tools…", and the look for newer releases at start: never
// made unless the user turned it on, at most once a day, and what it finds said in the hint.
#include <QAccessible>
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "fetch/tool_sources.h"
#include "harness.h"
#include "jobs/tool_check.h"
#include "release_server.h"
#include "tools/newer_releases.h"
#include "tools/tools_dialog.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace orbek;
using orbek::test::answers_version;
using orbek::test::Harness;
using orbek::test::HarnessOptions;
using orbek::test::released_days_ago;
using orbek::test::ReleaseServer;

namespace {

const QString LINK = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");

QPushButton* get_tools(Harness& h) {
    return h.button("btn_get_tools");
}

bool offered(Harness& h) {
    return get_tools(h)->isVisibleTo(&h.window());
}

void trigger(Harness& h, const char* item) {
    h.window().findChild<QAction*>(QLatin1String(item))->trigger();
}

// Makes file one this user may not write: no write bits, and for the superuser, whom they do
// not hold back, the immutable attribute. False when neither holds.
bool make_read_only(const QString& file) {
#ifdef Q_OS_WIN
    Q_UNUSED(file);
    return false;
#else
    QFile::setPermissions(file,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    if (::access(QFile::encodeName(file).constData(), W_OK) != 0) return true;
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), file});
    return ::access(QFile::encodeName(file).constData(), W_OK) != 0;
#endif
}

void undo_read_only(const QString& file) {
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), file});
}

// Whether anything in the window could reach the network: a request needs an access manager.
bool holds_network_access(Harness& h) {
    return h.window().findChild<QNetworkAccessManager*>() != nullptr;
}

}  // namespace

class ToolsOfferTest : public QObject {
    Q_OBJECT
    QTemporaryDir work_;
    std::unique_ptr<ReleaseServer> server_;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(work_.isValid());
        server_ = std::make_unique<ReleaseServer>(work_.path());
        const QString error = server_->start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        server_->use();
    }

    // After the tool check: the button beside today's hint where getting the tools helps.
    void the_check_offers_the_tools_where_they_help() {
        struct Case {
            const char* what;
            HarnessOptions tools;
            int age_days;
            bool offered;
        };
        const Case cases[] = {
            {"yt-dlp missing", {.with_yt_dlp = false}, 0, true},
            {"ffmpeg missing", {.with_ffmpeg = false}, 3, true},
            {"both there, current", {}, 3, false},
            {"old, but it can update itself", {}, 400, false},
        };
        for (const Case& c : cases) {
            Harness h(c.tools);
            h.default_attempt(answers_version(released_days_ago(c.age_days)));
            QVERIFY2(h.check_tools(), c.what);
            QVERIFY2(offered(h) == c.offered, c.what);
            if (c.offered) QVERIFY2(!h.status().hint().isEmpty(), c.what);
            // The words are those of today.
            QVERIFY2(!h.status().hint().contains(QStringLiteral("Get the tools")), c.what);
        }
    }

    // The button is a button like the others: Tab reaches it, a screen reader names it, and it
    // opens the tools window.
    void the_button_is_reachable_and_named() {
        Harness h(HarnessOptions{.with_ffmpeg = false});
        h.default_attempt(answers_version(released_days_ago(3)));
        QVERIFY(h.check_tools());
        QPushButton* button = get_tools(h);
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Get the tools…"));
        QVERIFY(!a->text(QAccessible::Description).isEmpty());
        QCOMPARE(a->role(), QAccessible::Button);
        button->click();
        auto* tools = h.window().findChild<ToolsDialog*>();
        QVERIFY(tools && tools->isVisible());
        tools->close();
        // Settings › Tools… opens the same window.
        trigger(h, "item_tools");
        QCOMPARE(h.window().findChildren<ToolsDialog*>().size(), 1);
        QVERIFY(tools->isVisible());
        QVERIFY(h.boxes().empty());
    }

    // An old yt-dlp that cannot update itself: its own update said so, or it is a link to a
    // file elsewhere that may not be written (a package's copy).
    void an_old_yt_dlp_that_cannot_update_itself() {
        const QString refused = QStringLiteral(
            "echo 'ERROR: You installed yt-dlp with a package manager or setup.py; Use that to "
            "update'\nexit 100");
        const QString unreachable = QStringLiteral(
            "echo 'ERROR: Unable to obtain version info (<urlopen error timed out>); Please try "
            "again later'\nexit 100");
        struct Case {
            const char* what;
            int age_days;
            QString update;
            bool offered;
        };
        for (const Case& c : {Case{"package manager, old", 400, refused, true},
                              Case{"package manager, recent", 3, refused, false},
                              Case{"no network, old", 400, unreachable, false}}) {
            Harness h;
            h.default_attempt(answers_version(released_days_ago(c.age_days), c.update));
            QVERIFY2(h.check_tools(), c.what);
            QVERIFY2(!offered(h), c.what);
            QSignalSpy checked(h.window().findChild<ToolCheck*>(), &ToolCheck::checked);
            trigger(h, "item_update_yt_dlp");
            QVERIFY2(h.wait_idle(), c.what);
            QCOMPARE(h.status().text(), QStringLiteral("❌ yt-dlp update failed"));
            QVERIFY2(offered(h) == c.offered, c.what);
            // And after the check that follows the update.
            QVERIFY2(checked.wait(30000), c.what);
            QVERIFY2(offered(h) == c.offered, c.what);
        }

        // A link beside the program to a file elsewhere that may not be written.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("yt-dlp"));
        QVERIFY(QFile::copy(QStringLiteral(ORBEK_FAKE_TOOLS_DIR "/yt-dlp.exe"), target));
        for (const bool read_only : {false, true}) {
            Harness h(HarnessOptions{.with_yt_dlp = false});
            QVERIFY(QFile::link(target, h.tool(QStringLiteral("yt-dlp.exe"))));
            if (read_only && !make_read_only(target))
                QSKIP("no way to make a file this user may not write");
            h.default_attempt(answers_version(released_days_ago(400)));
            QVERIFY(h.check_tools());
            undo_read_only(target);
            QCOMPARE(offered(h), read_only);
        }
    }

    // A download that failed for want of deno or ffmpeg offers them; other failures do not.
    void a_failed_download_offers_the_tools_it_lacked() {
        struct Case {
            const char* what;
            QString error;
            bool offered;
        };
        const Case cases[] = {
            {"no JavaScript runtime",
             QStringLiteral("WARNING: [youtube] No supported JavaScript runtime could be found.\n"
                            "ERROR: [youtube] abcDEF12345: Requested format is not available"),
             true},
            {"no ffmpeg",
             QStringLiteral("ERROR: Postprocessing: ffprobe and ffmpeg not found. Please install "
                            "or provide the path using --ffmpeg-location"),
             true},
            {"bot check",
             QStringLiteral("ERROR: [youtube] abcDEF12345: Sign in to confirm you’re not a bot."),
             false},
        };
        for (const Case& c : cases) {
            Harness h;
            QString printed;
            for (const QString& line : c.error.split(u'\n'))
                printed += QStringLiteral("echo '%1'\n").arg(line);
            h.default_attempt(answers_version(released_days_ago(3), printed + "exit 1"));
            QVERIFY(h.check_tools());
            h.form().set_link(LINK);
            h.click("btn_download");
            QVERIFY2(h.wait_idle(60000), c.what);
            QCOMPARE(h.status().text(), QStringLiteral("❌ All attempts failed"));
            QVERIFY2(offered(h) == c.offered, qPrintable(h.status().hint()));
            // The next job starts with a clean hint, and no button.
            h.default_attempt(QStringLiteral("exit 0"));
            h.click("btn_download");
            QVERIFY(!offered(h));
            QVERIFY(h.wait_idle());
            QVERIFY(!offered(h));
        }
    }

    // A default start asks nothing of the network: not at the tool check, nor in Preferences.
    void a_default_start_makes_no_request() {
        const fetch::ToolSource& row =
            fetch::tool_source(fetch::Tool::YtDlp, fetch::current_platform());
        orbek::test::publish(*server_, row, released_days_ago(3), {},
                             work_.filePath(QStringLiteral("scratch-default")));
        Harness h(HarnessOptions{.with_yt_dlp = false});
        h.put_tool(h.tools_folder(), QStringLiteral("yt-dlp.exe"));
        h.default_attempt(answers_version(released_days_ago(60)));
        server_->forget_lines();
        h.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window()));
        QVERIFY(h.check_tools());
        QVERIFY(!h.settings().check_tool_releases().get());
        trigger(h, "item_preferences");
        // A second check: the look follows the first one only, in any case.
        QVERIFY(h.check_tools());
        QVERIFY(!holds_network_access(h));
        QCOMPARE(server_->requests(), QStringList());
        QCOMPARE(h.settings().tool_releases_checked().get(), QString());
        QCOMPARE(h.status().hint(), QString());
    }

    // Turned on: once a day, the newest releases of the tools in the tools folder; a newer one
    // is said in the hint, with the button. Nothing is replaced.
    void the_look_at_start_says_what_is_newer() {
        const fetch::ToolSource& row =
            fetch::tool_source(fetch::Tool::YtDlp, fetch::current_platform());
        const QString newest = released_days_ago(3), installed = released_days_ago(60);
        orbek::test::publish(*server_, row, newest, {},
                             work_.filePath(QStringLiteral("scratch-newer")));
        Harness h(HarnessOptions{.with_yt_dlp = false});
        h.put_tool(h.tools_folder(), QStringLiteral("yt-dlp.exe"));
        const QByteArray before =
            orbek::test::read_file(h.tools_folder() + QStringLiteral("/yt-dlp.exe"));
        h.default_attempt(answers_version(installed));
        h.settings().check_tool_releases() = true;
        server_->forget_lines();
        QVERIFY(h.check_tools());
        const QString words =
            QStringLiteral("Newer releases of the tools: yt-dlp %1 (installed: %2).")
                .arg(newest, installed);
        QTRY_COMPARE_WITH_TIMEOUT(h.status().hint(), words, 30000);
        QVERIFY(offered(h));
        QCOMPARE(h.settings().tool_releases_checked().get(),
                 QDate::currentDate().toString(Qt::ISODate));
        // yt-dlp alone is in the tools folder: ffmpeg beside the program is not the window's
        // to replace, and there is no deno.
        QCOMPARE(server_->requests(), QStringList{row.release_path});
        QCOMPARE(orbek::test::read_file(h.tools_folder() + QStringLiteral("/yt-dlp.exe")), before);

        // Looked today already: not again.
        Harness again(HarnessOptions{.with_yt_dlp = false});
        again.put_tool(again.tools_folder(), QStringLiteral("yt-dlp.exe"));
        again.default_attempt(answers_version(installed));
        again.settings().check_tool_releases() = true;
        again.settings().tool_releases_checked() = QDate::currentDate().toString(Qt::ISODate);
        server_->forget_lines();
        QVERIFY(again.check_tools());
        QVERIFY(!holds_network_access(again));
        QCOMPARE(server_->requests(), QStringList());
        QCOMPARE(again.status().hint(), QString());

        // The same release as the one installed: nothing to say.
        Harness current(HarnessOptions{.with_yt_dlp = false});
        current.put_tool(current.tools_folder(), QStringLiteral("yt-dlp.exe"));
        current.default_attempt(answers_version(newest));
        current.settings().check_tool_releases() = true;
        QSignalSpy found(current.window().findChild<NewerReleases*>(), &NewerReleases::found);
        QVERIFY(current.check_tools());
        QVERIFY(found.wait(30000));
        QCOMPARE(found.first().first().toString(), QString());
        QCOMPARE(current.status().hint(), QString());
        QVERIFY(!offered(current));
    }
};

QTEST_MAIN(ToolsOfferTest)
#include "tools_offer_fetch_test.moc"
