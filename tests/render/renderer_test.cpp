/*
 * Draws small object trees into a 100 × 100 bitmap and checks the pixels that come out. Most tests
 * build a child and pass it to show, which hangs it under the root, clears the bitmap and draws,
 * then they read single pixels or the extent of everything that is not background. Root, bitmap
 * and runtime are new for each test, while one renderer serves the whole suite. Small tolerances
 * appear where blending or slanted edges may round differently.
 */
#include "render/renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora::render {
namespace {

constexpr uint32_t kRed = 0xFFFF0000, kBlack = 0xFF000000;

// Shift 16 picks red, 8 green and 0 blue.
int channel(uint32_t p, int shift) { return int((p >> shift) & 255); }

class RendererTest : public ::testing::Test {
protected:
    // Runs before the first fixture object is constructed, so the pointer is already set when each
    // test's runtime takes it. Whatever the renderer keeps internally carries over from one test
    // to the next.
    static void SetUpTestSuite() { renderer_ = std::make_shared<Renderer>(); }
    static void TearDownTestSuite() { renderer_.reset(); }

    // Shares its name with the namespace. Lookup before "::" ignores objects, so "rt::" still
    // means the namespace, while "rt." means this runtime.
    rt::Runtime rt{rt::Services{.graphics = renderer_}};
    std::shared_ptr<rt::Container> root = std::make_shared<rt::Container>();
    rt::Bitmap bmp{100, 100};

    static rt::Box solid(rt::Rect r, uint32_t fill) {
        rt::Box b;
        b.rect = r;
        b.fill = fill;
        return b;
    }
    static rt::Ptr box(rt::Rect r, uint32_t fill = kRed) {
        auto o = std::make_shared<rt::DisplayObject>();
        o->drawing.push_back(solid(r, fill));
        return o;
    }
    // Adds `child` to the root and renders the root.
    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> child) {
        // Earlier children stay in the root, so loops over cases make a new root each time, or old
        // drawings would lie under the new one.
        root->addChild(child);
        render();
        return child;
    }
    void render() {
        // Without the clearing, a second render would blend over the first one's pixels.
        std::fill(bmp.pixels.begin(), bmp.pixels.end(), kBlack);
        renderer_->draw(*root, bmp, {});
    }
    // Pixels whose colour is not the background, with their extent.
    struct Ink {
        // The starting values lose to any real pixel, so the first one sets all four limits. They
        // are inclusive: a 20-pixel box at 10 gives 10 to 29. With nothing drawn, count is 0 and
        // the limits mean nothing.
        int count = 0, minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    };
    Ink ink(uint32_t background = kBlack) const {
        Ink k;
        for (int y = 0; y < bmp.height; ++y)
            for (int x = 0; x < bmp.width; ++x)
                if (bmp.at(x, y) != background) {
                    ++k.count;
                    k.minX = std::min(k.minX, x), k.maxX = std::max(k.maxX, x);
                    k.minY = std::min(k.minY, y), k.maxY = std::max(k.maxY, y);
                }
        return k;
    }
    static std::shared_ptr<rt::TextField> field(double w, double h, const std::string& text) {
        rt::TextSpec format;
        format.width = w, format.height = h, format.size = 14, format.color = 0xFFFFFF;
        auto f = std::make_shared<rt::TextField>(format);
        f->setText(text);
        return f;
    }

    static std::shared_ptr<Renderer> renderer_;
};
std::shared_ptr<Renderer> RendererTest::renderer_;

TEST_F(RendererTest, FillsABoxWithItsColourAndNothingElse) {
    show(box(rt::Rect::of(10, 10, 20, 20)));
    EXPECT_EQ(bmp.at(10, 10), kRed);
    EXPECT_EQ(bmp.at(29, 29), kRed);
    // The far edge is exclusive: 10 + 20 = 30 is the first pixel outside, which leaves 20 × 20 =
    // 400 filled.
    EXPECT_EQ(bmp.at(30, 30), kBlack);
    EXPECT_EQ(bmp.at(9, 15), kBlack);
    EXPECT_EQ(ink().count, 400);
}

