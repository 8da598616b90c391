/*
 * Brings a game to its ending and follows the screens after it: credits, score and gallery.
 * reach() puts the path, the time and the number of automatic moves into static state, ends the
 * play and runs one frame, in which the title flow picks the next screen. The tutorial path goes
 * straight to the score, a bad ending to the gallery, and a main-line ending through the credits
 * to the score. Results are read from the screens, from snapshot() and from the stored profile.
 */
#include <gtest/gtest.h>

#include "game/common/states.h"
#include "game/juqing/line.h"
#include "game/shell/snapshot.h"
#include "game/shell/staff.h"
#include "game/sl/sl.h"
#include "game/world/map.h"
#include "support/main_fixture.h"

namespace veskora::testing {
namespace {

class EndScreens : public InGame {
protected:
    // A play that reaches the ending at the end of `path` after `seconds`.
    void reach(std::vector<int> path, int seconds, int autoMoves = 0) {
        // The path must not be empty, since front() is read at once. Starting comes first because
        // a new game sets the clock to 0 and would wipe the seconds assigned below.
        start(path.front() == 100 ? 0 : 1);
        play();
        SL::profile()["ID"] = "阿明";
        Time::s = seconds;
        Map::autoMove = autoMoves;
        Line::arr = std::move(path);
        // The path has to be in Line::arr by now, because endingIndex() is called without
        // arguments.
        SL::profile()["endingGot"][size_t(Line::endingIndex())] = 1;  // as its cut-scene records it
        Main::ending = "结局达成";
        Main::begin = false;
        rt().runFrames(1);
    }
    std::string field(const std::string& path) { return text(path).text(); }
    // The const view sends the lookup through the const operator[], so that a check doesn't change
    // the profile it inspects.
    const rt::Value& profile(const char* key, size_t i) { return std::as_const(SL::profile())[key][i]; }
};

TEST_F(EndScreens, TheTutorialEndingScoresAndKeepsTheBest) {
    reach({100}, 150);
    ASSERT_EQ(Game::zt, Title::Score);
    EXPECT_EQ(field("scoreList.t_player"), "阿明");
    EXPECT_EQ(field("scoreList.t_ending"), "新手线结局");
    EXPECT_EQ(field("scoreList.t_score"), "1005");
    EXPECT_EQ(field("scoreList.t_level"), "S");
    EXPECT_EQ(field("scoreList.time_mc.m"), "02");
    EXPECT_EQ(snapshot()["score"], (nlohmann::json{{"score", 1005}, {"grade", "S"}, {"total", 1005}, {"best", true}}));
    // Ending 8 has slot 8 in every list of the profile. The 150 seconds are stored as text with
    // full-width colons, 2 minutes and 30 seconds.
    EXPECT_EQ(profile("time", 8), rt::Value("00：02：30"));
    EXPECT_EQ(profile("player", 8), rt::Value("阿明"));
    EXPECT_EQ(profile("autoMove", 8), rt::Value("0"));

    rt().runFrames(60);
    clickOn("back");
    ASSERT_EQ(Game::zt, Title::Gallery);
    EXPECT_EQ(snapshot()["score"], nullptr);
    EXPECT_EQ(snapshot()["gallery"], nlohmann::json::array({8}));
    EXPECT_EQ(field("info_mc.t_finish"), "1%");
    EXPECT_EQ(field("info_mc.t_total"), "1005");
    EXPECT_EQ(clip("endingList.x8").currentFrame(), 5) << "the badge of S";
    EXPECT_TRUE(clip("endingList.m8.mc").isPlaying()) << "the ending just reached opens its cover";
    clickOn("endingList.m8");
    EXPECT_EQ(field("info_mc.t_ending"), "新手线结局");
    EXPECT_EQ(field("info_mc.t_score"), "1005");
    EXPECT_EQ(field("info_mc.t_time"), "00：02：30");
    clickOn("endingList.m0");
    EXPECT_EQ(field("info_mc.t_player"), "--") << "never reached";
    EXPECT_EQ(field("info_mc.t_time"), "--：--：--");

    clickOn("t_menu");
    clickOn("t_finish");
    EXPECT_FALSE(clip("endingList.m8.mc").isPlaying()) << "later visits show it uncovered";
    EXPECT_EQ(screen("endingList.m8.mc").alpha, 0);
}

TEST_F(EndScreens, AWorseOrSlowerPlayKeepsTheStoredBest) {
    reach({100}, 150);
    rt().runFrames(60);
    reach({100}, 170);  // the same score, more seconds
    EXPECT_EQ(snapshot()["score"]["best"], false);
    // With equal scores the time decides: 170 seconds don't replace the stored 150.
    EXPECT_EQ(profile("time_s", 8), rt::Value(150));
}

TEST_F(EndScreens, ABadEndingGoesToTheGalleryWithoutAScore) {
    reach({1, 6, 28}, 100);
    ASSERT_EQ(Game::zt, Title::Gallery);
    clickOn("endingList.m9");
    EXPECT_EQ(field("info_mc.t_ending"), "实验室结局");
    EXPECT_EQ(field("info_mc.t_player"), "阿明");
    EXPECT_EQ(field("info_mc.t_score"), "--");
    EXPECT_EQ(clip("rw.mc1").currentFrame(), 1) << "the profile knows no character yet";
}

TEST_F(EndScreens, TheCreditsRollUntilSkippedThenTheScoreShows) {
    reach({1, 6, 7, 9, 12, 13, 14, 17, 18, 20, 21}, 14 * 60 + 40, 1);
    ASSERT_EQ(Game::zt, Title::Credits);
    EXPECT_EQ(field("mc.t"), "恭喜 阿明\n\n达成“主线结局A”");
    EXPECT_EQ(screen("t_skip").alpha, 0);
    EXPECT_EQ(snapshot()["credits"], false);
    rt().runFrames(51);
    EXPECT_EQ(snapshot()["credits"], true);
    EXPECT_EQ(screen("t_skip").alpha, 1);
    EXPECT_EQ(snapshot()["music"], "m_片尾曲");
    EXPECT_TRUE(clip("pic.p1").isPlaying());
    rt().runFrames(730);
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with this word.
    EXPECT_EQ(field("mc.t").rfind("Veskora", 0), 0u) << "the second card";
    EXPECT_EQ(screen("mc").y, 550);
    clickOn("t_skip");
    EXPECT_EQ(Game::zt, Title::CreditsSkipped);
    // Skipping only marks the state; the score screen is entered on the following frame.
    rt().runFrames(1);
    ASSERT_EQ(Game::zt, Title::Score);
    EXPECT_EQ(snapshot()["score"]["score"], 998);
    EXPECT_EQ(snapshot()["score"]["grade"], "A");
    EXPECT_EQ(snapshot()["credits"], nullptr);
    EXPECT_EQ(snapshot()["music"], nullptr);
}

TEST_F(EndScreens, TheLastCardStaysUntilThePlayerSkips) {
    reach({1, 6, 7, 9, 12, 13, 14, 17, 18, 20, 21}, 600);
    // Nine cards of 730 frames pass after the first 51 frames, which leaves the tenth. Its 350
    // frames cover the way from y 550 to 200, and 5 more show that it rests there. The sum is
    // 6,976 frames, between 6 * 1,001 and 7 * 1,001, hence the seventh picture.
    rt().runFrames(51 + 9 * 730 + 350 + 5);
    EXPECT_EQ(field("mc.t"), "谢谢！");
    EXPECT_EQ(screen("mc").y, 200);
    EXPECT_EQ(snapshot()["credits"], false);
    EXPECT_TRUE(clip("pic.p7").isPlaying()) << "a new picture every 1,001 frames";
    EXPECT_EQ(Game::zt, Title::Credits);
}

}  // namespace
}  // namespace veskora::testing
