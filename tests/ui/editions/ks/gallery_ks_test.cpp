// This edition's gallery: the "Saved" box after a download, "Show in Folder" opening the folder,
// and thumbnails shrunk by subsampling, with no image library.
#include <QPushButton>
#include <QTest>

#include "common/opening.h"
#include "gallery/thumbnails.h"
#include "harness.h"
#include "tool_locations.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

// Runs the gallery in a whole window and checks the cards, boxes and launched commands that
// result. No real folder opens: init() puts recording_hook in place before each test, the hook
// stores every argument list in g_launched and answers with g_failure, and cleanup() takes it out
// again. Both globals outlive a test, so init() also empties them.
QList<QStringList> g_launched;
QString g_failure;

QString recording_hook(const QStringList& argv) {
    g_launched.append(argv);
    return g_failure;
}

// Runs plan as the download's script and waits for the status text, then for the job to end. A
// QVERIFY that fails here leaves only this helper; the calling test goes on with its next line.
void download(Harness& h, const QString& plan) {
    h.default_attempt(plan);
    h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
    h.click("btn_download");
    QVERIFY(QTest::qWaitFor([&] { return h.status().text() == QStringLiteral("✅ Done"); }));
    QVERIFY(h.wait_idle());
}

}  // namespace

class GalleryKsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() {
        g_launched.clear();
        g_failure.clear();
        set_launch_hook(&recording_hook);
    }
    void cleanup() { set_launch_hook(nullptr); }

    void saved_box_names_the_file() {
        Harness h;
        const QString final_path = h.out_dir() + QStringLiteral("/Clip [abcDEF12345].mp4");
        // Both %1 take the same path: the script prints the merge line that names the file, then
        // creates it empty.
        download(h, QStringLiteral("echo '[Merger] Merging formats into \"%1\"'\n: > '%1'\n")
                        .arg(final_path));
        QCOMPARE(h.gallery().count(), 1);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes()[0].kind, dialogs::Kind::Information);
        QCOMPARE(h.boxes()[0].title, QStringLiteral("Saved"));
        QCOMPARE(h.boxes()[0].text,
                 QStringLiteral("Saved as:\n") + orbek::test::native(final_path));
    }

    void no_file_no_box() {
        Harness h;
        download(h, QStringLiteral("echo '[download] 100% of 1MiB'\n"));
        QCOMPARE(h.gallery().count(), 0);
        QVERIFY(h.boxes().empty());
    }

    void show_in_folder_opens_the_folder() {
        Harness h;
        h.recent().append(QStringLiteral("/srv/my media/Clip.mp4"), std::nullopt);
        auto* show = h.window().findChild<QPushButton*>(QStringLiteral("card_0_show"));
        QVERIFY(show);
        show->click();
        QCOMPARE(g_launched,
                 (QList<QStringList>{orbek::test::opened(QStringLiteral("/srv/my media"))}));
        // The hook's answer is the launch's error text: empty, as in the first click, brings no
        // box, so the single box counted below belongs to this second click.
        g_failure = QStringLiteral("Permission denied");
        show->click();
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes()[0].text, QStringLiteral("Could not open:\nPermission denied"));
        QVERIFY(!h.gallery().selected());
    }

    void thumbnails_are_subsampled() {
        Harness h;
        QVERIFY(!h.edition().init_imaging());
        QVERIFY(!IMAGING_OK);
        QVERIFY(!h.edition().image_scaler());
        QImage picture(1280, 720, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        const QString file = h.out_dir() + QStringLiteral("/wide.png");
        QVERIFY(picture.save(file));
        QVERIFY(!decode_and_scale_with_image_library(file, THUMB_W, THUMB_H));
        const std::optional<QPixmap> pixmap = make_thumb_image(file, h.edition().image_scaler());
        QVERIFY(pixmap);
        // One pixel kept in 8 each way: 1280 / 8 = 160 and 720 / 8 = 90.
        QCOMPARE(pixmap->size(), QSize(160, 90));
    }
};

QTEST_MAIN(GalleryKsTest)
#include "gallery_ks_test.moc"
