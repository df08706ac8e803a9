/*
 * Names, reads, writes and prunes the thumbnail files on disk. The folder goes into the file name,
 * and the read and the write both take that name. An empty folder gives an empty name, and with
 * either one empty the later steps do nothing, so callers need no separate check for a missing
 * cache. No state is kept between calls.
 */
#include "gallery/thumbnail_cache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include "tool_locations.h"

namespace orbek {

// An alpha channel alone doesn't rule a picture out: its pixels are checked, in ARGB32 so that
// each matches the QRgb the cast expects.
bool opaque_picture(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255) return false;
    }
    return true;
}

QString thumb_cache_folder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/thumbnails");
}

QString thumb_cache_file(const QString& folder, const QString& source, const char* maker) {
    if (folder.isEmpty()) return {};
    const QFileInfo info(source);
    if (!info.isFile()) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(info.absoluteFilePath().toUtf8());
    // The separators keep neighbouring numbers apart: without them, size 12 with time 34 would
    // hash like size 1 with time 234.
    const QString facts = QStringLiteral("|%1|%2|%3|%4x%5")
                              .arg(info.size())
                              .arg(info.lastModified().toMSecsSinceEpoch())
                              .arg(QLatin1String(maker))
                              .arg(THUMB_W)
                              .arg(THUMB_H);
    hash.addData(facts.toUtf8());
    return folder + u'/' + QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".png");
}

std::optional<QImage> read_cached_thumb(const QString& file) {
    if (file.isEmpty()) return std::nullopt;
    QImageReader reader(file, "png");
    // The size comes from the PNG header, so an oversized file is refused before its pixels are
    // decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > THUMB_W || size.height() > THUMB_H) return std::nullopt;
    QImage image = reader.read();
    if (image.isNull() || !opaque_picture(image)) return std::nullopt;
    return image;
}

bool write_cached_thumb(const QString& file, const QImage& thumb) {
    if (file.isEmpty() || thumb.isNull() || !opaque_picture(thumb)) return false;
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&out, "png");
    // zlib's fastest level: the restore writes its cards' files on its decoding threads.
    writer.setCompression(1);
    if (!writer.write(thumb)) {
        // Drops the temporary file, leaving an earlier thumbnail of this name as it was.
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

void remove_other_cached_thumbs(const QString& folder, const QStringList& keep) {
    if (folder.isEmpty()) return;
    // Matching is by bare file name: a full path in keep would protect nothing, and an empty keep
    // clears every PNG.
    const QSet<QString> kept(keep.begin(), keep.end());
    QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.png")}, QDir::Files))
        if (!kept.contains(name)) dir.remove(name);
}

}  // namespace orbek
