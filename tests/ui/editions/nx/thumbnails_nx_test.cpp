// The image-library path of this edition: sizes, formats, the Lanczos filter, RGBA and failures.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "gallery/thumbnails.h"
#include "tool_locations.h"
#include "window/edition.h"

using namespace orbek;

namespace {

// Writes small pictures to a temporary folder, reads them back through the edition's scaler and
// checks size, format, colours and alpha of the thumbnail. initTestCase must succeed first: it
// starts the imaging library and passes the outcome to the tool locations. Most tests then call
// thumb_with_image_library directly, while the last two also go through make_thumb_image. Expected
// colours are sampled well away from edges, so that resampling and lossy formats do not disturb
// them.
bool near(const QColor& c, int r, int g, int b, int tolerance = 10) {
    return qAbs(c.red() - r) <= tolerance && qAbs(c.green() - g) <= tolerance &&
           qAbs(c.blue() - b) <= tolerance;
}

// This edition's thumbnail scaler: the image library's.
ImageScaler scaler() {
    // The static keeps the scaler after the first call, so later calls build no edition. The
    // edition itself is a temporary that is gone once this line ends.
    static const ImageScaler edition_scaler = make_edition()->image_scaler();
    return edition_scaler;
}

// The whole picture is filled with the right colour, then the columns below w / 2 are painted
// over. With an odd width the middle column stays on the right: 5 gives 2 and 3.
QImage two_halves(int w, int h, QColor left, QColor right, QImage::Format format) {
    QImage image(w, h, format);
    image.fill(right);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x) image.setPixelColor(x, y, left);
    return image;
}

}  // namespace

class ThumbnailsNxTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // The tests share one folder, so each picture needs a file name of its own.
    QString path(const QString& name) const { return dir_.filePath(name); }

  private Q_SLOTS:
    // Qt Test runs this before the other slots and skips them all if it fails.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        const bool imaging = make_edition()->init_imaging();
        QVERIFY(imaging);
        // Must follow init_imaging(), whose result it takes.
        init_tool_locations("", imaging);
        QVERIFY(IMAGING_OK);
        // Pins down which function the edition hands out; the tests below would otherwise measure
        // some other scaler.
        QVERIFY(scaler() == &decode_and_scale_with_image_library);
    }

    void sizes_follow_scale_tuple_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QSize>("size");
        // The box is 180x101 and the smaller factor wins: 101 / 720 is below 180 / 1280, so the
        // width is 1280 * 101 / 720 = 179.6, cut to 179.
        QTest::newRow("1280x720") << 1280 << 720 << QSize(179, 101);
        QTest::newRow("1920x1080") << 1920 << 1080 << QSize(179, 101);
        QTest::newRow("640x480") << 640 << 480 << QSize(134, 101);
        QTest::newRow("180x101") << 180 << 101 << QSize(180, 101);
        QTest::newRow("168x94") << 168 << 94 << QSize(168, 94);
        // One column too wide: the height becomes 101 * 180 / 181 = 100.4, cut to 100.
        QTest::newRow("181x101") << 181 << 101 << QSize(180, 100);
        // In exact arithmetic the height would be 145 * (101 / 145) = 101, yet 100 is expected, so
        // a scale computed without rounding error would fail this row.
        QTest::newRow("258x145") << 258 << 145 << QSize(179, 100);
        // The width would be 0.1; a side never falls below one pixel.
        QTest::newRow("1x1000") << 1 << 1000 << QSize(1, 101);
        QTest::newRow("1000x1") << 1000 << 1 << QSize(180, 1);
    }

    void sizes_follow_scale_tuple() {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QSize, size);
        QImage source(w, h, QImage::Format_RGB32);
        // Colours follow the position, so a shifted or swapped pixel shows up when the picture is
        // compared whole.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                source.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff));
        const QString file = path(QStringLiteral("size_%1x%2.png").arg(w).arg(h));
        QVERIFY(source.save(file));
        const std::optional<QImage> out = thumb_with_image_library(file, scaler());
        QVERIFY(out);
        QCOMPARE(out->size(), size);
        QCOMPARE(out->format(), QImage::Format_RGBA8888);
        // A picture that already fits keeps its pixels untouched.
        if (size == source.size()) QCOMPARE(out->convertToFormat(QImage::Format_RGB32), source);
    }

    void reads_png_jpeg_webp_as_opaque_rgba() {
        const QImage picture =
            two_halves(1280, 720, QColor(200, 30, 40), QColor(20, 40, 210), QImage::Format_RGB32);
        for (const char* ext : {"png", "jpg", "webp"}) {
            const QString file = path(QStringLiteral("halves.%1").arg(QLatin1String(ext)));
            QVERIFY(picture.save(file));
            const std::optional<QImage> out = thumb_with_image_library(file, scaler());
            QVERIFY2(out, ext);
            QCOMPARE(out->size(), QSize(179, 101));
            // The halves meet near column 90, so columns 20 and 160 lie in flat colour. The
            // default tolerance of 10 leaves room for the losses of JPEG and WebP.
            QVERIFY2(near(out->pixelColor(20, 50), 200, 30, 40), ext);
            QVERIFY2(near(out->pixelColor(160, 50), 20, 40, 210), ext);
            for (int x = 0; x < out->width(); x += 7) QCOMPARE(out->pixelColor(x, 50).alpha(), 255);
        }
    }

    // Lanczos has negative lobes: a step between two greys rings past both of them, which a box
    // or bilinear filter never does.
    void resampling_is_lanczos() {
        // 720x404 is exactly four times 180x101, which puts the step at column 90 of the
        // thumbnail.
        const QImage step =
            two_halves(720, 404, QColor(64, 64, 64), QColor(192, 192, 192), QImage::Format_RGB32);
        QVERIFY(step.save(path(QStringLiteral("step.png"))));
        const std::optional<QImage> out =
            thumb_with_image_library(path(QStringLiteral("step.png")), scaler());
        QVERIFY(out);
        QCOMPARE(out->size(), QSize(180, 101));
        // Starting from the opposite ends lets the first pixel set both values.
        int low = 255, high = 0;
        for (int x = 0; x < out->width(); ++x) {
            low = qMin(low, out->pixelColor(x, 50).red());
            high = qMax(high, out->pixelColor(x, 50).red());
        }
        QVERIFY2(low < 64 && high > 192, qPrintable(QStringLiteral("%1..%2").arg(low).arg(high)));
        // Flat areas 80 columns from the step are beyond the filter's reach of 3 output pixels and
        // must keep their level.
        QVERIFY(near(out->pixelColor(10, 50), 64, 64, 64, 1));
        QVERIFY(near(out->pixelColor(170, 50), 192, 192, 192, 1));
    }

    void transparency_and_grey_pictures() {
        const QImage half_clear =
            two_halves(720, 404, QColor(0, 0, 0, 0), QColor(10, 200, 20), QImage::Format_ARGB32);
        QVERIFY(half_clear.save(path(QStringLiteral("clear.png"))));
        std::optional<QImage> out =
            thumb_with_image_library(path(QStringLiteral("clear.png")), scaler());
        QVERIFY(out);
        QCOMPARE(out->size(), QSize(180, 101));
        // Both ends of alpha must survive: fully clear on the left, fully opaque on the right.
        QCOMPARE(out->pixelColor(10, 50).alpha(), 0);
        QCOMPARE(out->pixelColor(170, 50).alpha(), 255);
        QVERIFY(near(out->pixelColor(170, 50), 10, 200, 20, 2));

        // One channel goes in; four must come out, with equal colours and full alpha.
        QImage grey(360, 202, QImage::Format_Grayscale8);
        grey.fill(QColor(90, 90, 90));
        QVERIFY(grey.save(path(QStringLiteral("grey.png"))));
        out = thumb_with_image_library(path(QStringLiteral("grey.png")), scaler());
        QVERIFY(out);
        QCOMPARE(out->size(), QSize(180, 101));
        QVERIFY(near(out->pixelColor(90, 50), 90, 90, 90, 1));
        QCOMPARE(out->pixelColor(90, 50).alpha(), 255);
    }

    // The library reads load options from a name ending in "[...]"; ours is only a file name.
    void bracketed_name_is_a_plain_file_name() {
        QImage picture(200, 120, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString file = path(QStringLiteral("Clip [abcDEF12345]"));
        // The format is named because the file name has no suffix to take it from.
        QVERIFY(picture.save(file, "PNG"));
        const std::optional<QImage> out = thumb_with_image_library(file, scaler());
        QVERIFY(out);
        // 101 / 120 is the smaller factor, and 200 * 101 / 120 = 168.3 is cut to 168.
        QCOMPARE(out->size(), QSize(168, 101));
    }

    void truncated_jpeg_gives_nothing() {
        QImage picture(640, 360, QImage::Format_RGB32);
        // Detail everywhere makes the image data long, so half of the file ends inside it and not
        // in the headers.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, x ^ y));
        QVERIFY(picture.save(path(QStringLiteral("whole.jpg")), "JPEG", 95));
        QFile whole(path(QStringLiteral("whole.jpg")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile half(path(QStringLiteral("half.jpg")));
        QVERIFY(half.open(QIODevice::WriteOnly));
        half.write(bytes.left(bytes.size() / 2));
        // Closing flushes the bytes to disk before the file is read by name.
        half.close();
        // The whole file must decode first, which ties the two failures below to the cut.
        QVERIFY(thumb_with_image_library(path(QStringLiteral("whole.jpg")), scaler()));
        QVERIFY(!thumb_with_image_library(path(QStringLiteral("half.jpg")), scaler()));
        QVERIFY(!make_thumb_image(path(QStringLiteral("half.jpg")), scaler()));
    }

    // The edition's thumbnails take the library path.
    void make_thumb_image_uses_the_library() {
        QImage picture(1280, 720, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QVERIFY(picture.save(path(QStringLiteral("wide.png"))));
        // Unlike the calls above, this one gives a QPixmap, the form that widgets draw.
        const std::optional<QPixmap> pixmap =
            make_thumb_image(path(QStringLiteral("wide.png")), scaler());
        QVERIFY(pixmap);
        QCOMPARE(pixmap->size(), QSize(179, 101));
    }
};

// QPixmap needs a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(ThumbnailsNxTest)
#include "thumbnails_nx_test.moc"
