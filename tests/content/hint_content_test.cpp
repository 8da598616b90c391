/*
 * Checks that the hint boxes, the character card, the new-objective notice and the fast-forward
 * button fit their contents and do not cover what the player needs in the scene. Each test builds
 * its own runtime, fills the library with the content it needs, creates clips from it and compares
 * their rectangles. The states and rooms come from the game's own tables, so an entry added there
 * is tested without a change here. Positions are compared in stage coordinates, which is why the
 * scene is moved down by 50 before anything is measured.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/hint_content.h"
#include "content/story_content.h"
#include "content/world_content.h"
#include "game/juqing/common/kuai_jin.h"
#include "game/juqing/common/new_mission.h"
#include "game/world/room_table.h"
#include "game/common/screen.h"
#include "game/world/clip_name.h"
#include "game/juqing/common/jian_jie.h"
#include "game/juqing/common/tips_rules.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

// Every box state shows its frame with a text field large enough for its text, in one line or
// two, on the stage.
TEST(HintContent, EachTipsBoxStateHasAFrameThatHoldsItsText) {
    rt::Runtime runtime;
    buildHintContent(runtime.library());
    auto tips = runtime.library().create<rt::Clip>("TipsBox");
    const rt::Rect stage = rt::Rect::of(0, 0, rt::kStageWidth, rt::kStageHeight);
    // A state's number serves both as the frame of the clip and as the key of its text.
    for (int zt : tipsStates()) {
        tips->gotoAndStop(zt);
        auto t = tips->child<rt::TextField>("t");
        ASSERT_TRUE(t) << zt;
        // A character is counted as wide as the font size. With a box 204 wide and size 20, (204 -
        // 4) / 20 gives 10 characters a line, so a text of 23 needs three lines and fails the
        // check for two.
        const double perLine = std::floor((t->boxWidth - 4) / t->size);
        const double lines = std::ceil(double(rt::utf8Length(tipsText(zt))) / perLine);
        EXPECT_LE(lines, 2) << zt;
        // A line is taken to be 1.35 times the font size high: two lines at size 20 need a box at
        // least 54 high.
        EXPECT_LE(lines * t->size * 1.35, t->boxHeight) << zt;
        const rt::Rect b = tips->bounds();
        // The width is tested first so that a frame with nothing on it fails instead of passing as
        // inside the stage. The stage starts at 0, 0, so its width and height are also its right
        // and bottom edges.
        EXPECT_TRUE(b.w > 0 && b.x >= stage.x && b.y >= stage.y && b.x + b.w <= stage.w && b.y + b.h <= stage.h) << zt;
    }
}

TEST(HintContent, TheCardHasItsPartsAndAPortraitOfEveryCharacter) {
    rt::Runtime runtime;
    buildHintContent(runtime.library());
    auto card = runtime.library().create<rt::Clip>("RenWuJianJie");
    for (const char* part : {"back", "t_name", "t_info"}) EXPECT_TRUE(card->child(part)) << part;
    for (const char* name : {"rw", "s_rw", "ss_rw"}) {
        auto portrait = card->child<rt::Clip>(name);
        ASSERT_TRUE(portrait) << name;
        EXPECT_EQ(portrait->totalFrames(), jianjie::kLast + 1);
        // The inner clip is looked up on the last frame, the one that would lack it if the
        // portraits stopped short.
        portrait->gotoAndStop(jianjie::kLast + 1);
        EXPECT_TRUE(portrait->find("mc.mc")) << name;
    }
}

// No box covers an arrow of the scene, nor the room's title.
TEST(HintContent, NoTipsBoxCoversAnArrowOrTheRoomTitle) {
    rt::Runtime runtime;
    buildWorldContent(runtime.library());
    buildHintContent(runtime.library());
    auto screen = std::make_shared<rt::Container>();
    runtime.stage().addChild(screen);
    auto scene = runtime.library().create<rt::Clip>("RoomView");
    auto arrows = runtime.library().create<rt::Clip>("Arrows");
    scene->y = arrows->y = 50;  // where the in-game screen shows them
    for (const auto& part : {scene, arrows}) screen->addChild(part);
    // Measured after the shift by 50 above, so these rectangles are where the parts really stand
    // on the stage.
    std::vector<rt::Rect> needed = {scene->child(ui::kRoomTitle)->bounds()};
    for (int n = 1; n <= 4; ++n) needed.push_back(arrows->child(clipName("f", n))->bounds());
    auto tips = runtime.library().create<rt::Clip>("TipsBox");
    screen->addChild(tips);
    for (int zt : tipsStates()) {
        if (zt == 3 || zt == 4 || zt == 13) continue;  // over the open big map, which hides the scene
        tips->gotoAndStop(zt);
        // These boxes are in the clip's own coordinates. They can be compared with stage
        // rectangles because the hint box is left at its default position.
        for (const rt::Box& b : tips->frameDrawing())
            for (const rt::Rect& part : needed) EXPECT_FALSE(b.rect.overlaps(part)) << zt;
    }
}

// The new-objective notice covers no door of any view, and the fast-forward button no view's
// caption: both stand over the scene at the places the game gives them.
TEST(HintContent, TheNoticeCoversNoDoorAndTheFastForwardButtonNoViewCaption) {
    rt::Runtime runtime;
    buildWorldContent(runtime.library());
    buildHintContent(runtime.library());
    buildStoryContent(runtime.library());
    auto scene = runtime.library().create<rt::Clip>("RoomView");
    runtime.stage().addChild(scene);
    scene->y = 50;
    // Stands a symbol on the stage where the game would put it and returns the area it covers
    // there.
    auto place = [&](const char* symbol, double x, double y) {
        auto clip = runtime.library().create<rt::Clip>(symbol);
        runtime.stage().addChild(clip);
        clip->x = x, clip->y = y;
        return clip->bounds();
    };
    const rt::Rect notice = place("NewMission", NewMission::kX, NewMission::kY);
    const rt::Rect fastForward = place("KuaiJin", KuaiJin::kX, KuaiJin::kY);
    int doors = 0;
    for (const RoomInfo& info : roomTable()) {
        scene->gotoAndStop(info.room);
        auto layer = scene->child<rt::Clip>(ui::kLayer);
        ASSERT_TRUE(layer) << info.room;
        for (int v = 1; v <= roomViewCount(info.room); ++v) {
            layer->gotoAndStop(v);
            for (size_t i = 0; i < layer->numChildren(); ++i) {
                auto child = layer->childAt(i);
                // rfind with position 0 tests the start of the name: every child whose name begins
                // with "d" is taken for a door.
                if (child->name.rfind("d", 0) != 0) continue;
                ++doors;
                EXPECT_FALSE(child->bounds().overlaps(notice)) << info.room << ":" << v << " " << child->name;
            }
            // The box is copied on purpose: the shift below must not reach the drawing held by the
            // clip. Unlike bounds(), a drawn box does not include the scene's offset, so it is
            // added by hand.
            for (rt::Box b : layer->frameDrawing()) {
                if (b.label.rfind("视角", 0) != 0) continue;
                b.rect.y += scene->y;
                EXPECT_FALSE(b.rect.overlaps(fastForward)) << info.room << ":" << v;
            }
        }
    }
    // Without this the test would pass with nothing compared if the doors were ever named
    // differently.
    EXPECT_GT(doors, 0);
}

}  // namespace
}  // namespace veskora