TEST_F(RendererTest, AlphaIsClampedAndMultipliedDownTheTree) {
    struct Case {
        double parent, child;
        int red;
    } cases[] = {
        {1, 0.5, 128},     // half over black
        {1, 1.5, 255},     // drawn as 1
        {1, -0.2, 0},      // drawn as 0
        {0.5, 0.5, 64},    // multiplied
        {1.5, 0.5, 128},   // each clamped before multiplying
        {-0.2, -0.2, 0},   // two negatives never make a positive
    };
    // Over black, red is 255 times the effective alpha: 0.5 × 0.5 gives 63.75, rounded to 64. For
    // 1.5 and 0.5, multiplying before clamping would give 191 instead of 128.
    for (const auto& c : cases) {
        root = std::make_shared<rt::Container>();
        auto parent = std::make_shared<rt::Container>();
        auto child = box(rt::Rect::of(0, 0, 10, 10));
        parent->alpha = c.parent;
        child->alpha = c.child;
        parent->addChild(child);
        show(parent);
        EXPECT_NEAR(channel(bmp.at(5, 5), 16), c.red, 1) << c.parent << " × " << c.child;
    }
}

TEST_F(RendererTest, SkipsInvisibleObjectsWithTheirSubtree) {
    auto parent = std::make_shared<rt::Container>();
    // The child keeps its own default visibility, so only the parent's flag can hide it.
    parent->addChild(box(rt::Rect::of(0, 0, 10, 10)));
    parent->visible = false;
    show(parent);
    EXPECT_EQ(ink().count, 0);
}

TEST_F(RendererTest, TintAndBrightnessChangeColours) {
    struct Case {
        std::optional<rt::Tint> tint;
        double brightness;
        uint32_t expected;
    } cases[] = {
        {rt::Tint{0x00FF00, 1}, 0, 0xFF00FF00},    // all colours replaced
        {rt::Tint{0x00FF00, 0.5}, 0, 0xFF808000},  // half way
        {std::nullopt, 1, 0xFFFFFFFF},             // white
        {std::nullopt, -1, 0xFF000000},            // black
        {std::nullopt, 0.5, 0xFFFF8080},
    };
    // Colour moves part of the way to its target: half a green tint takes red from 255 to about
    // 128 and green from 0 to about 128. Brightness 0.5 goes half way to white, so red stays full
    // and the other two rise to 128.
    for (const auto& c : cases) {
        root = std::make_shared<rt::Container>();
        auto parent = std::make_shared<rt::Container>();
        parent->addChild(box(rt::Rect::of(0, 0, 10, 10)));
        // Set on the parent while the box is in the child, so the effect has to reach down the
        // tree.
        parent->tint = c.tint;
        parent->brightness = c.brightness;
        show(parent);
        uint32_t got = bmp.at(5, 5);
        for (int shift : {16, 8, 0}) EXPECT_NEAR(channel(got, shift), channel(c.expected, shift), 1) << std::hex << got;
    }
}

TEST_F(RendererTest, TransformsConcatenateDownTheTree) {
    auto parent = std::make_shared<rt::Container>();
    // A quarter turn clockwise takes (x, y) to (50 - y, 50 + x), so the scaled box's far corner
    // (40, 20) lands on (30, 90).
    parent->x = 50, parent->y = 50, parent->rotation = 90;
    auto child = box(rt::Rect::of(0, 0, 40, 10));
    child->scaleY = 2;  // 40 × 20, then turned a quarter clockwise: x in [30, 50), y in [50, 90)
    parent->addChild(child);
    show(parent);
    EXPECT_EQ(bmp.at(31, 51), kRed);
    EXPECT_EQ(bmp.at(48, 88), kRed);
    EXPECT_EQ(bmp.at(55, 55), kBlack);  // where it would be unturned
    EXPECT_EQ(bmp.at(40, 92), kBlack);
    EXPECT_NEAR(ink().count, 800, 40);
}

