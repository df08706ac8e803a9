// The edition's resampling against a plain Lanczos filter (3 taps) computed here in double
// precision, on drawn pictures saved as PNG, JPEG and WebP; and the pictures at the edges of what
// it takes. The filter here reads the picture that Qt decodes from the same file, so that the
// losses of JPEG and WebP do not count.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "gallery/thumbnails.h"

using namespace orbek;

namespace {

// ---- pictures ----------------------------------------------------------------------------------

// Like a video frame: a sky, a sun, hills, a title.
QImage landscape(int w, int h) {
    // Opaque on purpose: edge_cases compares a thumbnail turned back to RGB32 with this picture.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(30, 60, 140));
    sky.setColorAt(1, QColor(240, 170, 90));
    p.fillRect(image.rect(), sky);
    QRadialGradient sun(w * 0.7, h * 0.35, h * 0.25);
    sun.setColorAt(0, QColor(255, 250, 200));
    // The outer stop is fully clear and also applies beyond the radius, so filling the whole
    // picture leaves the sky visible around the sun.
    sun.setColorAt(1, QColor(255, 200, 80, 0));
    p.fillRect(image.rect(), sun);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Colours and places are computed from i, so each run draws the same hills; i = 1 gives hue 37
    // and value 73.
    for (int i = 0; i < 30; ++i) {
        p.setBrush(QColor::fromHsv((i * 37) % 360, 160, 60 + (i * 13) % 180));
        // The fractional part of i * 0.137 spreads the centres over the width: i = 8 gives 1.096,
        // hence 0.096 of w. The heights run from 0.6 to 0.89 of h.
        p.drawEllipse(
            QPointF(w * ((i * 0.137) - static_cast<int>(i * 0.137)), h * (0.6 + 0.01 * (i % 30))),
            w * 0.05, h * 0.08);
    }
    QFont font = p.font();
    // A picture one pixel tall would give h / 8 = 0, which is no valid pixel size for a font.
    font.setPixelSize(std::max(8, h / 8));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect().adjusted(w / 20, h / 20, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Clip 42"));
    return image;
}

// Hard edges up to the borders: blocks, one-pixel lines, a checkerboard, rings.
QImage shapes(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 245));
    QPainter p(&image);
    p.fillRect(0, 0, w / 3, h / 2, QColor(200, 20, 30));
    // Starts at w - w / 4, not at 3 * w / 4, so that integer division leaves no gap at the border:
    // for 997 the block runs from 748 to the last column.
    p.fillRect(w - w / 4, h / 3, w / 4, h - h / 3, QColor(10, 40, 220));
    // One black column in five is narrower than a thumbnail pixel for wide pictures, a hard case
    // for the filter. The + 1 keeps the lines at least one pixel tall.
    for (int x = 0; x < w; x += 5) p.fillRect(x, h / 2, 1, h / 6 + 1, Qt::black);
    // At least 2, because h / 40 is 0 for a picture 12 pixels tall and the loops below would never
    // advance.
    const int cell = std::max(2, h / 40);
    // Each step of one cell raises its quotient by exactly 1, so the colours alternate even though
    // the board starts at w / 3.
    for (int y = (2 * h) / 3; y < h; y += cell)
        for (int x = w / 3; x < (2 * w) / 3; x += cell)
            if (((x / cell) + (y / cell)) % 2) p.fillRect(x, y, cell, cell, QColor(20, 150, 40));
    // Switched on only now, so that the rings get soft edges while the blocks and lines keep hard
    // ones.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(240, 200, 0), std::max(1, h / 60)));
    p.setBrush(Qt::NoBrush);
    for (int r = 1; r <= 4; ++r)
        p.drawEllipse(QPointF(w / 2.0, h / 3.0), r * h / 14.0, r * h / 14.0);
    return image;
}

// Dark letters of several sizes on white.
QImage lettering(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(15, 15, 40));
    int y = 0;
    // Each line is two thirds the size of the one before: for h = 480 the sizes are 96, 64, 42,
    // 28, 18, 12 and 8. The next would be 5, which ends the loop.
    for (int size = std::max(6, h / 5); size >= 6 && y < h; size = size * 2 / 3) {
        QFont font = p.font();
        font.setPixelSize(size);
        p.setFont(font);
        p.drawText(QRect(2, y, w - 4, size + 4), Qt::AlignLeft, QStringLiteral("ORBEK Wg 0189 @"));
        y += size + 2;
    }
    return image;
}

