#include "render/png.h"

#include <png.h>

#include <bit>
#include <cstdio>

namespace veskora::render {

static_assert(std::endian::native == std::endian::little, "ARGB words are stored as B, G, R, A bytes");

bool writePng(const rt::Bitmap& bmp, const std::string& path) {
    if (bmp.width <= 0 || bmp.height <= 0) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bmp.width);
    image.height = png_uint_32(bmp.height);
    image.format = PNG_FORMAT_BGRA;
    bool ok = png_image_write_to_file(&image, path.c_str(), 0, bmp.pixels.data(), bmp.width * 4, nullptr) != 0;
    png_image_free(&image);
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace veskora::render
