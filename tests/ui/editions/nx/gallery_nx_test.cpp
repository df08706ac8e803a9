// This edition's gallery: "Show in Folder" reveals the file, and no box follows a download.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/opening.h"
#include "harness.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

// Checks the gallery's "Show in Folder" button and the quiet end of a download in a whole window.
// While a test runs, recording_hook stands in for the real launch: it notes the arguments in
// g_launched and returns g_failure as the outcome. init() resets both and installs the hook, and
// cleanup() removes it, so no test sees another's launches.
QList<QStringList> g_launched;
QString g_failure;

QString recording_hook(const QStringList& argv) {
    g_launched.append(argv);
    return g_failure;
}

}  // namespace

class GalleryNxTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() {
        g_launched.clear();
        g_failure.clear();
        set_launch_hook(&recording_hook);
    }
    void cleanup() { set_launch_hook(nullptr); }

    void show_in_folder_reveals_the_file() {
        Harness h;
        const QString media = QStringLiteral("/srv/my media/Clip [abcDEF12345].mp4");
        h.recent().append(media, std::nullopt);
        auto* show = h.window().findChild<QPushButton*>(QStringLiteral("card_0_show"));
        QVERIFY(show);
        show->click();
        // The command carries the path of the file itself, not of its folder; exactly one launch
        // is expected.
        QCOMPARE(g_launched, (QList<QStringList>{reveal_command(media)}));
        g_failure = QStringLiteral("Permission denied");
        show->click();
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes()[0].title, QStringLiteral("Error"));
        QCOMPARE(h.boxes()[0].text,
                 QStringLiteral("Could not show file in folder:\nPermission denied"));
        // Pressing the button on a card, whether the launch works or fails, must not select that
        // card.
        QVERIFY(!h.gallery().selected());
    }

    void download_ends_without_a_box() {
        Harness h;
        const QString final_path = h.out_dir() + QStringLiteral("/Clip [abcDEF12345].mp4");
        // The script reports a merged file and creates it empty, which is enough for a card to
        // appear.
        h.default_attempt(QStringLiteral("echo '[Merger] Merging formats into \"%1\"'\n: > '%1'\n")
                              .arg(final_path));
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
        h.click("btn_download");
        QTRY_COMPARE(h.gallery().count(), 1);
        QVERIFY(h.wait_idle());
        auto* title = h.window().findChild<QLabel*>(QStringLiteral("card_0_title"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Clip [abcDEF12345].mp4"));
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
        // Looked at only after wait_idle(), so that a box raised as the job ends would be counted.
        QVERIFY(h.boxes().empty());
    }
};

QTEST_MAIN(GalleryNxTest)
#include "gallery_nx_test.moc"