// Transparency of every kind: clear, half-clear, opaque, a fading disc, letters.
QImage translucent(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    // Starts fully clear, so whatever the steps below leave unpainted keeps alpha 0.
    image.fill(Qt::transparent);
    QPainter p(&image);
    QRadialGradient disc(w * 0.35, h * 0.5, std::min(w, h) * 0.45);
    disc.setColorAt(0, QColor(255, 60, 20, 255));
    // Alpha falls from 255 through 140 to 0 while the colour changes too, so an error in handling
    // alpha also shows as a wrong colour.
    disc.setColorAt(0.6, QColor(40, 200, 90, 140));
    disc.setColorAt(1, QColor(20, 20, 240, 0));
    p.fillRect(image.rect(), disc);
    // The right third holds three plain cases from top to bottom: opaque yellow, black at alpha
    // 90, and nothing at all.
    p.fillRect(w * 2 / 3, 0, w / 3, h / 3, QColor(250, 240, 10));
    p.fillRect(w * 2 / 3, h / 3, w / 3, h / 3, QColor(0, 0, 0, 90));
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(std::max(6, h / 6));
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(image.rect().adjusted(w / 10, h * 2 / 3, 0, 0), Qt::AlignLeft,
               QStringLiteral("Ab 9"));
    return image;
}

// ---- the reference filter ----------------------------------------------------------------------

double lanczos3(double x) {
    // At t = 0 the quotient would be 0 / 0, so its limit 1 is given directly.
    auto sinc = [](double t) {
        return t == 0.0 ? 1.0 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
    };
    // The second sinc fades the first one out to zero at a distance of 3. Between 1 and 2 the
    // product is negative: at 1.5 it is -0.212 * 0.637, about -0.135.
    return std::abs(x) < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0;
}

// Index j of a picture side n, reflected at the edges as often as it takes (-1 is 0, n is n - 1).
int reflect(long long j, int n) {
    while (j < 0 || j >= n) j = j < 0 ? -1 - j : 2LL * n - 1 - j;
    // j now lies in 0..n - 1, so the cast loses nothing. A narrow side can take several turns:
    // with n = 3, -4 becomes 3 and then 2.
    return static_cast<int>(j);
}

// One input pixel's share in an output pixel. The index is already reflected, so near an edge the
// same index can occur several times in one list, and the shares add up.
struct Tap {
    int index;
    double weight;
};

// Output pixel k takes the input around its centre, (k + 0.5) * n_in / n_out; in shrinking, the
// filter stretches by the same factor; the weights of each output pixel sum to 1.
std::vector<std::vector<Tap>> taps(int n_in, int n_out) {
    // 720 to 180 gives 4, so each output pixel draws on 12 input pixels to either side; enlarging
    // keeps the plain reach of 3.
    const double stretch = std::max(1.0, static_cast<double>(n_in) / n_out);
    std::vector<std::vector<Tap>> all(static_cast<std::size_t>(n_out));
    for (int k = 0; k < n_out; ++k) {
        const double centre = (k + 0.5) * n_in / n_out;
        // One pixel more than needed on both sides guards against rounding; surplus positions get
        // weight 0 and are dropped. The range may start below zero, since reflection comes later.
        const auto from = static_cast<long long>(std::floor(centre - 3.0 * stretch)) - 1;
        const auto to = static_cast<long long>(std::ceil(centre + 3.0 * stretch)) + 1;
        double total = 0.0;
        for (long long j = from; j <= to; ++j) {
            // Input pixel j has its centre at j + 0.5. For a factor of 4 and k = 0 the centre is
            // 2, so j = 1 sits at (1.5 - 2) / 4 = -0.125.
            const double weight = lanczos3((static_cast<double>(j) + 0.5 - centre) / stretch);
            if (weight == 0.0) continue;
            all[static_cast<std::size_t>(k)].push_back({reflect(j, n_in), weight});
            total += weight;
        }
        // The sampled weights do not add up to exactly the same total for each pixel; dividing by
        // it keeps a flat area at its level.
        for (Tap& tap : all[static_cast<std::size_t>(k)]) tap.weight /= total;
    }
    return all;
}

