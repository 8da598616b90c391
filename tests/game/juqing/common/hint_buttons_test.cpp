#include <gtest/gtest.h>

#include "game/common/game_state.h"
#include "game/juqing/common/get_tips.h"
#include "game/juqing/events/_7_MitiPlot.h"
#include "game/miti/miti.h"
#include "game/sl/sl_data.h"
#include "game/world/door.h"
#include "game/world/room_table.h"
#include "support/item_fixture.h"

namespace veskora::testing {
namespace {

// A main game in free play (character 1 in the party).
class HintButtons : public ItemsInPlay {
protected:
    nlohmann::json hint() { return GameState::snapshot()["hint"]; }
    std::vector<HintRecord>& records() { return hintEvent()->arr; }
};

TEST_F(HintButtons, AnItemHintIsOfferedAsItsInspectViewClosesAndGoesAtTheNextClick) {
    carry(24);
    hintEvent()->done[24] = 1;  // its remark on the code box was made
    records() = {{24, 1, 3}};
    inspect(24);
    clickOn("ck.back");
    EXPECT_EQ(hint(), "miti");
    EXPECT_EQ(GetTips::index, 3);
    EXPECT_EQ(GetTips::mitiTips->x, GetTips::kMitiX);
    EXPECT_EQ(GetTips::mitiTips->y, GetTips::kMitiY);
    EXPECT_EQ(hintEvent()->ck_item, -1);  // for one click only
    rt().runFrames(2);
    EXPECT_EQ(GetTips::mitiTips->alpha, 1);  // the controller's frame freed the input before the button looked
    clickAt(kSceneX, kSceneY);
    EXPECT_TRUE(hint().is_null());
    inspect(24);
    it(24).zt = 2;  // a state no hint was given in
    clickOn("ck.back");
    EXPECT_TRUE(hint().is_null());
}

TEST_F(HintButtons, APuzzle9HintInState1IsOfferedOnlyWhileThePlateShows40) {
    auto mitis = std::make_shared<MitiArray>();  // puzzles that only take the click, drawn by nothing
    for (int id = 0; id < 63; ++id) {
        mitis->push(std::make_unique<Miti>());
        mitis->at(id)->index = id;
    }
    GameObjects::_miti = mitis;
    goTo(44, roomInfo(44)->floor, 1);
    records() = {{44, 1, 9, 1, 16}};
    screen("mc.r.m9").alpha = 1;
    miti(9)->zt = 1;
    for (auto [re, offered] : {std::pair{40, true}, {39, false}, {40, true}}) {
        miti(9)->re = re;
        clickOn("mc.r.m9");
        EXPECT_EQ(hint(), offered ? nlohmann::json("miti") : nlohmann::json(nullptr)) << re;
    }
    EXPECT_EQ(GetTips::index, 16);
}

TEST_F(HintButtons, ALockedDoorOffersDoorHelpWithCharacter1AndDoor69ItsScene) {
    plot(6)->done[1] = 1;  // the lift hall's remark heard
    goTo(28, roomInfo(28)->floor, 1);
    clickOn("mc.r.d69");
    EXPECT_EQ(GameObjects::_door->door, 69);
    EXPECT_EQ(hint(), "miti");
    plot(9)->done[1] = 1;
    clickOn("mc.r.d69");
    EXPECT_EQ(hint(), "both");
    EXPECT_EQ(GetTips::plotTips->x, GetTips::kPlotX);
    Plot::ranks[1] = 0;
    clickOn("mc.r.d69");
    EXPECT_EQ(hint(), "plot");
    Main::zt = 0;  // a button turns transparent once the input leaves free play
    rt().runFrames(1);
    EXPECT_EQ(GetTips::plotTips->alpha, 0);
    Main::zt = 1;
    rt().runFrames(1);
    EXPECT_EQ(GetTips::plotTips->alpha, 0);  // until the next click takes it away
}

TEST_F(HintButtons, TheHintsGivenGoWithTheSlotRecord) {
    records() = {{24, 1, 3}, {44, 1, 9, 1, 16}};
    rt::Value record = rt::Value::record();
    SL_data::save(record);
    EXPECT_EQ(record["plot_arr"][7].size(), 2u);
    records().clear();
    SL_data::load(record);
    EXPECT_EQ(records(), (std::vector<HintRecord>{{24, 1, 3}, {44, 1, 9, 1, 16}}));
}

}  // namespace
}  // namespace veskora::testing
