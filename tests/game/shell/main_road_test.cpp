/*
 * Follows clicks, presses, moves and frames through the controller's chain of steps, called the
 * road here, and checks which steps run in which state. The fixture swaps the item, puzzle and
 * story catalogues for single probes that add to `g_calls`, so a test sets the state, sends input
 * and reads the counts. `Main::zt`, the held item and the running event together decide what is
 * reached. These are shared statics, so the tests put them back between rows.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/common/click.h"
#include "game/item/item.h"
#include "game/item/items.h"
#include "game/item/wpl.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/juqing/common/ren_wu_jian_jie.h"
#include "game/shell/option.h"
#include "game/shell/shuangji.h"
#include "game/sl/sl.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/runtime.h"
#include "support/main_fixture.h"

namespace veskora::testing {
namespace {

// Catalogue objects (id 0 each) that count what the road asks of them.
struct Calls {
    // `plot` counts the story passes that look for an event to start, `steps` the steps taken by
    // an event already running.
    int special = 0, solve = 0, plot = 0, steps = 0;
    int itemDown = 0, itemMove = 0, mitiDown = 0, mitiMove = 0;
};
// Global because the catalogues own the probes, and a test has no other handle on what they were
// asked. Tests clear it right before the input they measure.
Calls g_calls;

struct ProbeItem : Item {
    // Built on the real table's row 0, so the game finds proper item data behind the probe.
    ProbeItem() : Item(*itemRow(0)) {}
    void special(const Click&) override { ++g_calls.special; }
    void mouseDown(double, double) override { ++g_calls.itemDown; }
    void mouseMove(double, double) override { ++g_calls.itemMove; }
};
struct ProbeMiti : Miti {
    ProbeMiti() { index = 0; }
    void solve(const Click&, bool) override { ++g_calls.solve; }
    void mouseDown(double, double) override { ++g_calls.mitiDown; }
    void mouseMove(double, double) override { ++g_calls.mitiMove; }
};
struct ProbePlot : Plot {
    ProbePlot() { plot_index = 0; }
    void f_plot(const PlotContext&) override { ++g_calls.plot; }
    void playPlot(double, double) override {
        ++g_calls.steps;
        // Moves on to the next note as a played step must; without it a running event would stay
        // on one note and fast-forward would never come to the choice.
        ++num;
    }
};

class MainRoad : public InGame {
protected:
    void SetUp() override {
        start(1);
        play();
        // Counting starts and the probes go in only after `play()`, so nothing done by the start
        // or the first event shows up in a test's numbers.
        g_calls = {};
        GameObjects::_item = std::make_shared<ItemArray>();
        GameObjects::_item->push(std::make_unique<ProbeItem>());
        GameObjects::_miti = std::make_shared<MitiArray>();
        GameObjects::_miti->push(std::make_unique<ProbeMiti>());
        GameObjects::_plot = std::make_shared<PlotArray>();
        GameObjects::_plot->push(std::make_unique<ProbePlot>());
    }
};

// Each row is clicked twice, first with empty hands and then with an item held, because a held
// item shuts out the story passes and adds the drop.
TEST_F(MainRoad, EachStepRunsOnlyInTheStatesThatAllowIt) {
    struct Row {
        double state;
        bool clearsMessage, picksUp, doors, puzzles, dropsItem;
    } rows[] = {
        // state clears pick-up doors puzzles drops
        {0, false, false, false, false, false},
        {0.9, false, false, false, true, false},
        {1, true, true, true, true, true},
        {2, false, false, false, true, true},
        {3, false, false, false, true, false},
        {4, false, true, false, true, true},
        {5, false, false, false, true, false},
        {6, false, false, false, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.state);
        g_calls = {};
        text("tt").setText("旧消息");
        Main::t_t = 0;
        // Each of these is a pending value that its step uses up: the flag goes to false and the
        // door from 7 to -1. A value left as it was means that the step did not run.
        Wpl::haveGet = true;
        GameObjects::_door->door = 7;
        Main::zt = r.state;
        clickAt(kSceneX, kSceneY);
        EXPECT_EQ(text("tt").text().empty(), r.clearsMessage);
        EXPECT_EQ(!Wpl::haveGet, r.picksUp);
        EXPECT_EQ(GameObjects::_door->door == -1, r.doors);
        EXPECT_EQ(g_calls.solve, r.puzzles ? 1 : 0);
        EXPECT_EQ(g_calls.special, 1);
        EXPECT_EQ(g_calls.plot, 2);  // both story passes: nothing held, nothing running, no move

        Wpl::now_item = 3;
        // Set again because the first click may have moved the state on.
        Main::zt = r.state;
        clickAt(kSceneX, kSceneY);
        EXPECT_EQ(Wpl::now_item == -1, r.dropsItem);
        EXPECT_EQ(g_calls.plot, 2) << "no story pass with an item held";
        Wpl::now_item = -1;
        Wpl::haveGet = false;
    }
}

TEST_F(MainRoad, PuzzlesGetOnlyClicksOnTheRoomViewWithTheInspectViewShut) {
    clickAt(kBlankX, kBlankY);
    EXPECT_EQ(g_calls.solve, 0);
    clip("ck").gotoAndStop(2);
    // State 2 does let puzzles through, as the table in the test above shows, so the open inspect
    // view is the only thing that stops this click.
    Main::zt = 2;
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(g_calls.solve, 0);
    clip("ck").gotoAndStop(1);
    Main::zt = 1;
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(g_calls.solve, 1);
}

TEST_F(MainRoad, AClickThatTurnsTheViewReachesNeitherPuzzlesNorTheSecondStoryPass) {
    const int view = Room::cam;
    clickOn("mc.r.h2");
    ASSERT_NE(Room::cam, view) << "the hotspot turns the view";
    EXPECT_EQ(g_calls.solve, 0);
    // An ordinary click makes two story passes. Here the first one runs, the view turns, and the
    // second is skipped.
    EXPECT_EQ(g_calls.plot, 1);
    EXPECT_EQ(g_calls.special, 2) << "once by the redraw of the new view, once by the road";
}

// Each popup opened in free play, and the click on it: one that closes it, or one that stays on it.
TEST_F(MainRoad, AClickAPopupTookReachesNothingBeneathItNorOpensTheDoubleClickWindow) {
    const struct {
        const char* popup;
        std::function<void()> open;
        const char* click;
    } rows[] = {
        {"options, closed", [] { Option::open(); }, "Option.t_back"},
        {"options, on it", [] { Option::open(); }, "Option.t_option"},
        {"guide panel, closed", [] { Ckgl::open(); }, "Ckgl.t_back"},
        {"character card, closed", [] { RenWuJianJie::open(1, *Main::MC); }, "RenWuJianJie.back"},
        {"character card, on it", [] { RenWuJianJie::open(1, *Main::MC); }, "RenWuJianJie.t_info"},
        {"save dialog, a slot", [] { SL::sl_mode = 1; SL::openDialog(); }, "SL.b2"},  // last: it stays open
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.popup);
        Main::zt = 1;
        r.open();
        rt().runFrames(1);
        // Cleared after the opening and its frame, so that only the click on the popup is
        // measured.
        g_calls = {};
        ShuangJi::zt = 0;
        clickOn(r.click);
        EXPECT_EQ(g_calls.solve, 0);
        EXPECT_EQ(g_calls.special, 0);
        EXPECT_EQ(g_calls.plot, 0);
        EXPECT_EQ(ShuangJi::zt, 0);
        // Rows whose click stays on the popup leave it open, and it would cover the next row's
        // click.
        for (const char* name : {"Option", "Ckgl"})
            if (auto left = Main::MC->child(name)) Main::MC->removeChild(left.get());
        // `last` does not own the card: the lock gives null when the click has already closed it,
        // and then there is nothing to do.
        if (auto card = RenWuJianJie::last.lock()) card->close();
    }
}

TEST_F(MainRoad, ADroppedItemSaysItHadNoEffectOnlyOnTheRoomViewOutsideTheInspectView) {
    struct Row {
        double state;
        double x, y;
        const char* message;
    } rows[] = {
        {1, kSceneX, kSceneY, "没有效果。"},
        {4, kSceneX, kSceneY, "没有效果。"},
        {2, kSceneX, kSceneY, ""},
        {1, kBlankX, kBlankY, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.state);
        text("tt").setText("");
        Wpl::now_item = 3;
        Main::zt = r.state;
        clickAt(r.x, r.y);
        // The item is dropped in every row; only the message depends on where the click fell and
        // on the state.
        EXPECT_EQ(Wpl::now_item, -1);
        EXPECT_EQ(text("tt").text(), r.message);
    }
}

TEST_F(MainRoad, AKeptItemStaysHeldUnlessTheClickFellOnTheArrows) {
    struct KeepingMiti : Miti {
        // Raising `keepItem` from inside `solve` is how a puzzle tells the road not to drop the
        // item at the end of the click.
        void solve(const Click&, bool) override { Main::keepItem = true; }
    };
    GameObjects::_miti = std::make_shared<MitiArray>();
    GameObjects::_miti->push(std::make_unique<KeepingMiti>());
    Wpl::now_item = 30;
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(Wpl::now_item, 30);
    std::string arrow;
    // An arrow clip on frame 1 is one the current view offers, and the click needs such an arrow
    // to land on.
    for (const char* f : {"f1", "f2", "f3", "f4"})
        if (clip(std::string("fx.") + f).currentFrame() == 1) arrow = std::string("fx.") + f;
    ASSERT_FALSE(arrow.empty()) << "the first view offers an arrow";
    clickOn(arrow);
    EXPECT_EQ(Wpl::now_item, -1);
}

TEST_F(MainRoad, AShownChoiceIsTakenByTheRunningEvent) {
    Plot::now_plot = 0;
    Plot::showSelect = true;
    Plot::zt = 2;
    // State 0 blocks free play, so this also shows that a choice can be taken while an event holds
    // the input.
    Main::zt = 0;
    text("s3").setText("打开");
    clickOn("s3");
    EXPECT_FALSE(Plot::showSelect);
    // Taking the choice moves the event from waiting, 2, back to ready for its next step, 1, and
    // stores the number of the line clicked.
    EXPECT_EQ(Plot::zt, 1);
    EXPECT_EQ(GameObjects::_plot->at(0)->select, 3);
    EXPECT_EQ(text("s3").text(), "");
    Plot::now_plot = -1;
}

TEST_F(MainRoad, HoveredChoiceLinesTurnCyanAndTheOthersGrey) {
    Plot::showSelect = true;
    text("s1").setText("打开");
    text("s2").setText("不打开");
    rt::Rect b = screen("s1").bounds();
    // Five pixels in from the corner puts the pointer inside the first line and outside the
    // second.
    rt().mouseMove(b.x + 5, b.y + 5);
    EXPECT_TRUE(text("s1").background);
    EXPECT_EQ(text("s1").backgroundColor, 0x00FFFFu);
    EXPECT_EQ(text("s1").textColor, 0x000000u);
    EXPECT_FALSE(text("s2").background);
    EXPECT_EQ(text("s2").textColor, 0x999999u);
    Plot::showSelect = false;
}

TEST_F(MainRoad, PressesAndMovesReachPuzzlesInTheViewOrTheInspectedItem) {
    struct Row {
        double state;
        bool puzzleInView, choiceShown;
        int mitiDown, mitiMove, itemDown, itemMove;
    } rows[] = {
        {1, false, false, 0, 0, 0, 0},
        {1, true, false, 1, 1, 0, 0},
        {4, true, false, 1, 1, 0, 0},
        {2, true, false, 0, 0, 1, 1},  // the inspect view shows item 0
        {1, true, true, 1, 0, 0, 0},   // a shown choice only takes hover colours
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.state);
        auto m0 = rt().library().create<rt::Clip>("ScriptPart");
        // The name ties the clip to puzzle 0: the controller hands presses to that puzzle only
        // when such a clip is in the room view.
        m0->name = "m0";
        if (r.puzzleInView) clip("mc.r").addChild(m0);
        clip("ck").gotoAndStop(r.state == 2 ? 2 : 1);
        // Frame 2 of the inner clip is the picture of item 0, which is the probe.
        if (r.state == 2) clip("ck.mc").gotoAndStop(2);
        Plot::showSelect = r.choiceShown;
        Main::zt = r.state;
        g_calls = {};
        rt().mouseDown(kSceneX, kSceneY);
        rt().mouseMove(kSceneX + 5, kSceneY);
        EXPECT_EQ(g_calls.mitiDown, r.mitiDown);
        EXPECT_EQ(g_calls.mitiMove, r.mitiMove);
        EXPECT_EQ(g_calls.itemDown, r.itemDown);
        EXPECT_EQ(g_calls.itemMove, r.itemMove);
        EXPECT_TRUE(Main::mouse_down);
        // Released away from the room view, because the flag must clear wherever the button comes
        // up.
        rt().mouseUp(kBlankX, kBlankY);
        EXPECT_FALSE(Main::mouse_down);
        // The clip would otherwise still count as a puzzle in view for the next row.
        if (m0->parent()) m0->parent()->removeChild(m0.get());
        Plot::showSelect = false;
    }
    clip("ck").gotoAndStop(1);
}

TEST_F(MainRoad, FastForwardTakesOneStepPerFrameAndWaitsAtAChoice) {
    Plot& running = *GameObjects::_plot->at(0);
    // Notes 0 and 1 are plain lines, note 2 is the choice and note 3 follows it.
    running.note = {"甲", "乙", rt::Value::Array{"select", "打开", "不打开", "", ""}, "丙"};
    running.index = 1;
    SL::profile()["plot_done"][0][1] = 1;  // seen in an earlier play, or fast-forward goes off
    Plot::now_plot = 0;
    Plot::zt = 1;
    Plot::auto_ = true;
    Main::zt = 0;
    rt().runFrames(5);
    EXPECT_EQ(g_calls.steps, 3) << "stops in front of the choice";
    // Three steps end at note 2, so the event began at -1, before its first note. The other two of
    // the five frames must do nothing.
    EXPECT_EQ(running.num, 2);
    Plot::auto_ = false;
    // Back on a plain line, so that the choice cannot be the reason why no further step is taken.
    running.num = 0;
    rt().runFrames(2);
    EXPECT_EQ(g_calls.steps, 3) << "without fast-forward a step waits for a click";
    Plot::now_plot = -1;
    Plot::zt = 0;
}

TEST_F(MainRoad, TheClockPausesOnEveryFrameOfAStoryEventEvenOnePastTheCatalogue) {
    for (int running : {0, 99}) {
        SCOPED_TRACE(running);
        Plot::now_plot = running;
        Plot::zt = 1;
        Plot::auto_ = true;
        // Started again for each row, so that a stopped clock must be the work of the frame that
        // follows.
        Time::startTime();
        rt().runFrames(1);
        EXPECT_FALSE(Time::running());
    }
    // The count covers both rows: event 0 took its one step and 99 added none, yet the clock
    // paused for both.
    EXPECT_EQ(g_calls.steps, 1) << "no step for an event the catalogue does not hold";
    Plot::now_plot = -1;
    Plot::zt = 0;
    Plot::auto_ = false;
    Time::startTime();
    rt().runFrames(1);
    EXPECT_TRUE(Time::running());
}

TEST_F(MainRoad, TheLineThatSpeaksGetsTheDarkBackgroundEachFrame) {
    // With no event running, `tt` goes dark as soon as it or a choice line has text; while one
    // runs, `td` takes the background instead, even if `tt` has text.
    struct Row {
        int running;
        const char *message, *choice;
        bool ttDark, tdDark;
    } rows[] = {
        {-1, "", "", false, false},
        {-1, "消息", "", true, false},
        {-1, "", "选项", true, false},
        {0, "消息", "", false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        Plot::now_plot = r.running;
        text("tt").setText(r.message);
        text("s4").setText(r.choice);
        rt().runFrames(1);
        EXPECT_EQ(text("tt").background, r.ttDark);
        EXPECT_EQ(text("td").background, r.tdDark);
        if (r.ttDark) {
            EXPECT_EQ(text("tt").backgroundColor, 0x000000u);
            EXPECT_DOUBLE_EQ(text("tt").alpha, 0.75);
        }
        if (r.tdDark) {
            EXPECT_EQ(text("td").backgroundColor, 0x000000u);
            EXPECT_DOUBLE_EQ(text("td").alpha, 0.75);
        }
    }
    Plot::now_plot = -1;
}

}  // namespace
}  // namespace veskora::testing