// Four planes of values in 0..1; red, green and blue multiplied by alpha where the picture has it.
struct Planes {
    int w = 0, h = 0;
    std::vector<double> c[4];
    // Row by row, with the widening done before the multiplication so that large pictures do not
    // overflow int. Planes 0 to 3 are red, green, blue and alpha, the same order as the bytes of
    // RGBA8888.
    double& at(int p, int x, int y) { return c[p][static_cast<std::size_t>(y) * w + x]; }
};

// The filter is separable, so the work is done in two passes: first across into mid, which has the
// new width and the old height, then down into out. 720x404 passes through 180x404 on its way to
// 180x101.
Planes resized(Planes& in, int tw, int th) {
    const auto across = taps(in.w, tw);
    const auto down = taps(in.h, th);
    Planes mid{tw, in.h, {}};
    Planes out{tw, th, {}};
    for (int p = 0; p < 4; ++p) {
        // Both planes must start at zero because the loops below add into them.
        mid.c[p].assign(static_cast<std::size_t>(tw) * in.h, 0.0);
        out.c[p].assign(static_cast<std::size_t>(tw) * th, 0.0);
        for (int y = 0; y < in.h; ++y)
            for (int x = 0; x < tw; ++x)
                for (const Tap& t : across[static_cast<std::size_t>(x)])
                    mid.at(p, x, y) += t.weight * in.at(p, t.index, y);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x)
                for (const Tap& t : down[static_cast<std::size_t>(y)])
                    out.at(p, x, y) += t.weight * mid.at(p, x, t.index);
    }
    return out;
}

// The reference thumbnail: straight colour and alpha in levels (0..255), not rounded.
Planes reference_thumbnail(const QImage& decoded, int tw, int th) {
    // Asked of the picture as decoded, because the ARGB32 copy made next has an alpha channel in
    // any case.
    const bool alpha = decoded.hasAlphaChannel();
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    Planes in{argb.width(), argb.height(), {}};
    for (int p = 0; p < 4; ++p) in.c[p].resize(static_cast<std::size_t>(in.w) * in.h);
    for (int y = 0; y < in.h; ++y) {
        for (int x = 0; x < in.w; ++x) {
            const QRgb px = argb.pixel(x, y);
            const double a = alpha ? qAlpha(px) / 255.0 : 1.0;
            // Premultiplied here and divided out again after resizing, so that a clear pixel adds
            // nothing to its neighbours' colour.
            in.at(0, x, y) = qRed(px) / 255.0 * a;
            in.at(1, x, y) = qGreen(px) / 255.0 * a;
            in.at(2, x, y) = qBlue(px) / 255.0 * a;
            in.at(3, x, y) = a;
        }
    }
    Planes out = resized(in, tw, th);
    // Back to straight colour in levels; a colour under no alpha is no colour.
    for (int y = 0; y < th; ++y) {
        for (int x = 0; x < tw; ++x) {
            const double a = out.at(3, x, y);
            for (int p = 0; p < 3; ++p) {
                // Divides by the alpha before it is clamped, since colour and alpha overshoot
                // together: 0.3 under alpha 0.5 gives 0.6, or 153 levels. Where ringing leaves
                // alpha at zero or below, the colour is set to 0 instead.
                const double v = alpha ? (a > 0.0 ? out.at(p, x, y) / a : 0.0) : out.at(p, x, y);
                // Negative lobes can push a value outside 0..1, which an 8-bit thumbnail cannot
                // hold, so the reference is cut to the same range.
                out.at(p, x, y) = std::clamp(v, 0.0, 1.0) * 255.0;
            }
            out.at(3, x, y) = alpha ? std::clamp(a, 0.0, 1.0) * 255.0 : 255.0;
        }
    }
    return out;
}

