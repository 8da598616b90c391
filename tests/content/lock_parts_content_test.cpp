/*
 * Checks that the nested clips the lock puzzles look up by path exist on the right frames and have
 * the number of frames the puzzles count on. The fixture fills one library with world, screen,
 * item and lock content, and the tests take clips from it through make() and reach inside them
 * with part(). A part may exist on some frames of its outer clip and not on others, so the outer
 * frame is set before each lookup.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/game_screen_content.h"
#include "content/item_content.h"
#include "content/lock_parts_content.h"
#include "content/world_content.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

class LockParts : public ::testing::Test {
protected:
    rt::Runtime runtime;
    // The lock parts are added after the other content and fitLockParts comes last; keep this
    // order when adding a builder.
    LockParts() {
        rt::Library& lib = runtime.library();
        buildWorldContent(lib);
        buildGameScreenContent(lib);
        buildItemContent(lib);
        buildLockParts(lib);
        fitLockParts(lib);
    }
    std::shared_ptr<rt::Clip> make(const std::string& symbol) {
        auto clip = runtime.library().create<rt::Clip>(symbol);
        runtime.stage().addChild(clip);
        return clip;
    }
    // Gives null both when the path leads nowhere and when it leads to something other than a
    // clip. The pointer does not own the part: the outer clip must stay alive while it is used.
    static rt::Clip* part(rt::Clip& clip, const std::string& path) {
        return dynamic_cast<rt::Clip*>(clip.find(path).get());
    }
};

struct PartCase {
    const char* symbol;
    int frame;          // of the outer clip
    const char* path;   // the part the puzzle looks up
    int frames;         // the part's own frames
};

// Every part the puzzles look up, on the frame of the outer clip that holds it.
TEST_F(LockParts, EveryPartThePuzzlesDriveIsThereWithItsFrames) {
    // An outer clip appears once for each part and frame to be tested: m13 is looked into on frame
    // 1 for yin and on frame 6 for yang.
    const PartCase cases[] = {
        {"m52", 1, "d1", 2},           {"m52", 1, "d12", 2},         {"m52", 1, "toubikou", 1},
        {"t_m52", 2, "t0", 13},        {"t_m52", 2, "t1", 13},
        {"m13", 6, "yang.mc.mc", 2},   {"m13", 1, "yin.mc.mc", 2},   {"m13", 1, "yin", 8},
        {"m13", 4, "mc2", 77},         {"s_m13", 6, "yang.mc.mc", 2},
        {"m13_3", 1, "mc.pic", 4},     {"m13_3", 1, "pazzle", 1},    {"m13_3", 2, "mc1", 77},
        {"m61", 2, "mc", 1},           {"s_m61", 1, "mc", 1},        {"m51", 1, "mc", 1},  {"m62", 1, "mc", 1},
        {"m34", 1, "ge1", 2},          {"s_m34", 1, "ge0", 2},
        {"m54", 1, "mc2", 4},          {"s_m54", 1, "mc0", 4},       {"m55", 1, "mc0", 4}, {"s_m56", 1, "mc1", 4},
        {"m2", 1, "mc", 2},            {"m2", 1, "b0", 2},           {"m2", 1, "b5", 2},
        {"m30_panel", 3, "ao", 1},     {"m30_panel", 3, "btn", 3},
    };
    for (const PartCase& c : cases) {
        auto outer = make(c.symbol);
        outer->gotoAndStop(c.frame);
        rt::Clip* p = part(*outer, c.path);
        ASSERT_TRUE(p) << c.symbol << "." << c.path;
        EXPECT_EQ(p->totalFrames(), c.frames) << c.symbol << "." << c.path;
    }
    auto groove = make("m34");
    rt::Clip* ge = part(*groove, "ge0");
    // The inner clip is looked up after the groove has been set to frame 2, the frame on which it
    // is expected.
    ge->gotoAndStop(2);
    ASSERT_TRUE(part(*ge, "mc"));
    EXPECT_EQ(part(*ge, "mc")->totalFrames(), 12) << "one picture per block";
}

TEST_F(LockParts, TheFourPicturesStandInViewsFiveToEightAndPlayToTheirEnd) {
    auto layer = make("RoomView_32");
    for (int k = 1; k <= 4; ++k) {
        // Picture k belongs to view k + 4, so the four stand in views 5 to 8.
        layer->gotoAndStop(k + 4);
        auto picture = layer->child<rt::Clip>("m13_" + std::to_string(k));
        ASSERT_TRUE(picture) << k;
        EXPECT_EQ(picture->totalFrames(), 2);
        // The label must lie past frame 1, or there would be nothing to play before the end.
        EXPECT_GT(part(*picture, "mc")->frameOfLabel("end"), 1);
        // Looks for the next picture in the same view, going round at the end: 2 for picture 1,
        // and 1 again for picture 4.
        EXPECT_FALSE(layer->child("m13_" + std::to_string(k % 4 + 1))) << "one picture per view";
    }
}

TEST_F(LockParts, TheOpenClueCoversTheMiddleOfTheView) {
    auto clue = make("t_m52");
    clue->gotoAndStop(2);
    const rt::Rect b = clue->bounds();
    EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= 600 && b.y + b.h <= 400);
    // Being inside the view is not enough, since a tiny clue would be too: it must also take up
    // more than 400 of the 600 across.
    EXPECT_GT(b.w, 400);
}

}  // namespace
}  // namespace veskora
