/*
 * Checks that the places where items lie, their pictures and the item bar agree with the game's
 * item tables. The fixture builds the world first and the items after it, then puts one RoomView
 * clip on the stage; show() turns it to a room and a view. The placement tests ask
 * resolvePlacement, with that view's layer, whether an item's spot is present. The other tests
 * create the picture and bar clips by themselves, and the last one renders the stage to look at
 * real pixels.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "content/item_content.h"
#include "content/world_content.h"
#include "game/item/items.h"
#include "game/item/placement.h"
#include "game/world/clip_name.h"
#include "game/world/room_table.h"
#include "render/renderer.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

using rt::Value;

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 10 and one from 10 to 20 are clear of each other.
bool overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Door clips are named d<side>, hotspots h<n>.
bool clearOfDoorsAndHotspots(const rt::Clip& layer, const rt::Rect& b) {
    for (const auto& other : layer.children()) {
        // The length is checked before the second character is read. Requiring a digit there lets
        // a name such as "d12" count and leaves out longer words that merely start with d or h.
        if (other->name.size() < 2 || !std::isdigit(static_cast<unsigned char>(other->name[1]))) continue;
        // Bounds are taken relative to the layer, so the rectangle passed in must be in the
        // layer's coordinates too.
        if ((other->name[0] == 'd' || other->name[0] == 'h') && overlap(b, other->bounds(&layer))) return false;
    }
    return true;
}

class ItemContentTest : public testing::Test {
protected:
    void SetUp() override {
        buildWorldContent(runtime.library());
        buildItemContent(runtime.library());
        scene = runtime.library().create<rt::Clip>("RoomView");
        runtime.stage().addChild(scene);
    }
    // The room has to be set before the layer is fetched, since the layer belongs to the room's
    // frame. The scene owns the returned clip, so use the reference before showing another room.
    rt::Clip& show(int room, int view) {
        scene->gotoAndStop(room);
        auto layer = scene->child<rt::Clip>("r");
        layer->gotoAndStop(view);
        return *layer;
    }
    rt::Runtime runtime;
    std::shared_ptr<rt::Clip> scene;
};

// Every room spot an item can lie on: the catalogue's, the tutorial's, the lighter's two, the
// earth key after the teleport and the beaker's other three.
std::set<std::pair<int, int>> roomSpots() {
    // A set, because a spot listed here may also stand in the item table and must be tested once.
    // Rows whose first value is not a number name a clip instead of a room; the test of named
    // clips below deals with such places.
    std::set<std::pair<int, int>> spots = {{32, 1}, {32, 2}, {65, 1}, {66, 1}, {16, 1}};
    for (int s : kBeakerSpots) spots.insert({46, s});
    for (const ItemRow& row : itemRows())
        if (row.p[0].isNumber()) spots.insert({row.p[0].asInt(), row.p[1].asInt()});
    return spots;
}

TEST_F(ItemContentTest, EveryRoomSpotStandsInOneViewClearOfDoorsAndHotspots) {
    for (auto [room, spot] : roomSpots()) {
        std::vector<int> views;
        // All views are tried, not just until the first hit, so that a spot present in two views
        // is noticed as well as one present in none.
        for (int v = 1; v <= roomViewCount(room); ++v) {
            rt::Clip& layer = show(room, v);
            auto clip = resolvePlacement(Value::Array{room, spot}, &layer, room, true);
            if (!clip) continue;
            views.push_back(v);
            const rt::Rect b = clip->bounds(&layer);
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= 600 && b.y + b.h <= 400) << room << ":" << v;
            EXPECT_TRUE(clearOfDoorsAndHotspots(layer, b)) << room << ":" << v;
        }
        ASSERT_EQ(views.size(), 1u) << room << " spot " << spot;
        // The assertion above guarantees one entry to read. In room 46 the view follows from the
        // spot: spot 7 has to stand in view 3.
        if (room == 46) {
            EXPECT_EQ(views[0], spot - 4);  // the only close-up of the laboratory that opens
        }
    }
}

// The eye-socket clip: the heart key alone on frame 2, piece and coin alone on frame 3, all three after.
TEST_F(ItemContentTest, TheEyeSocketClipShowsItsSpotsByFrame) {
    auto m13 = show(32, 4).child<rt::Clip>("m13");
    ASSERT_TRUE(m13);
    // The list for frame f is at index f - 1; on frame 1 no spot is open.
    const std::vector<std::vector<int>> shown = {{}, {1}, {2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
    for (int f = 1; f <= 6; ++f) {
        m13->gotoAndStop(f);
        std::vector<int> spots;
        for (int n = 1; n <= 3; ++n)
            if (resolvePlacement(Value::Array{"m13", n}, scene->child<rt::Clip>("r").get(), 32, true)) spots.push_back(n);
        EXPECT_EQ(spots, shown[size_t(f - 1)]) << "frame " << f;
    }
}

// Each item placed in a named clip shows once the clip reaches the frame that opens it.
TEST_F(ItemContentTest, ItemsInNamedClipsAppearWhenTheirClipOpens) {
    struct Case {
        int item, room, view;
        const char* clip;  // the clip whose frame opens the spot
        std::string frame;
    };
    // A dot in the clip name leads into a nested clip: "m9.mc1" is mc1 inside m9. The frame is
    // kept as text because some clips open on a number and others on a label.
    const std::vector<Case> cases = {
        {19, 26, 3, "m18", "2"},       {26, 21, 5, "m37_p5", "3"}, {41, 36, 3, "m37_p2", "2"},
        {42, 41, 5, "m9.mc1", "2"},    {44, 41, 5, "m9.mc2", "2"}, {45, 24, 3, "m39_bookcase", "2"},
        {51, 12, 3, "m17.mc", "end"},  {53, 46, 4, "m10.ange", "end"}, {59, 51, 1, "m26", "2"},
        {61, 55, 1, "s_m8", "50"},     {62, 27, 1, "m58", "2"},     {74, 8, 1, "m4", "end"},
        {57, 25, 1, "f_ange", "2"},
    };
    for (const Case& c : cases) {
        rt::Clip& layer = show(c.room, c.view);
        const Value& p = itemRow(c.item)->p;
        // The spot must be missing first; otherwise the check after the frame change would prove
        // nothing about the clip that opens it.
        EXPECT_FALSE(resolvePlacement(p, &layer, c.room, true)) << c.item << " before";
        auto opener = std::dynamic_pointer_cast<rt::Clip>(layer.find(c.clip));
        ASSERT_TRUE(opener) << c.clip;
        // The item's row names the clip that is measured here, which need not be the one whose
        // frame is changed.
        EXPECT_TRUE(clearOfDoorsAndHotspots(layer, layer.child(p[0].asText())->bounds(&layer))) << c.clip;
        if (std::isdigit(static_cast<unsigned char>(c.frame[0])))
            opener->gotoAndStop(std::stoi(c.frame));
        else
            opener->gotoAndStop(c.frame);
        EXPECT_TRUE(resolvePlacement(p, &layer, c.room, true)) << c.item << " after";
    }
}

TEST_F(ItemContentTest, PicturesShowEveryItemAndItsStates) {
    auto pic = runtime.library().create<rt::Clip>("ItemPic");
    EXPECT_EQ(pic->currentFrame(), 1);
    // Frame 1 is kept empty, which is why an item's picture stands at its id plus 2: id 0 on frame
    // 2, id 14 on frame 16.
    EXPECT_EQ(pic->numChildren(), 0u);
    for (const ItemRow& row : itemRows()) {
        pic->gotoAndStop(row.id + 2);
        auto state = pic->child<rt::Clip>("mc");
        ASSERT_TRUE(state) << row.id;
        // States are frame numbers of the inner clip, so it must have at least as many frames as
        // the highest state.
        for (int s : row.states) EXPECT_GE(state->totalFrames(), s) << row.id;
    }
}

TEST_F(ItemContentTest, BarCellsStandTwoToARow55Apart) {
    auto bar = runtime.library().create<rt::Clip>("Wpl");
    for (int c = 0; c < 10; ++c) {
        auto cell = bar->child(clipName("mc", c));
        ASSERT_TRUE(cell && std::dynamic_pointer_cast<rt::Container>(cell)->child("gezi")) << c;
        // The column is the remainder and the row the whole quotient: cell 7 stands at x = 55 and
        // y = 165.
        EXPECT_EQ(cell->x, 55 * (c % 2));
        EXPECT_EQ(cell->y, 55 * (c / 2));
        EXPECT_TRUE(bar->child(clipName("x", c)));
    }
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(bar->child(clipName("p", k)));
    EXPECT_EQ(bar->child<rt::Clip>("xz")->totalFrames(), 11);
}

// The current page's button is painted solid #333333; its number still shows over it.
TEST_F(ItemContentTest, TheCurrentPageButtonStillShowsItsNumber) {
    auto bar = runtime.library().create<rt::Clip>("Wpl");
    runtime.stage().addChild(bar);
    auto button = bar->child<rt::Clip>("p2");
    ASSERT_TRUE(button);
    button->tint = rt::Tint{0x333333, 1};
    render::Renderer renderer;
    rt::Bitmap frame(rt::kStageWidth, rt::kStageHeight);
    renderer.renderStage(runtime, frame);
    const rt::Rect b = button->bounds();
    int lit = 0;  // pixels well brighter than the fill: the number's strokes
    // Looks at the lowest colour byte of each pixel under the button. The fill gives 0x33 there,
    // well below the limit of 0x90, so a pixel above it cannot come from the fill alone.
    for (int y = int(b.y); y < int(b.y + b.h); ++y)
        for (int x = int(b.x); x < int(b.x + b.w); ++x) lit += (frame.at(x, y) & 0xFF) > 0x90;
    EXPECT_GT(lit, 20);
}

}  // namespace
}  // namespace veskora
