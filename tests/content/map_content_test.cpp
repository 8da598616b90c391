#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/map_content.h"
#include "content/world_content.h"
#include "game/world/clip_name.h"
#include "game/world/door_table.h"
#include "game/world/map_parts.h"
#include "game/world/room_table.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

namespace mp = map_part;

bool overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class MapContentTest : public ::testing::Test {
protected:
    MapContentTest() {
        buildWorldContent(runtime.library());
        buildMapContent(runtime.library());
        plan = runtime.library().create<rt::Clip>("MapPlan");
        runtime.stage().addChild(plan);
    }
    rt::Runtime runtime;
    std::shared_ptr<rt::Clip> plan;
};

// Each floor's plan holds a marker for every room of the floor and an icon for every door
// that touches it, inside the plan and clear of one another.
TEST_F(MapContentTest, EveryRoomAndDoorStandsOnItsFloorsPlan) {
    std::map<int, int> leadsTo, floorOf;
    for (const DoorRow& row : doorTable()) leadsTo[row.side] = row.room;
    for (const RoomInfo& info : roomTable()) floorOf[info.room] = info.floor;
    const rt::Rect area = plan->bounds();
    int markers = 0, icons = 0;
    for (int floor = -3; floor <= 4; ++floor) {
        if (floor == 0) continue;
        plan->gotoAndStop(mp::planFrame(floor));
        std::vector<rt::Rect> rooms, doors;
        for (const RoomInfo& info : roomTable()) {
            if (info.floor != floor) continue;
            auto marker = plan->child<rt::Clip>(clipName("m", info.room));
            ASSERT_TRUE(marker) << info.room;
            ASSERT_TRUE(marker->child<rt::Clip>(mp::kBody)) << info.room;
            for (int v = 1; v <= std::min(mp::kViewDots, roomViewCount(info.room)); ++v)
                EXPECT_TRUE(marker->child(clipName("c", v))) << info.room << " view " << v;
            rt::Rect b = marker->bounds();
            for (const rt::Rect& other : rooms) EXPECT_FALSE(overlap(b, other)) << info.room;
            rooms.push_back(b);
            ++markers;
        }
        for (auto [side, to] : leadsTo) {
            if (side % 2 == 0) continue;
            if (floorOf[to] != floor && floorOf[leadsTo[side + 1]] != floor) continue;
            auto icon = plan->child<rt::Clip>(clipName("d", side));
            ASSERT_TRUE(icon) << "floor " << floor << " side " << side;
            EXPECT_EQ(icon->totalFrames(), mp::kIconFrames);
            auto glyph = icon->child<rt::Clip>(mp::kGlyph);
            ASSERT_TRUE(glyph);
            EXPECT_EQ(glyph->totalFrames(), mp::kSigns + 1);
            rt::Rect b = icon->bounds();
            EXPECT_TRUE(b.x >= area.x && b.y >= area.y && b.x + b.w <= area.x + area.w && b.y + b.h <= area.y + area.h);
            for (const rt::Rect& other : doors) EXPECT_FALSE(overlap(b, other)) << "side " << side;
            doors.push_back(b);
            ++icons;
        }
        EXPECT_TRUE(plan->child(mp::kOutline) && plan->child(mp::kDetail) && plan->child(mp::kAimOverlay));
        std::set<std::string> names;
        for (const auto& child : plan->children()) EXPECT_TRUE(names.insert(child->name).second) << child->name;
    }
    EXPECT_EQ(markers, 85);
    EXPECT_EQ(icons, 134 + 25);  // every door once, a stair or a ride on both its floors
}

TEST_F(MapContentTest, TheBigMapIsOpenOnlyOnItsSecondFrame) {
    auto map = runtime.library().create<rt::Clip>("BigMap");
    runtime.stage().addChild(map);
    EXPECT_EQ(map->numChildren(), 0u);
    map->gotoAndStop(mp::kOpen);
    for (const char* name : {mp::kPlan, mp::kFloorText, mp::kAimText, mp::kLineText, mp::kRoomText, mp::kLockText,
                             mp::kNoteText, mp::kPreview, mp::kUp, mp::kDown, mp::kZoomIn, mp::kZoomOut, mp::kBack,
                             mp::kGo, mp::kSkin, mp::kLegend, mp::kPalette})
        EXPECT_TRUE(map->child(name)) << name;
    EXPECT_EQ(map->find("pic.mc.r") != nullptr, true);
    EXPECT_EQ(map->find("go.mc")->alpha, 0);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Container>(map->child(mp::kLegend))->numChildren(), size_t(mp::kSigns));
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Container>(map->child(mp::kPalette))->numChildren(),
              size_t(mp::kFlagColours));
}

}  // namespace
}  // namespace veskora
