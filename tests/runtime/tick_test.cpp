#include "runtime/runtime_fixture.h"

namespace veskora::rt::testing {
namespace {

using ::testing::ElementsAre;
using TickTest = RuntimeTest;

TEST_F(TickTest, AdvancesThenRunsFrameListenersThenFrameScripts) {
    // Parent P (3 frames) holds C (3 frames) throughout; on frame 2 it also places N,
    // a clip created during the advance step.
    lib().define("C").frame(3);
    lib().define("C").script(2, logScript("C2"));
    lib().define("N").frame(3);
    lib().define("N").script(1, logScript("N1"));
    SymbolDef& p = lib().define("P");
    p.place(1, 3, placed("c", "C")).place(2, 3, placed("n", "N"));
    p.script(2, logScript("P2"));
    auto parent = onStage("P");
    auto c = parent->child<Clip>("c");

    Container offStage;
    offStage.addFrameListener(this, [&] { log.push_back("listener off stage, P on " + std::to_string(parent->currentFrame())); });
    parent->addFrameListener(this, [&] { log.push_back("listener on P"); });
    rt.runFrames(1);

    EXPECT_THAT(log, ElementsAre("N1", "listener off stage, P on 2", "listener on P", "P2", "C2"));
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_EQ(parent->child<Clip>("n")->currentFrame(), 1);  // created during the step: waits a tick
    EXPECT_EQ(rt.tickCount(), 1u);
}

TEST_F(TickTest, ListenersAddedOrRemovedDuringTheStep) {
    DisplayObject a, b, c;
    int keyLate = 0;
    a.addFrameListener(this, [&] {
        log.push_back("a");
        c.addFrameListener(&keyLate, probe("late"));
        b.removeFrameListener(this);
    });
    b.addFrameListener(this, probe("b"));
    rt.runFrames(2);
    EXPECT_THAT(log, ElementsAre("a", "a", "late"));
}

TEST_F(TickTest, RegistrationOrderIsGlobalAndOneKeyRegistersOnce) {
    DisplayObject first, second;
    second.addFrameListener(this, probe("second"));
    first.addFrameListener(this, probe("first"));
    second.addFrameListener(this, probe("second again"));  // same owner and key: ignored
    rt.runFrames(1);
    EXPECT_THAT(log, ElementsAre("second", "first"));
}

TEST_F(TickTest, DestroyedObjectLosesItsFrameListeners) {
    auto obj = std::make_shared<Container>();
    obj->addFrameListener(this, probe("alive"));
    rt.runFrames(1);
    obj.reset();
    rt.runFrames(1);
    EXPECT_THAT(log, ElementsAre("alive"));
}

TEST_F(TickTest, ScriptDroppedWhenStepTwoMovesOrDestroysItsClip) {
    SymbolDef& s = lib().define("S");
    s.frame(3);
    s.script(2, logScript("S2")).script(3, logScript("S3"));
    auto moved = onStage("S");
    auto doomed = onStage("S");
    moved->addFrameListener(this, [&] { moved->gotoAndStop(3); });
    doomed->addFrameListener(this, [&] {
        rt.stage().removeChild(doomed.get());
        doomed.reset();
    });
    rt.runFrames(1);
    // Only the synchronous goto's script ran; both frame-2 scripts were dropped.
    EXPECT_THAT(log, ElementsAre("S3"));
}

TEST_F(TickTest, ScriptOfAClipDestroyedByAnEarlierScriptIsDropped) {
    SymbolDef& inner = lib().define("Inner");
    inner.frame(2);
    inner.script(2, logScript("Inner2"));
    SymbolDef& outer = lib().define("Outer");
    outer.place(1, 2, placed("in", "Inner"));
    outer.frame(3);
    outer.script(2, [this](Clip& c) {
        log.push_back("Outer2");
        c.gotoAndStop(3);  // leaves the span of "in"
    });
    outer.script(3, logScript("Outer3"));
    auto clip = onStage("Outer");
    rt.runFrames(1);
    EXPECT_EQ(clip->child("in"), nullptr);
    EXPECT_THAT(log, ElementsAre("Outer2", "Outer3"));
}

TEST_F(TickTest, ScriptOfAFrameLeftDuringTheTickRunsOnlyThroughTheGoto) {
    // P enters frame 2 in step 1; the frame-1 script of K, created there, sends P on to 3.
    lib().define("K").script(1, [](Clip& k) { static_cast<Clip*>(k.parent())->gotoAndStop(3); });
    SymbolDef& p = lib().define("P");
    p.place(2, 2, placed("k", "K"));
    p.script(2, logScript("P2")).script(3, logScript("P3"));
    // S enters frame 2 in step 1; a listener sends it away and back again in step 2.
    SymbolDef& s = lib().define("S");
    s.frame(3);
    s.script(2, logScript("S2")).script(3, logScript("S3"));
    auto parent = onStage("P");
    auto back = onStage("S");
    back->addFrameListener(this, [&] {
        back->gotoAndStop(3);
        back->gotoAndStop(2);
    });
    rt.runFrames(1);
    EXPECT_EQ(parent->currentFrame(), 3);
    EXPECT_THAT(log, ElementsAre("P3", "S3", "S2"));
}

TEST_F(TickTest, OffStageClipsDoNotAdvance) {
    lib().define("S").frame(3);
    auto loose = lib().create<Clip>("S");
    rt.runFrames(2);
    EXPECT_EQ(loose->currentFrame(), 1);
}

// The tick keeps its list of playing clips between ticks: whatever changed it since the last
// tick (a clip added, removed, moved, stopped or played) must be seen at the next.
TEST_F(TickTest, TheClipsThatPlayAreThoseOfTheTickAndInTheOrderOfTheDisplayList) {
    lib().define("S").frame(9);
    lib().define("S").script(3, [this](Clip& c) { log.push_back(c.name); });
    auto a = onStage("S"), b = onStage("S");
    a->name = "a", b->name = "b";
    rt.runFrames(1);
    b->stop();
    rt.runFrames(1);
    EXPECT_EQ(a->currentFrame(), 3);
    EXPECT_EQ(b->currentFrame(), 2) << "stopped";

    auto holder = std::make_shared<Container>();
    rt.stage().addChild(holder);
    holder->addChild(a);  // now below b in the display list's order
    b->gotoAndStop(2);
    b->play();
    a->gotoAndPlay(2);
    rt.runFrames(1);
    EXPECT_THAT(log, ElementsAre("a", "b", "a")) << "b, then a, once both play from frame 2";

    rt.stage().removeChild(holder.get());
    rt.runFrames(1);
    EXPECT_EQ(a->currentFrame(), 3) << "off the display list";
    EXPECT_EQ(b->currentFrame(), 4);
    rt.stage().addChild(holder);
    rt.runFrames(1);
    EXPECT_EQ(a->currentFrame(), 4) << "back on it";
}

}  // namespace
}  // namespace veskora::rt::testing
