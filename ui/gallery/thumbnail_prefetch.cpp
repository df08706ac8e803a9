#include "gallery/thumbnail_prefetch.h"

#include <QMetaObject>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "gallery/thumbnail_cache.h"

namespace orbek {

namespace {
// Below the decodes' (0): the pool takes every decode waiting before a write.
constexpr int WRITE_PRIORITY = -1;
}  // namespace

struct ThumbnailPrefetch::Shared {
    std::mutex lock;
    std::map<int, std::optional<QImage>> done;  // decoded, not yet taken
    std::set<int> asked;                        // asked for and not yet taken
};

ThumbnailPrefetch::ThumbnailPrefetch(ImageScaler scaler, QObject* parent)
    : QObject(parent),
      scaler_(scaler),
      shared_(std::make_shared<Shared>()),
      pool_(new QThreadPool(this)) {
    // One core stays the window's, and at most two decode: each thread's allocator keeps about
    // a full-size picture's memory once its pictures are done (glibc gives back only the main
    // arena's), 4–5 MB a thread, for 200 cards in 1.9 s on one thread, 1.0 s on two, 0.7 s on
    // three (docs/performance.md).
    pool_->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 2));
    // Threads that have been idle this long end; a later restore starts them again.
    pool_->setExpiryTimeout(2000);
}

ThumbnailPrefetch::~ThumbnailPrefetch() {
    pool_->clear();
    pool_->waitForDone();
}

void ThumbnailPrefetch::request(int row, const std::optional<QString>& thumb_path) {
    {
        const std::lock_guard<std::mutex> hold(shared_->lock);
        shared_->asked.insert(row);
    }
    // The pool runs the rows in the order asked for; the object is alive while any of them can
    // post (the destructor waits for them), and a posted call to it is dropped once it is gone.
    pool_->start([this, row, thumb_path, scaler = scaler_, shared = shared_] {
        ThumbPixels t = thumb_pixels(thumb_path, scaler);
        // An opaque picture in the pixmap's own format: the card's pixmap then shares its
        // pixels with the file's write below instead of holding a copy of them.
        if (t.image && t.image->hasAlphaChannel() && opaque_picture(*t.image))
            t.image = t.image->convertToFormat(QImage::Format_RGB32);
        {
            const std::lock_guard<std::mutex> hold(shared->lock);
            if (shared->asked.count(row) == 0) return;  // the card was made without it
            shared->done[row] = t.image;
        }
        QMetaObject::invokeMethod(
            this, [this, row] { Q_EMIT decoded(row); }, Qt::QueuedConnection);
        if (!t.image || t.from_cache || t.cache_file.isEmpty()) return;
        pool_->start(
            [this, row, file = t.cache_file, image = *t.image] {
                if (!write_cached_thumb(file, image)) return;
                QMetaObject::invokeMethod(
                    this, [this, row, file] { Q_EMIT kept(row, file); }, Qt::QueuedConnection);
            },
            WRITE_PRIORITY);
    });
}

bool ThumbnailPrefetch::pending(int row) const {
    const std::lock_guard<std::mutex> hold(shared_->lock);
    return shared_->asked.count(row) != 0 && shared_->done.count(row) == 0;
}

bool ThumbnailPrefetch::take(int row, std::optional<QImage>& pixels) {
    const std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->asked.erase(row);
    const auto it = shared_->done.find(row);
    if (it == shared_->done.end()) return false;
    pixels = std::move(it->second);
    shared_->done.erase(it);
    return true;
}

}  // namespace orbek
