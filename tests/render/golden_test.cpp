// The renderer against pictures it drew before: a scene of translucent boxes, tints, outlines,
// transforms, an image and text, on the stage and into a transparent capture bitmap.
// VESKORA_WRITE_GOLDEN=1 writes the pictures afresh instead of comparing (after a change
// that is meant to change what the game looks like).
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <memory>

#include "render/renderer.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora::render {
namespace {

// The name of a picture is appended directly, so the trailing slash has to stay.
const std::string kGoldenDir = VESKORA_SOURCE_DIR "/tests/render/golden/";
constexpr int kTolerance = 2;  // per channel: rounding may differ between blend paths

rt::Ptr boxObject(rt::Rect r, uint32_t fill, const std::string& label = "", bool outline = false) {
    auto o = std::make_shared<rt::DisplayObject>();
    rt::Box b;
    b.rect = r, b.fill = fill, b.outline = outline, b.label = label, b.line = 0xFFFFFFFF;
    o->drawing.push_back(b);
    return o;
}

// Everything here follows from loop indices, with nothing random, so each run builds the same
// scene. Both tests share it: changing a number or the order of the children puts both stored
// pictures out of date.
void buildScene(rt::Container& root) {
    for (int i = 0; i < 60; ++i) {
        // The product wraps at 32 bits and the shift leaves 24 bits of colour under an opaque
        // alpha: i = 1 gives 0xFF9E3779.
        auto o = boxObject(rt::Rect::of(0, 0, 70, 36), 0xFF000000u | uint32_t(i * 2654435761u >> 8),
                           "门" + std::to_string(i), i % 5 == 0);
        o->x = (i * 67) % 780, o->y = (i * 43) % 460;
        o->alpha = i % 3 == 0 ? 0.55 : 1;
        // The different periods make effects meet on one object: i = 9 is translucent, tinted and
        // brightened at once.
        if (i % 4 == 1) o->tint = rt::Tint{0x3080FF, 0.4};
        if (i % 7 == 2) o->brightness = i % 2 ? 0.3 : -0.4;
        if (i % 9 == 4) o->rotation = 20, o->scaleX = 1.5;
        root.addChild(o);
    }
    auto translucent = boxObject(rt::Rect::of(0, 0, 300, 120), 0x80FF8000, "半透明");
    translucent->x = 300, translucent->y = 180;
    root.addChild(translucent);
    auto image = std::make_shared<rt::Bitmap>(64, 48);
    // Alpha climbs from 0 to 252 across and red from 0 to 235 down, so the image blends at many
    // strengths.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) image->at(x, y) = uint32_t(x * 4) << 24 | uint32_t(y * 5) << 16 | 0x40A0u;
    auto view = std::make_shared<rt::BitmapView>(image);
    view->x = 600, view->y = 40, view->scaleX = 2.5, view->scaleY = 2, view->tint = rt::Tint{0x00FF00, 0.3};
    root.addChild(view);
    for (int i = 0; i < 8; ++i) {
        rt::TextSpec format;
        format.width = 220, format.height = 60, format.background = i % 2, format.backgroundColor = 0x204060;
        auto f = std::make_shared<rt::TextField>(format);
        f->setHtmlText("第" + std::to_string(i) + "条：<font color='#ffcc00'>这里有</font>一段会换行的中文 words");
        f->x = (i * 97) % 600, f->y = 60 * i;
        f->alpha = i % 3 == 0 ? 0.7 : 1;
        if (i == 5) f->scaleX = f->scaleY = 1.8;
        if (i == 6) f->tint = rt::Tint{0xFF0000, 0.5};
        root.addChild(f);
    }
}

// The format must be set between the two libpng calls, because the second converts to it. BGRA
// bytes read as a little-endian uint32_t put alpha in the top byte, as the bitmaps have it. A row
// stride of 0 means tightly packed rows.
bool readPng(const std::string& path, rt::Bitmap& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_BGRA;
    out = rt::Bitmap(int(image.width), int(image.height));
    return png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) != 0;
}

bool writePngWithAlpha(const std::string& path, const rt::Bitmap& bmp) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bmp.width), image.height = png_uint_32(bmp.height);
    image.format = PNG_FORMAT_BGRA;
    return png_image_write_to_file(&image, path.c_str(), 0, bmp.pixels.data(), bmp.width * 4, nullptr) != 0;
}

// The assertions and the skip return from this function only, not from the calling test, so code
// placed after a call would still run.
void expectGolden(const rt::Bitmap& drawn, const std::string& name) {
    const std::string path = kGoldenDir + name;
    // Only the first character is looked at: unset, empty or "0" compares.
    if (const char* write = std::getenv("VESKORA_WRITE_GOLDEN"); write && *write == '1') {
        ASSERT_TRUE(writePngWithAlpha(path, drawn));
        GTEST_SKIP() << "wrote " << path;
    }
    rt::Bitmap golden;
    ASSERT_TRUE(readPng(path, golden)) << path;
    // The sizes must match before the loop, which uses the golden picture's pixel count to index
    // both.
    ASSERT_EQ(golden.width, drawn.width);
    ASSERT_EQ(golden.height, drawn.height);
    int worst = 0, differing = 0;
    for (size_t i = 0; i < golden.pixels.size(); ++i) {
        int d = 0;
        // Takes the largest difference over the four channels, alpha included: 0xFF102030 against
        // 0xFF132030 gives 3, which is over the tolerance.
        for (int shift = 0; shift < 32; shift += 8)
            d = std::max(d, std::abs(int((golden.pixels[i] >> shift) & 255) - int((drawn.pixels[i] >> shift) & 255)));
        worst = std::max(worst, d);
        // Counts differences within the tolerance too, so the number reported can exceed the
        // pixels that caused the failure.
        differing += d > 0;
    }
    EXPECT_LE(worst, kTolerance) << differing << " pixels differ";
}

class GoldenTest : public ::testing::Test {
protected:
    // Must stay above the runtime: members initialise in declaration order, and the runtime is
    // handed this pointer.
    std::shared_ptr<Renderer> renderer = std::make_shared<Renderer>();
    rt::Runtime runtime{rt::Services{.graphics = renderer}};
};

TEST_F(GoldenTest, TheStageLooksAsBefore) {
    buildScene(runtime.stage());
    rt::Bitmap frame;
    renderer->renderStage(runtime, frame);
    expectGolden(frame, "stage.png");
}

TEST_F(GoldenTest, ACaptureIntoATransparentBitmapLooksAsBefore) {
    auto root = std::make_shared<rt::Container>();
    buildScene(*root);
    // Alpha is compared as well, so a capture that came out opaque would fail even with the right
    // colours.
    rt::Bitmap capture(rt::kStageWidth, rt::kStageHeight, 0x00000000);
    capture.draw(*root);
    expectGolden(capture, "capture.png");
}

}  // namespace
}  // namespace veskora::render
