/*
 * Feeds mouse input to the runtime in stage coordinates and checks which object is hit, which
 * listeners run, and what follows: check boxes toggle, input fields take the focus, dragged
 * objects move. The scenes are built by hand from boxes, fields and check boxes, and listeners
 * append to the shared log to show their order. hitTestPoint is tested beside the search for a
 * target because it goes by other rules: it ignores visibility, which the target search respects.
 * The last test covers the event sent when a subtree comes onto the stage.
 */
#include "runtime/runtime_fixture.h"

namespace veskora::rt::testing {
namespace {

using ::testing::ElementsAre;
using MouseTest = RuntimeTest;

TEST_F(MouseTest, BubblesWithPerObjectSnapshots) {
    auto outer = box(100, 100, 200, 200, "outer");
    auto inner = box(10, 10, 50, 50, "inner");
    outer->addChild(inner);
    rt.stage().addChild(outer);
    // Only the addresses of these variables are used, as listener keys; their values are never
    // read.
    int lateOuter = 0, lateInner = 0, removed = 0;
    inner->addListener(EventType::MouseUp, this, [&](const Event& e) {
        log.push_back("inner " + e.currentTarget->name + " at " + std::to_string(int(e.stageX)));
        // An object's listeners are gathered when the event reaches that object. One added to
        // outer while the event is still at inner therefore runs, while one added to inner itself
        // comes too late for this event.
        outer->addListener(EventType::MouseUp, &lateOuter, [&](const Event&) { log.push_back("late outer"); });
        inner->addListener(EventType::MouseUp, &lateInner, [&](const Event&) { log.push_back("late inner"); });
        // A removal, unlike an addition, counts at once: the removed listener was there when the
        // event arrived, yet it must not run.
        inner->removeListener(EventType::MouseUp, &removed);
    });
    inner->addListener(EventType::MouseUp, &removed, [&](const Event&) { log.push_back("removed"); });
    // The event type and key are those of the first listener, so this call changes nothing and the
    // first handler stays.
    inner->addListener(EventType::MouseUp, this, [&](const Event&) { log.push_back("same key again"); });
    rt.stage().addListener(EventType::MouseUp, this, [&](const Event& e) {
        log.push_back(std::string("stage, target ") + e.target->name);
    });

    // inner covers 110 to 160 on the stage in both directions, so it is the target, and stays
    // e.target while the event climbs to the stage.
    rt.mouseUp(120, 125);

    EXPECT_THAT(log, ElementsAre("inner inner at 120", "late outer", "stage, target inner"));
}

// A masked container takes clicks only inside its mask, as it is drawn: outside, the press
// reaches what lies below.
TEST_F(MouseTest, NothingOutsideAMaskIsTheTarget) {
    auto below = box(0, 0, 300, 300, "below");
    auto window = box(100, 100, 10, 10, "window");
    window->addChild(box(0, 0, 150, 150, "plan"));
    // The mask is in the window's own space, so on the stage it covers 100 to 150. The plan
    // reaches to 250: (120, 120) hits it, while (200, 200) lies on the plan but outside the mask
    // and falls through to "below".
    window->mask = Rect::of(0, 0, 50, 50);
    rt.stage().addChild(below);
    rt.stage().addChild(window);
    EXPECT_EQ(rt.targetAt(120, 120)->name, "plan");
    EXPECT_EQ(rt.targetAt(200, 200)->name, "below");
}

TEST_F(MouseTest, RemovedObjectStillPassesTheEventOn) {
    auto outer = box(0, 0, 100, 100, "outer");
    auto inner = box(0, 0, 10, 10, "inner");
    outer->addChild(inner);
    rt.stage().addChild(outer);
    inner->addListener(EventType::MouseDown, this, [&](const Event&) {
        // This cuts the link to outer and the next line drops the test's own reference, so the way
        // up must be known, and inner kept alive, before the handler runs.
        outer->removeChild(inner.get());
        inner.reset();
    });
    outer->addListener(EventType::MouseDown, this, [&](const Event&) { log.push_back("outer"); });
    rt.mouseDown(5, 5);
    EXPECT_THAT(log, ElementsAre("outer"));
}

// A button or check box whose release handler takes it off the stage, its only owner.
TEST_F(MouseTest, ReleaseTargetRemovedByItsHandlerLivesToTheEndOfTheDispatch) {
    for (bool checkBox : {false, true}) {
        log.clear();
        Ptr target = checkBox ? Ptr(std::make_shared<CheckBox>("音乐")) : Ptr(box(0, 0, 10, 10));
        rt.stage().addChild(target);
        target->addListener(EventType::MouseUp, this, [&](const Event& e) {
            rt.stage().removeChild(e.currentTarget);
            log.push_back("removed");
        });
        // On the second pass the stage still has the listener of the first under the same key, so
        // this one is not added and "stage" is logged once. The older handler can outlive its pass
        // because it uses only the fixture, not the loop's variables.
        rt.stage().addListener(EventType::MouseUp, this, [&](const Event& e) {
            log.push_back(e.target == &rt.stage() ? "stage itself" : "stage");
        });
        // A weak pointer does not keep the target alive. After the reset the stage is its owner,
        // so the handler's removeChild gives up that ownership in the middle of the dispatch. The
        // expiry checked below shows that the dispatch kept its own hold no longer than needed.
        std::weak_ptr<DisplayObject> watch = target;
        target.reset();
        rt.mouseDown(400, 400);  // pressed elsewhere: nothing else holds the target
        rt.mouseUp(5, 5);
        EXPECT_THAT(log, ElementsAre("removed", "stage")) << checkBox;
        EXPECT_TRUE(watch.expired()) << checkBox;
    }
}

TEST_F(MouseTest, TargetIgnoresAlphaAndSkipsWhatCannotBeHit) {
    struct Case {
        const char* what;
        std::function<void(Container& top, Container& holder)> set;
        const char* target;
    };
    // With mouseChildren off, a hit on a visible child counts for the holder, even if that child's
    // own mouse is disabled. With mouseEnabled off as well, the holder takes nothing and the click
    // goes to what lies beneath.
    const Case cases[] = {
        {"topmost", [](Container&, Container&) {}, "top"},
        {"transparent still hit", [](Container& top, Container&) { top.alpha = 0; }, "top"},
        {"invisible skipped", [](Container& top, Container&) { top.visible = false; }, "under"},
        {"invisible parent hides child", [](Container&, Container& h) { h.visible = false; }, "under"},
        {"mouse-disabled skipped", [](Container& top, Container&) { top.mouseEnabled = false; }, "under"},
        {"disabled holder's child hit", [](Container&, Container& h) { h.mouseEnabled = false; }, "top"},
        {"mouseChildren off: holder", [](Container&, Container& h) { h.mouseChildren = false; }, "holder"},
        {"mouseChildren off: a mouse-disabled child counts",
         [](Container& top, Container& h) { h.mouseChildren = top.mouseEnabled = false; }, "holder"},
        {"mouseChildren off: an invisible child does not",
         [](Container& top, Container& h) { h.mouseChildren = top.visible = false; }, "under"},
        {"both off: passes through", [](Container&, Container& h) { h.mouseChildren = h.mouseEnabled = false; },
         "under"},
    };
    for (const Case& k : cases) {
        while (rt.stage().numChildren()) rt.stage().removeChildAt(0);
        auto under = box(0, 0, 100, 100, "under");
        auto holder = std::make_shared<Container>();  // draws nothing itself
        holder->name = "holder";
        // top covers 20 to 50 inside a holder at the origin, and under covers the same area, so at
        // (25, 25) the name found tells which rule decided.
        auto top = box(20, 20, 30, 30, "top");
        holder->addChild(top);
        rt.stage().addChild(under);
        rt.stage().addChild(holder);
        k.set(*top, *holder);
        EXPECT_EQ(rt.targetAt(25, 25)->name, k.target) << k.what;
    }
    // Where nothing is drawn the target is the stage, not null.
    EXPECT_EQ(rt.targetAt(500, 400), &rt.stage());
}

TEST_F(MouseTest, HitTestsBoxAndShapeIgnoreAlphaAndVisibility) {
    // An L made of two boxes, inside a scaled, moved parent.
    auto parent = box(100, 50, 0, 0);
    // box() has put a rectangle of no size in here; without it only the L takes part in the test.
    parent->drawing.clear();
    parent->scaleX = parent->scaleY = 2;
    auto ell = std::make_shared<Container>();
    ell->drawing = {filled(Rect::of(0, 0, 10, 40)), filled(Rect::of(0, 30, 40, 10), true)};
    parent->addChild(ell);
    rt.stage().addChild(parent);
    struct Case {
        const char* what;
        double x, y;
        bool box, shape;
    };
    // Points are taken back into the L's space: (170, 125) less (100, 50), halved, is (35, 37.5),
    // which lies in the foot. (170, 60) becomes (35, 5), inside the 40 × 40 bounds but on neither
    // bar, so box and shape differ.
    const Case cases[] = {
        {"upright bar", 110, 60, true, true},
        {"outlined foot counts as filled", 170, 125, true, true},
        {"the L's empty corner", 170, 60, true, false},
        {"outside", 300, 300, false, false},
    };
    // The second round makes the L transparent and its parent invisible; the answers must stay the
    // same.
    for (bool hidden : {false, true}) {
        ell->alpha = hidden ? 0 : 1;
        parent->visible = !hidden;
        for (const Case& k : cases) {
            EXPECT_EQ(parent->hitTestPoint(k.x, k.y, false), k.box) << k.what << " hidden " << hidden;
            EXPECT_EQ(parent->hitTestPoint(k.x, k.y, true), k.shape) << k.what << " hidden " << hidden;
        }
    }
}

TEST_F(MouseTest, RotatedShapeTestsInLocalSpace) {
    auto bar = box(100, 100, 100, 10);
    bar->rotation = 90;  // now covers x 90..100, y 100..200
    rt.stage().addChild(bar);
    // Turned back into the bar's space, (95, 150) is (50, 5), inside 100 × 10. (150, 105), which
    // the bar would cover if it were not rotated, is (5, -50) and misses.
    EXPECT_TRUE(bar->hitTestPoint(95, 150, true));
    EXPECT_FALSE(bar->hitTestPoint(150, 105, true));
    auto field = std::make_shared<TextField>(textSpec(60, 20));
    field->x = 300;
    rt.stage().addChild(field);
    EXPECT_TRUE(field->hitTestPoint(355, 15, true));  // empty text: the whole box
}

TEST_F(MouseTest, CheckBoxTogglesOnPressAndReleaseOnItself) {
    auto check = std::make_shared<CheckBox>("音乐");
    check->x = 100, check->y = 100;
    rt.stage().addChild(check);
    struct Step {
        double downX, upX;
        bool selected;
    };
    // All steps use one check box, so each starts from the state before it. The last two have only
    // one end of the click on the box and must leave the false of the second step.
    const Step steps[] = {
        {105, 105, true},   // click on it
        {105, 105, false},  // and again
        {105, 400, false},  // pressed on it, released elsewhere
        {400, 105, false},  // pressed elsewhere, released on it
    };
    for (const Step& s : steps) {
        rt.mouseDown(s.downX, 105);
        rt.mouseUp(s.upX, 105);
        EXPECT_EQ(check->selected, s.selected) << s.downX << " → " << s.upX;
    }
}

TEST_F(MouseTest, PressOnInputFieldFocusesIt) {
    auto name = std::make_shared<TextField>(textSpec(100, 20, true));
    auto other = std::make_shared<TextField>(textSpec(100, 20, true));
    other->y = 50;
    rt.stage().addChild(name);
    rt.stage().addChild(other);
    EXPECT_EQ(rt.shownInput(), name.get());  // nothing focused: the first shown
    // The second field starts at y 50 and is 20 high, so this press lands on it; typing must then
    // go there and no longer to the first field shown.
    rt.mouseDown(10, 60);
    EXPECT_EQ(rt.focus(), other.get());
    rt.typeText("小明");
    EXPECT_EQ(other->text(), "小明");
    EXPECT_EQ(name->text(), "");
}

TEST_F(MouseTest, AHiddenFocusedFieldTakesNoTyping) {
    auto name = std::make_shared<TextField>(textSpec(100, 20, true));
    auto popup = std::make_shared<Container>();
    auto other = std::make_shared<TextField>(textSpec(100, 20, true));
    other->y = 50;
    popup->addChild(other);
    rt.stage().addChild(name);
    rt.stage().addChild(popup);
    rt.mouseDown(10, 60);
    ASSERT_EQ(rt.focus(), other.get());
    // Hiding the container is enough to take the focus from the field, whose own visible flag is
    // untouched. Typing then falls back to the first input field that is shown.
    popup->visible = false;
    EXPECT_EQ(rt.focus(), nullptr);
    rt.typeText("小明");
    EXPECT_EQ(name->text(), "小明");
    EXPECT_EQ(other->text(), "");
}

TEST_F(MouseTest, DragFollowsThePointerInParentSpace) {
    auto parent = box(100, 0, 10, 10);
    parent->scaleX = parent->scaleY = 2;
    auto piece = box(10, 10, 5, 5);
    parent->addChild(piece);
    rt.stage().addChild(parent);

    rt.mouseMove(130, 30);  // parent space (15, 15): offset (-5, -5) kept
    piece->startDrag();
    // (150, 50) is (25, 25) in the parent's space; with the kept offset of -5 the piece lands on
    // (20, 20).
    rt.mouseMove(150, 50);
    EXPECT_DOUBLE_EQ(piece->x, 20);
    EXPECT_DOUBLE_EQ(piece->y, 20);
    piece->stopDrag();
    // With true the offset is dropped and the piece's origin goes to the pointer itself: (160, 40)
    // on the stage is (30, 20) in the parent.
    piece->startDrag(true);
    rt.mouseMove(160, 40);
    EXPECT_DOUBLE_EQ(piece->x, 30);
    EXPECT_DOUBLE_EQ(piece->y, 20);
    rt.mouseUp(170, 30);  // a release moves the pointer too: the piece is there when it drops
    EXPECT_DOUBLE_EQ(piece->x, 35);
    EXPECT_DOUBLE_EQ(piece->y, 15);
    piece->stopDrag();
    rt.mouseMove(0, 0);
    EXPECT_DOUBLE_EQ(piece->x, 35);
}

TEST_F(MouseTest, AddedToStageReachesTheSubtreeOnlyOnStage) {
    auto outer = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    outer->addChild(inner);
    outer->addListener(EventType::AddedToStage, this, [&](const Event&) { log.push_back("outer"); });
    inner->addListener(EventType::AddedToStage, this, [&](const Event&) { log.push_back("inner"); });
    auto loose = std::make_shared<Container>();
    loose->addChild(outer);  // not on stage: nothing
    // This takes outer straight from its old parent to the stage. The whole subtree is told, each
    // object once and the parent before its child.
    rt.stage().addChild(outer);
    EXPECT_THAT(log, ElementsAre("outer", "inner"));
}

}  // namespace
}  // namespace veskora::rt::testing
