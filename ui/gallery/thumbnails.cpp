#include "gallery/thumbnails.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cstdint>

#include "gallery/thumbnail_cache.h"
#include "tool_locations.h"

namespace orbek {

std::pair<int, int> _scale_tuple(int w, int h, int maxw, int maxh) {
    if (w <= 0 || h <= 0) return {maxw, maxh};
    const double ratio = std::min({static_cast<double>(maxw) / static_cast<double>(w),
                                   static_cast<double>(maxh) / static_cast<double>(h), 1.0});
    // Truncated as computed: the side that sets the ratio may come out one pixel short.
    const int tw = std::max(1, static_cast<int>(static_cast<double>(w) * ratio));
    const int th = std::max(1, static_cast<int>(static_cast<double>(h) * ratio));
    return {tw, th};
}

std::optional<QImage> thumb_with_image_library(const QString& path, ImageScaler scaler) {
    if (!scaler) return std::nullopt;
    std::optional<QImage> image = scaler(path, THUMB_W, THUMB_H);
    if (!image || image->isNull()) return std::nullopt;
    return image;
}

std::optional<QImage> thumb_with_subsampling(const QString& path) {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;

    const int w = image.width();
    const int h = image.height();
    // The larger of w/THUMB_W and h/THUMB_H, rounded up, in integers.
    const int factor = std::max({1, (w + THUMB_W - 1) / THUMB_W, (h + THUMB_H - 1) / THUMB_H});
    if (factor == 1) return image;

    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage source = image.convertToFormat(format);
    if (source.isNull()) return std::nullopt;
    QImage out((w + factor - 1) / factor, (h + factor - 1) / factor, format);
    if (out.isNull()) return std::nullopt;
    for (int y = 0; y < out.height(); ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(source.constScanLine(y * factor));
        auto* dst = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) dst[x] = src[static_cast<std::size_t>(x) * factor];
    }
    return out;
}

QString cached_thumb_file(const QString& path, ImageScaler scaler) {
    return thumb_cache_file(thumb_cache_folder(), path,
                            IMAGING_OK && scaler ? "lanczos3" : "subsampled");
}

ThumbPixels thumb_pixels(const std::optional<QString>& path, ImageScaler scaler) {
    ThumbPixels t;
    if (!path || path->isEmpty() || !QFileInfo::exists(*path)) return t;
    t.cache_file = cached_thumb_file(*path, scaler);
    if ((t.image = read_cached_thumb(t.cache_file))) {
        t.from_cache = true;
        return t;
    }
    t.image = IMAGING_OK && scaler ? thumb_with_image_library(*path, scaler)
                                   : thumb_with_subsampling(*path);
    return t;
}

std::optional<QImage> make_thumb_pixels(const std::optional<QString>& path, ImageScaler scaler) {
    ThumbPixels t = thumb_pixels(path, scaler);
    // A cache that cannot be written costs only the next start's time.
    if (t.image && !t.from_cache) write_cached_thumb(t.cache_file, *t.image);
    return std::move(t.image);
}

std::optional<QPixmap> make_thumb_image(const std::optional<QString>& path, ImageScaler scaler) {
    const std::optional<QImage> image = make_thumb_pixels(path, scaler);
    if (!image) return std::nullopt;
    QPixmap pixmap = QPixmap::fromImage(*image);
    if (pixmap.isNull()) return std::nullopt;
    return pixmap;
}

}  // namespace orbek
