/*
 * Checks how clips move along their timelines: jumps, labels, playing and stopping, and which
 * placed children exist on which frame. The tests define symbols in the fixture's library, create
 * a clip from one, on the stage or loose, and drive it by direct calls or with rt.runFrames. Frame
 * scripts append to the shared log, so that both the order and the number of script runs can be
 * compared. Placements may name symbols that are not defined, such as "Kid" or "A"; they still
 * yield a child.
 */
#include "runtime/runtime_fixture.h"

namespace veskora::rt::testing {
namespace {

using ::testing::ElementsAre;
using ClipTest = RuntimeTest;

TEST_F(ClipTest, GotoIsSynchronous) {
    lib().define("Door").script(1, logScript("door frame 1"));
    SymbolDef& room = lib().define("Room");
    // The door is placed on frame 2 alone, so the jump has to create it and run its own frame 1
    // script before Room's script for frame 2, which looks the door up.
    room.stopAt(1).place(2, 2, placed("door", "Door", 40));
    room.script(2, [this](Clip& c) { log.push_back(c.child("door") ? "room 2 sees door" : "room 2 without door"); });
    auto clip = onStage("Room");

    clip->gotoAndStop(2);

    // No runFrames call comes between the jump and this check, so both entries must have been made
    // inside gotoAndStop itself.
    EXPECT_THAT(log, ElementsAre("door frame 1", "room 2 sees door"));
    ASSERT_NE(clip->child("door"), nullptr);
    EXPECT_EQ(clip->child("door")->x, 40);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(ClipTest, GotoToTheShownFrameOnlySetsPlaying) {
    SymbolDef& s = lib().define("S");
    s.place(1, 2, placed("kid", "Kid")).script(1, logScript("script 1"));
    auto clip = onStage("S");
    Ptr kid = clip->child("kid");
    clip->gotoAndStop(1);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndPlay(1);
    EXPECT_TRUE(clip->isPlaying());
    // Comparing pointers shows that the child was kept, not replaced by an equal one.
    EXPECT_EQ(clip->child("kid"), kid);
    EXPECT_THAT(log, ElementsAre("script 1"));  // only the one at creation
}

TEST_F(ClipTest, FrameNumbersAndLabels) {
    SymbolDef& s = lib().define("S");
    // This alone makes the timeline five frames long, which sets the upper limit for clamping: 99
    // becomes 5, as -4 becomes 1.
    s.frame(5);
    s.label(3, "open").label(5, "end");
    struct Case {
        const char* what;
        std::function<void(Clip&)> act;
        int frame;
        bool playing;
    };
    // The cases start on frame 2 and playing, so the expected pair shows what stayed as well as
    // what changed: the unknown label leaves 2 and true.
    const Case cases[] = {
        {"below 1 shows 1", [](Clip& c) { c.gotoAndStop(-4); }, 1, false},
        {"above N shows N", [](Clip& c) { c.gotoAndPlay(99); }, 5, true},
        {"label", [](Clip& c) { c.gotoAndStop("open"); }, 3, false},
        {"unknown label changes nothing", [](Clip& c) { c.gotoAndStop("nowhere"); }, 2, true},
        {"nextFrame moves and stops", [](Clip& c) { c.nextFrame(); }, 3, false},
        {"nextFrame stays on the last", [](Clip& c) { c.gotoAndPlay(5), c.nextFrame(); }, 5, false},
        {"prevFrame", [](Clip& c) { c.prevFrame(); }, 1, false},
    };
    for (const Case& k : cases) {
        // A new clip per case keeps one case from affecting the next. It is not put on the stage,
        // so the jumps have to work off stage too.
        auto clip = lib().create<Clip>("S");
        clip->gotoAndPlay(2);
        k.act(*clip);
        EXPECT_EQ(clip->currentFrame(), k.frame) << k.what;
        EXPECT_EQ(clip->isPlaying(), k.playing) << k.what;
    }
    auto clip = lib().create<Clip>("S");
    EXPECT_EQ(clip->currentLabel(), "");
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->currentLabel(), "open");
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->currentLabel(), "");  // only exactly on its frame
    EXPECT_EQ(clip->totalFrames(), 5);
}

TEST_F(ClipTest, TimelineChildrenLiveOverTheirSpan) {
    SymbolDef& s = lib().define("S");
    // "a" has two spans, frames 1 to 2 and 4 to 5, with a gap on 3, while "b" runs through all
    // five. Stepping from 1 to 4 thus ends one "a" and starts another beside an unbroken "b".
    s.place(1, 2, placed("a", "A", 5));
    s.place(1, 5, placed("b", "B"));
    s.place(4, 5, placed("a", "A", 5));
    auto clip = onStage("S");
    clip->stop();
    auto coded = std::make_shared<Container>();
    coded->name = "coded";
    clip->addChild(coded);
    Ptr a = clip->child("a"), b = clip->child("b");
    a->x = 99;  // what code sets lasts over the span

    clip->gotoAndStop(2);
    EXPECT_EQ(clip->child("a"), a);
    EXPECT_EQ(a->x, 99);
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->child("a"), nullptr);
    EXPECT_EQ(a->parent(), nullptr);
    clip->gotoAndStop(4);
    Ptr again = clip->child("a");
    ASSERT_NE(again, nullptr);
    // The pointer a still owns the first object, so the new child cannot have been given the same
    // address and the comparison means something.
    EXPECT_NE(again, a);
    EXPECT_EQ(again->x, 5);  // fresh, authored properties
    EXPECT_EQ(clip->child("b"), b);
    EXPECT_EQ(clip->child("coded"), coded);
    // Timeline children stay below code-added ones, in authored order.
    EXPECT_EQ(clip->childIndex(b.get()), 0);
    EXPECT_EQ(clip->childIndex(again.get()), 1);
    EXPECT_EQ(clip->childIndex(coded.get()), 2);
}

