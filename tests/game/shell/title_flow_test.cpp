/*
 * Runs scripted sessions of the title screen in a temporary data directory and checks the
 * snapshots, printed objects and portal calls they leave. Clicks move the title value: -3 at the
 * language choice, -1 on the notice, 0 on the menu, -2 under an open dialog, 0.9 once a game is
 * chosen, 1 a frame later and 2 in the gallery. Progress passes from one run to the next through
 * the profile on disk, so a test either writes one first or runs two scripts in one directory.
 * Line::arr and Plot::name are statics shared with the run, set before it and read after it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "support/title_harness.h"

namespace veskora::testing {
namespace {

using nlohmann::json;

// An empty list leaves the endingGot key out instead of storing an empty array, so a profile
// without the key can be tested too.
rt::Value startedProfile(rt::Value::Array endingGot = {}) {
    rt::Value p = rt::Value::record();
    p["saved"] = 1;
    p["firstTime"] = false;
    p["ID"] = "阿明";
    if (!endingGot.empty()) p["endingGot"] = rt::Value(endingGot);
    return p;
}

TEST(TitleFlow, FirstRunReachesTheMenuThroughTheNotice) {
    TempDir dir;
    RunResult run = runScript(scenario("title_first_run.txt"), dir);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 4u);

    EXPECT_EQ(run.states[0]["title"], -3);
    // Nothing is in the profile while the language is still being asked; the defaults are there by
    // the second snapshot.
    EXPECT_EQ(run.states[0]["profile"], json::object());
    EXPECT_TRUE(run.states[0]["music"].is_null());

    const json& notice = run.states[1];
    EXPECT_EQ(notice["title"], -1);
    EXPECT_EQ(notice["music"], "m_声明");
    EXPECT_EQ(notice["profile"]["firstTime"], true);
    EXPECT_EQ(notice["profile"]["ID"], "玩家");
    // The defaults alone do not set "saved"; it is still missing on the menu below, whereas
    // startedProfile() has it at 1.
    EXPECT_FALSE(notice["profile"].contains("saved"));
    EXPECT_EQ(notice["profile"]["knowName"], json({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    ASSERT_EQ(run.prints.size(), 3u);
    EXPECT_NE(run.prints[0].find("text=\"友情提示\""), std::string::npos) << run.prints[0];
    // Printed text has its line breaks escaped, so the pattern looks for a backslash and an n,
    // twice, and not for real breaks. The search after it includes the closing quote and so proves
    // that the note ends with that sentence and has no further point.
    EXPECT_NE(run.prints[1].find("text=\"1.本游戏需要较大的存储空间，若点击“OK”按钮时弹出提示窗，请点击“允许”按钮；\\n\\n2."),
              std::string::npos)
        << run.prints[1];
    EXPECT_NE(run.prints[1].find("功能。\""), std::string::npos) << run.prints[1];

    EXPECT_EQ(run.states[2]["title"], -1);  // the notice still plays out
    EXPECT_EQ(run.states[2]["music"], "m_menu");
    EXPECT_EQ(run.states[3]["title"], 0);
    EXPECT_EQ(run.states[3]["profile"]["firstTime"], true);
    EXPECT_EQ(run.states[3]["profile"]["ID"], "玩家");
    EXPECT_FALSE(run.states[3]["profile"].contains("saved"));
    EXPECT_NE(run.lines.back().find("frame=2 label=\"menu\""), std::string::npos) << run.lines.back();
}

// One row of the table for the new game button: what is known before the click, and the dialog,
// title and mode found right after it.
struct NewGameCase {
    const char* what;
    bool portal;
    bool started;  // a game was started in an earlier run
    // A nullptr in the table becomes a JSON null, which is what the snapshot holds when no dialog
    // is open.
    json dialog;
    double title;
    // -1 until a game is chosen, then 0 for the tutorial, 1 for the main game and 2 for the
    // epilogue.
    int gameMode;
};

void PrintTo(const NewGameCase& c, std::ostream* os) { *os << c.what; }

class NewGame : public ::testing::TestWithParam<NewGameCase> {};

TEST_P(NewGame, OpensTheRightDialogOrStarts) {
    const auto& c = GetParam();
    TempDir dir;
    if (c.started) writeProfile(dir, startedProfile());
    // The snapshot follows the click with no frame between, so a game that starts is still seen at
    // 0.9 and not yet at 1.
    RunResult run = runScript(std::string(kToMenu) + "click t_newGame\nstate\n", dir, {.portal = c.portal});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.last()["dialog"], c.dialog);
    EXPECT_EQ(run.last()["title"], c.title);
    EXPECT_EQ(run.last()["gameMode"], c.gameMode);
}

// Before a first game the question FirstTime comes with or without the portal, and the mode stays
// at -1. Afterwards the main game is chosen at once, and the portal decides the rest: without it
// the name is asked for, with it the stored name serves and the game starts.
INSTANTIATE_TEST_SUITE_P(
    Title, NewGame,
    ::testing::Values(NewGameCase{"first run", false, false, "FirstTime", -2, -1},
                      NewGameCase{"first run, portal", true, false, "FirstTime", -2, -1},
                      NewGameCase{"started before", false, true, "ID", -2, 1},
                      NewGameCase{"started before, portal", true, true, nullptr, 0.9, 1}),
    [](const auto& info) {
        // Google Test takes letters, digits and underscores in these names, so "first run, portal"
        // becomes "first_run__portal". The cast is needed because isalnum is undefined for a
        // negative char.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(TitleFlow, AStartedGameEndsTheFirstPlayDialogForLaterRuns) {
    TempDir dir;
    RunResult first = runScript(std::string(kToMenu) + "click t_newGame\nclick no\nclick ID.ok\nframes 1\nstate\n", dir);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.last()["title"], 1);
    EXPECT_EQ(first.last()["profile"]["firstTime"], false);

    // The same directory again: the profile left by the first run is what brings up the name
    // dialog here in place of the first play question.
    RunResult second = runScript(std::string(kToMenu) + "click t_newGame\nstate\n", dir);
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.last()["dialog"], "ID");
}

TEST(TitleFlow, NameDialogKeepsAnEmptyNameAndStoresATypedOne) {
    TempDir dir;
    // A value unlike the expected 100, so that the last check cannot pass on what an earlier test
    // left in this static.
    Line::arr = {1};
    RunResult run = runScript(scenario("title_name_dialog.txt"), dir);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 4u);
    EXPECT_EQ(run.states[0]["dialog"], "FirstTime");
    EXPECT_EQ(run.states[1]["dialog"], "ID");
    EXPECT_EQ(run.states[1]["gameMode"], 0);
    EXPECT_NE(run.prints.at(0).find("text=\"玩家\""), std::string::npos) << run.prints.at(0);  // the stored name
    // Confirming an empty name must neither close the dialog nor start a game, so title stays at
    // -2. The third confirmation state, with a typed name, goes on to 0.9 and stores the name in
    // the profile.
    EXPECT_EQ(run.states[2]["dialog"], "ID");  // empty: still asking
    EXPECT_EQ(run.states[2]["title"], -2);
    const json& started = run.states[3];
    EXPECT_TRUE(started["dialog"].is_null());
    EXPECT_EQ(started["title"], 0.9);
    EXPECT_EQ(started["profile"]["ID"], "一二三四五六七八九十");
    EXPECT_EQ(started["profile"]["firstTime"], false);
    EXPECT_EQ(started["music"], nullptr);  // "clear"
    EXPECT_EQ(Line::arr, std::vector<int>{100});
}

TEST(TitleFlow, FirstPlayBackReturnsToTheMenuAndAsksAgain) {
    TempDir dir;
    // Going back must leave no trace: the mode returns to -1 and the profile does not count as
    // started, so the second click asks the same question and not for a name.
    RunResult run = runScript(std::string(kToMenu) + "click t_newGame\nclick FirstTime.back\nstate\nclick t_newGame\nstate\n", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.states[0]["title"], 0);
    EXPECT_EQ(run.states[0]["gameMode"], -1);
    EXPECT_TRUE(run.states[0]["dialog"].is_null());
    EXPECT_EQ(run.states[1]["dialog"], "FirstTime");
}

TEST(TitleFlow, WithThePortalTheStoredNameIsUsed) {
    TempDir dir;
    RunResult run = runScript(std::string(kToMenu) + "click t_newGame\nclick no\nstate\n", dir, {.portal = true});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.last()["dialog"].is_null());
    EXPECT_EQ(run.last()["title"], 0.9);
    EXPECT_EQ(run.last()["gameMode"], 1);
    // No name was ever typed, so this is the default from the first start; the game begins without
    // the name dialog and still clears firstTime.
    EXPECT_EQ(run.last()["profile"]["ID"], "玩家");
    EXPECT_EQ(run.last()["profile"]["firstTime"], false);
}

TEST(TitleFlow, TutorialWithThePortalSetsTheStoryLineBeforeTheBuild) {
    TempDir dir;
    writeProfile(dir, startedProfile());
    // Both statics start with values that differ from the expected ones, so the checks at the end
    // prove that this run set them.
    Line::arr = {1, 6};
    Plot::name[0] = "";
    RunResult run = runScript(std::string(kToMenu) + "click t_test\nstate\n", dir, {.portal = true});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.last()["dialog"].is_null());
    // Still 0.9, so the frame that brings up the game screen has not run. The story line and the
    // name checked below must therefore have been set during the click itself.
    EXPECT_EQ(run.last()["title"], 0.9);
    EXPECT_EQ(run.last()["gameMode"], 0);
    EXPECT_EQ(Line::arr, std::vector<int>{100});
    EXPECT_EQ(Plot::name[0], "阿明");  // the stored name, not asked for
}

TEST(TitleFlow, TheNextFrameShowsTheGameScreen) {
    TempDir dir;
    // The same start as with the stored name above, plus one frame: that frame takes title from
    // 0.9 to 1 and Game.mc to frame 3.
    RunResult run = runScript(std::string(kToMenu) + "click t_newGame\nclick no\nframes 1\nstate\nprint Game.mc\n", dir,
                        {.portal = true});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.last()["title"], 1);
    EXPECT_NE(run.lines.back().find("frame=3"), std::string::npos) << run.lines.back();
}

// One row for the epilogue button: the endings in the profile and what the click then leads to.
struct EpilogueCase {
    const char* what;
    rt::Value::Array endingGot;  // empty: the key is missing
    json dialog;
    double title;
};

void PrintTo(const EpilogueCase& c, std::ostream* os) { *os << c.what; }

class Epilogue : public ::testing::TestWithParam<EpilogueCase> {};

TEST_P(Epilogue, OpensOnlyAfterTheThreeMainEndings) {
    const auto& c = GetParam();
    TempDir dir;
    writeProfile(dir, startedProfile(c.endingGot));
    RunResult run = runScript(std::string(kToMenu) + "click t_hrt\nstate\n", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.last()["dialog"], c.dialog);
    EXPECT_EQ(run.last()["title"], c.title);
    // The mode is checked for a row that starts the epilogue; the locked rows stop at the notice.
    if (c.title == 0.9) {
        EXPECT_EQ(run.last()["gameMode"], 2);
    }
}

// The first three entries are the main endings. {1, 1, 0, 0} lacks the third and stays locked; {1,
// 2, 1, 0} opens, since 2 counts as reached like 1 and the fourth entry does not matter.
INSTANTIATE_TEST_SUITE_P(Title, Epilogue,
                         ::testing::Values(EpilogueCase{"NoEndings", {}, "TipsForHouRiTan", -2},
                                           EpilogueCase{"TwoOfThree", {1, 1, 0, 0}, "TipsForHouRiTan", -2},
                                           EpilogueCase{"AllThree", {1, 2, 1, 0}, nullptr, 0.9}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(TitleFlow, EpilogueLockedNoticeTellsWhyAndGoesBack) {
    TempDir dir;
    RunResult run = runScript(std::string(kToMenu) + "click t_hrt\nprint TipsForHouRiTan.note\nclick TipsForHouRiTan.back\nstate\n",
                        dir);
    ASSERT_EQ(run.status, 0) << run.err;
    // The mark in the text is checked as the player sees it, and the way back must end on the menu
    // with no dialog left open.
    EXPECT_NE(run.prints.at(0).find("通关三个主线结局后可开启“后日谈”。"), std::string::npos) << run.prints.at(0);
    EXPECT_EQ(run.last()["title"], 0);
    EXPECT_TRUE(run.last()["dialog"].is_null());
}

TEST(TitleFlow, GalleryButtonGoesToTheGalleryAndItsMenuButtonBack) {
    TempDir dir;
    RunResult run = runScript(std::string(kToMenu) + "click t_finish\nstate\nprint Game.mc\nclick t_menu\nstate\nprint Game.mc\n",
                              dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.states[0]["title"], 2);
    // Game.mc holds one screen per frame: 2 is the menu and 4 the gallery, so title and the
    // visible screen are checked to move together.
    EXPECT_NE(run.prints.at(0).find("frame=4 label=\"end\""), std::string::npos) << run.prints.at(0);
    EXPECT_EQ(run.states[1]["title"], 0);
    EXPECT_EQ(run.states[1]["music"], "m_menu");
    EXPECT_NE(run.prints.at(1).find("frame=2 label=\"menu\""), std::string::npos) << run.prints.at(1);
}

TEST(TitleFlow, LoadButtonOpensTheLoadDialogOverTheMenu) {
    TempDir dir;
    // The new game button is clicked twice. While the load dialog is open the click must not reach
    // it, so the second state still shows SL; once the dialog is closed the same click opens
    // FirstTime. The tips inside the dialog are cleared before its back button is used.
    const std::string script = std::string(kToMenu) +
                               "click t_loadGame\nstate\nclick t_newGame\nstate\n"  // the dialog has the click
                               "click SL.tips.mc.go\nclick SL.tips.mc.ok\nclick SL.back_btn\nstate\n"
                               "click t_newGame\nstate\n";
    RunResult run = runScript(script, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.states[0]["title"], -2);
    EXPECT_EQ(run.states[0]["dialog"], "SL");
    EXPECT_EQ(run.states[1]["dialog"], "SL");
    EXPECT_EQ(run.states[2]["title"], 0);
    EXPECT_EQ(run.states[2]["dialog"], nullptr);
    EXPECT_EQ(run.states[3]["dialog"], "FirstTime");
}

// A directory there to read but never to write (even for root) would keep a waiting notice
// waiting for ever: the run plays on without saving, and says so.
TEST(TitleFlow, ADataDirectoryThatCannotBeWrittenPlaysOnWithoutSaving) {
    TempDir dir;
    // runHeadless is called directly because the data directory has to be swapped after the
    // options are built. Its output is then one plain text, not a list of parsed states, so the
    // checks search for pieces of it.
    LaunchOptions opts = options(dir, {});
    opts.dataDir = "/proc/self";
    std::istringstream in("click t_chinese\nframes 1\nprint tips.note\nclick ok\nframes 10\nstate\n");
    std::ostringstream out, err;
    ASSERT_EQ(runHeadless(opts, gameHooks(), in, out, err), 0) << err.str();
    const std::string shown = out.str();
    EXPECT_NE(shown.find("4.存档正被另一个游戏窗口使用，或无法读写：本次游戏不会写入这些存档，进度不会保存。"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\"title\":0"), std::string::npos) << "past the notice, on the menu: " << shown;
    // The message has to come first in the error output; the system's reason after the bracket is
    // left open.
    EXPECT_EQ(err.str().rfind("veskora: /proc/self cannot be written (", 0), 0u) << err.str();
}

TEST(TitleFlow, PortalButtonsCallThePortalOncePerClick) {
    // The chart button is clicked twice and the games button once, so the counts 2 and 1 show that
    // a click makes neither two calls nor none.
    const std::string script = std::string(kToMenu) + "click showChart\nclick showChart\nclick moreGame\nstate\n";
    // The same script runs without the portal as well: the clicks then call nothing, and the menu
    // stays as it was.
    for (bool portal : {true, false}) {
        TempDir dir;
        RunResult run = runScript(script, dir, {.portal = portal});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.count("portal showSort"), portal ? 2u : 0u);
        EXPECT_EQ(run.count("portal showGameList"), portal ? 1u : 0u);
        EXPECT_EQ(run.last()["title"], 0);
    }
}

TEST(TitleFlow, AndroidBackKeyOpensAndClosesTheExitDialog) {
    TempDir dir;
    // The key is tried over the language choice and over the menu. The dialog puts title at -2
    // both times, and closing it must bring back the value it covered: -3 in the third state, 0 in
    // the fifth.
    RunResult run = runScript(scenario("title_android_exit.txt"), dir, {.android = true});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 5u);  // the last `state` comes after the quit
    EXPECT_EQ(run.states[0]["title"], -3);
    EXPECT_EQ(run.states[1]["title"], -2);
    EXPECT_EQ(run.states[1]["dialog"], "ExitGame");
    EXPECT_EQ(run.states[2]["title"], -3);
    EXPECT_TRUE(run.states[2]["dialog"].is_null());
    EXPECT_EQ(run.states[3]["title"], -2);  // over the menu
    EXPECT_EQ(run.states[4]["title"], 0);
}

TEST(TitleFlow, BackKeyDoesNothingOnTheDesktop) {
    TempDir dir;
    // The same key without the android flag leaves title at -3 and opens nothing.
    RunResult run = runScript("key back\nstate\n", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.last()["title"], -3);
    EXPECT_TRUE(run.last()["dialog"].is_null());
}

struct ReleaseCase {
    const char* what;
    Flags flags;
    std::string script;
    double title;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.what; }

// Each release lands on a button that leaves the display list in its own handler (the sanitizer
// build tells a read of the freed button).
class ReleaseOnAVanishingButton : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseOnAVanishingButton, ActsOnce) {
    const auto& c = GetParam();
    TempDir dir;
    // The state comes straight after the release with no frame between, so it shows what the
    // handler alone has done. Acting twice could carry the title value on beyond the expected one.
    RunResult run = runScript(c.script + "state\n", dir, c.flags);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.last()["title"], c.title);
    EXPECT_TRUE(run.last()["dialog"].is_null());
}

// The first row gives the point of the release in coordinates, the others name the button. In the
// two drag rows the press and the release fall on different buttons, and the one under the release
// acts: pressing t_newGame and letting go over t_finish leads to the gallery, title 2, and opens
// no new game dialog.
INSTANTIATE_TEST_SUITE_P(
    Title, ReleaseOnAVanishingButton,
    ::testing::Values(ReleaseCase{"LanguageButton", {}, "release 496 293\n", -1},
                      ReleaseCase{"EpilogueLockedBack", {},
                                  std::string(kToMenu) + "click t_hrt\nrelease TipsForHouRiTan.back\n", 0},
                      ReleaseCase{"PortalFirstPlayYes", {.portal = true},
                                  std::string(kToMenu) + "click t_newGame\nrelease FirstTime.yes\n", 0.9},
                      ReleaseCase{"NameDialogBack", {},
                                  std::string(kToMenu) + "click t_newGame\nclick no\nrelease ID.back\n", 0},
                      ReleaseCase{"DragFromNewGameOntoGallery", {},
                                  std::string(kToMenu) + "press t_newGame\nmove t_finish\nrelease t_finish\n", 2},
                      ReleaseCase{"DragFromTitleOntoLanguage", {}, "press title\nmove t_chinese\nrelease t_chinese\n", -1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(TitleFlow, ASecondInstanceSaysOnceThatItWritesNothingAndStillPlays) {
    TempDir dir;
    writeProfile(dir, startedProfile());
    std::ostringstream firstErrors;
    // Has to live until the run is over, because the run counts as the second instance while this
    // one exists. It is declared after its error stream, so the stream is destroyed later than the
    // backend that refers to it.
    platform::FileStoreBackend first(dir.path, firstErrors);  // the instance that came first
    // Compares the raw text of the file and not the parsed values, so a rewrite with equal content
    // but another layout would show too.
    const auto profileText = [&] {
        std::ifstream in(dir.path / "veskora0.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string before = profileText();
    RunResult run = runScript("click t_chinese\nframes 1\nprint tips.note\nclick ok\nframes 10\nstate\n", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.prints.at(0).find("\\n\\n4.存档正被另一个游戏窗口使用，或无法读写：本次游戏不会写入这些存档，进度不会保存。\""),
              std::string::npos)
        << run.prints.at(0);
    EXPECT_EQ(run.last()["title"], 0);  // past the notice
    // Reading still works for the second instance: the name comes from the profile on disk.
    EXPECT_EQ(run.last()["profile"]["ID"], "阿明");
    // The whole error output is compared, so the same warning given twice, or any other message,
    // fails the test.
    EXPECT_EQ(run.err,
              "veskora: another instance is using " + dir.path.string() + "; this one will not write the stores\n");
    EXPECT_EQ(profileText(), before);
}

TEST(TitleFlow, DamagedProfileStartsWithDefaultsAndIsReportedOnce) {
    TempDir dir;
    // Text that does not parse as JSON stands in the profile's place before the run begins.
    std::ofstream(dir.path / "veskora0.json") << "{ not json";
    RunResult run = runScript(std::string(kToMenu) + "state\n", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.last()["title"], 0);
    EXPECT_EQ(run.last()["profile"]["ID"], "玩家");
    EXPECT_EQ(run.last()["profile"]["firstTime"], true);
    size_t reports = 0;
    // Each search starts one past the last hit, so the loop counts all the reports and not just
    // whether there is one.
    for (size_t at = run.err.find("damaged"); at != std::string::npos; at = run.err.find("damaged", at + 1)) ++reports;
    EXPECT_EQ(reports, 1u) << run.err;
    // The unreadable text is kept under a second name, while the run itself goes on with defaults.
    EXPECT_TRUE(fs::exists(dir.path / "veskora0.json.bad"));
}

}  // namespace
}  // namespace veskora::testing
