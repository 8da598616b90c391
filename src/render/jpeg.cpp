/*
 * Converts between ARGB bitmaps and in-memory JPEG bytes through TurboJPEG. Each call opens its
 * own handle, so the three methods share no state and need no order. Failure comes back as an
 * empty vector from the encoder and as nullopt from the two readers.
 */
#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "render/renderer.h"

namespace veskora::render {

namespace {

// The word 0xFF112233 lies in memory as 33 22 11 FF, the layout TJPF_BGRA names for both
// pixel-buffer casts below.
static_assert(std::endian::native == std::endian::little, "ARGB words are stored as B, G, R, A bytes");

struct TjDeleter {
    void operator()(void* h) const { tjDestroy(h); }
};
using TjHandle = std::unique_ptr<void, TjDeleter>;

}  // namespace

std::vector<uint8_t> Renderer::encodeJpeg(const rt::Bitmap& bmp, int quality) {
    if (bmp.width <= 0 || bmp.height <= 0) return {};
    TjHandle tj(tjInitCompress());
    if (!tj) return {};
    // Starting from null makes TurboJPEG allocate the output itself, so it must go back through
    // tjFree, after the copy and whatever rc says.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    int rc = tjCompress2(tj.get(), reinterpret_cast<const unsigned char*>(bmp.pixels.data()), bmp.width,
                         bmp.width * 4, bmp.height, TJPF_BGRA, &out, &size, TJSAMP_420, std::clamp(quality, 1, 100),
                         TJFLAG_ACCURATEDCT);
    std::vector<uint8_t> bytes;
    if (rc == 0) bytes.assign(out, out + size);
    tjFree(out);
    return bytes;
}

// Parses the header only, so no pixels are decoded.
std::optional<std::pair<int, int>> Renderer::jpegSize(const std::vector<uint8_t>& bytes) {
    TjHandle tj(tjInitDecompress());
    int w = 0, h = 0, subsamp = 0, colourspace = 0;
    if (!tj || bytes.empty() ||
        tjDecompressHeader3(tj.get(), bytes.data(), bytes.size(), &w, &h, &subsamp, &colourspace) != 0)
        return std::nullopt;
    return std::pair(w, h);
}

std::optional<rt::Bitmap> Renderer::decodeJpeg(const std::vector<uint8_t>& bytes) {
    TjHandle tj(tjInitDecompress());
    if (!tj || bytes.empty()) return std::nullopt;
    int w = 0, h = 0, subsamp = 0, colourspace = 0;
    if (tjDecompressHeader3(tj.get(), bytes.data(), bytes.size(), &w, &h, &subsamp, &colourspace) != 0 || w <= 0 ||
        h <= 0)
        return std::nullopt;
    rt::Bitmap bmp(w, h);
    if (tjDecompress2(tj.get(), bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(bmp.pixels.data()), w,
                      w * 4, h, TJPF_BGRA, TJFLAG_ACCURATEDCT) != 0 &&
        tjGetErrorCode(tj.get()) == TJERR_FATAL)  // a warning still leaves a usable picture
        return std::nullopt;
    // JPEG stores no alpha; this forces every pixel opaque, 0x00112233 becoming 0xFF112233.
    for (auto& p : bmp.pixels) p |= 0xFF000000u;
    return bmp;
}

}  // namespace veskora::render
