/*
 * Walks a display tree depth first and rasterises it in software onto a bitmap. Both entry points,
 * renderStage and draw, point target_ at a canvas and call drawTree, which carries the accumulated
 * matrix and paint downwards and draws an object's own content before its children. A masked
 * object swaps target_ for a temporary layer, so the drawing code below it must go through target_
 * rather than hold on to a canvas. Text passes through the Typesetter twice, first for the layout
 * and then for a coverage mask of each piece.
 */
#include "render/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/typeset.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora::render {

namespace {

// The check box's square, in its own space; the caption starts right of it.
const rt::Rect kCheckSquare = rt::Rect::of(0, 0, 14, 14);
const rt::Rect kCheckMark = rt::Rect::of(3, 3, 8, 8);
constexpr double kCaptionX = 20, kCaptionSize = 14;
constexpr uint32_t kCheckColour = 0xFFFFFFFF, kCheckBack = 0xFF333333;
constexpr double kGutter = 2;  // text fields keep their text this far from the box edge
constexpr int kMaxZoomedTextPx = 160;  // beyond it zoomed text is scaled up, not rendered ever larger

rt::Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }

}  // namespace

Renderer::Renderer() : text_(std::make_unique<Typesetter>(findCjkFont())) {}
// Defined here because the header only forward-declares Typesetter, and unique_ptr needs the
// complete type to delete it.
Renderer::~Renderer() = default;

void Renderer::renderStage(rt::Runtime& runtime, rt::Bitmap& frame) {
    if (frame.width != rt::kStageWidth || frame.height != rt::kStageHeight)
        frame = rt::Bitmap(rt::kStageWidth, rt::kStageHeight);
    std::fill(frame.pixels.begin(), frame.pixels.end(), 0xFF000000u);
    const rt::Container& stage = runtime.stage();
    if (!stage.visible) return;
    // The fill above left every pixel opaque, which is what `true` promises to the blends.
    Canvas canvas{frame, true};
    Canvas* saved = std::exchange(target_, &canvas);
    drawTree(stage, stage.localMatrix(), Paint::of(stage));
    target_ = saved;
}

void Renderer::draw(const rt::DisplayObject& source, rt::Bitmap& target, const rt::Matrix& transform) {
    Canvas canvas = Canvas::of(target);
    // The previous target is put back at the end, so a draw made in the middle of another render
    // hands its canvas back.
    Canvas* saved = std::exchange(target_, &canvas);
    // Neither the source's visible flag nor its localMatrix is consulted, but its mask still cuts,
    // placed by `transform`.
    drawTree(source, transform, Paint{});
    target_ = saved;
}

void Renderer::drawTree(const rt::DisplayObject& obj, const rt::Matrix& m, const Paint& paint) {
    if (obj.mask) return drawMasked(obj, m, paint);
    drawUnmasked(obj, m, paint);
}

void Renderer::drawUnmasked(const rt::DisplayObject& obj, const rt::Matrix& m, const Paint& paint) {
    drawContent(obj, m, paint);
    auto* c = obj.asContainer();
    if (!c) return;
    for (const auto& child : c->children()) {
        if (!child->visible) continue;
        Paint p = paint.then(Paint::of(*child));
        if (p.alpha <= 0) continue;  // nothing below can show
        // The child's own matrix acts first, then the accumulated one of its ancestors.
        drawTree(*child, m * child->localMatrix(), p);
    }
}

// A masked subtree is drawn into a layer the size of its mask, then laid onto the target.
void Renderer::drawMasked(const rt::DisplayObject& obj, const rt::Matrix& m, const Paint& paint) {
    const rt::Rect cut = m.apply(*obj.mask);
    // Rounded outward and clamped to the current target, so edge pixels the mask only partly
    // covers are kept whole: a cut from 10.3 to 30.3 gives x0 = 10, x1 = 31 and a layer 21 wide.
    const int x0 = std::max(0, int(std::floor(cut.x))), y0 = std::max(0, int(std::floor(cut.y)));
    const int x1 = std::min(target_->bmp.width, int(std::ceil(cut.x + cut.w)));
    const int y1 = std::min(target_->bmp.height, int(std::ceil(cut.y + cut.h)));
    if (cut.empty || x1 <= x0 || y1 <= y0) return;
    rt::Bitmap layer(x1 - x0, y1 - y0, 0);
    Canvas canvas{layer, false};
    Canvas* saved = std::exchange(target_, &canvas);
    // Moves target pixel (x0, y0) to the layer's origin; nested masks then clamp to this layer.
    drawUnmasked(obj, translate(-x0, -y0) * m, paint);
    target_ = saved;
    // The paint already went into the layer's pixels, so a neutral one is used here; passing
    // `paint` would apply it twice.
    drawImage(*target_, translate(x0, y0), layer, Paint{});
}