TEST_F(RendererTest, ARotatedBoxCoversItsRotatedArea) {
    auto b = box(rt::Rect::of(-20, -20, 40, 40));
    // Half the diagonal is 20 × √2, about 28.3, so the top corner reaches y = 21.7. Turning keeps
    // the area at 1600, and the tolerance allows for partly covered pixels along the slanted
    // edges.
    b->x = 50, b->y = 50, b->rotation = 45;
    show(b);
    EXPECT_EQ(bmp.at(50, 22), kRed);    // the top corner, ~28 px above the centre
    EXPECT_EQ(bmp.at(33, 33), kBlack);  // the unturned corner
    EXPECT_NEAR(ink().count, 1600, 60);
}

TEST_F(RendererTest, OutlinedBoxDrawsOnlyItsEdge) {
    auto o = std::make_shared<rt::DisplayObject>();
    rt::Box b = solid(rt::Rect::of(10, 10, 20, 20), kRed);
    b.outline = true, b.line = 0xFF00FF00;
    o->drawing.push_back(b);
    show(o);
    EXPECT_EQ(bmp.at(10, 20), 0xFF00FF00u);
    EXPECT_EQ(bmp.at(29, 20), 0xFF00FF00u);
    EXPECT_EQ(bmp.at(20, 20), kBlack);
    // A one-pixel ring just inside the box: 20 × 20 less the inner 18 × 18 is 76. The red fill is
    // not drawn.
    EXPECT_EQ(ink().count, 76);
}

TEST_F(RendererTest, BoxLabelIsDrawnInTheLineColourInsideTheBox) {
    auto o = std::make_shared<rt::DisplayObject>();
    rt::Box b = solid(rt::Rect::of(20, 20, 60, 40), 0xFF202020);
    b.line = 0xFF00FF00, b.label = "门", b.labelSize = 24;
    o->drawing.push_back(b);
    show(o);
    int green = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 80; ++x) green += channel(bmp.at(x, y), 8) > 200 && channel(bmp.at(x, y), 16) < 60;
    EXPECT_GT(green, 10);
    EXPECT_EQ(bmp.at(21, 21), 0xFF202020u);  // the label sits centred, off the corner
}

TEST_F(RendererTest, TextUsesTheMarkupColour) {
    auto f = field(96, 40, "");
    // The field's own colour is white, so any white found below would mean the markup was ignored.
    f->setHtmlText("<font color='#ff0000'>中文 AB</font>");
    show(f);
    int red = 0, white = 0;
    for (uint32_t p : bmp.pixels) {
        red += channel(p, 16) > 150 && channel(p, 8) < 40 && channel(p, 0) < 40;
        white += channel(p, 8) > 150;
    }
    EXPECT_GT(red, 20);
    EXPECT_EQ(white, 0);
}

TEST_F(RendererTest, TextBackgroundFillsTheFieldBox) {
    // With no text, the background is the only thing drawn, and its last pixel is 10 + 50 - 1 = 59
    // across and 10 + 30 - 1 = 39 down.
    auto f = field(50, 30, "");
    f->background = true;
    f->backgroundColor = 0x0000FF;
    f->x = 10, f->y = 10;
    show(f);
    EXPECT_EQ(bmp.at(10, 10), 0xFF0000FFu);
    EXPECT_EQ(bmp.at(59, 39), 0xFF0000FFu);
    EXPECT_EQ(bmp.at(60, 40), kBlack);
}

