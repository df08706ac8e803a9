// The image library of this edition. Every libvips include and call lives in this file, and vips
// comes before any Qt header: GLib's headers and Qt's keywords do not mix.
#include <vips/vips8>

#include <QByteArray>
#include <algorithm>
#include <cstring>

#include "thumbnails.h"

namespace orbek {

bool init_imaging() {
    if (VIPS_INIT("orbek") != 0) return false;
    // Each thumbnail is decoded once; cached operations would only hold memory.
    vips_cache_set_max(0);
    return true;
}

std::optional<QImage> decode_and_scale_with_image_library(const QString& path, int maxw, int maxh) {
    try {
        const QByteArray name = path.toUtf8();
        // Through a source, not new_from_file: a file name ending in "[...]" would be read as
        // load options.
        vips::VSource source = vips::VSource::new_from_file(name.constData());
        vips::VImage image =
            vips::VImage::new_from_source(source, "",
                                          vips::VImage::option()
                                              ->set("access", VIPS_ACCESS_SEQUENTIAL)
                                              ->set("fail_on", VIPS_FAIL_ON_ERROR));

        image = image.colourspace(VIPS_INTERPRETATION_sRGB);
        if (image.format() != VIPS_FORMAT_UCHAR) image = image.cast(VIPS_FORMAT_UCHAR);
        const bool had_alpha = image.has_alpha();
        const int bands = had_alpha ? 4 : 3;
        if (image.bands() > bands)
            image = image.extract_band(0, vips::VImage::option()->set("n", bands));
        if (image.bands() != bands) return std::nullopt;

        const int w = image.width();
        const int h = image.height();
        const auto [tw, th] = _scale_tuple(w, h, maxw, maxh);
        if (tw != w || th != h) {
            // Resampled premultiplied, so that transparent pixels do not bleed their colour.
            vips::VImage work = had_alpha ? image.premultiply() : image;
            work = work.resize(static_cast<double>(tw) / w,
                               vips::VImage::option()
                                   ->set("vscale", static_cast<double>(th) / h)
                                   ->set("kernel", VIPS_KERNEL_LANCZOS3)
                                   ->set("gap", 0.0));
            if (had_alpha) work = work.unpremultiply();
            // Rounded, not truncated: an opaque 255 comes back from float as 254.99...
            if (work.format() != VIPS_FORMAT_UCHAR) work = work.rint().cast(VIPS_FORMAT_UCHAR);
            // The library rounds the output size; the result must be exactly the target.
            if (work.width() > tw || work.height() > th)
                work = work.crop(0, 0, std::min(work.width(), tw), std::min(work.height(), th));
            if (work.width() < tw || work.height() < th)
                work = work.embed(0, 0, tw, th,
                                  vips::VImage::option()->set("extend", VIPS_EXTEND_COPY));
            image = work;
        }
        // Opacity is added after resampling, which would blur a constant 255 into 254.
        if (!had_alpha) image = image.bandjoin_const({255});

        size_t size = 0;
        void* pixels = image.write_to_memory(&size);
        const int out_w = image.width();
        const int out_h = image.height();
        const size_t stride = static_cast<size_t>(out_w) * 4;
        if (!pixels || size != stride * static_cast<size_t>(out_h)) {
            g_free(pixels);
            return std::nullopt;
        }
        QImage out(out_w, out_h, QImage::Format_RGBA8888);
        if (out.isNull()) {
            g_free(pixels);
            return std::nullopt;
        }
        for (int y = 0; y < out_h; ++y)
            std::memcpy(out.scanLine(y), static_cast<const char*>(pixels) + stride * y, stride);
        g_free(pixels);
        return out;
    } catch (const vips::VError&) {
        return std::nullopt;
    }
}

}  // namespace orbek
