#pragma once
// The thumbnails of restored cards, decoded and scaled on threads of their own ahead of the
// cards, so that 200 of them take a fraction of the time one thread would and never hold the
// window. Each card still gets its picture in the model's order: the gallery takes a row's
// pixels once they are there. Only pixels cross threads (QImage); the pixmap is made where the
// card is.
#include <QImage>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "gallery/thumbnails.h"

class QThreadPool;

namespace orbek {

class ThumbnailPrefetch : public QObject {
    Q_OBJECT
  public:
    explicit ThumbnailPrefetch(ImageScaler scaler, QObject* parent = nullptr);
    // Drops what has not started and waits for the decodes under way (one picture a thread).
    ~ThumbnailPrefetch() override;

    // Decodes row's thumbnail (none: nothing to decode) behind the rows asked for before it.
    void request(int row, const std::optional<QString>& thumb_path);
    // Whether row was asked for and is not decoded yet.
    bool pending(int row) const;
    // Row's pixels into pixels (none when it has no thumbnail to show: absent, missing,
    // unreadable), taken once; false when row was not asked for or is not decoded yet. Either
    // way row is done with: a decode still under way for it is dropped when it ends.
    bool take(int row, std::optional<QImage>& pixels);

  Q_SIGNALS:
    // A row's pixels are there (from the event loop, once for each row).
    void decoded(int row);
    // A decoded row's picture is now in the thumbnails' cache, in file. Written once every
    // decode asked for is done, so that a first restore's cards do not wait for it.
    void kept(int row, const QString& file);

  private:
    struct Shared;
    ImageScaler scaler_;
    std::shared_ptr<Shared> shared_;
    QThreadPool* pool_;
};

}  // namespace orbek