TEST_F(RendererTest, TextWrapsToTheFieldWidthAndOnLineBreaks) {
    struct Case {
        std::string text;
        double width;
    } cases[] = {
        {"中文中文中文中文中文中文", 60},  // no spaces: broken between characters
        {"one two three four five", 60},  // broken between words
        {"ab\ncd", 90},                   // an explicit break
    };
    // Each text has a single way to reach a second line. "ab" and "cd" would fit side by side in
    // 90 pixels, so only the explicit break can part them.
    for (const auto& c : cases) {
        root = std::make_shared<rt::Container>();
        show(field(c.width, 100, c.text));
        Ink k = ink();
        EXPECT_GT(k.maxY - k.minY, 20) << c.text;  // more than one line of 14 px text
        EXPECT_LT(k.maxX, c.width) << c.text;
    }
}

TEST_F(RendererTest, TextAlignsWithinTheField) {
    struct Case {
        rt::Align align;
        int minLeft, maxLeft;
    } cases[] = {{rt::Align::Left, 0, 6}, {rt::Align::Center, 35, 45}, {rt::Align::Right, 75, 88}};
    // The three ranges do not overlap, so an alignment that had no effect would fail, while each
    // still leaves room for the font's own letter widths.
    for (const auto& c : cases) {
        root = std::make_shared<rt::Container>();
        auto f = field(100, 30, "ab");
        f->align = c.align;
        show(f);
        Ink k = ink();
        EXPECT_GE(k.minX, c.minLeft) << int(c.align);
        EXPECT_LE(k.minX, c.maxLeft) << int(c.align);
    }
}

// A field set to the middle holds its line halfway down its box; by default it stands at the top.
TEST_F(RendererTest, TextStandsInTheMiddleOfTheFieldWhenAskedTo) {
    for (bool middle : {false, true}) {
        root = std::make_shared<rt::Container>();
        auto f = field(100, 60, "中文");
        f->middle = middle;
        show(f);
        Ink k = ink();
        // The ink's centre is measured instead of its top, since glyphs do not fill their line
        // evenly. Half of the 60-pixel field is 30.
        const double centre = (k.minY + k.maxY) / 2.0;
        if (middle) EXPECT_NEAR(centre, 30, 3);
        else EXPECT_LT(k.minY, 6);
    }
}

TEST_F(RendererTest, CheckBoxFillsItsSquareWhenSelected) {
    auto cb = std::make_shared<rt::CheckBox>("记住");
    show(cb);
    uint32_t off = bmp.at(7, 7);
    Ink k = ink();
    EXPECT_GT(k.maxX, 24);  // the caption right of the square
    cb->selected = true;
    // Draws again without show, which would add the same box to the root a second time.
    render();
    EXPECT_NE(bmp.at(7, 7), off);
}

TEST_F(RendererTest, BitmapViewShowsItsPixels) {
    auto pic = std::make_shared<rt::Bitmap>(4, 4, 0xFF123456);
    auto view = std::make_shared<rt::BitmapView>(pic);
    // Scaling by 2 across only makes 4 × 4 into 8 × 4: x 10 to 17, y 20 to 23, 32 pixels in all.
    view->x = 10, view->y = 20, view->scaleX = 2;
    show(view);
    EXPECT_EQ(bmp.at(10, 20), 0xFF123456u);
    EXPECT_EQ(bmp.at(17, 23), 0xFF123456u);
    EXPECT_EQ(bmp.at(18, 23), kBlack);
    EXPECT_EQ(ink().count, 32);
}

TEST_F(RendererTest, DrawsClipSymbolAndFrameDrawingUnderItsChildren) {
    rt::SymbolDef& def = rt.library().define("Sample");
    // Each later layer covers less than the one before: red from 0, green from 10 and blue from
    // 20, all ending at 30. Every layer keeps a strip of its own, so the three samples reveal the
    // stacking order.
    def.drawing.push_back(solid(rt::Rect::of(0, 0, 30, 30), kRed));
    def.frame(1).drawing.push_back(solid(rt::Rect::of(10, 0, 20, 30), 0xFF00FF00));
    auto clip = rt.library().create<rt::Clip>("Sample");
    ASSERT_TRUE(clip);
    clip->addChild(box(rt::Rect::of(20, 0, 10, 30), 0xFF0000FF));
    show(clip);
    EXPECT_EQ(bmp.at(5, 5), kRed);
    EXPECT_EQ(bmp.at(15, 5), 0xFF00FF00u);
    EXPECT_EQ(bmp.at(25, 5), 0xFF0000FFu);
}

