#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/display.h"

namespace veskora::rt {

// ARGB pixels (0xAARRGGBB), row-major.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0xFF000000) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }

    // Draws `source` and its subtree, with `transform` from the source's own space to the
    // bitmap's pixels (the source's own position is not applied).
    void draw(const DisplayObject& source, const Matrix& transform = {});
    std::vector<uint8_t> encodeJpeg(int quality = 80) const;
    static std::optional<Bitmap> decodeJpeg(const std::vector<uint8_t>& bytes);
    // The picture only when its header says it is width × height: bytes from outside never
    // make a picture of another size.
    static std::optional<Bitmap> decodeJpeg(const std::vector<uint8_t>& bytes, int width, int height);
};

// Shows a bitmap on the display list, top-left at the origin.
class BitmapView : public DisplayObject {
public:
    explicit BitmapView(std::shared_ptr<const Bitmap> bmp = nullptr) : bitmap(std::move(bmp)) {}
    std::shared_ptr<const Bitmap> bitmap;
    void ownShapes(std::vector<Rect>& out) const override;
    void hashDrawn(DrawnHash& h) const override;
};

// What the renderer provides to the runtime (implemented in src/render).
class Graphics {
public:
    virtual ~Graphics() = default;
    virtual void draw(const DisplayObject& source, Bitmap& target, const Matrix& transform) = 0;
    virtual std::vector<uint8_t> encodeJpeg(const Bitmap& bmp, int quality) = 0;
    virtual std::optional<Bitmap> decodeJpeg(const std::vector<uint8_t>& bytes) = 0;
    // Width and height from a JPEG's header, without decoding it; none when it has none.
    virtual std::optional<std::pair<int, int>> jpegSize(const std::vector<uint8_t>& bytes) = 0;
};

}  // namespace veskora::rt
