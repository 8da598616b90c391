/*
 * Checks that the room views hold the doors, hotspots and sign glyphs that the door and room
 * tables call for. The first test works out from the tables which clip names belong in which view,
 * then walks the rooms and views and checks those clips for presence, position and overlap. The
 * second looks at a single glyph.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/world_content.h"
#include "game/world/clip_name.h"
#include "game/world/door_table.h"
#include "game/world/room_table.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

bool overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every door side and hotspot of every view stands in the scene area, clear of the others and
// of the arrows, so that a player can see and click it.
TEST(WorldContent, EveryDoorAndHotspotOfEveryViewIsThereAndClickable) {
    rt::Runtime runtime;
    buildWorldContent(runtime.library());
    auto scene = runtime.library().create<rt::Clip>("RoomView");
    auto arrows = runtime.library().create<rt::Clip>("Arrows");
    runtime.stage().addChild(scene);
    runtime.stage().addChild(arrows);
    std::vector<rt::Rect> arrowBoxes;
    for (int n = 1; n <= 4; ++n) arrowBoxes.push_back(arrows->child(clipName("f", n))->bounds());

    std::map<std::pair<int, int>, std::vector<std::string>> expected;  // (room, view) -> clip names
    std::map<int, const DoorRow*> sides;
    for (const DoorRow& row : doorTable()) sides[row.side] = &row;
    for (auto [id, row] : sides) {
        // Sides are paired odd with the next even: 3 with 4, and 4 with 3. A door's clip stands
        // where its partner's row says, so d3 is expected in the room and view of side 4. The
        // table must hold both sides of a pair, since the partner is read on the next line.
        const DoorRow* partner = sides[id % 2 ? id + 1 : id - 1];
        expected[{partner->room, partner->view}].push_back(clipName("d", id));
    }
    // The views are indexed from 0, while frames and the keys of the map count from 1, hence the +
    // 1.
    for (const RoomInfo& info : roomTable())
        for (size_t v = 0; v < info.views.size(); ++v)
            for (const NavPair& p : info.views[v].hotspots)
                expected[{info.room, int(v) + 1}].push_back(clipName("h", p.n));

    // Counts the clips really tested, so that the loops cannot pass by finding nothing to do.
    int checked = 0;
    for (const RoomInfo& info : roomTable()) {
        scene->gotoAndStop(info.room);
        auto layer = scene->child<rt::Clip>("r");
        ASSERT_TRUE(layer) << info.room;
        ASSERT_TRUE(scene->child("t_room"));
        for (int v = 1; v <= roomViewCount(info.room); ++v) {
            layer->gotoAndStop(v);
            // Makes sure that the layer has a frame v; otherwise the checks below would look at
            // another view.
            ASSERT_EQ(layer->currentFrame(), v) << info.room;
            std::vector<rt::Rect> taken = arrowBoxes;
            for (const std::string& name : expected[{info.room, v}]) {
                auto clip = layer->child(name);
                ASSERT_TRUE(clip) << info.room << ":" << v << " " << name;
                rt::Rect b = clip->bounds();
                EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= 600 && b.y + b.h <= 400) << info.room << " " << name;
                for (const rt::Rect& other : taken) EXPECT_FALSE(overlap(b, other)) << info.room << ":" << v << " " << name;
                taken.push_back(b);
                ++checked;
            }
        }
    }
    // 268 + 102 makes 370 clips. A door or hotspot added to the tables needs these numbers changed
    // too.
    EXPECT_EQ(checked, 268 + 102);  // every side and every hotspot pair
}

TEST(WorldContent, SignDoorsCarryTheirGlyph) {
    rt::Runtime runtime;
    buildWorldContent(runtime.library());
    auto scene = runtime.library().create<rt::Clip>("RoomView");
    runtime.stage().addChild(scene);
    scene->gotoAndStop(1);
    auto layer = scene->child<rt::Clip>("r");
    layer->gotoAndStop(3);  // side 3, of sign 7, stands here
    // The glyph is named after the sign, not the side: side 3 has sign 7, so it is l7.
    auto glyph = layer->child<rt::Clip>("l7");
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->totalFrames(), 3);
    EXPECT_EQ(glyph->currentFrame(), 1);
}

}  // namespace
}  // namespace veskora
