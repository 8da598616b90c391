#include <gtest/gtest.h>

#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/world/door.h"
#include "game/shell/main_fixture.h"

namespace veskora::testing {
namespace {

// Catalogue objects that count what the road asks of them.
struct Calls {
    int special = 0, solve = 0, plot = 0;
};
Calls g_calls;

struct ProbeItem : Item {
    void special(double, double) override { ++g_calls.special; }
};
struct ProbeMiti : Miti {
    void solve(double, double, bool) override { ++g_calls.solve; }
};
struct ProbePlot : Plot {
    void f_plot(PlotArray&, ItemArray&, MitiArray&, Room*, Door*, Map*, double, double) override { ++g_calls.plot; }
};

class MainRoad : public InGame {
protected:
    void SetUp() override {
        start(1);
        play();
        g_calls = {};
        Main::_item = std::make_shared<ItemArray>();
        Main::_item->push(std::make_unique<ProbeItem>());
        Main::_miti = std::make_shared<MitiArray>();
        Main::_miti->push(std::make_unique<ProbeMiti>());
        Main::_plot = std::make_shared<PlotArray>();
        Main::_plot->push(std::make_unique<ProbePlot>());
    }
};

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
        Wpl::haveGet = true;
        Main::_door->door = 7;
        Main::zt = r.state;
        clickAt(kSceneX, kSceneY);
        EXPECT_EQ(text("tt").text().empty(), r.clearsMessage);
        EXPECT_EQ(!Wpl::haveGet, r.picksUp);
        EXPECT_EQ(Main::_door->door == -1, r.doors);
        EXPECT_EQ(g_calls.solve, r.puzzles ? 1 : 0);
        EXPECT_EQ(g_calls.special, 1);
        EXPECT_EQ(g_calls.plot, 2);  // both story passes: nothing held, nothing running, no move

        Wpl::now_item = 3;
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
    Main::zt = 2;
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(g_calls.solve, 0);
    clip("ck").gotoAndStop(1);
    Main::zt = 1;
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(g_calls.solve, 1);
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
        EXPECT_EQ(Wpl::now_item, -1);
        EXPECT_EQ(text("tt").text(), r.message);
    }
}

TEST_F(MainRoad, AKeptItemStaysHeldUnlessTheClickFellOnTheArrows) {
    struct KeepingMiti : Miti {
        void solve(double, double, bool) override { Main::keepItem = true; }
    };
    Main::_miti = std::make_shared<MitiArray>();
    Main::_miti->push(std::make_unique<KeepingMiti>());
    Wpl::now_item = 30;
    clickAt(kSceneX, kSceneY);
    EXPECT_EQ(Wpl::now_item, 30);
    std::string arrow;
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
    Main::zt = 0;
    text("s3").setText("打开");
    clickOn("s3");
    EXPECT_FALSE(Plot::showSelect);
    EXPECT_EQ(Plot::zt, 1);
    EXPECT_EQ(Main::_plot->at(0)->select, 3);
    EXPECT_EQ(text("s3").text(), "");
    Plot::now_plot = -1;
}

TEST_F(MainRoad, HoveredChoiceLinesTurnCyanAndTheOthersGrey) {
    Plot::showSelect = true;
    text("s1").setText("打开");
    text("s2").setText("不打开");
    rt::Rect b = screen("s1").bounds();
    rt().mouseMove(b.x + 5, b.y + 5);
    EXPECT_TRUE(text("s1").background);
    EXPECT_EQ(text("s1").backgroundColor, 0x00FFFFu);
    EXPECT_EQ(text("s1").textColor, 0x000000u);
    EXPECT_FALSE(text("s2").background);
    EXPECT_EQ(text("s2").textColor, 0x999999u);
    Plot::showSelect = false;
}

}  // namespace
}  // namespace veskora::testing
