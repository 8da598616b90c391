#pragma once
#include <memory>

#include "render/raster.h"
#include "runtime/bitmap.h"
#include "runtime/runtime.h"

namespace veskora::rt {
class Clip;
class TextField;
class CheckBox;
}  // namespace veskora::rt

namespace veskora::render {

class Typesetter;
struct Layout;

// Software rasteriser of the display list; the runtime's Graphics.
class Renderer : public rt::Graphics {
public:
    // Finds and opens the CJK font; throws std::runtime_error naming the package when none exists.
    Renderer();
    ~Renderer() override;

    // The whole stage on black, at stage size (`frame` is resized when needed).
    void renderStage(rt::Runtime& runtime, rt::Bitmap& frame);

    // Draws `source`'s content and subtree; its own position, alpha and colour effects are not applied.
    void draw(const rt::DisplayObject& source, rt::Bitmap& target, const rt::Matrix& transform) override;
    std::vector<uint8_t> encodeJpeg(const rt::Bitmap& bmp, int quality) override;
    std::optional<rt::Bitmap> decodeJpeg(const std::vector<uint8_t>& bytes) override;
    std::optional<std::pair<int, int>> jpegSize(const std::vector<uint8_t>& bytes) override;

private:
    void drawTree(const rt::DisplayObject& obj, const rt::Matrix& m, const Paint& paint);
    void drawUnmasked(const rt::DisplayObject& obj, const rt::Matrix& m, const Paint& paint);
    void drawMasked(const rt::DisplayObject& obj, const rt::Matrix& m, const Paint& paint);
    void drawContent(const rt::DisplayObject& obj, const rt::Matrix& m, const Paint& paint);
    void drawBox(const rt::Box& box, const rt::Matrix& m, const Paint& paint);
    void drawTextField(const rt::TextField& field, const rt::Matrix& m, const Paint& paint);
    void drawCheckBox(const rt::CheckBox& box, const rt::Matrix& m, const Paint& paint);
    // A laid-out block with its top-left at `origin` (local units).
    void drawLayout(const Layout& layout, rt::Point origin, double alpha, const rt::Matrix& m,
                    const Paint& paint);

    std::unique_ptr<Typesetter> text_;
    Canvas* target_ = nullptr;
};

}  // namespace veskora::render
