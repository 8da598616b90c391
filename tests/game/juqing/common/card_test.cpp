/*
 * Opens and closes character cards by clicking the party's portraits in free play. An open card
 * takes the input away and turns the effect on, and closing it undoes both. The tests read the
 * card from the game's snapshot and its texts from the screen.
 */
#include <gtest/gtest.h>

#include "game/common/game_state.h"
#include "game/common/sounds.h"
#include "game/item/wpl.h"
#include "game/juqing/common/jian_jie.h"
#include "game/juqing/common/ren_wu_jian_jie.h"
#include "game/juqing/plot.h"
#include "support/main_fixture.h"

namespace veskora::testing {
namespace {

// A main game in free play, character 1 in the party's first place.
class PartyCards : public InGame {
protected:
    void SetUp() override {
        start(1);
        play();
    }
    nlohmann::json card() { return GameState::snapshot()["card"]; }
    rt::TextField& cardText(const char* part) { return text(std::string("RenWuJianJie.") + part); }
};

TEST_F(PartyCards, APortraitOpensItsCharactersCardAndItsBackButtonClosesIt) {
    clickOn("ranks_mc.mc1");
    EXPECT_EQ(card(), 1);
    EXPECT_EQ(Main::zt, 0);
    EXPECT_EQ(Sounds::effect(), "on");
    EXPECT_EQ(cardText("t_name").text(), "林小琪");
    EXPECT_EQ(cardText("t_info").text(),
              "性别：女\n年龄：17岁\n生日：3月21日\n星座：白羊座\n身高：162厘米\n体重：48千克\n简介：" +
                  jianjie::jj()[1]);
    for (const char* portrait : {"rw", "s_rw", "ss_rw"}) {
        // Character 1 stands on frame 2 of each portrait clip.
        EXPECT_EQ(clip(std::string("RenWuJianJie.") + portrait).currentFrame(), 2);
        EXPECT_FALSE(clip(std::string("RenWuJianJie.") + portrait + ".mc").isPlaying());
    }
    clickAt(kSceneX, kSceneY);  // the story and the world take no click under the card
    EXPECT_EQ(card(), 1);
    clickOn("RenWuJianJie.back");
    EXPECT_TRUE(card().is_null());
    // The back button frees the input in two steps: 0.9 at once, then 1 after a frame has run.
    EXPECT_EQ(Main::zt, 0.9);
    EXPECT_EQ(Sounds::effect(), "off");
    rt().runFrames(1);
    EXPECT_EQ(Main::zt, 1);
}

TEST_F(PartyCards, AnotherPortraitClosesTheOpenCardAtOnce) {
    Plot::setParty(7, true);
    // The party change is followed by showRanks so that the second place shows character 7 before
    // it is clicked.
    Plot::showRanks();
    clickOn("ranks_mc.mc1");
    // This click only closes the open card, and the input goes straight to 1 without the 0.9 step.
    // Character 7's card takes a second click.
    clickOn("ranks_mc.mc2");  // character 7's, under the card
    EXPECT_TRUE(card().is_null());
    EXPECT_EQ(Main::zt, 1);
    EXPECT_EQ(Sounds::effect(), "off");
    clickOn("ranks_mc.mc2");
    EXPECT_EQ(card(), 7);
    EXPECT_NE(cardText("t_info").text().find("年龄：18岁（外表）\n生日：不详\n星座：不详\n"), std::string::npos);
}

TEST_F(PartyCards, AnEmptyPlaceOrAHeldItemOpensNoCard) {
    clickOn("ranks_mc.mc2");
    EXPECT_TRUE(card().is_null());
    // The hand alone makes the difference, since the same click opens the card when nothing is
    // held.
    Wpl::now_item = 4;
    clickOn("ranks_mc.mc1");
    EXPECT_TRUE(card().is_null());
}

}  // namespace
}  // namespace veskora::testing
