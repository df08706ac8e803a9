// Edition NX: the browser of the user's choice in the list-formats command and the request.
#include <QTest>

#include "harness.h"

using namespace orbek;
using orbek::test::Harness;

namespace {
QStringList q(const std::vector<std::string>& v) {
    QStringList out;
    for (const auto& s : v) out << QString::fromStdString(s);
    return out;
}
}  // namespace

class CookieSettingsNxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaults() {
        Harness h;
        App& app = h.app();
        QVERIFY(app.use_browser.get());
        QCOMPARE(app.browser.get(), QStringLiteral("firefox"));
    }

    void list_formats_command_by_cookie_setting() {
        Harness h;
        App& app = h.app();
        const QString y = QString::fromStdString(YT_DLP_PATH);
        const QString link = QStringLiteral("https://x/y");

        app.cookies_txt = QStringLiteral("  /missing/cookies.txt ");
        QCOMPARE(q(app._list_formats_command(link)),
                 QStringList({y, "--cookies-from-browser", "firefox", "-F", "--", link}));
        app.browser = QStringLiteral("");  // on with an empty name: the setting still decides
        QCOMPARE(q(app._list_formats_command(link)),
                 QStringList({y, "--cookies-from-browser", "", "-F", "--", link}));
        app.browser = QStringLiteral("chrome");
        app.use_browser = false;
        QCOMPARE(q(app._list_formats_command(link)),
                 QStringList({y, "--cookies", "/missing/cookies.txt", "-F", "--", link}));
        app.cookies_txt = QStringLiteral("   ");
        QCOMPARE(q(app._list_formats_command(link)), QStringList({y, "-F", "--", link}));
    }

    void request_takes_the_settings_as_they_are_now() {
        Harness h;
        App& app = h.app();
        app.mode = QStringLiteral("audio");
        app.quality = QStringLiteral("Best");
        app.use_browser = false;
        app.browser = QStringLiteral("edge");
        app.cookies_txt = QStringLiteral(" /c.txt ");
        app.force_ipv4 = true;
        app.strip_playlist = false;
        app.force_mp4 = true;
        const DownloadRequest r = app._download_request(QStringLiteral("https://l"), QStringLiteral("/o"));
        QCOMPARE(r.url, std::string("https://l"));
        QCOMPARE(r.mode, std::string("audio"));
        QCOMPARE(r.quality, std::string("Best"));
        QCOMPARE(r.out_dir, std::string("/o"));
        QVERIFY(!r.use_browser_cookies);
        QCOMPARE(r.browser_name, std::string("edge"));
        QCOMPARE(r.cookies_txt, std::string("/c.txt"));
        QVERIFY(r.force_ipv4 && !r.strip_pl && r.force_mp4_container);
    }
};

QTEST_MAIN(CookieSettingsNxTest)
#include "cookie_settings_nx_test.moc"