void Renderer::drawContent(const rt::DisplayObject& obj, const rt::Matrix& m, const Paint& paint) {
    // Back to front: the object's own boxes lie under whatever its concrete type adds.
    for (const auto& box : obj.drawing) drawBox(box, m, paint);
    if (auto* clip = dynamic_cast<const rt::Clip*>(&obj)) {
        if (clip->def())
            for (const auto& box : clip->def()->drawing) drawBox(box, m, paint);
        for (const auto& box : clip->frameDrawing()) drawBox(box, m, paint);
    } else if (auto* field = dynamic_cast<const rt::TextField*>(&obj)) {
        drawTextField(*field, m, paint);
    } else if (auto* check = dynamic_cast<const rt::CheckBox*>(&obj)) {
        drawCheckBox(*check, m, paint);
    } else if (auto* view = dynamic_cast<const rt::BitmapView*>(&obj); view && view->bitmap) {
        drawImage(*target_, m, *view->bitmap, paint);
    }
}

void Renderer::drawBox(const rt::Box& box, const rt::Matrix& m, const Paint& paint) {
    if (box.outline)
        strokeRect(*target_, m, box.rect, box.line, paint);
    else
        fillRect(*target_, m, box.rect, box.fill, paint);
    if (box.label.empty()) return;
    std::vector<rt::TextRun> runs{rt::TextRun{box.label, {}, {}}};
    // Without wrapping, a label wider than the box gets a negative centring shift and sticks out
    // equally on both sides. The top byte of `line` serves as the text's alpha, the rest as its
    // colour.
    const Layout& l = text_->layout({&runs, box.line & 0xFFFFFF, box.labelSize, box.rect.w, false, rt::Align::Center});
    drawLayout(l, {box.rect.x, box.rect.y + (box.rect.h - l.height) / 2}, (box.line >> 24) / 255.0, m, paint);
}

void Renderer::drawTextField(const rt::TextField& field, const rt::Matrix& m, const Paint& paint) {
    if (field.background)
        fillRect(*target_, m, rt::Rect::of(0, 0, field.boxWidth, field.boxHeight), 0xFF000000u | field.backgroundColor,
                 paint);
    double width = std::max(0.0, field.boxWidth - 2 * kGutter);
    const Layout& l = text_->layout({&field.runs(), field.textColor, field.size, width, true, field.align});
    // Text taller than the box starts at the gutter instead of being centred past the top edge.
    const double top = field.middle ? std::max(kGutter, (field.boxHeight - l.height) / 2) : kGutter;
    drawLayout(l, {kGutter, top}, 1, m, paint);
}

void Renderer::drawCheckBox(const rt::CheckBox& box, const rt::Matrix& m, const Paint& paint) {
    fillRect(*target_, m, kCheckSquare, kCheckBack, paint);
    strokeRect(*target_, m, kCheckSquare, kCheckColour, paint);
    if (box.selected) fillRect(*target_, m, kCheckMark, kCheckColour, paint);
    if (box.caption.empty()) return;
    std::vector<rt::TextRun> runs{rt::TextRun{box.caption, {}, {}}};
    // The width of 0 has no effect, since left-aligned text that does not wrap never reads it.
    const Layout& l = text_->layout({&runs, kCheckColour & 0xFFFFFF, kCaptionSize, 0, false, rt::Align::Left});
    drawLayout(l, {kCaptionX, (kCheckSquare.h - l.height) / 2}, 1, m, paint);
}

void Renderer::drawLayout(const Layout& layout, rt::Point origin, double alpha, const rt::Matrix& m,
                          const Paint& paint) {
    // Text is rendered at the size it shows at, so zoomed text stays sharp.
    double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    if (scale == 0) return;
    for (const auto& p : layout.pieces) {
        // For a 14 px piece, scale 2 renders at 28 with k = 0.5, while scale 20 asks for 280, is
        // held to 160 and gets k = 0.0875. Text laid out larger than the limit may still render at
        // its own size.
        int px = std::min(pixelSize(p.px * scale), std::max(p.px, kMaxZoomedTextPx));
        double k = double(p.px) / px;
        const Mask& mask = text_->mask(p.text, px);
        // The mask's ascent is in rendered pixels; k brings it back to layout units before it is
        // taken off the baseline.
        double top = p.baseline - text_->ascent(px) * k;
        drawMask(*target_, m * translate(origin.x + p.x, origin.y + top) * rt::Matrix{k, 0, 0, k, 0, 0}, mask, p.rgb,
                 alpha, paint);
    }
}

}  // namespace veskora::render
