// Edition NX: the browser of the user's choice in the list-formats command and the request.
#include <QAction>
#include <QFile>
#include <QSettings>
#include <QTest>

#include "harness.h"
#include "ladder.h"
#include "nx_edition.h"
#include "tool_locations.h"
#include "window/job_requests.h"

using namespace orbek;
using orbek::test::Harness;
using orbek::test::native;

namespace {
QStringList q(const std::vector<std::string>& v) {
    QStringList out;
    for (const auto& s : v) out << QString::fromStdString(s);
    return out;
}

NxEdition& nx(Harness& h) {
    return dynamic_cast<NxEdition&>(h.edition());
}

// One line per attempt, for a readable difference.
QStringList lines(const AttemptLadder& ladder) {
    QStringList out{QString::fromStdString(ladder.cleaned_link)};
    for (const Attempt& a : ladder.attempts) out << q(a).join(u' ');
    return out;
}
}  // namespace

class CookieSettingsNxTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void defaults() {
        Harness h;
        QVERIFY(nx(h).use_browser().get());
        QCOMPARE(nx(h).browser().get(), QStringLiteral("firefox"));
    }

    void list_formats_command_by_cookie_setting() {
        Harness h;
        NxEdition& ed = nx(h);
        Settings& settings = h.settings();
        auto command = [&](const QString& link) {
            return q(list_formats_command(link, ed, settings));
        };
        const QString y = QString::fromStdString(YT_DLP_PATH);
        const QString link = QStringLiteral("https://x/y");

        settings.cookies_txt() = QStringLiteral("  /missing/cookies.txt ");
        QCOMPARE(command(link),
                 QStringList({y, "--cookies-from-browser", "firefox", "-F", "--", link}));
        ed.browser() = QStringLiteral("");  // on with an empty name: the setting still decides
        QCOMPARE(command(link), QStringList({y, "--cookies-from-browser", "", "-F", "--", link}));
        ed.browser() = QStringLiteral("chrome");
        ed.use_browser() = false;
        QCOMPARE(command(link),
                 QStringList({y, "--cookies", native("/missing/cookies.txt"), "-F", "--", link}));
        settings.cookies_txt() = QStringLiteral("   ");
        QCOMPARE(command(link), QStringList({y, "-F", "--", link}));
    }

    // Each setting reaches the attempts as it is at the moment of the request: the edition's
    // attempts are those of a request made by hand from the same values. The rows are chosen so
    // that every setting changes the attempts in at least one of them.
    void request_takes_the_settings_as_they_are_now() {
        Harness h;
        NxEdition& ed = nx(h);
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
            bool use_browser;
            QString browser, cookies_txt;
            bool force_ipv4, strip_playlist, force_mp4;
        };
        const Row rows[] = {
            {"defaults", "video", "1080p", true, "firefox", "", false, true, false},
            {"audio, cookies file with blanks around", "audio", "Best", false, "edge",
             u' ' + cookies + u' ', true, false, true},
            {"best video from another browser", "video", "Best", true, "edge", cookies, false,
             false, true},
            {"4K in its own container", "video", "4K (2160p)", false, "chrome", "   ", true, true,
             false},
        };
        QList<QStringList> shown;
        for (const Row& r : rows) {
            settings.mode() = r.mode;
            settings.quality() = r.quality;
            ed.use_browser() = r.use_browser;
            ed.browser() = r.browser;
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
            expected.use_browser_cookies = r.use_browser;
            expected.browser_name = r.browser.toStdString();
            expected.cookies_txt = native(r.cookies_txt.trimmed()).toStdString();
            expected.force_ipv4 = r.force_ipv4;
            expected.strip_pl = r.strip_playlist;
            expected.force_mp4_container = r.force_mp4;
            const AttemptLadder want = build_attempts(expected);
            QVERIFY2(lines(got) == lines(want), r.name);
            QVERIFY2(got.attempts == want.attempts, r.name);
            shown << lines(got);
        }
        // The values show plainly where they differ from the defaults.
        QVERIFY(!shown[0].first().contains(QStringLiteral("list=")));
        QVERIFY(shown[0][1].contains(QStringLiteral(" --cookies-from-browser firefox ")));
        QCOMPARE(shown[1].first(), link);
        QCOMPARE(shown[1].size(), 2);
        QVERIFY(shown[1][1].contains(QStringLiteral(" --force-ipv4 --cookies ") + native(cookies) +
                                     u' '));
        QVERIFY(shown[2][1].contains(QStringLiteral(" --cookies-from-browser edge ")));
        QVERIFY(!shown[3][1].contains(QStringLiteral("--cookies")));
        QVERIFY(shown[3][1].contains(QStringLiteral(" --force-ipv4 ")));
    }

    // Remembered, the cookie choices come back at the next start; a browser the list does not
    // have gives the default and a line in the log.
    void cookie_choices_are_remembered() {
        Harness h;
        h.window().findChild<QAction*>(QStringLiteral("item_remember"))->trigger();
        nx(h).use_browser() = false;
        nx(h).browser() = QStringLiteral("edge");
        h.start_again();
        QVERIFY(!nx(h).use_browser().get());
        QCOMPARE(nx(h).browser().get(), QStringLiteral("edge"));

        QSettings(h.settings_file(), QSettings::IniFormat)
            .setValue(QStringLiteral("settings/browser"), QStringLiteral("netscape"));
        h.start_again();
        QVERIFY(!nx(h).use_browser().get());
        QCOMPARE(nx(h).browser().get(), QStringLiteral("firefox"));
        QCOMPARE(h.log().lines().size(), 1);
        QVERIFY(h.log().lines().first().contains(QLatin1String("browser")));
    }
};

QTEST_MAIN(CookieSettingsNxTest)
#include "cookie_settings_nx_test.moc"
