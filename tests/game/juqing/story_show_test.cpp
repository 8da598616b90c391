// Portraits, pictures, screens and window portraits on the story panel.
#include "runtime/runtime.h"
#include "support/story_fixture.h"

namespace veskora::testing {
namespace {

using namespace note;

class StoryShow : public StoryTest {
protected:
    double alpha(const std::string& path) { return screen("jq." + path).alpha; }
    nlohmann::json portraits() { return state()["portraits"]; }
    // The JSON one portrait has in the state; the default expression is the one a layout entry
    // without an expression gets.
    static nlohmann::json shown(int c, const char* expression = "一般") {
        return {{"character", c}, {"expression", expression}};
    }
};

// A portrait fade runs in ticks of 30 ms that add 0.1 each, so nine ticks give 0.9 and the tenth,
// at 300 ms, completes it. With no entry after the layout, that last tick also closes the event
// without a click.
TEST_F(StoryShow, ALayoutFadesItsNewPortraitsInAndAPassageEndingWithItEndsWithTheFade) {
    run(passage({layout({{9}, {7, "惊"}})}));
    click();
    EXPECT_EQ(Plot::zt, Story::Busy);
    // Two portraits stand in rw2 and rw4, while a lone one stands in rw1. A slot's frame is the
    // character's number plus one, so 9 shows frame 10.
    EXPECT_EQ(clip("jq.rw").currentFrame(), 2);
    EXPECT_EQ(clip("jq.rw.rw2").currentFrame(), 10);
    EXPECT_EQ(clip("jq.rw.rw4.mc").currentLabel(), "惊");
    EXPECT_EQ(alpha("rw.rw2"), 0);
    rt().advanceMs(270);  // nine ticks of 30 ms
    EXPECT_NEAR(alpha("rw.rw2"), 0.9, 1e-9);
    EXPECT_EQ(Plot::now_plot, 0);
    rt().advanceMs(30);
    EXPECT_EQ(Plot::now_plot, -1) << "no entry follows: the fade ends the event";
    EXPECT_EQ(clip(ui::kStory).currentFrame(), 1);
}

// What a clear fades depends on the layout that follows it. Before a layout with an empty second
// slot only that slot fades out; before one that fills both slots there is no fade out, and the
// new portrait simply fades in over the old one's place.
TEST_F(StoryShow, AMaskFadesOutTheEmptySlotsAloneAndTheFadedLeaveTheLayout) {
    run(passage({layout({{9}, {7}}), clear(), layout({{9}, {}}), "旁白。", clear(), layout({{9}, {8}}), "完。"}));
    step();
    EXPECT_EQ(portraits(), nlohmann::json({shown(9), shown(7)}));
    click();
    EXPECT_EQ(Plot::zt, Story::Crossing);
    // Half of the 300 ms fade, so the leaving portrait is at 0.5.
    rt().advanceMs(150);
    EXPECT_EQ(alpha("rw.rw2"), 1) << "9 stays";
    EXPECT_NEAR(alpha("rw.rw4"), 0.5, 1e-9);
    settle();
    EXPECT_EQ(alpha("rw.rw4"), 0);
    EXPECT_EQ(portraits(), nlohmann::json({shown(9)}));
    step();  // the narration: 7 does not come back
    EXPECT_EQ(alpha("rw.rw2"), 1);
    EXPECT_EQ(alpha("rw.rw4"), 0);
    click();  // the clear before a full layout: 9 at once, 8 fades in
    EXPECT_EQ(alpha("rw.rw2"), 1);
    EXPECT_EQ(clip("jq.rw.rw4").currentFrame(), 9);
    EXPECT_EQ(alpha("rw.rw4"), 0);
    settle();
    EXPECT_EQ(alpha("rw.rw4"), 1);
}

TEST_F(StoryShow, TheSpeakerOfALineWearsTheSpeakingMark) {
    run(passage({layout({{9}, {7}}), say(7, "是我。"), say(1, "谁？")}));
    step();
    step();
    EXPECT_TRUE(screen("jq.rw.rw4.jt").visible);
    EXPECT_FALSE(screen("jq.rw.rw2.jt").visible);
    step();
    EXPECT_FALSE(screen("jq.rw.rw4.jt").visible) << "1 has no portrait: nobody's mark";
}

// The black cover over a new picture goes from 1 to 0 in 1000 ms, and the entry number must not
// move before that. Taking the picture away needs 1500 ms, so it is still there at 1450.
TEST_F(StoryShow, APictureFadesInAndClicksDuringItDoNothing) {
    TestEvent& e = run(passage({layout({{9}}), cmd("pic", "冷如心"), clear(), "旁白。"}));
    step();
    click();
    EXPECT_EQ(state()["picture"], "冷如心");
    EXPECT_EQ(alpha("rw.rw1"), 0) << "portraits go for a picture";
    EXPECT_EQ(portraits(), nlohmann::json::array());
    EXPECT_EQ(alpha("pic.black"), 1);
    rt().advanceMs(500);
    EXPECT_NEAR(alpha("pic.black"), 0.5, 1e-9);
    click();
    EXPECT_EQ(e.num, 1) << "the cover still fades";
    rt().advanceMs(500);
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
    click();  // the clear covers it to 1.5, then takes it away
    rt().advanceMs(1450);
    EXPECT_EQ(state()["picture"], "冷如心");
    rt().advanceMs(50);
    EXPECT_EQ(state()["picture"], nullptr);
    step();
    EXPECT_EQ(message(), "旁白。");
}

// Mode 1 shows a picture without the cover and lets the clear remove it at once. Mode 2 also shows
// at once, but the screen shown that way still fades out at its clear. Without a mode the white
// screen fades in and holds the story for 1500 ms.
TEST_F(StoryShow, APictureWithAModeAndTheScreensShowAtOnceOrFade) {
    run(passage({cmd("pic", "重逢", 1), clear(), cmd("pic", "冷如心", 2), cmd("pic", "黑屏", 2), clear(), cmd("pic", "白屏")}));
    step();
    EXPECT_EQ(state()["picture"], "重逢");
    EXPECT_EQ(alpha("pic.black"), 0);
    click();
    EXPECT_EQ(state()["picture"], nullptr) << "mode 1: taken away at once";
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
    click();
    EXPECT_EQ(state()["picture"], "冷如心");
    click();
    EXPECT_EQ(state()["picture"], "黑屏");
    EXPECT_EQ(screen("jq.black").tint->rgb, 0x000000u);
    EXPECT_EQ(alpha("black"), 1);
    click();  // the clear fades the screen out
    EXPECT_EQ(Plot::zt, Story::Busy);
    settle();
    EXPECT_EQ(alpha("black"), 0);
    click();
    EXPECT_EQ(alpha("black"), 0);
    rt().advanceMs(1450);
    EXPECT_EQ(Plot::zt, Story::Busy) << "the screen fades on to 1.5";
    rt().advanceMs(50);
    EXPECT_EQ(alpha("black"), 1);
    EXPECT_EQ(screen("jq.black").tint->rgb, 0xFFFFFFu);
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
}

struct LastEntry {
    const char* what;
    NoteEntry entry;
};

// Found by argument-dependent lookup, so it has to stay in the namespace of LastEntry. Without it
// GoogleTest would name a failing case by the raw bytes of the struct.
void PrintTo(const LastEntry& c, std::ostream* os) { *os << c.what; }

class StoryEndsAtTheNextClick : public StoryShow, public ::testing::WithParamInterface<LastEntry> {};

// Unlike a layout or a clear of portraits, these last entries leave the event running until the
// player clicks once more.
TEST_P(StoryEndsAtTheNextClick, AfterAPassageEndingWithIt) {
    run(passage({GetParam().entry}));
    step();
    EXPECT_EQ(Plot::now_plot, 0);
    click();
    EXPECT_EQ(Plot::now_plot, -1);
}

INSTANTIATE_TEST_SUITE_P(Entries, StoryEndsAtTheNextClick,
                         ::testing::Values(LastEntry{"picture", cmd("pic", "冷如心")}, LastEntry{"screen", cmd("pic", "黑屏")},
                                           LastEntry{"narration", "旁白。"}, LastEntry{"tips box", cmd("tips", 6)}));

// The clear is the last entry, so the end of its fade closes the event and no second click is
// needed.
TEST_F(StoryShow, AClearOfPortraitsAtTheEndOfAPassageEndsTheEventWithItsFade) {
    run(passage({layout({{9}}), clear()}));
    step();
    click();
    EXPECT_EQ(Plot::zt, Story::Crossing);
    settle();
    EXPECT_EQ(Plot::now_plot, -1);
}

// The story must not wait for an animation inside a picture to reach its last frame. One stopped
// at frame 3 and one that loops past the end unseen both leave the story ready for the next click.
TEST_F(StoryShow, APictureAnimationThatNeverReachesItsLastFrameHoldsNothing) {
    rt().library().define("StuckAnimation").frame(10);
    run(passage({cmd("pic", "冷如心"), say(1, "看。"), "旁白。"}));
    click();
    auto animation = rt().library().create<rt::Clip>("StuckAnimation");
    animation->name = "mc";
    animation->gotoAndStop(3);
    clip("jq.pic").addChild(animation);
    settle();
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
    animation->gotoAndPlay(4);  // plays round and round, passing its last frame between looks
    step();
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
    EXPECT_EQ(dialogue(), "小琪：看。");
}

// The script has no picture entry: the layout of character 2 alone brings the background, without
// a covering fade.
TEST_F(StoryShow, CharacterTwoStandsBeforeTheDarkRedBackground) {
    run(passage({layout({{2, "悲"}})}));
    click();
    EXPECT_EQ(state()["picture"], "深红背景");
    EXPECT_EQ(alpha("pic.black"), 0);
}

// A place shows the character's number plus one, and frame 1 is empty: 6 gives frame 7. An empty
// argument leaves its place as it was, so the second command changes mc2 alone.
TEST_F(StoryShow, WindowPortraitsFillTheirPlacesAndAPictureEmptiesThem) {
    run(passage({cmd("window", 6, "", 7), cmd("window", "", 4), cmd("pic", "冷如心", 2)}));
    step();
    EXPECT_EQ(clip("jq.wrw.mc1").currentFrame(), 7);
    EXPECT_EQ(clip("jq.wrw.mc2").currentFrame(), 1);
    EXPECT_EQ(clip("jq.wrw.mc3").currentFrame(), 8);
    step();
    EXPECT_EQ(clip("jq.wrw.mc1").currentFrame(), 7) << "the others keep what they show";
    EXPECT_EQ(clip("jq.wrw.mc2").currentFrame(), 5);
    step();
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(clip("jq.wrw.mc" + std::to_string(k)).currentFrame(), 1);
}

}  // namespace
}  // namespace veskora::testing
