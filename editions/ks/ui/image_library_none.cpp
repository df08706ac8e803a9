// This edition ships without an image library: thumbnails take the subsampling path.
#include "gallery/thumbnails.h"

namespace orbek {

bool init_imaging() {
    return false;
}

std::optional<QImage> decode_and_scale_with_image_library(const QString&, int, int) {
    return std::nullopt;
}

}  // namespace orbek
