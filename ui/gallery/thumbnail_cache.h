#pragma once
// The cards' thumbnails kept on disk as they are shown, scaled (PNG, in the user's cache
// folder), so that a start reads a few kilobytes a card instead of decoding and scaling the full
// picture, and so that a card far out of view can let its picture go and have it back at once.
// A file is named by a hash of the source's absolute path, size and time of last change, the
// way it was scaled and the box: a changed source is another name, and its old file is never
// read. Only opaque pictures are kept, which PNG gives back pixel for pixel.
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace orbek {

// "<cache folder>/thumbnails", or empty when the system gives no cache folder.
QString thumb_cache_folder();

// The file for source's thumbnail made the way named by maker in folder; empty when source is
// not a file or folder is empty.
QString thumb_cache_file(const QString& folder, const QString& source, const char* maker);

// Whether every pixel of image is opaque.
bool opaque_picture(const QImage& image);

// The picture in file: nothing when it is missing, not a picture, larger than a thumbnail or
// not opaque.
std::optional<QImage> read_cached_thumb(const QString& file);

// Writes thumb to file in one step (a temporary put in place); false, with nothing changed, when
// the picture is not opaque or the file cannot be written.
bool write_cached_thumb(const QString& file, const QImage& thumb);

// Removes every picture file in folder but those named in keep (file names): the cache holds
// the remembered cards' pictures and no others.
void remove_other_cached_thumbs(const QString& folder, const QStringList& keep);

}  // namespace orbek