TEST_F(ClipTest, WrapAroundRecreatesSplitSpansButKeepsFullOnes) {
    SymbolDef& s = lib().define("S");
    s.place(1, 3, placed("all", "K"));
    // In spite of the shared name and symbol these are two spans, so going from frame 3 back to 1
    // ends one and starts the other. "all" covers the whole timeline and has no end to cross.
    s.place(1, 1, placed("first", "K"));
    s.place(3, 3, placed("first", "K"));
    s.script(1, logScript("frame 1"));
    auto clip = onStage("S");
    Ptr all = clip->child("all");
    // The clip is created on frame 1, so two runs bring it to 3, its last frame, and the single
    // run further down wraps it.
    rt.runFrames(2);
    Ptr onThree = clip->child("first");
    ASSERT_NE(onThree, nullptr);
    rt.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->child("all"), all);
    EXPECT_NE(clip->child("first"), onThree);
    EXPECT_THAT(log, ElementsAre("frame 1", "frame 1"));  // creation, then the wrap
}

TEST_F(ClipTest, OneFrameClipNeverReentersItsFrame) {
    lib().define("One").script(1, logScript("one"));
    onStage("One");
    rt.runFrames(3);
    EXPECT_THAT(log, ElementsAre("one"));
}

TEST_F(ClipTest, NestedClipsPlayUnderAStoppedParent) {
    lib().define("Spinner").frame(3);
    lib().define("Holder").stopAt(1).place(1, 2, placed("spin", "Spinner"));
    auto holder = onStage("Holder");
    // The stop on frame 1 holds the holder only: its child goes on by itself, from frame 1 to 3 in
    // two runs.
    rt.runFrames(2);
    EXPECT_EQ(holder->currentFrame(), 1);
    EXPECT_EQ(holder->child<Clip>("spin")->currentFrame(), 3);
}

TEST_F(ClipTest, ChildFrameOneScriptSeesItsParent) {
    // The child needs its name and its parent before its first script runs; a script run before it
    // was attached would log "orphan".
    lib().define("Kid").script(1, [this](Clip& c) { log.push_back(c.parent() ? c.name + " in parent" : "orphan"); });
    lib().define("S").place(1, 1, placed("kid", "Kid"));
    onStage("S");
    EXPECT_THAT(log, ElementsAre("kid in parent"));
}

TEST_F(ClipTest, UnknownSymbolGivesAnEmptyClip) {
    auto clip = lib().create<Clip>("Missing");
    ASSERT_NE(clip, nullptr);
    // An unknown name is no failure: the clip has one frame and keeps the name that was asked for.
    EXPECT_EQ(clip->totalFrames(), 1);
    EXPECT_EQ(clip->symbol, "Missing");
    EXPECT_EQ(clip->numChildren(), 0u);
}

TEST_F(ClipTest, LibraryMakesTextFieldsAndCheckBoxes) {
    SymbolDef& t = lib().define("Label");
    t.kind = SymbolKind::Text;
    t.text = textSpec(80, 20);
    t.text->text = "你好";
    SymbolDef& c = lib().define("Tick");
    c.kind = SymbolKind::CheckBox;
    c.caption = "音乐";
    SymbolDef& s = lib().define("S");
    // This placement carries its own text spec; the field built for it must show that text and
    // also take the placement's alpha.
    Placement inlined = placed("inline", "");
    inlined.alpha = 0.5;
    inlined.text = textSpec(100, 20);
    inlined.text->text = "inline";
    s.place(1, 1, inlined);
    auto field = lib().create<TextField>("Label");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "你好");
    EXPECT_EQ(field->boxWidth, 80);
    EXPECT_EQ(lib().create<CheckBox>("Tick")->caption, "音乐");
    auto clip = lib().create<Clip>("S");
    // From here on this variable hides the fixture's placed() helper.
    auto placed = clip->child<TextField>("inline");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->text(), "inline");
    EXPECT_EQ(placed->alpha, 0.5);
}

}  // namespace
}  // namespace veskora::rt::testing
