// Edition KS: Firefox cookies or none, in the list-formats command and the request.
#include <QAction>
#include <QFile>
#include <QTest>

#include "harness.h"
#include "ks_edition.h"
#include "ladder.h"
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

KsEdition& ks(Harness& h) {
    // The cast is to a reference, so a harness running another edition throws std::bad_cast here
    // instead of handing back a null.
    return dynamic_cast<KsEdition&>(h.edition());
}

// One line per attempt, for a readable difference.
QStringList lines(const AttemptLadder& ladder) {
    // The cleaned link takes index 0, so the first attempt is at index 1; the checks on
    // shown[row][1] rely on this.
    QStringList out{QString::fromStdString(ladder.cleaned_link)};
    for (const Attempt& a : ladder.attempts) out << q(a).join(u' ');
    return out;
}
}  // namespace

// Qt Test runs each private slot as a test of its own, and each builds its own Harness, so no slot
// works on another's settings object.
class CookieSettingsKsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void list_formats_command_by_cookie_setting() {
        Harness h;
        KsEdition& ed = ks(h);
        Settings& settings = h.settings();
        // Captures by reference, so each call builds the command from the settings as the lines
        // before it left them.
        auto command = [&](const QString& link) {
            return q(list_formats_command(link, ed, settings));
        };
        // The first expected command needs the switch on at the start, as nothing here turns it
        // on.
        QVERIFY(ed.use_firefox().get());
        const QString y = QString::fromStdString(YT_DLP_PATH);
        const QString link = QStringLiteral("https://x/y");
        settings.cookies_txt() = QStringLiteral("/c.txt");
        // With both sources set the browser wins and the file is left out altogether.
        QCOMPARE(command(link),
                 QStringList({y, "--cookies-from-browser", "firefox", "-F", "--", link}));
        ed.use_firefox() = false;
        QCOMPARE(command(link), QStringList({y, "--cookies", native("/c.txt"), "-F", "--", link}));
        settings.cookies_txt() = QString();
        QCOMPARE(command(link), QStringList({y, "-F", "--", link}));
    }

    // Each setting reaches the attempts as it is at the moment of the request: the edition's
    // attempts are those of a request made by hand from the same values. The rows are chosen so
    // that every setting changes the attempts in at least one of them.
    void request_takes_the_settings_as_they_are_now() {
        Harness h;
        KsEdition& ed = ks(h);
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
            bool use_firefox;
            QString cookies_txt;
            bool force_ipv4, strip_playlist, force_mp4;
        };
        // The checks after the loop pick rows by position (0 to 3), so a new row belongs at the
        // end.
        const Row rows[] = {
            {"defaults", "video", "1080p", true, "", false, true, false},
            {"cookies file with blanks around, MP4", "video", "1080p", false, u' ' + cookies + u' ',
             false, true, true},
            {"audio, IPv4, playlist kept", "audio", "Best", true, cookies, true, false, false},
            {"4K in its own container", "video", "4K (2160p)", false, "   ", false, true, false},
            {"best in MP4", "video", "Best", false, "", false, true, true},
        };
        QList<QStringList> shown;
        for (const Row& r : rows) {
            // One harness serves all the rows, so each row sets every field; one left out would
            // carry over from the row before.
            settings.mode() = r.mode;
            settings.quality() = r.quality;
            ed.use_firefox() = r.use_firefox;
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
            expected.use_firefox_cookies = r.use_firefox;
            // The blanks are taken off by hand here, so the edition has to do the same to match: "
            // " must count as no file.
            expected.cookies_txt = native(r.cookies_txt.trimmed()).toStdString();
            expected.force_ipv4 = r.force_ipv4;
            expected.strip_pl = r.strip_playlist;
            expected.force_mp4_container = r.force_mp4;
            const AttemptLadder want = build_attempts(expected);
            QVERIFY2(lines(got) == lines(want), r.name);
            // Joined text cannot tell one argument "a b" from the two arguments "a" and "b", so
            // the attempts are also compared argument by argument.
            QVERIFY2(got.attempts == want.attempts, r.name);
            shown << lines(got);
        }
        // The values show plainly where they differ from the defaults.
        QVERIFY(!shown[0].first().contains(QStringLiteral("list=")));
        QVERIFY(shown[0][1].contains(QStringLiteral(" --cookies-from-browser firefox ")));
        // The path is the one without blanks, though row 1 set it with a blank on either side.
        QVERIFY(shown[1][1].contains(QStringLiteral(" --cookies ") + native(cookies) + u' '));
        QCOMPARE(shown[2].first(), link);
        // The link and a single attempt: audio has no further attempts to fall back on.
        QCOMPARE(shown[2].size(), 2);
        QVERIFY(
            shown[2][1].contains(QStringLiteral(" --force-ipv4 --cookies-from-browser firefox ")));
        // "--cookies" also begins "--cookies-from-browser", so this one check rules out both
        // sources.
        QVERIFY(!shown[3][1].contains(QStringLiteral("--cookies")));
    }

    // Remembered, the Firefox switch comes back at the next start.
    void cookie_choice_is_remembered() {
        Harness h;
        h.window().findChild<QAction*>(QStringLiteral("item_remember"))->trigger();
        // Off comes first because a fresh start has the switch on: finding it off again shows that
        // it was stored. Going back to on then shows that the stored value is replaced.
        ks(h).use_firefox() = false;
        h.start_again();
        QVERIFY(!ks(h).use_firefox().get());
        ks(h).use_firefox() = true;
        h.start_again();
        QVERIFY(ks(h).use_firefox().get());
    }
};

QTEST_MAIN(CookieSettingsKsTest)
#include "cookie_settings_ks_test.moc"
