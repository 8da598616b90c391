/*
 * Takes a photo of a view with one blue box and decodes it again to check its size, origin and
 * white background.
 */
#include "game/camera/photo.h"

#include <gtest/gtest.h>

#include "render/renderer.h"
#include "runtime/bitmap.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

TEST(Photo, IsTheViewInItsOwnCoordinatesOnWhite) {
    rt::Runtime rt{rt::Services{.graphics = std::make_shared<render::Renderer>()}};
    rt::Container view;
    view.x = 300;  // where the view stands on the screen is not in the picture
    view.y = 50;
    rt::Box blueBox;
    blueBox.rect = rt::Rect::of(0, 0, 100, 100);
    blueBox.fill = 0xFF0000FF;
    view.drawing = {blueBox};

    auto bytes = takePhoto(view);
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);  // a JPEG's start marker
    EXPECT_EQ(bytes[1], 0xD8);
    auto picture = rt::Bitmap::decodeJpeg(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 600);
    EXPECT_EQ(picture->height, 400);
    // JPEG is lossy, so colours are tested against ranges; blue is the low byte and red starts at
    // bit 16.
    auto blue = [](uint32_t p) { return (p & 0xFF) > 200 && ((p >> 16) & 0xFF) < 60; };
    auto white = [](uint32_t p) { return (p & 0xFF) > 230 && ((p >> 8) & 0xFF) > 230 && ((p >> 16) & 0xFF) > 230; };
    // The box covers this point only if the view's offset is left out; with it, the box would
    // begin at x 300.
    EXPECT_TRUE(blue(picture->at(50, 50)));
    EXPECT_TRUE(white(picture->at(400, 300)));
}

}  // namespace
}  // namespace veskora
