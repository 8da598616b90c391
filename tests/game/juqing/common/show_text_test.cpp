/*
 * Checks three timed helpers on a bare runtime, without a game: ShowText types a line into a
 * field, Shake moves an object away from its place and back, and AnimationWait tells when a clip
 * has come to rest. The first two follow the runtime's clock, so the tests advance it tick by tick
 * and count completions; AnimationWait is asked directly after the clip was moved by hand.
 */
#include <gtest/gtest.h>

#include "game/juqing/common/show_text.h"
#include "game/juqing/plot.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

class Typing : public ::testing::Test {
protected:
    // Fast-forward is class-wide: an earlier test in the same process may have left it on.
    Typing() { Plot::auto_ = false; }
    void TearDown() override { Plot::auto_ = false; }
    // The completion callback holds the fixture. The returned object lives in the test body, so it
    // is destroyed before the fixture's counter, fields and runtime.
    std::unique_ptr<ShowText> type(const std::string& line, std::function<bool()> ready = nullptr) {
        return std::make_unique<ShowText>(line, ShowText::Fields{td, textEnd, tt}, std::move(ready), [this] { ++done; });
    }

    rt::Runtime rt;
    std::shared_ptr<rt::TextField> td = std::make_shared<rt::TextField>();
    std::shared_ptr<rt::TextField> tt = std::make_shared<rt::TextField>();
    std::shared_ptr<rt::DisplayObject> textEnd = std::make_shared<rt::DisplayObject>();
    int done = 0;
};

// A tick adds a whole character, not a byte: after 80 ms four of the five stand, at 100 ms the
// line is full, and the tick at 120 ms completes it.
TEST_F(Typing, ShowsOneCharacterEveryTwentyMillisecondsAndCompletesATickLater) {
    tt->setText("旧消息");
    textEnd->alpha = 0;
    auto typing = type("小琪：你好");
    // The old message goes at construction, before any tick.
    EXPECT_EQ(tt->text(), "");
    rt.advanceMs(20);
    EXPECT_EQ(td->text(), "小");
    rt.advanceMs(60);
    EXPECT_EQ(td->text(), "小琪：你");
    rt.advanceMs(20);
    EXPECT_EQ(td->text(), "小琪：你好");
    EXPECT_EQ(done, 0) << "not before the tick after the last character";
    EXPECT_EQ(textEnd->alpha, 0);
    rt.advanceMs(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(textEnd->alpha, 1);
    EXPECT_FALSE(typing->running());
    rt.advanceMs(100);
    EXPECT_EQ(done, 1);
}

TEST_F(Typing, AnEmptyLineShowsTheMarkerAndCompletesAtTheFirstTick) {
    textEnd->alpha = 0;
    auto typing = type("");
    rt.advanceMs(20);
    EXPECT_EQ(td->text(), "");
    EXPECT_EQ(textEnd->alpha, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(Typing, FastForwardLeavesWhatIsTypedAndCompletes) {
    auto typing = type("一二三四五六");
    rt.advanceMs(40);
    Plot::auto_ = true;
    // This third tick sees the flag and completes without typing 三.
    rt.advanceMs(20);
    EXPECT_EQ(td->text(), "一二");
    EXPECT_EQ(done, 1);
}

TEST_F(Typing, AWholeLineWaitsUntilItIsReady) {
    bool ready = false;
    auto typing = type("一", [&] { return ready; });
    // One character needs two ticks, so 200 ms is ample; readiness alone holds completion back,
    // and it is asked again at later ticks.
    rt.advanceMs(200);
    EXPECT_EQ(done, 0);
    ready = true;
    rt.advanceMs(20);
    EXPECT_EQ(done, 1);
}

// The ys are offsets from the starting height, and completion is due exactly at the last one. Two
// turns in direction 1 go 20, 0, -20, 0; no turns still take one tick.
struct ShakeCase {
    int turns, dir;
    std::vector<double> ys;  // after each tick of 50 ms
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShakeCase.
void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.turns << " turns direction " << c.dir; }

class Shaking : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(Shaking, MovesByTurnsAndRestsAtTheOrigin) {
    rt::Runtime rt;
    auto mc = std::make_shared<rt::DisplayObject>();
    // A start away from zero tells an offset from an absolute position.
    mc->x = 7, mc->y = 50;
    int done = 0;
    Shake shake(mc, GetParam().turns, GetParam().dir, 20, -20, 20, 50, [&] { ++done; });
    for (size_t k = 0; k < GetParam().ys.size(); ++k) {
        EXPECT_EQ(done, 0) << k;
        rt.advanceMs(50);
        EXPECT_EQ(mc->y, 50 + GetParam().ys[k]) << k;
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(shake.running());
    EXPECT_EQ(mc->x, 7);
}

INSTANTIATE_TEST_SUITE_P(Turns, Shaking,
                         ::testing::Values(ShakeCase{2, 1, {20, 0, -20, 0}}, ShakeCase{0, 1, {0}},
                                           ShakeCase{1, -1, {-20, 0}}));

TEST(AnimationWait, RestsWhenAbsentAtItsLastFrameStoppedOrWrapped) {
    rt::Runtime rt;
    rt.library().define("Anim").frame(5);
    std::shared_ptr<rt::Clip> anim;
    AnimationWait none([&] { return anim; });
    EXPECT_TRUE(none.settled());

    anim = rt.library().create<rt::Clip>("Anim");
    rt.stage().addChild(anim);
    AnimationWait playing([&] { return anim; });
    EXPECT_FALSE(playing.settled());
    anim->gotoAndPlay(5);
    EXPECT_TRUE(playing.settled());

    // A playing clip on frame 1 does not settle a waiter by itself, as the first look above shows.
    // Here the earlier look at frame 3 makes frame 1 count as wrapped, although frame 5 was never
    // seen.
    anim->gotoAndPlay(3);
    AnimationWait wraps([&] { return anim; });
    EXPECT_FALSE(wraps.settled());
    anim->gotoAndPlay(1);  // missed its last frame between two looks
    EXPECT_TRUE(wraps.settled());

    anim->gotoAndStop(2);
    AnimationWait stopped([&] { return anim; });
    EXPECT_TRUE(stopped.settled());
}

}  // namespace
}  // namespace veskora
