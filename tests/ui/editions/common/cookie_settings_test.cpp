// Each edition's cookie setting in the list-formats command and in a download's request, and
// kept in the settings file; built once per edition against its table (edition_table.h).
#include <QAction>
#include <QFile>
#include <QTest>

#include "edition_table.h"
#include "tool_locations.h"
#include "window/job_requests.h"

using namespace orbek;
using namespace orbek::test;

namespace {
using Table = EditionTable;
using Which = Table::Which;
}  // namespace

class CookieSettingsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void defaults() {
        Harness h;
        const Table::Choice got = Table::choice_of(Table::of(h));
        QVERIFY2(got == Table::Choice{}, qPrintable(Table::describe(got)));
        QVERIFY(Table::uses_browser(got));
    }

    // The browser's arguments while the choice names them, else the cookies file (trimmed, in
    // the platform's notation, there or not), else nothing.
    void list_formats_command_by_cookie_setting() {
        Harness h;
        auto& ed = Table::of(h);
        Settings& settings = h.settings();
        const QString y = QString::fromStdString(YT_DLP_PATH);
        const QString link = QStringLiteral("https://x/y");
        for (const QString& cookies :
             {QStringLiteral("/c.txt"), QStringLiteral("  /missing/cookies.txt "), QString(),
              QStringLiteral("   ")}) {
            settings.cookies_txt() = cookies;
            for (const auto& [choice, browser_args] : Table::list_cases()) {
                Table::set(ed, choice);
                QStringList want{y};
                if (!browser_args.isEmpty())
                    want << browser_args;
                else if (!cookies.trimmed().isEmpty())
                    want << QStringLiteral("--cookies") << native(cookies.trimmed());
                want << QStringLiteral("-F") << QStringLiteral("--") << link;
                QVERIFY2(
                    q(list_formats_command(link, ed, settings)) == want,
                    qPrintable(u'\'' + cookies + QStringLiteral("', ") + Table::describe(choice)));
            }
        }
    }

    // Each setting reaches the attempts as it is at the moment of the request: the edition's
    // attempts are those of a request made by hand from the same values. The rows are chosen so
    // that every setting changes the attempts in at least one of them, in either edition.
    void request_takes_the_settings_as_they_are_now() {
        Harness h;
        auto& ed = Table::of(h);
        Settings& settings = h.settings();
        // The cookies file shows in the attempts only when it exists.
        const QString cookies = h.home() + QStringLiteral("/c.txt");
        QFile file(cookies);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString link = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345&list=PL1");

        struct Row {
            const char* name;
            QString mode, quality;
            Which cookie_choice;
            QString cookies_txt;
            bool force_ipv4, strip_playlist, force_mp4;
        };
        const Row rows[] = {
            {"defaults", "video", "1080p", Which::Default, "", false, true, false},
            {"audio, cookies file with blanks around", "audio", "Best", Which::Off,
             u' ' + cookies + u' ', true, false, true},
            {"best video from another browser", "video", "Best", Which::Another, cookies, false,
             false, true},
            {"4K in its own container, IPv4", "video", "4K (2160p)", Which::Off, "   ", true, true,
             false},
            {"cookies file with blanks around, MP4", "video", "1080p", Which::Off,
             u' ' + cookies + u' ', false, true, true},
            {"audio, IPv4, playlist kept", "audio", "Best", Which::Default, cookies, true, false,
             false},
            {"4K in its own container", "video", "4K (2160p)", Which::Off, "   ", false, true,
             false},
            {"best in MP4", "video", "Best", Which::Off, "", false, true, true},
        };
        for (const Row& r : rows) {
            settings.mode() = r.mode;
            settings.quality() = r.quality;
            Table::set(ed, Table::choice(r.cookie_choice));
            settings.cookies_txt() = r.cookies_txt;
            settings.force_ipv4() = r.force_ipv4;
            settings.strip_playlist() = r.strip_playlist;
            settings.force_mp4() = r.force_mp4;
            const AttemptLadder got = ed.build_attempts(settings, link, QStringLiteral("/o"));

            DownloadRequest expected;
            expected.url = link.toStdString();
            expected.mode = r.mode.toStdString();
            expected.quality = r.quality.toStdString();
            expected.out_dir = "/o";
            Table::fill(expected, Table::choice(r.cookie_choice));
            expected.cookies_txt = native(r.cookies_txt.trimmed()).toStdString();
            expected.force_ipv4 = r.force_ipv4;
            expected.strip_pl = r.strip_playlist;
            expected.force_mp4_container = r.force_mp4;
            const AttemptLadder want = build_attempts(expected);
            QVERIFY2(lines(got) == lines(want), r.name);
            QVERIFY2(got.attempts == want.attempts, r.name);

            // The values show plainly where they differ from the defaults.
            const QStringList shown = lines(got);
            if (r.strip_playlist)
                QVERIFY2(!shown.first().contains(QStringLiteral("list=")), r.name);
            else
                QVERIFY2(shown.first() == link, r.name);
            if (r.mode == QStringLiteral("audio")) QVERIFY2(shown.size() == 2, r.name);
            QString cookie_words = Table::browser_words(r.cookie_choice);
            if (cookie_words.isEmpty() && !r.cookies_txt.trimmed().isEmpty())
                cookie_words = QStringLiteral("--cookies ") + native(cookies);
            const QString ipv4 = r.force_ipv4 ? QStringLiteral(" --force-ipv4") : QString();
            if (cookie_words.isEmpty()) {
                QVERIFY2(!shown[1].contains(QStringLiteral("--cookies")), r.name);
                QVERIFY2(shown[1].contains(QStringLiteral(" png") + ipv4 + u' '), r.name);
            } else {
                QVERIFY2(
                    shown[1].contains(QStringLiteral(" png") + ipv4 + u' ' + cookie_words + u' '),
                    r.name);
            }
        }
    }

    // Remembered, the cookie choice comes back at the next start.
    void cookie_choice_is_remembered() {
        Harness h;
        h.window().findChild<QAction*>(QStringLiteral("item_remember"))->trigger();
        for (const Table::Choice& choice : Table::remembered()) {
            Table::set(Table::of(h), choice);
            h.start_again();
            const Table::Choice got = Table::choice_of(Table::of(h));
            QVERIFY2(got == choice, qPrintable(Table::describe(got)));
        }
    }
};

QTEST_MAIN(CookieSettingsTest)
#include "cookie_settings_test.moc"
