// The note-script interpreter, entry by entry, on the in-game screen.
#include "game/common/services.h"
#include "game/common/sounds.h"
#include "game/item/item.h"
#include "game/world/door.h"
#include "game/world/gd.h"
#include "game/world/room.h"
#include "runtime/runtime.h"
#include "support/story_fixture.h"

namespace veskora::testing {
namespace {

using namespace note;

class NotePlay : public StoryTest {};

// num is the index of the last entry played. The first click runs entries 0 and 1, the music and
// the line; the second runs 2, 3 and 4, so one step can move the cursor by several entries.
TEST_F(NotePlay, MusicOrNamesBeforeALineTakeEffectInTheSameClick) {
    // Music has to be playing first, or the "clear" would have nothing to show.
    Sounds::f_bgm("m_bgm");
    TestEvent& e = run(passage({cmd("bgm", "clear"), say(1, "安静了。"), cmd("知道名字", 2), cmd("bgm", "m_bgm"), "旁白。"}));
    step();
    EXPECT_EQ(e.num, 1);
    EXPECT_FALSE(Sounds::music());
    EXPECT_EQ(dialogue(), "小琪：安静了。");
    step();
    EXPECT_EQ(e.num, 4);
    EXPECT_EQ(message(), "旁白。");
    EXPECT_EQ(Sounds::music().value_or(""), "m_bgm");
    EXPECT_TRUE(Plot::knowsName(2));
    EXPECT_EQ(SL::profile()["knowName"][2].asInt(), 1);
}

// The name is looked up when a line is shown: the same speaker 4 is hidden in the first line and
// named in the next, because the command between them takes effect in the second click.
TEST_F(NotePlay, ALineOfAnUnknownSpeakerShowsQuestionMarksUntilTheNameIsKnown) {
    run(passage({say(4, "你是谁？"), cmd("知道名字", 4), say(4, "我是珍弓。"), say(12, "……")}));
    step();
    EXPECT_EQ(dialogue(), "???：你是谁？");
    step();
    EXPECT_EQ(dialogue(), "珍弓：我是珍弓。");
    step();
    EXPECT_EQ(dialogue(), "???：……") << "character 12 speaks too";
    // Only the shown name is hidden; the state still carries the speaker's number.
    EXPECT_EQ(state()["speaker"], 12);
}

struct MoveCase {
    const char* what;
    NoteEntry entry;
    // The place expected after the move, not the fields of the command.
    int floor, room, cam;
    const char* message;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

// Takes the parameter through WithParamInterface because StoryTest is already a fixture;
// TestWithParam would bring in a second ::testing::Test base.
class NoteMove : public StoryTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(NoteMove, SetsWhatItGivesAndKeepsTheRest) {
    const MoveCase& c = GetParam();
    run(passage({c.entry}));
    step();
    EXPECT_EQ(state()["place"]["floor"], c.floor);
    EXPECT_EQ(state()["place"]["room"], c.room);
    EXPECT_EQ(state()["place"]["cam"], c.cam);
    EXPECT_EQ(clip(ui::kView).currentFrame(), c.room) << "redrawn";
    EXPECT_EQ(message(), c.message);
}

// The story starts on floor 2 in room 32, which is what the keeping cases expect to find again.
// The number 0 keeps a field while the text "0" sets it: the second case really goes to floor 0.
INSTANTIATE_TEST_SUITE_P(Fields, NoteMove,
                         ::testing::Values(MoveCase{"view only", cmd("move", "", "", 3), 2, 32, 3, "."},
                                           MoveCase{"outside", cmd("move", "0", 102, 1), 0, 102, 1, "."},
                                           MoveCase{"zeros keep", cmd("move", 0, 0, 2, "转向"), 2, 32, 2, "【转向】"}));

TEST_F(NotePlay, PartyMessagesNameEveryoneInGreen) {
    run(passage({cmd("addMan", 4, 6, 7), cmd("subMan", 6), cmd("addMan", 8)}));
    step();
    EXPECT_EQ(message(), "珍弓、素素和雪儿加入了队伍。");
    std::vector<std::string> green;
    for (const rt::TextRun& run : text(ui::kMessage).runs())
        if (run.color == 0x00FF00u) green.push_back(run.text);
    EXPECT_EQ(green, (std::vector<std::string>{"珍弓", "素素", "雪儿"}));
    // Indexed by character number, 0 to 12: character 1 was there from the start, and 4, 6 and 7
    // have joined.
    EXPECT_EQ(state()["party"], nlohmann::json({0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(clip("ranks_mc.mc2").currentFrame(), 5) << "1, then 4, 6, 7 in the party places";
    // A place shows the frame one above its character's number, so 7 gives frame 8. Once 6 has
    // left and 8 has joined, 8 holds this fourth place and the frame is 9.
    EXPECT_EQ(clip("ranks_mc.mc4").currentFrame(), 8);
    EXPECT_EQ(Sounds::effect().value_or(""), "on");
    step();
    EXPECT_EQ(message(), "素素离开了队伍。");
    step();
    EXPECT_EQ(message(), "凌紫加入了队伍。");
    EXPECT_EQ(clip("ranks_mc.mc4").currentFrame(), 9);
}

TEST_F(NotePlay, AnItemIsGivenOnceAndOneUseIsTakenBack) {
    Item& key = *item(63);
    run(passage({63, "旁白。", 63, cmd("subItem", 63)}));
    step();
    EXPECT_EQ(message(), "得到“" + key.nameNow() + "”。");
    EXPECT_EQ(key.get, 1);
    // Without this the message checks would also pass for an item with no name.
    EXPECT_FALSE(key.nameNow().empty());
    step();
    // This step reaches the second 63, which changes nothing, so the message of the step before is
    // still on screen.
    step();
    EXPECT_EQ(message(), "旁白。") << "an item taken already is not given again";
    step();
    EXPECT_EQ(message(), "交出“" + key.nameNow() + "”。");
}

TEST_F(NotePlay, UnlockOpensTheSelectedDoorAndItsPartner) {
    Door& doors = *GameObjects::_door;
    doors.setState(81, kLocked);
    doors.setState(82, kLocked);
    run(passage({cmd("unlock"), "旁白。", cmd("unlock")}));
    doors.door = 81;
    step();
    EXPECT_EQ(message(), "门锁解除。");
    EXPECT_EQ(doors.state(81), kOpen);
    EXPECT_EQ(doors.state(82), kOpen);
    EXPECT_EQ(Sounds::effect().value_or(""), "unlock");
    step();
    doors.door = -1;
    // Locked again so that an unlock acting without a selection would show.
    doors.setState(81, kLocked);
    step();
    EXPECT_EQ(message(), "旁白。") << "no door selected: nothing";
    EXPECT_EQ(doors.state(81), kLocked);
}

// The crossing named by number needs no selected door; the bare "crossTheDoor" uses the selected
// one. click() instead of step() leaves the crossing under way, so that its state can be seen
// before settle() finishes it.
TEST_F(NotePlay, AStoryCrossingEndsAndHandsTheStepBack) {
    TestEvent& e = run(passage({cmd("crossTheDoor", 81), "到了。", "crossTheDoor"}));
    click();
    EXPECT_EQ(Plot::zt, Story::Crossing);
    EXPECT_EQ(Gd::zt, 1);
    settle();
    EXPECT_EQ(state()["place"]["room"], 56);
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
    EXPECT_EQ(Main::zt, Input::Blocked) << "the story keeps the input";
    step();
    EXPECT_EQ(message(), "到了。");
    GameObjects::_door->door = -1;
    step();
    EXPECT_EQ(e.num, 2);
    EXPECT_EQ(Plot::zt, Story::WaitsForClick) << "no door selected: no crossing, no wait";
}

TEST_F(NotePlay, AStoryCrossingOfADoorNotInTheViewZoomsToTheCentre) {
    run(passage({cmd("crossTheDoor", 5)}));  // door 5 stands in room 1, not here
    click();
    EXPECT_EQ(Gd::zt, 1);
    settle();
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
    EXPECT_EQ(state()["place"]["room"], GameObjects::_door->side(5).room);
}

// The player's crossing of 81 leads from room 32 to 56, and the story's crossing of 82 leads back
// to 32. The story is already in its crossing state while the first one still runs, and the longer
// settle leaves time for both.
TEST_F(NotePlay, AStoryCrossingWaitsForTheOneUnderWay) {
    GameObjects::_door->setState(81, kOpen);
    gameRoom()->crossTheDoor(81);  // the player's own crossing
    run(passage({cmd("crossTheDoor", 82)}));
    rt().advanceMs(200);
    click();
    EXPECT_EQ(Plot::zt, Story::Crossing);
    settle(3000);
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
    EXPECT_EQ(state()["place"]["room"], 32) << "there and back";
}

// sayOn lets the step run on, so a single click plays entries 0 and 1. The line has twenty
// characters to make its typing outlast the portrait, and the step ends with the slower of the
// two.
TEST_F(NotePlay, ALineThatDoesNotPauseShowsTheNextEntryAndTheStepWaitsForBoth) {
    TestEvent& e = run(passage({sayOn(1, "一二三四五六七八九十一二三四五六七八九十"), layout({{7}}), "下一步。"}));
    click();
    EXPECT_EQ(e.num, 1);
    EXPECT_EQ(Plot::zt, Story::Busy);
    rt().advanceMs(300);  // the portrait is in, the line still types
    EXPECT_EQ(screen("jq.rw.rw1").alpha, 1);
    EXPECT_NE(Plot::zt, Story::WaitsForClick);
    click();
    EXPECT_EQ(e.num, 1) << "no step while the line types";
    settle();
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
    EXPECT_EQ(dialogue(), "小琪：一二三四五六七八九十一二三四五六七八九十") << "the line stayed under the portrait";
    step();
    EXPECT_EQ(message(), "下一步。");
}

// Character 6 is not in the party and character 1 is, so the third option is blank and the fourth
// is offered. The options keep their places: "问小琪" stays fourth, and select holds the number of
// the line clicked.
TEST_F(NotePlay, AChoiceOffersWhatThePartyAllowsAndTheClickOnItTakesTheStep) {
    TestEvent& e = run(Script{{{cmd("select", "跟上去", "", option("问素素", 6), option("问小琪", 1)), kJump, "留下。"},
                               {"跟上去了。"}},
                              {{1, {1, 2}}}});
    // The result is the passage to go on with: 2 for the first option, while the passage's own
    // index would play on to the entry after the jump.
    e.branch = [](TestEvent& ev) { return ev.select == 1 ? 2 : ev.index; };
    step();
    EXPECT_TRUE(Plot::showSelect);
    EXPECT_EQ(state()["choices"], nlohmann::json({"跟上去", "", "", "问小琪"}));
    clickOn("s3");
    EXPECT_TRUE(Plot::showSelect) << "an empty line is no option";
    clickOn("s1");
    EXPECT_FALSE(Plot::showSelect);
    EXPECT_EQ(e.select, 1);
    EXPECT_EQ(message(), "跟上去了。") << "the click that picks takes the step";
    EXPECT_EQ(state()["choices"], nlohmann::json({"", "", "", ""}));
}

// With nothing to pick, the story waits for a plain click and select stays 0. The next step passes
// the jump, stays in passage 1 and shows the narration behind it.
TEST_F(NotePlay, AChoiceWhoseOptionsThePartyHidesDoesNotHoldTheStory) {
    TestEvent& e = run(Script{{{cmd("select", option("问素素", 6), "", "", ""), kJump, "没有人可问。"}}, {{1, {1}}}});
    step();
    EXPECT_FALSE(Plot::showSelect);
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
    EXPECT_EQ(e.select, 0);
    step();
    EXPECT_EQ(message(), "没有人可问。");
}

TEST_F(NotePlay, TipsMovieAndShakeUseTheirServicesAndHandTheStepBack) {
    std::vector<std::string> asked;
    // Both hooks outlive the test and capture its local list by reference, so they are set back to
    // nullptr before it ends.
    Services::tips = [&](int state) { asked.push_back("tips " + std::to_string(state)); };
    Services::movie = [&](const std::string& clip) {
        asked.push_back(clip);
        return true;
    };
    run(passage({cmd("tips", 2, "点击物品栏"), cmd("movie", "珍弓线结局"), cmd("movie", "BadEnding"),
                 cmd("shake", "mc", 2, 1, 20, -20, 20, 50)}));
    step();
    EXPECT_EQ(message(), "点击物品栏");
    EXPECT_EQ(text(ui::kMessage).runs().at(0).color, 0x00FF00u);
    step();
    EXPECT_EQ(Plot::zt, Story::Busy) << "the cut-scene hands the step back";
    // Stands for the end of the cut-scene: a movie hook that returned true holds the story until
    // the state is set back.
    Plot::zt = Story::WaitsForClick;
    Services::movie = nullptr;
    step();
    EXPECT_EQ(Plot::zt, Story::WaitsForClick) << "without a player the story goes on";
    Services::tips = nullptr;
    // The movie hook gets the clip's name, not the title written in the script, and the second
    // movie is absent because its hook was gone by then.
    EXPECT_EQ(asked, (std::vector<std::string>{"tips 2", "ZhenGongXian"}));
    click();
    EXPECT_EQ(Plot::zt, Story::Busy);
    rt().advanceMs(50);
    // The view rests at y 50 and is 20 lower at this moment; it has to be back at 50 when the step
    // is handed back.
    EXPECT_EQ(screen(ui::kView).y, 70);
    rt().advanceMs(150);
    EXPECT_EQ(screen(ui::kView).y, 50);
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
}

// Text that looks like a tag must come out as plain characters, both in the dialogue and in the
// party message, which is put together from coloured runs.
TEST_F(NotePlay, ThePlayersNameShowsAsTyped) {
    SL::profile()["ID"] = "<b>阿明";
    Plot::name[0] = "<b>阿明";
    run(passage({say(0, "我来了。"), cmd("addMan", 0)}));
    step();
    EXPECT_EQ(dialogue(), "<b>阿明：我来了。");
    step();
    EXPECT_EQ(message(), "<b>阿明加入了队伍。");
}

// The whole text has to be a number: "3a" gives 0, not 3. A result of 0 therefore does not tell
// the label "0" from a text without a number.
TEST(LabelNumber, IsTheWholeNumberOfAText) {
    EXPECT_EQ(labelNumber("0"), 0);
    EXPECT_EQ(labelNumber("12"), 12);
    EXPECT_EQ(labelNumber("开始"), 0);
    EXPECT_EQ(labelNumber("3a"), 0);
    EXPECT_EQ(labelNumber(""), 0);
}

}  // namespace
}  // namespace veskora::testing
