// Decoding alone with the image library, the reference of the thumbnail benchmark's NX path.
// libvips before any Qt header, as in the program itself.
#include <vips/vips8>

#include "vips_decode.h"

namespace orbek::bench {

bool vips_decode_only(const std::string& path, int* width, int* height) {
    try {
        vips::VSource source = vips::VSource::new_from_file(path.c_str());
        vips::VImage image =
            vips::VImage::new_from_source(source, "",
                                          vips::VImage::option()
                                              ->set("access", VIPS_ACCESS_SEQUENTIAL)
                                              ->set("fail_on", VIPS_FAIL_ON_ERROR));
        size_t size = 0;
        void* pixels = image.write_to_memory(&size);
        *width = image.width();
        *height = image.height();
        g_free(pixels);
        return pixels != nullptr;
    } catch (const vips::VError&) {
        return false;
    }
}

}  // namespace orbek::bench
