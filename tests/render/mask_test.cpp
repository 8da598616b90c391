/*
 * Checks that a rectangular mask limits hit testing, measuring and drawing alike. The tests share
 * one masked container at (50, 40), whose window therefore covers x 50 to 69 and y 40 to 49 on the
 * stage. The first test asks the object tree directly, and the second renders a frame and reads
 * its pixels.
 */
#include <gtest/gtest.h>

#include "render/renderer.h"
#include "runtime/runtime.h"

namespace veskora::render {
namespace {

// A container masked to a 20 × 10 window whose child reaches far beyond it.
struct Masked {
    std::shared_ptr<rt::Container> window = std::make_shared<rt::Container>();
    std::shared_ptr<rt::DisplayObject> wide = std::make_shared<rt::DisplayObject>();
    Masked() {
        rt::Box b;
        b.rect = rt::Rect::of(-100, -100, 300, 300);
        b.fill = 0xFFFF0000;
        wide->drawing.push_back(b);
        window->addChild(wide);
        window->x = 50;
        window->y = 40;
        window->mask = rt::Rect::of(0, 0, 20, 10);
    }
};

TEST(Mask, OnlyWhatLiesInsideIsHitAndMeasured) {
    rt::Runtime runtime;
    Masked m;
    runtime.stage().addChild(m.window);
    EXPECT_TRUE(m.window->hitTestPoint(55, 45, true));
    EXPECT_FALSE(m.window->hitTestPoint(45, 45, true));
    const rt::Rect b = m.window->bounds();
    EXPECT_EQ(b.x, 50);
    EXPECT_EQ(b.y, 40);
    EXPECT_EQ(b.w, 20);
    EXPECT_EQ(b.h, 10);
}

TEST(Mask, OnlyWhatLiesInsideIsDrawn) {
    auto renderer = std::make_shared<Renderer>();
    rt::Runtime runtime(rt::Services{.graphics = renderer});
    Masked m;
    m.window->alpha = 0.5;
    runtime.stage().addChild(m.window);
    rt::Bitmap frame;
    renderer->renderStage(runtime, frame);
    // This point lies left of the window and the next one below it. The child's own box covers
    // both, so without the mask they would be red.
    EXPECT_EQ(frame.at(45, 45), 0xFF000000u);
    EXPECT_EQ(frame.at(60, 55), 0xFF000000u);
    const uint32_t inside = frame.at(55, 45);
    EXPECT_NEAR(double((inside >> 16) & 255), 128, 2);  // red at half strength over black
    EXPECT_EQ(inside & 0xFFFF, 0u);
}

}  // namespace
}  // namespace veskora::render