// The largest difference in levels between the thumbnail and the reference, in any channel;
// colour counts where the reference shows at least one level of alpha. Where it lies, in *where.
double largest_difference(const QImage& thumb, Planes& ref, QString* where) {
    double worst = 0.0;
    for (int y = 0; y < ref.h; ++y) {
        // Reads raw bytes, so the thumbnail must be RGBA8888 and as large as the reference; the
        // test checks both before it calls.
        const uchar* line = thumb.constScanLine(y);
        for (int x = 0; x < ref.w; ++x) {
            const bool visible = ref.at(3, x, y) >= 1.0;
            for (int p = 0; p < 4; ++p) {
                // Alpha itself is compared even where nothing is visible, so stray opacity in a
                // clear area still counts.
                if (p < 3 && !visible) continue;
                const double d = std::abs(line[4 * x + p] - ref.at(p, x, y));
                // Only a larger difference replaces the last one, so *where names the first of
                // equal ones and stays untouched when there is none.
                if (d > worst) {
                    worst = d;
                    *where = QStringLiteral("channel %1 at %2,%3: %4 against %5")
                                 .arg(p)
                                 .arg(x)
                                 .arg(y)
                                 .arg(line[4 * x + p])
                                 .arg(ref.at(p, x, y), 0, 'f', 2);
                }
            }
        }
    }
    return worst;
}

// Any name other than the first three draws the translucent picture, the only kind with an alpha
// channel.
QImage drawn(const QString& kind, int w, int h) {
    if (kind == QLatin1String("landscape")) return landscape(w, h);
    if (kind == QLatin1String("shapes")) return shapes(w, h);
    if (kind == QLatin1String("lettering")) return lettering(w, h);
    return translucent(w, h);
}

// A failed check here marks the running test as failed but returns only from this helper. The file
// closes on return, so the caller can read it at once.
void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// An unreadable file gives an empty array, the same as an empty file.
QByteArray read_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace

class ZimgQualityTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The scaler is called directly here, without an edition, so the library has to be started
        // by hand.
        QVERIFY(init_imaging());
        // The pictures are saved through Qt's own writers; a format without one is reported here
        // by name instead of as a failed save later.
        for (const char* format : {"png", "jpeg", "webp"})
            QVERIFY2(QImageWriter::supportedImageFormats().contains(format), format);
    }

    void matches_the_reference_filter_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("box");
        const QSize thumb(180, 101);
        for (const char* f : {"png", "jpg", "webp"})
            QTest::newRow(qPrintable(QStringLiteral("landscape 1920x1080 %1").arg(f)))
                << "landscape" << QSize(1920, 1080) << f << thumb;
        QTest::newRow("landscape 1280x720 jpg")
            << "landscape" << QSize(1280, 720) << "jpg" << thumb;
        // Neither side is a whole multiple of its thumbnail side, so the filter's centres fall at
        // changing offsets between pixels.
        QTest::newRow("shapes 997x563 png") << "shapes" << QSize(997, 563) << "png" << thumb;
        QTest::newRow("shapes 997x563 webp") << "shapes" << QSize(997, 563) << "webp" << thumb;
        // Shrinks by a single pixel each way, to 180x100, where the filter is hardly stretched.
        QTest::newRow("shapes 181x101 png") << "shapes" << QSize(181, 101) << "png" << thumb;
        QTest::newRow("lettering 640x480 png") << "lettering" << QSize(640, 480) << "png" << thumb;
        QTest::newRow("lettering 600x1400 jpg")
            << "lettering" << QSize(600, 1400) << "jpg" << thumb;
        QTest::newRow("translucent 720x404 png")
            << "translucent" << QSize(720, 404) << "png" << thumb;
        QTest::newRow("translucent 1920x1080 webp")
            << "translucent" << QSize(1920, 1080) << "webp" << thumb;
        // Sides that shrink to 3 pixels or fewer.
        QTest::newRow("shapes 4000x12 png") << "shapes" << QSize(4000, 12) << "png" << thumb;
        // The width comes to 9 * 101 / 1500, about 0.6, and is held at 1. The filter then reaches
        // far past both edges, which puts repeated reflection to the test.
        QTest::newRow("landscape 9x1500 png") << "landscape" << QSize(9, 1500) << "png" << thumb;
        // 40 * 3 / 50 = 2.4 is cut to 2, so the result is 3x2.
        QTest::newRow("translucent 50x40 png, box 3x3")
            << "translucent" << QSize(50, 40) << "png" << QSize(3, 3);
        QTest::newRow("landscape 700x30 png, box 200x3")
            << "landscape" << QSize(700, 30) << "png" << QSize(200, 3);
    }

    void matches_the_reference_filter() {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(QString, format);
        QFETCH(QSize, box);
        const QString file = path(QStringLiteral("%1_%2x%3.%4")
                                      .arg(kind)
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(format));
        // With no format given, the suffix of the file name decides; 90 is the quality.
        QVERIFY(drawn(kind, size.width(), size.height()).save(file, nullptr, 90));

        const QImage decoded = QImageReader(file).read();
        QVERIFY(!decoded.isNull());
        // The scaler gets only the box and has to arrive at this same size from the file by
        // itself.
        const auto [tw, th] = _scale_tuple(size.width(), size.height(), box.width(), box.height());
        const std::optional<QImage> thumb =
            decode_and_scale_with_image_library(file, box.width(), box.height());
        QVERIFY(thumb);
        QCOMPARE(thumb->size(), QSize(tw, th));
        // Must hold before largest_difference, which takes the bytes as red, green, blue, alpha.
        QCOMPARE(thumb->format(), QImage::Format_RGBA8888);

        Planes ref = reference_thumbnail(decoded, tw, th);
        QString where;
        const double worst = largest_difference(*thumb, ref, &where);
        // Printed on success too, so that a slow drift towards the limit can be seen.
        qInfo("largest difference %.3f levels (%s)", worst, qPrintable(where));
        // The reference is not rounded, so rounding the thumbnail alone accounts for up to half a
        // level of the 2 allowed.
        QVERIFY2(worst <= 2.0,
                 qPrintable(QStringLiteral("%1 levels off, %2").arg(worst).arg(where)));
    }

    // A picture with transparency is resampled premultiplied: a clear pixel's colour does not
    // bleed into its opaque neighbours.
    void clear_pixels_do_not_bleed() {
        QImage picture(400, 200, QImage::Format_ARGB32);
        // Clear red and opaque blue alternate like a chessboard, so every shrunk pixel mixes both.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, (x + y) % 2 ? qRgba(255, 0, 0, 0) : qRgba(0, 0, 255, 255));
        QVERIFY(picture.save(path(QStringLiteral("bleed.png"))));
        const std::optional<QImage> thumb =
            decode_and_scale_with_image_library(path(QStringLiteral("bleed.png")), 180, 101);
        QVERIFY(thumb);
        QCOMPARE(thumb->size(), QSize(180, 90));
        for (int y = 5; y < 85; y += 7) {
            for (int x = 5; x < 175; x += 7) {
                const QColor c = thumb->pixelColor(x, y);
                // Half the pixels are opaque, hence alpha near 128. Red stays near 0 only if it
                // was weighted by its alpha of 0; averaged without that, it would come out near
                // 128 as well.
                QVERIFY2(c.red() <= 2 && c.blue() >= 250 && qAbs(c.alpha() - 128) <= 8,
                         qPrintable(QStringLiteral("%1,%2: %3 %4 %5 %6")
                                        .arg(x)
                                        .arg(y)
                                        .arg(c.red())
                                        .arg(c.green())
                                        .arg(c.blue())
                                        .arg(c.alpha())));
            }
        }
    }

    // The edges of what a file can be: sizes, names and contents.
    void edge_cases_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // empty: the picture drawn at `source` is saved
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("expected");  // invalid: nothing comes back

        QTest::newRow("1x1") << "one.png" << QByteArray() << QSize(1, 1) << QSize(1, 1);
        // 7 * 180 / 5760 is about 0.2, so the height is held at 1.
        QTest::newRow("very wide") << "wide.png" << QByteArray() << QSize(5760, 7) << QSize(180, 1);
        QTest::newRow("very tall") << "tall.png" << QByteArray() << QSize(3, 6464) << QSize(1, 101);
        QTest::newRow("inside the box")
            << "small.png" << QByteArray() << QSize(120, 80) << QSize(120, 80);
        QTest::newRow("[x] in the name")
            << "Clip [x]" << QByteArray() << QSize(360, 202) << QSize(180, 101);
        // Null bytes and an invalid size together mean that no file is written at all.
        QTest::newRow("missing") << "missing.png" << QByteArray() << QSize() << QSize();
        QTest::newRow("garbage") << "garbage.png" << QByteArray(600, 'x') << QSize() << QSize();
        // QByteArray("") is empty but not null, so unlike the row for the missing file this one
        // does create a file, of zero length.
        QTest::newRow("empty") << "empty.jpg" << QByteArray("") << QSize() << QSize();
        // The signature stands alone, with no chunk after it.
        QTest::newRow("PNG head only")
            << "head.png" << QByteArray("\x89PNG\r\n\x1a\n", 8) << QSize() << QSize();
    }

    void edge_cases() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, source);
        QFETCH(QSize, expected);
        const QString file = path(name);
        QImage picture;
        if (source.isValid()) {
            picture = landscape(source.width(), source.height());
            // The format is named because "Clip [x]" has no usable suffix.
            QVERIFY(picture.save(file, "PNG"));
        } else if (!bytes.isNull()) {
            write_bytes(file, bytes);
        }
        const std::optional<QImage> thumb = decode_and_scale_with_image_library(file, 180, 101);
        // Ends the test here for files that must fail, since there is no thumbnail to look into
        // below.
        if (!expected.isValid()) {
            QVERIFY(!thumb);
            return;
        }
        QVERIFY(thumb);
        QCOMPARE(thumb->size(), expected);
        QCOMPARE(thumb->format(), QImage::Format_RGBA8888);
        if (expected == source) {
            // A picture that fits must come back pixel for pixel; the conversion only brings both
            // to the same format.
            QCOMPARE(thumb->convertToFormat(QImage::Format_RGB32), picture);
        } else {
            // A shrunk picture keeps its average colour.
            const QColor want =
                picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .pixelColor(0, 0);
            const QColor got = thumb->scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .pixelColor(0, 0);
            // Both averages come from Qt's own smooth scaling at different starting sizes, so they
            // agree only roughly; 12 levels still expose swapped channels or a blank result.
            QVERIFY2(qAbs(want.red() - got.red()) <= 12 && qAbs(want.green() - got.green()) <= 12 &&
                         qAbs(want.blue() - got.blue()) <= 12,
                     qPrintable(QStringLiteral("%1 against %2").arg(got.name(), want.name())));
        }
    }

    // Files cut short, in each format, and a folder with a picture's name give nothing.
    void cut_files_and_folders_give_nothing() {
        const QImage picture = landscape(640, 360);
        // The suffix "progressive" names no image format, so the writer is told "jpeg".
        QImageWriter progressive(path(QStringLiteral("whole.progressive")), "jpeg");
        progressive.setProgressiveScanWrite(true);
        QVERIFY(progressive.write(picture));
        for (const char* ext : {"png", "jpg", "webp", "progressive"}) {
            const QString whole = path(QStringLiteral("whole.%1").arg(QLatin1String(ext)));
            // The progressive file was written above and must not be saved again under a suffix Qt
            // does not know.
            if (QByteArray(ext) != "progressive") QVERIFY(picture.save(whole, nullptr, 90));
            // Each whole file has to decode first, or the refusals below would prove nothing.
            QVERIFY2(decode_and_scale_with_image_library(whole, 180, 101), ext);
            const QByteArray bytes = read_bytes(whole);
            // A progressive JPEG holds a coarse picture of the full area early on, so even its
            // later cuts could pass for a complete image; they must be refused all the same.
            for (const double part : {0.3, 0.6, 0.95}) {
                const QString cut =
                    path(QStringLiteral("cut%1.%2").arg(part).arg(QLatin1String(ext)));
                write_bytes(cut, bytes.left(static_cast<qsizetype>(bytes.size() * part)));
                QVERIFY2(
                    !decode_and_scale_with_image_library(cut, 180, 101),
                    qPrintable(QStringLiteral("%1 cut at %2").arg(QLatin1String(ext)).arg(part)));
            }
        }
        // A JPEG with bytes after its end, as some cameras write, is whole.
        QByteArray tail = read_bytes(path(QStringLiteral("whole.jpg")));
        // 0xff is the byte that opens a JPEG marker, so the tail looks like the start of more data
        // without being any.
        tail.append(QByteArray(100, '\xff')).append("trailer");
        write_bytes(path(QStringLiteral("tail.jpg")), tail);
        QVERIFY(decode_and_scale_with_image_library(path(QStringLiteral("tail.jpg")), 180, 101));

        // The path exists but is a directory, which must end in an empty result like a missing
        // file.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder.png")));
        QVERIFY(!decode_and_scale_with_image_library(path(QStringLiteral("folder.png")), 180, 101));
    }
};

// Drawing text needs the fonts of a GUI application, which this macro sets up before the tests
// run.
QTEST_MAIN(ZimgQualityTest)
#include "zimg_quality_test.moc"
