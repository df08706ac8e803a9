// Where the window finds the tools: beside the program first, then in the user's tools folder
// (the program's own folder in portable use); what the jobs run, what the boxes, the hint and
// Preferences say, and how they follow a tool put into either folder while the program runs.
#include <QAccessible>
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "harness.h"
#include "jobs/tool_check.h"
#include "settings/tools_folder.h"
#include "window/preferences_dialog.h"

using namespace orbek;
using orbek::test::answers_version;
using orbek::test::Harness;
using orbek::test::HarnessOptions;
using orbek::test::native;
using orbek::test::released_days_ago;

namespace {

const QString LINK = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
const QString YT = QStringLiteral("yt-dlp.exe");
const QString FFMPEG = QStringLiteral("ffmpeg.exe");

void write_file(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(data);
}

PreferencesDialog* open_preferences(Harness& h) {
    h.window().findChild<QAction*>(QStringLiteral("item_preferences"))->trigger();
    return h.window().findChild<PreferencesDialog*>();
}

// The tool lines of Preferences, each as shown and as a screen reader reads it.
QStringList tool_lines(PreferencesDialog* prefs) {
    QStringList out;
    for (const char* name : {"prefs_yt_dlp", "prefs_ffmpeg", "prefs_deno"}) {
        auto* line = prefs->findChild<QLabel*>(QLatin1String(name));
        if (!line) return {};
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(line);
        if (!a || a->text(QAccessible::Name) != line->text())
            out << QStringLiteral("screen reader: ") + (a ? a->text(QAccessible::Name) : QString());
        out << line->text();
    }
    return out;
}

}  // namespace

class ToolPlacesTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The user's data folder, or the program's own in portable use; the rule is that of the
    // settings file (a file beside the program that can be replaced).
    void the_tools_folder_is_the_users_or_the_programs() {
        Harness h;
        const QString program = h.base();
        const QString data = QDir::tempPath() + QStringLiteral("/orbek data");
        const QString in_data = native(data + QStringLiteral("/ORBEK/tools"));
        QCOMPARE(tools_folder_path(program, data), in_data);
        QDir(program).mkdir(QStringLiteral("orbek.ini"));  // not a file
        QCOMPARE(tools_folder_path(program, data), in_data);
        QDir(program).rmdir(QStringLiteral("orbek.ini"));
        write_file(program + QStringLiteral("/orbek.ini"), {});
        QCOMPARE(tools_folder_path(program, data), program);
        QCOMPARE(tools_folder_path(program, QString()), program);
        QVERIFY(QFile::remove(program + QStringLiteral("/orbek.ini")));
        QCOMPARE(tools_folder_path(program, QString()), QString());

        // The window's: in the tests' own folders, never the user's (on Windows the harness
        // names one of its own).
#ifndef Q_OS_WIN
        QCOMPARE(h.tools_folder(), native(h.home() + QStringLiteral("/.qttest/share/ORBEK/tools")));
        QCOMPARE(user_data_folder() + QStringLiteral("/ORBEK/tools"), h.tools_folder());
#endif
        QVERIFY(QStandardPaths::isTestModeEnabled());
        Harness portable(HarnessOptions{.portable = true});
        QCOMPARE(portable.tools_folder(), portable.base());
    }

    // Each tool beside the program first, then in the tools folder: what the download runs.
    void a_download_runs_the_tools_where_they_are() {
        struct Case {
            const char* what;
            bool yt_beside, yt_in_tools, ffmpeg_beside, ffmpeg_in_tools;
        };
        const Case cases[] = {
            {"both in the tools folder only", false, true, false, true},
            {"yt-dlp in the tools folder, ffmpeg beside", false, true, true, false},
            {"yt-dlp beside, ffmpeg in the tools folder", true, false, false, true},
            {"both in both places: beside wins", true, true, true, true},
        };
        for (const Case& c : cases) {
            Harness h(HarnessOptions{.with_yt_dlp = c.yt_beside, .with_ffmpeg = c.ffmpeg_beside});
            const QString tools = h.tools_folder();
            if (c.yt_in_tools) h.put_tool(tools, YT);
            if (c.ffmpeg_in_tools) h.put_tool(tools, FFMPEG);
            h.form().set_link(LINK);
            h.click("btn_download");
            QVERIFY2(h.boxes().empty(), c.what);
            QVERIFY2(h.wait_idle(), c.what);
            QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
            QCOMPARE(h.calls(), 1);
            // The command as the log's header shows it: the yt-dlp that ran and its ffmpeg.
            const QString yt = c.yt_beside ? h.tool(YT) : native(tools + u'/' + YT);
            const QString ffmpeg_dir = c.ffmpeg_beside ? h.base() : tools;
            const QString header = h.log().lines().value(0);
            QVERIFY2(header.startsWith(QStringLiteral("[Attempt 1/")), qPrintable(header));
            QVERIFY2(
                header.contains(
                    QStringLiteral("] %1 --ffmpeg-location=%2 --no-playlist ").arg(yt, ffmpeg_dir)),
                qPrintable(header));
            QCOMPARE(h.call_args(1).value(0), QStringLiteral("--ffmpeg-location=") + ffmpeg_dir);
        }
    }

    // A link beside the program to the system's copy (as the Debian packages and run.sh place
    // them) gives way to a tool the user fetched into the tools folder; a link within the
    // program's folder is the user's own, and wins as a file does.
    void a_link_to_the_systems_copy_gives_way_to_the_tools_folder() {
#ifdef _WIN32
        QSKIP(
            "Links to the system's copy are the Linux packages' and run.sh's; on Windows "
            "QFile::link makes a shortcut, which is a file of its own");
#endif
        QTemporaryDir system;
        const QString system_yt = system.filePath(YT);
        const QString system_ffmpeg = system.filePath(QStringLiteral("ffmpeg"));
        QVERIFY(QFile::copy(QStringLiteral(ORBEK_FAKE_TOOLS_DIR "/yt-dlp.exe"), system_yt));
        QVERIFY(QFile::copy(QStringLiteral(ORBEK_FAKE_TOOLS_DIR "/ffmpeg.exe"), system_ffmpeg));
        struct Case {
            const char* what;
            bool inside;    // the links point at copies in the program's folder
            bool in_tools;  // the tools folder has both tools
            bool tools_win;
        };
        const Case cases[] = {
            {"links to the system's, the tools folder's own", false, true, true},
            {"links to the system's, nothing in the tools folder", false, false, false},
            {"links within the program's folder", true, true, false},
        };
        for (const Case& c : cases) {
            Harness h(HarnessOptions{.with_yt_dlp = false, .with_ffmpeg = false});
            QString yt_target = system_yt, ffmpeg_target = system_ffmpeg;
            if (c.inside) {
                yt_target = h.base() + QStringLiteral("/yt-dlp_linux");
                ffmpeg_target = h.base() + QStringLiteral("/ffmpeg-7");
                QVERIFY(QFile::copy(system_yt, yt_target));
                QVERIFY(QFile::copy(system_ffmpeg, ffmpeg_target));
            }
            QVERIFY(QFile::link(yt_target, h.tool(YT)));
            QVERIFY(QFile::link(ffmpeg_target, h.tool(FFMPEG)));
            const QString tools = h.tools_folder();
            if (c.in_tools) {
                h.put_tool(tools, YT);
                h.put_tool(tools, FFMPEG);
            }
            h.form().set_link(LINK);
            h.click("btn_download");
            QVERIFY2(h.boxes().empty(), c.what);
            QVERIFY2(h.wait_idle(), c.what);
            const QString yt = c.tools_win ? native(tools + u'/' + YT) : h.tool(YT);
            const QString ffmpeg_dir = c.tools_win ? tools : h.base();
            const QString header = h.log().lines().value(0);
            QVERIFY2(
                header.contains(
                    QStringLiteral("] %1 --ffmpeg-location=%2 --no-playlist ").arg(yt, ffmpeg_dir)),
                qPrintable(QString::fromUtf8(c.what) + u':' + header));
        }
    }

    // In neither place: the boxes of today, naming the place beside the program.
    void a_tool_in_neither_place_gets_the_boxes_of_today() {
        Harness h(HarnessOptions{.with_yt_dlp = false, .with_ffmpeg = false});
        QDir().mkpath(h.tools_folder());
        write_file(h.tools_folder() + QStringLiteral("/yt-dlp"), "another name\n");
        h.form().set_link(LINK);
        h.click("btn_download");
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes()[0].text, QStringLiteral("yt-dlp.exe not found:\n") + h.tool(YT));

        h.put_tool(h.base(), YT);
        h.form().set_link(LINK);
        h.click("btn_download");
        QCOMPARE(h.boxes().size(), std::size_t(2));
        QCOMPARE(h.boxes()[1].text,
                 QStringLiteral("ffmpeg.exe not found next to app:\n") + h.base());
        QCOMPARE(h.calls(), 0);
    }

    // A tool put into the tools folder while the program runs: the next job runs it, and the
    // next tool check shows it in Preferences and takes the hint back.
    void a_tool_put_into_the_tools_folder_is_followed() {
        Harness h(HarnessOptions{.with_yt_dlp = false});
        const QString tools = h.tools_folder();
        const QString version = released_days_ago(3);
        h.default_attempt(answers_version(version));
        PreferencesDialog* prefs = open_preferences(h);
        QVERIFY(prefs);
        QVERIFY(h.check_tools());
        const QString deno_missing =
            QStringLiteral("deno — not found: %1 (nor in the tools folder: %2)")
                .arg(h.tool(Harness::deno_name()), tools);
        QCOMPARE(tool_lines(prefs),
                 QStringList({QStringLiteral("yt-dlp — not found: %1 (nor in the tools folder: %2)")
                                  .arg(h.tool(YT), tools),
                              QStringLiteral("ffmpeg (version unknown) — %1 (beside the program)")
                                  .arg(h.tool(FFMPEG)),
                              deno_missing}));
        QVERIFY(h.status().hint().startsWith(QStringLiteral("yt-dlp.exe was not found in ") +
                                             h.base()));

        h.put_tool(tools, YT);
        h.form().set_link(LINK);
        h.click("btn_list");  // no tool check between: the job looks again
        QVERIFY(h.boxes().empty());
        QVERIFY(h.wait_idle());
        QCOMPARE(h.calls(), 1);
        QVERIFY(h.call_args(1).contains(QStringLiteral("-F")));

        QVERIFY(h.check_tools());
        QCOMPARE(tool_lines(prefs).value(0),
                 QStringLiteral("yt-dlp %1 — %2 (in the tools folder, 3 days old)")
                     .arg(version, native(tools + u'/' + YT)));
        QCOMPARE(h.status().hint(), QString());

        // One put beside the program then wins.
        h.put_tool(h.base(), YT);
        QVERIFY(h.check_tools());
        QCOMPARE(tool_lines(prefs).value(0),
                 QStringLiteral("yt-dlp %1 — %2 (beside the program, 3 days old)")
                     .arg(version, h.tool(YT)));
    }

    // Each line: the version, yt-dlp's age and where the tool was found.
    void preferences_say_where_each_tool_was_found() {
        struct Case {
            const char* what;
            HarnessOptions options;
            bool in_tools;  // all three in the tools folder as well
            int age_days;
        };
        const Case cases[] = {
            {"beside the program, no deno", {}, false, 1},
            {"beside the program with deno", {.with_deno = true}, false, 1383},
            {"all in the tools folder", {.with_yt_dlp = false, .with_ffmpeg = false}, true, 0},
            {"portable use, no deno", {.portable = true}, false, 90},
        };
        for (const Case& c : cases) {
            Harness h(c.options);
            const QString tools = h.tools_folder();
            if (c.in_tools)
                for (const QString& name : {YT, FFMPEG, Harness::deno_name()})
                    h.put_tool(tools, name);
            const QString version = released_days_ago(c.age_days);
            h.default_attempt(answers_version(version));
            PreferencesDialog* prefs = open_preferences(h);
            QVERIFY(prefs);
            QVERIFY2(h.check_tools(), c.what);

            const QString folder = c.in_tools ? tools : h.base();
            const QString where = c.in_tools ? QStringLiteral("in the tools folder")
                                             : QStringLiteral("beside the program");
            const QString path = native(folder + u'/');
            const QString age = c.age_days == 1
                                    ? QStringLiteral("1 day old")
                                    : QStringLiteral("%1 days old")
                                          .arg(c.age_days == 1383 ? QStringLiteral("1,383")
                                                                  : QString::number(c.age_days));
            const bool deno = c.in_tools || c.options.with_deno;
            const QString deno_line =
                deno ? QStringLiteral("deno 2.1.4 — %1%2 (%3)")
                           .arg(path, Harness::deno_name(), where)
                     : QStringLiteral("deno — not found: %1%2").arg(path, Harness::deno_name()) +
                           (c.options.portable
                                ? QString()
                                : QStringLiteral(" (nor in the tools folder: %1)").arg(tools));
            const QStringList expected{
                QStringLiteral("yt-dlp %1 — %2yt-dlp.exe (%3, %4)").arg(version, path, where, age),
                QStringLiteral("ffmpeg (version unknown) — %1ffmpeg.exe (%2)").arg(path, where),
                deno_line};
            QCOMPARE(tool_lines(prefs), expected);
            QCOMPARE(QFile::exists(h.plan_dir() + QStringLiteral("/deno_calls")), deno);
            // Nothing missing; only an old yt-dlp has a word to say.
            QCOMPARE(h.status().hint().isEmpty(), c.age_days <= 90);
            prefs->close();
        }
    }
};

QTEST_MAIN(ToolPlacesTest)
#include "tool_places_test.moc"
