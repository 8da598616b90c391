#include "render/png.h"

#include <png.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <vector>

namespace veskora::render {

static_assert(std::endian::native == std::endian::little, "ARGB words are stored as B, G, R, A bytes");

bool writePng(const rt::Bitmap& bmp, const std::string& path) {
    if (bmp.width <= 0 || bmp.height <= 0) return false;
    // The stage is opaque: three channels, and libpng's quick filter and compression, which
    // write a shot in a fraction of the time for a slightly larger file.
    std::vector<uint8_t> bgr(bmp.pixels.size() * 3);
    for (size_t i = 0; i < bmp.pixels.size(); ++i) std::memcpy(&bgr[i * 3], &bmp.pixels[i], 3);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bmp.width);
    image.height = png_uint_32(bmp.height);
    image.format = PNG_FORMAT_BGR;
    image.flags = PNG_IMAGE_FLAG_FAST;
    bool ok = png_image_write_to_file(&image, path.c_str(), 0, bgr.data(), bmp.width * 3, nullptr) != 0;
    png_image_free(&image);
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace veskora::render
