/*
 * Bitmap drawing and JPEG work are passed to the current runtime's Graphics; without one, drawing
 * changes no pixels, encoding gives an empty vector and decoding gives nullopt.
 */
#include "runtime/bitmap.h"

#include "runtime/runtime.h"

namespace veskora::rt {

namespace {
Graphics* graphics() { return Runtime::exists() ? Runtime::current().graphics() : nullptr; }
}  // namespace

void Bitmap::draw(const DisplayObject& source, const Matrix& transform) {
    if (Graphics* g = graphics()) g->draw(source, *this, transform);
    noteChange();  // a view of this bitmap may be on the stage
}

std::vector<uint8_t> Bitmap::encodeJpeg(int quality) const {
    Graphics* g = graphics();
    return g ? g->encodeJpeg(*this, quality) : std::vector<uint8_t>{};
}

std::optional<Bitmap> Bitmap::decodeJpeg(const std::vector<uint8_t>& bytes) {
    Graphics* g = graphics();
    return g ? g->decodeJpeg(bytes) : std::nullopt;
}

std::optional<Bitmap> Bitmap::decodeJpeg(const std::vector<uint8_t>& bytes, int width, int height) {
    Graphics* g = graphics();
    // The size is compared first, so a mismatch is turned down without decoding the image.
    if (!g || g->jpegSize(bytes) != std::pair(width, height)) return std::nullopt;
    return g->decodeJpeg(bytes);
}

void BitmapView::ownShapes(std::vector<Rect>& out) const {
    DisplayObject::ownShapes(out);
    if (bitmap) out.push_back(Rect::of(0, 0, bitmap->width, bitmap->height));
}

void BitmapView::hashDrawn(DrawnHash& h) const {
    DisplayObject::hashDrawn(h);
    // Hashes which bitmap is shown, by address, not its pixels: drawing into the same bitmap
    // leaves this value unchanged.
    h.add(uint64_t(reinterpret_cast<uintptr_t>(bitmap.get())));
}

}  // namespace veskora::rt