TEST_F(RendererTest, CaptureIgnoresTheSourcesOwnPlacementAndRoundTripsThroughJpeg) {
    auto src = std::make_shared<rt::Container>();
    src->x = 300, src->alpha = 0.1;  // the capture shows it as it is drawn inside itself
    src->addChild(box(rt::Rect::of(0, 0, 32, 64), kRed));
    src->addChild(box(rt::Rect::of(32, 0, 32, 64), 0xFF2080F0));
    src->addChild(field(64, 30, "截图"));
    rt::Bitmap shot(64, 64);
    shot.draw(*src);
    // At x = 300 the source would fall outside the 64-pixel capture, and at alpha 0.1 it would be
    // faint, so full red shows that both were ignored. The sample lies below the 30-pixel text
    // field.
    EXPECT_EQ(shot.at(5, 40), kRed);

    std::vector<uint8_t> bytes = shot.encodeJpeg(90);
    ASSERT_FALSE(bytes.empty());
    std::optional<rt::Bitmap> back = rt::Bitmap::decodeJpeg(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, 64);
    ASSERT_EQ(back->height, 64);
    // JPEG is lossy, most of all around text and hard colour edges, so each channel is judged by
    // its average error, not pixel by pixel. Alpha must be exactly 255, because the format stores
    // none.
    double error[3] = {};
    for (size_t i = 0; i < shot.pixels.size(); ++i) {
        EXPECT_EQ(back->pixels[i] >> 24, 255u);
        for (int c = 0; c < 3; ++c) error[c] += std::abs(channel(shot.pixels[i], 8 * c) - channel(back->pixels[i], 8 * c));
    }
    for (double e : error) EXPECT_LT(e / double(shot.pixels.size()), 6);
}

TEST_F(RendererTest, DecodingSomethingThatIsNotAJpegFails) {
    // Neither input starts with the bytes FF D8 that open a JPEG: the first is empty and the
    // second is five other bytes.
    EXPECT_FALSE(renderer_->decodeJpeg({}));
    EXPECT_FALSE(renderer_->decodeJpeg({0x12, 0x34, 0x56, 0x78, 0x9a}));
}

TEST_F(RendererTest, RendersTheWholeStageOnBlack) {
    auto b = box(rt::Rect::of(0, 0, 10, 10));
    b->x = 840, b->y = 490;
    rt.stage().addChild(b);
    // Starts with the wrong size and in white, so the checks show that rendering both resizes the
    // frame and clears it.
    rt::Bitmap frame(5, 5, 0xFFFFFFFF);
    renderer_->renderStage(rt, frame);
    ASSERT_EQ(frame.width, rt::kStageWidth);
    ASSERT_EQ(frame.height, rt::kStageHeight);
    EXPECT_EQ(frame.at(0, 0), kBlack);
    EXPECT_EQ(frame.at(845, 495), kRed);
    EXPECT_EQ(frame.at(835, 495), kBlack);
}

TEST(RendererFont, AnUnreadableFontOverrideIsReportedByName) {
    // Set before the construction below, which is expected to throw. A recorded failure does not
    // stop the test, so the variable is cleared whether or not the error arrives.
    setenv("VESKORA_FONT", "/nonexistent/font.ttf", 1);
    try {
        Renderer r;
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos) << e.what();
    }
    unsetenv("VESKORA_FONT");
}

}  // namespace
}  // namespace veskora::render
