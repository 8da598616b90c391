/*
 * Checks the floor plans, the small map and the big map against the room and door tables. The
 * fixture builds the world and map content and puts one MapPlan clip on the stage, whose frame
 * selects the floor. The tests turn plans and maps to the frame they need and then look up
 * children by the names in map_part, since what is present depends on the frame. Totals at the end
 * of the loops make sure that the rooms and doors were really visited.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/game_screen_content.h"
#include "content/map_content.h"
#include "game/common/screen.h"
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

// Touching edges do not count as overlap, so markers may stand directly side by side.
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
    // A door has two sides with neighbouring numbers, the odd one first: sides 3 and 4 are one
    // door, and each entry holds the room its side leads to.
    for (const DoorRow& row : doorTable()) leadsTo[row.side] = row.room;
    for (const RoomInfo& info : roomTable()) floorOf[info.room] = info.floor;
    // Measured once, before the frame changes, so the icons of all floors are held to the same
    // area.
    const rt::Rect area = plan->bounds();
    int markers = 0, icons = 0;
    for (int floor = -3; floor <= 4; ++floor) {
        // Floors run from -1 straight to 1. A room missing from the table would read as floor 0 in
        // floorOf and so match no plan.
        if (floor == 0) continue;
        plan->gotoAndStop(mp::planFrame(floor));
        std::vector<rt::Rect> rooms, doors;
        for (const RoomInfo& info : roomTable()) {
            if (info.floor != floor) continue;
            auto marker = plan->child<rt::Clip>(clipName("m", info.room));
            ASSERT_TRUE(marker) << info.room;
            ASSERT_TRUE(marker->child<rt::Clip>(mp::kBody)) << info.room;
            // A marker has at most kViewDots dots, so a room with more views is checked up to that
            // number.
            for (int v = 1; v <= std::min(mp::kViewDots, roomViewCount(info.room)); ++v)
                EXPECT_TRUE(marker->child(clipName("c", v))) << info.room << " view " << v;
            rt::Rect b = marker->bounds();
            for (const rt::Rect& other : rooms) EXPECT_FALSE(overlap(b, other)) << info.room;
            rooms.push_back(b);
            ++markers;
        }
        for (auto [side, to] : leadsTo) {
            // Taking odd sides alone handles each door once; its other side is read as side + 1.
            if (side % 2 == 0) continue;
            // The door is skipped only if neither of its rooms is on this floor. One between
            // floors 1 and 2 is therefore met on both plans, which accounts for the 25 extra icons
            // in the total below.
            if (floorOf[to] != floor && floorOf[leadsTo[side + 1]] != floor) continue;
            auto icon = plan->child<rt::Clip>(clipName("d", side));
            ASSERT_TRUE(icon) << "floor " << floor << " side " << side;
            EXPECT_EQ(icon->totalFrames(), mp::kIconFrames);
            auto glyph = icon->child<rt::Clip>(mp::kGlyph);
            ASSERT_TRUE(glyph);
            EXPECT_EQ(glyph->totalFrames(), mp::kSigns + 1);
            rt::Rect b = icon->bounds();
            EXPECT_TRUE(b.x >= area.x && b.y >= area.y && b.x + b.w <= area.x + area.w && b.y + b.h <= area.y + area.h);
            // Icons are compared with icons and markers with markers; an icon is not tested
            // against the rooms it touches.
            for (const rt::Rect& other : doors) EXPECT_FALSE(overlap(b, other)) << "side " << side;
            doors.push_back(b);
            ++icons;
        }
        EXPECT_TRUE(plan->child(mp::kOutline) && plan->child(mp::kDetail) && plan->child(mp::kAimOverlay));
        std::set<std::string> names;
        // insert() reports false for a name already seen. Children are looked up by name, so two
        // with the same name on one floor could not be told apart.
        for (const auto& child : plan->children()) EXPECT_TRUE(names.insert(child->name).second) << child->name;
    }
    EXPECT_EQ(markers, 85);
    EXPECT_EQ(icons, 134 + 25);  // every door once, a stair or a ride on both its floors
}

TEST_F(MapContentTest, TheBigMapIsOpenOnlyOnItsSecondFrame) {
    auto map = runtime.library().create<rt::Clip>("BigMap");
    runtime.stage().addChild(map);
    // On frame 1, where the clip starts, the map is closed and holds nothing; its parts exist from
    // the open frame on.
    EXPECT_EQ(map->numChildren(), 0u);
    map->gotoAndStop(mp::kOpen);
    for (const char* name : {mp::kPlan, mp::kFloorText, mp::kAimText, mp::kLineText, mp::kRoomText, mp::kLockText,
                             mp::kNoteText, mp::kPreview, mp::kUp, mp::kDown, mp::kZoomIn, mp::kZoomOut, mp::kBack,
                             mp::kGo, mp::kSkin, mp::kLegend, mp::kPalette})
        EXPECT_TRUE(map->child(name)) << name;
    EXPECT_EQ(map->find("pic.mc.r") != nullptr, true);
    EXPECT_EQ(map->find("go.mc")->alpha, 0);
    // The legend needs one child for each sign and the palette one for each flag colour, so a
    // constant raised without a new child fails here.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Container>(map->child(mp::kLegend))->numChildren(), size_t(mp::kSigns));
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Container>(map->child(mp::kPalette))->numChildren(),
              size_t(mp::kFlagColours));
}

// Shown at half size, the small map's rooms would carry names too small to read: it shows the
// rooms without them, and the big map names them.
TEST_F(MapContentTest, OnlyTheBigMapNamesTheRooms) {
    auto small = runtime.library().create<rt::Clip>("S_Map");
    runtime.stage().addChild(small);
    auto smallPlan = small->child<rt::Clip>(mp::kPlan);
    ASSERT_TRUE(smallPlan);
    int rooms = 0;
    for (const RoomInfo& info : roomTable()) {
        const int frame = mp::planFrame(info.floor);
        for (const auto& shown : {plan, smallPlan}) {
            shown->gotoAndStop(frame);
            auto marker = shown->child<rt::Container>(clipName("m", info.room));
            // The marker is missing when a plan does not show the room. It is passed over here,
            // and the count at the end makes sure this stays the exception on the small map.
            if (!marker) continue;
            const bool named = shown == plan;
            EXPECT_EQ(marker->child("name") != nullptr, named) << info.room;
            bool detailNames = false;
            // The room names may also be drawn as labels in the detail layer, so its drawing is
            // searched for any label that is not empty.
            for (const rt::Box& b : shown->child<rt::Clip>(mp::kDetail)->def()->drawing) detailNames |= !b.label.empty();
            EXPECT_EQ(detailNames, named) << info.room;
            // Counts the small map's rooms alone, as the big plan's markers would hide a small
            // plan without any.
            rooms += !named;
        }
    }
    EXPECT_GT(rooms, 80);
}

// A cut-scene leaves the screen's message line over everything, the open big map included:
// the map's own texts and buttons stand clear of it.
TEST_F(MapContentTest, TheBigMapsTextsStandClearOfTheMessageLine) {
    // The fixture does not build the game screen, so this test adds it to get the position of the
    // message line.
    buildGameScreenContent(runtime.library());
    rt::Rect message;
    // The rectangle is read from the symbol's definition, its first frame, without creating the
    // screen. The text's size is read only for the placement with the right name.
    for (const rt::Placement& p : runtime.library().find("GameScreen")->frames[0].children)
        if (p.name == ui::kMessage) message = rt::Rect::of(p.x, p.y, p.text->width, p.text->height);
    // The rectangle stays empty if no placement has that name, and an empty one would make the
    // overlap checks below meaningless.
    ASSERT_FALSE(message.empty);
    auto map = runtime.library().create<rt::Clip>("BigMap");
    runtime.stage().addChild(map);
    map->gotoAndStop(mp::kOpen);
    for (const char* name : {mp::kFloorText, mp::kAimText, mp::kLineText, mp::kRoomText, mp::kUp, mp::kDown,
                             mp::kZoomIn, mp::kZoomOut})
        EXPECT_FALSE(map->child(name)->bounds().overlaps(message)) << name;
}

}  // namespace
}  // namespace veskora
