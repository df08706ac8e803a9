// Thumbnail sizes of both paths, the subsampling path's pixels, the files that give nothing, and
// the thumbnails' cache.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "gallery/thumbnail_cache.h"
#include "gallery/thumbnails.h"
#include "tool_locations.h"
#include "window/edition.h"

using namespace orbek;

namespace {

// Every pixel tells where it came from: x and y in red/green, their high bits in blue.
QRgb origin_colour(int x, int y) {
    // The masks keep twelve bits of each coordinate, so every pixel of a picture up to 4096 by
    // 4096 has a colour of its own. For x = 1000 (0x3e8) and y = 0, red is 0xe8 and blue is 0x03.
    // A larger picture would repeat colours and a wrong source pixel could go unnoticed.
    return qRgb(x & 0xff, y & 0xff, ((x >> 8) & 0x0f) | (((y >> 8) & 0x0f) << 4));
}

QImage origin_image(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, origin_colour(x, y));
    return image;
}

// A QVERIFY that fails here marks the test as failed but returns only from this helper; the caller
// runs on. Any earlier content is replaced, and the file is closed on return, so it can be read
// back at once. Empty bytes leave an empty file.
void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened gives an empty array and fails no test by itself.
QByteArray read_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace

// All tests write into one temporary folder, so each picks file names that the others do not use.
// The folder goes away with the test object.
class ThumbnailsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        init_tool_locations("", init_imaging());
        // The cache goes to the test's own folder, never the user's.
        QStandardPaths::setTestModeEnabled(true);
    }

    // The size table: the image library's target, and the subsampling factor and size.
    void size_table_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QSize>("library");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QSize>("subsampled");
        // The factor is the smallest whole number that brings both sides inside 180 by 101: 1280 /
        // 180 and 720 / 101 are both just over 7, so it is 8. The subsampled sides are rounded up:
        // 1920 / 11 gives 175 and 1080 / 11 gives 99.
        QTest::newRow("1280x720") << 1280 << 720 << QSize(179, 101) << 8 << QSize(160, 90);
        QTest::newRow("1920x1080") << 1920 << 1080 << QSize(179, 101) << 11 << QSize(175, 99);
        QTest::newRow("640x480") << 640 << 480 << QSize(134, 101) << 5 << QSize(128, 96);
        QTest::newRow("180x101") << 180 << 101 << QSize(180, 101) << 1 << QSize(180, 101);
        QTest::newRow("168x94") << 168 << 94 << QSize(168, 94) << 1 << QSize(168, 94);
        // One pixel too wide is enough for factor 2, which nearly halves the picture to 91 by 51,
        // while the library's target only shrinks to 180 by 100.
        QTest::newRow("181x101") << 181 << 101 << QSize(180, 100) << 2 << QSize(91, 51);
        // Height is the tighter limit here, and 145 * 101 / 145 would be exactly 101, yet the
        // expected height is 100. The row holds the scaling arithmetic to that result, so a tidier
        // formula may break it.
        QTest::newRow("258x145") << 258 << 145 << QSize(179, 100) << 2 << QSize(129, 73);
        // The very narrow pictures keep a side of at least 1: 1 * 101 / 1000 would otherwise be
        // cut to 0.
        QTest::newRow("1x1000") << 1 << 1000 << QSize(1, 101) << 10 << QSize(1, 100);
        QTest::newRow("1000x1") << 1000 << 1 << QSize(180, 1) << 6 << QSize(167, 1);
    }

    void size_table() {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QSize, library);
        QFETCH(int, factor);
        QFETCH(QSize, subsampled);

        const auto [tw, th] = _scale_tuple(w, h, THUMB_W, THUMB_H);
        QCOMPARE(QSize(tw, th), library);

        // The size in the name keeps the rows' files apart. PNG is lossless, which the exact pixel
        // comparison below depends on.
        const QString file = path(QStringLiteral("table_%1x%2.png").arg(w).arg(h));
        const QImage source = origin_image(w, h);
        QVERIFY(source.save(file));
        const std::optional<QImage> out = thumb_with_subsampling(file);
        QVERIFY(out);
        // This has to hold before the loops run: it keeps x * factor and y * factor inside the
        // source. At 1920 wide with factor 11, the last column read is 174 * 11 = 1914.
        QCOMPARE(out->size(), subsampled);
        // Every factor-th pixel of every factor-th row, from the first: nothing blended.
        for (int y = 0; y < out->height(); ++y)
            for (int x = 0; x < out->width(); ++x)
                QCOMPARE(out->pixel(x, y), source.pixel(x * factor, y * factor));
    }

    // One side of zero or less is enough to get the whole box back instead of a scaled size. The
    // last case is an ordinary one in another box: 20 / 100 is tighter than 30 / 50, so 100 by 50
    // becomes 20 by 10.
    void scale_tuple_box_for_non_positive_sides() {
        const std::pair<int, int> box{180, 101};
        QCOMPARE(_scale_tuple(0, 50, 180, 101), box);
        QCOMPARE(_scale_tuple(50, 0, 180, 101), box);
        QCOMPARE(_scale_tuple(-3, -7, 180, 101), box);
        QCOMPARE(_scale_tuple(100, 50, 20, 30), (std::pair<int, int>{20, 10}));
    }

    // Qt's own readers cover the formats a thumbnail can have; transparency survives.
    void subsampling_reads_png_jpeg_webp() {
        // Exactly twice 180 by 101, so the factor is 2 and nothing is rounded.
        QImage picture(360, 202, QImage::Format_RGB32);
        picture.fill(QColor(200, 30, 40));
        for (const char* ext : {"png", "jpg", "webp"}) {
            const QString file = path(QStringLiteral("formats.%1").arg(QLatin1String(ext)));
            QVERIFY(picture.save(file));
            const std::optional<QImage> out = thumb_with_subsampling(file);
            QVERIFY2(out, ext);
            QCOMPARE(out->size(), QSize(180, 101));
            const QColor c = out->pixelColor(90, 50);
            // JPEG does not keep colours exactly, hence the margin of less than 8 per channel.
            QVERIFY2(qAbs(c.red() - 200) < 8 && qAbs(c.green() - 30) < 8 && qAbs(c.blue() - 40) < 8,
                     ext);
        }
        QImage clear(400, 10, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        QVERIFY(clear.save(path(QStringLiteral("clear.png"))));
        const std::optional<QImage> out = thumb_with_subsampling(path(QStringLiteral("clear.png")));
        QVERIFY(out);
        // 400 / 180 needs factor 3, and both sides round up: 400 / 3 to 134 and 10 / 3 to 4.
        QCOMPARE(out->size(), QSize(134, 4));
        QCOMPARE(qAlpha(out->pixel(0, 0)), 0);
    }

    // Through the edition's own path: nothing for every file that cannot be shown.
    void nothing_for_unusable_paths() {
        const ImageScaler scaler = make_edition()->image_scaler();
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(path(QStringLiteral("whole.png"))));
        QVERIFY(picture.save(path(QStringLiteral("whole.webp"))));
        const QByteArray png = read_bytes(path(QStringLiteral("whole.png")));
        const QByteArray webp = read_bytes(path(QStringLiteral("whole.webp")));
        // Cut in half, these files still begin as real images, so a reader may recognise them and
        // fail only while decoding. The garbage file fails from its first byte.
        write_bytes(path(QStringLiteral("half.png")), png.left(png.size() / 2));
        write_bytes(path(QStringLiteral("half.webp")), webp.left(webp.size() / 2));
        write_bytes(path(QStringLiteral("garbage.png")), QByteArray(500, 'x'));
        write_bytes(path(QStringLiteral("empty.png")), {});
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder.png")));
        QVERIFY(
            QFile::link(path(QStringLiteral("nowhere.png")), path(QStringLiteral("dangling.png"))));

        // The whole picture must work first; otherwise a scaler that always fails would pass every
        // check below.
        QVERIFY(make_thumb_image(path(QStringLiteral("whole.png")), scaler));
        QVERIFY(!make_thumb_image(std::nullopt, scaler));
        QVERIFY(!make_thumb_image(QString(), scaler));
        for (const char* name : {"missing.png", "half.png", "half.webp", "garbage.png", "empty.png",
                                 "folder.png", "dangling.png"}) {
            QVERIFY2(!make_thumb_image(path(QLatin1String(name)), scaler), name);
            QVERIFY2(!thumb_with_subsampling(path(QLatin1String(name))), name);
        }
    }

    // The scaled picture is kept and given back pixel for pixel; a source that changed is
    // another file, a damaged file is made again, and a cache that cannot be written, or a
    // picture that is not opaque, still gives the thumbnail.
    void the_cache_keeps_the_scaled_picture_until_its_source_changes_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("kept") << QStringLiteral("kept");
        QTest::newRow("source changed") << QStringLiteral("changed");
        QTest::newRow("damaged file") << QStringLiteral("damaged");
        QTest::newRow("cache not writable") << QStringLiteral("unwritable");
        QTest::newRow("not opaque") << QStringLiteral("transparent");
    }

    void the_cache_keeps_the_scaled_picture_until_its_source_changes() {
        QFETCH(QString, kind);
        const ImageScaler scaler = make_edition()->image_scaler();
        const QString folder = thumb_cache_folder();
        // This check must come before the removal: QDir takes an empty path as the current
        // directory, which would then be deleted with its contents.
        QVERIFY(!folder.isEmpty());
        QVERIFY(QDir(folder).removeRecursively());
        const QString source = path(kind + QStringLiteral(".png"));
        QImage picture = origin_image(640, 360);
        if (kind == QLatin1String("transparent")) {
            // A single half-transparent pixel makes the picture count as not opaque. It sits at
            // the origin, which subsampling always keeps.
            picture = picture.convertToFormat(QImage::Format_ARGB32);
            picture.setPixel(0, 0, qRgba(10, 20, 30, 128));
        }
        QVERIFY(picture.save(source));
        if (kind == QLatin1String("unwritable")) {
            // A file where the folder would be: nothing can be made in it.
            QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
            write_bytes(folder, "not a folder");
        }

        const std::optional<QImage> made = make_thumb_pixels(source, scaler);
        QVERIFY(made);
        // The name is worked out from the source and the scaler, and is expected even when no file
        // could be written under it.
        const QString file = cached_thumb_file(source, scaler);
        QVERIFY(!file.isEmpty());
        if (kind == QLatin1String("unwritable") || kind == QLatin1String("transparent")) {
            QVERIFY(!QFileInfo::exists(file));
            QVERIFY(make_thumb_pixels(source, scaler));
            // A file left at this path would stop later runs from making the cache folder there.
            if (kind == QLatin1String("unwritable")) QFile::remove(folder);
            return;
        }
        QVERIFY(QFileInfo::exists(file));
        // Both pictures pass through QPixmap so that they are compared in the same format; QImage
        // equality can fail on a different format alone.
        const QImage shown = QPixmap::fromImage(*made).toImage();
        QCOMPARE(QPixmap::fromImage(*read_cached_thumb(file)).toImage(), shown);

        if (kind == QLatin1String("changed")) {
            QImage other(640, 360, QImage::Format_RGB32);
            other.fill(Qt::darkRed);
            QVERIFY(other.save(source));
            QFile touched(source);
            QVERIFY(touched.open(QIODevice::ReadWrite));
            // The time is pushed a minute ahead so that it differs from the first version's even
            // if both were saved within one tick of the file system's clock.
            QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                        QFileDevice::FileModificationTime));
            touched.close();
            QVERIFY(cached_thumb_file(source, scaler) != file);
            const std::optional<QImage> again = make_thumb_pixels(source, scaler);
            QVERIFY(again);
            QCOMPARE(again->pixelColor(again->width() / 2, again->height() / 2),
                     QColor(Qt::darkRed));
        } else if (kind == QLatin1String("damaged")) {
            // The first 40 bytes stay, so the file exists under the right name but holds no
            // complete picture. Reading it must give nothing, and the next request must match the
            // first result.
            write_bytes(file, read_bytes(file).left(40));
            QVERIFY(!read_cached_thumb(file));
            const std::optional<QImage> again = make_thumb_pixels(source, scaler);
            QVERIFY(again);
            QCOMPARE(QPixmap::fromImage(*again).toImage(), shown);
            QVERIFY(read_cached_thumb(file));  // written again, whole
        } else {
            const std::optional<QImage> again = make_thumb_pixels(source, scaler);
            QVERIFY(again);
            QCOMPARE(QPixmap::fromImage(*again).toImage(), shown);
        }
    }
};

// The QPixmap conversions need a GUI application object, which this macro creates before the tests
// run.
QTEST_MAIN(ThumbnailsTest)
#include "thumbnails_test.moc"
