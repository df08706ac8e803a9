#include "pictures.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "bench_app.h"

namespace orbek::bench {

QImage picture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(30, 60, 140));
    sky.setColorAt(1, QColor(240, 170, 90));
    p.fillRect(image.rect(), sky);
    QRadialGradient sun(w * 0.7, h * 0.35, h * 0.25);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(1, QColor(255, 200, 80, 0));
    p.fillRect(image.rect(), sun);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor::fromHsv((i * 37) % 360, 160, 60 + (i * 13) % 180));
        p.setPen(Qt::NoPen);
        p.drawEllipse(
            QPointF(w * ((i * 0.137) - static_cast<int>(i * 0.137)), h * (0.6 + 0.01 * (i % 30))),
            w * 0.05, h * 0.08);
    }
    QFont font = p.font();
    font.setPixelSize(h / 8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect().adjusted(w / 20, h / 20, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("ORBEK bench 42"));
    return image;
}

QString write_picture(const QString& dir, int w, int h, const char* format) {
    const QString path =
        QStringLiteral("%1/%2x%3.%4").arg(dir).arg(w).arg(h).arg(QLatin1String(format));
    QImageWriter writer(path, format);
    if (QByteArray(format) == "jpg") writer.setQuality(90);
    if (QByteArray(format) == "webp") writer.setQuality(80);
    if (!writer.write(picture(w, h)))
        fail("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    return path;
}

}  // namespace orbek::bench
