// Edition KS: Firefox cookies or none, in the list-formats command and the request.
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

class CookieSettingsKsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void list_formats_command_by_cookie_setting() {
        Harness h;
        App& app = h.app();
        QVERIFY(app.use_firefox.get());
        const QString y = QString::fromStdString(YT_DLP_PATH);
        const QString link = QStringLiteral("https://x/y");
        app.cookies_txt = QStringLiteral("/c.txt");
        QCOMPARE(q(app._list_formats_command(link)),
                 QStringList({y, "--cookies-from-browser", "firefox", "-F", "--", link}));
        app.use_firefox = false;
        QCOMPARE(q(app._list_formats_command(link)),
                 QStringList({y, "--cookies", "/c.txt", "-F", "--", link}));
        app.cookies_txt = QString();
        QCOMPARE(q(app._list_formats_command(link)), QStringList({y, "-F", "--", link}));
    }

    void request_takes_the_settings_as_they_are_now() {
        Harness h;
        App& app = h.app();
        app.use_firefox = false;
        app.cookies_txt = QStringLiteral(" /c.txt ");
        app.force_mp4 = true;
        const DownloadRequest r = app._download_request(QStringLiteral("https://l"), QStringLiteral("/o"));
        QVERIFY(!r.use_firefox_cookies);
        QCOMPARE(r.cookies_txt, std::string("/c.txt"));
        QCOMPARE(r.mode, std::string("video"));
        QCOMPARE(r.quality, std::string("1080p"));
        QVERIFY(r.force_mp4_container && r.strip_pl && !r.force_ipv4);
    }
};

QTEST_MAIN(CookieSettingsKsTest)
#include "cookie_settings_ks_test.moc"
