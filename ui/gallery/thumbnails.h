#pragma once
// Thumbnail images for the gallery cards, fitted into THUMB_W x THUMB_H.
#include <QImage>
#include <QPixmap>
#include <QString>
#include <optional>
#include <utility>

namespace orbek {

// Target size of the image-library path: fits (w, h) into (maxw, maxh), never enlarges, no side
// below 1; the box itself for a non-positive w or h.
std::pair<int, int> _scale_tuple(int w, int h, int maxw, int maxh);

// An image library's decoder: RGBA pixels scaled to _scale_tuple's size, or nothing.
using ImageScaler = std::optional<QImage> (*)(const QString& path, int maxw, int maxh);

// The thumbnail at path, scaled into the box, or nothing (absent, missing, unreadable). The
// scaler makes it when the image library came up (IMAGING_OK); else it is subsampled.
std::optional<QPixmap> make_thumb_image(const std::optional<QString>& path, ImageScaler scaler);
// The same as pixels, which any thread may make. Both read and keep the scaled picture in the
// thumbnails' cache (gallery/thumbnail_cache.h).
std::optional<QImage> make_thumb_pixels(const std::optional<QString>& path, ImageScaler scaler);

// make_thumb_pixels without writing the cache: the thumbnail, the file where the cache keeps or
// would keep it (empty when there is none to have), and whether it came from there.
struct ThumbPixels {
    std::optional<QImage> image;
    QString cache_file;
    bool from_cache = false;
};
ThumbPixels thumb_pixels(const std::optional<QString>& path, ImageScaler scaler);

// The cache file of path's thumbnail as the scaler (or subsampling) makes it; empty when there
// is none to have (no cache folder, no such file).
QString cached_thumb_file(const QString& path, ImageScaler scaler);

// The image-library path alone, as RGBA pixels already scaled; and the toolkit path alone.
std::optional<QImage> thumb_with_image_library(const QString& path, ImageScaler scaler);
std::optional<QImage> thumb_with_subsampling(const QString& path);

// Supplied by the edition: whether its image library came up (called once, at start), and its
// decoder, which gives RGBA pixels scaled to _scale_tuple's size, or nothing.
bool init_imaging();
std::optional<QImage> decode_and_scale_with_image_library(const QString& path, int maxw, int maxh);

}  // namespace orbek
