// The story-event protocol: trigger and start, the step with its jump, the end and its effects.
#include <fstream>
#include <sstream>

#include "game/common/services.h"
#include "game/common/sounds.h"
#include "game/juqing/events/plots.h"
#include "game/juqing/line.h"
#include "game/shell/time.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/runtime.h"
#include "support/story_fixture.h"

namespace veskora::testing {
namespace {

using namespace note;

class PlotTest : public StoryTest {};

// The trigger returns the passage to start, here 1. The ids are set up in the order 4, 2, so the
// lower one wins by its number and not by being prepared first.
TEST_F(PlotTest, WhenTwoTriggersHoldOnOneClickTheLowerIdStarts) {
    for (int id : {4, 2}) {
        event(id).when = [] { return 1; };
        scripts_[id] = passage({"第" + std::to_string(id) + "号的旁白。"});
        // The event keeps only a pointer, so the script lives in the fixture and not in this loop.
        event(id).script = &scripts_[id];
    }
    click();
    EXPECT_EQ(Plot::now_plot, 2);
    EXPECT_EQ(event(2).doneCount(1), 1);
    EXPECT_EQ(event(4).doneCount(1), 0);
    EXPECT_EQ(Main::zt, Input::Blocked);
    EXPECT_EQ(clip(ui::kStory).currentFrame(), 2);
    EXPECT_EQ(screen(ui::kArrows).alpha, 0);
    rt().runFrames(5);
    step();  // the narration
    EXPECT_EQ(message(), "第2号的旁白。");
    step();  // the end
    // Input comes back one frame after an event's end, so the next click needs this frame. Event
    // 2's trigger is removed as well, or it would win again.
    rt().runFrames(1);
    event(2).when = nullptr;
    click();
    EXPECT_EQ(Plot::now_plot, 4) << "offered again on a later click";
}

// Two conditions hold a step back: the text box still opening, with num at -1 because no entry has
// played, and a line still typing. A click in either case is dropped, not kept for later.
TEST_F(PlotTest, AStepWaitsForTheTextBoxToOpenAndForTheStateToBeOne) {
    TestEvent& e = run(passage({say(1, "第一句话。"), "旁白。"}));
    clip("jq.hk").gotoAndPlay(1);
    click();
    EXPECT_EQ(e.num, -1) << "the box is still opening";
    rt().runFrames(5);
    click();
    EXPECT_EQ(e.num, 0);
    EXPECT_EQ(Plot::zt, Story::Idle) << "typing";
    rt().advanceMs(40);
    click();
    EXPECT_EQ(e.num, 0) << "a click while the line types does nothing";
    EXPECT_EQ(dialogue(), "小琪") << "and does not complete it";
    settle();
    EXPECT_EQ(dialogue(), "小琪：第一句话。");
    EXPECT_EQ(Plot::zt, Story::WaitsForClick);
}

// The second click passes the jump and shows "乙" at once, since a jump takes no click of its own.
// Staying in the passage does not count it again. The last jump has nothing behind it, so that
// step ends the event.
TEST_F(PlotTest, AJumpThatKeepsThePassagePlaysOnAndOneAtTheEndEndsTheEvent) {
    TestEvent& e = run(Script{{{"甲", kJump, "乙", kJump}}, {{1, {1}}}});
    step();
    EXPECT_EQ(message(), "甲");
    step();
    EXPECT_EQ(message(), "乙");
    EXPECT_EQ(e.doneCount(1), 1);
    step();
    EXPECT_EQ(Plot::now_plot, -1);
}

TEST_F(PlotTest, AJumpToAnotherPassageDropsTheRestAndCountsEachPassageAsItIsLeft) {
    int jumps = 0;
    TestEvent& e = run(Script{{{"一", kJump}, {"二", kJump, "不会出现"}}, {{1, {1, 2}}, {2, {1}}}});
    // The first call goes from passage 1 to 2 (3 - 1), the second back to 1 (3 - 2), and the third
    // stays in 1, where nothing follows the jump. That ends the event, and the last message seen
    // is blank.
    e.branch = [&](TestEvent& ev) { return ++jumps < 3 ? 3 - ev.index : ev.index; };
    std::vector<std::string> seen;
    // The bound of six keeps a jump that never settles from looping forever.
    for (int k = 0; k < 6 && Plot::now_plot == 0; ++k) {
        step();
        seen.push_back(message());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"一", "二", "一", ""}));
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(e.doneCount(1), 2);
    EXPECT_EQ(e.doneCount(2), 1);
    const rt::Value& profile = SL::profile();
    EXPECT_EQ(profile["plot_done"][0][1].asInt(), 2) << "left once, ended once";
    EXPECT_EQ(profile["plot_done"][0][2].asInt(), 1);
}

// Door, music, clock and text colour are first put into a state the end has to change, so each
// check shows an effect and not a leftover. The event is 3 and starts at passage 2, hence the
// blank first passage.
TEST_F(PlotTest, TheEndHasItsEffects) {
    std::vector<std::pair<int, int>> aims;
    Services::newAim = [&](int event, int passage) { aims.emplace_back(event, passage); };
    GameObjects::_door->door = 47;
    Sounds::f_bgm("clear");
    Time::stopTime();
    // The counter is shared by the tests, so only its growth is compared.
    const int saves = AutoSaveHook::requests;
    TestEvent& e = run(Script{{{}, {"旁白。"}}, {}}, 2, 3);
    step();
    text(ui::kDialogue).textColor = 0xFFFF00;
    click();
    Services::newAim = nullptr;
    EXPECT_EQ(aims, (std::vector<std::pair<int, int>>{{3, 2}}));
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(Plot::zt, Story::Idle);
    EXPECT_EQ(e.index, -1);
    EXPECT_EQ(e.num, -1);
    EXPECT_EQ(GameObjects::_door->door, -1);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(text(ui::kDialogue).textColor, 0xFFFFFFu);
    EXPECT_EQ(clip(ui::kStory).currentFrame(), 1);
    EXPECT_EQ(screen(ui::kArrows).alpha, 1);
    EXPECT_EQ(AutoSaveHook::requests, saves + 1);
    EXPECT_EQ(Sounds::music().value_or(""), "m_bgm") << "the room's music";
    EXPECT_TRUE(Time::running());
    // The end itself does not free the input; the next frame does.
    EXPECT_EQ(Main::zt, Input::FreeNextFrame);
    rt().runFrames(1);
    EXPECT_EQ(Main::zt, Input::Free);
    // The profile is on disk: a crash now loses nothing.
    std::ifstream file(dir_.path / "veskora0.json");
    std::stringstream json;
    json << file.rdbuf();
    EXPECT_EQ(nlohmann::json::parse(json.str())["data"]["plot_done"][3][2], 1);
}

// The command takes effect in the same click as the narration after it and holds for this event
// only: the second event brings the count to one above the start.
TEST_F(PlotTest, AnEventThatSaysNotToAutosaveEndsWithoutAndTheNextSavesAgain) {
    const int saves = AutoSaveHook::requests;
    run(passage({cmd("不自动存档"), "一句旁白。"}));
    step();
    EXPECT_EQ(message(), "一句旁白。");
    step();
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(AutoSaveHook::requests, saves);
    rt().runFrames(1);
    run(passage({"又一句。"}), 1, 1);
    step();
    step();
    EXPECT_EQ(AutoSaveHook::requests, saves + 1);
}

// Passage 1 is marked as seen and passage 2 is not. Fast-forward runs through "一" and "二", takes
// the jump, shows the first entry of passage 2 and switches itself off. Leaving passage 1 raises
// its count from 1 to 2.
TEST_F(PlotTest, FastForwardStopsAtThePassageNeverSeenAndCountsTheSeenOne) {
    SL::profile()["plot_done"][0][1] = 1;
    TestEvent& e = run(Script{{{"一", "二", kJump}, {"三", "四"}}, {{1, {2}}}});
    e.branch = [](TestEvent&) { return 2; };
    Plot::auto_ = true;
    rt().runFrames(6);
    EXPECT_EQ(message(), "三");
    EXPECT_FALSE(Plot::auto_);
    EXPECT_EQ(SL::profile()["plot_done"][0][1].asInt(), 2);
    const int at = e.num;
    rt().runFrames(3);
    EXPECT_EQ(e.num, at) << "a click takes each step again";
}

// The same passage is started twice, with a frame between to free the input. The label stands in
// the dialogue box before any step is taken.
TEST_F(PlotTest, ASecondStartOfAReplayedPassageShowsTheReplayLabel) {
    TestEvent& e = event(1);
    e.rules.replay = -1;
    run(passage({"回放的旁白。"}), 1, 1);
    EXPECT_EQ(screen("jq.rec").alpha, 0) << "not on the first start";
    step();
    step();
    rt().runFrames(1);
    run(passage({"回放的旁白。"}), 1, 1);
    EXPECT_EQ(dialogue(), "情节回放");
    EXPECT_EQ(text(ui::kDialogue).textColor, 0xFFFF00u);
    EXPECT_EQ(screen("jq.rec").alpha, 1);
}

// Event 0's done list has 6 slots, 0 to 5, so passage 6 has no slot of its own. It must still play
// to its end, and neither list may grow for it.
TEST_F(PlotTest, NoCountPassesTheEndOfADoneListOrOfTheProfilesCounters) {
    TestEvent& e = run(Script{{{"一"}, {"二"}, {"三"}, {"四"}, {"五"}, {"六"}}, {}}, 6);
    step();
    EXPECT_EQ(message(), "六");
    step();
    EXPECT_EQ(e.done.size(), 6u);
    EXPECT_EQ(SL::profile()["plot_done"][0].size(), 31u) << "event 0's own row, untouched";
}

// Four passages need five done slots, as passages count from 1. The real event list replaces the
// fixture's here, and passage 4 is started directly, so the three before it can stay blank.
TEST_F(PlotTest, TheEpilogueHasFourPassagesAndItsEndEndsThePlayOnly) {
    const auto& rows = plotRows();
    EXPECT_EQ(rows[40].passages, 4);
    GameObjects::_plot = std::make_shared<PlotArray>();
    createPlots(*GameObjects::_plot);
    Plot& epilogue = *GameObjects::_plot->at(40);
    EXPECT_EQ(epilogue.done.size(), 5u);
    const int saves = AutoSaveHook::requests;
    SL::profile()["plot_done"][40][4] = 1;  // seen before: fast-forward plays it
    scripts_[40] = Script{{{}, {}, {}, {"后日谈的最后一句。"}}, {}};
    epilogue.script = &scripts_[40];
    epilogue.start(4);
    rt().runFrames(5);
    Plot::auto_ = true;
    rt().runFrames(3);
    EXPECT_FALSE(Main::begin);
    EXPECT_FALSE(Plot::auto_);
    EXPECT_EQ(AutoSaveHook::requests, saves);
    EXPECT_EQ(SL::profile()["plot_done"][40][4].asInt(), 1) << "no passage of the epilogue is counted";
    rt().runFrames(1);
    EXPECT_EQ(Game::zt, Title::Menu);
}

// The cursor stands at -1 before the first step and after the end, so asking for an entry there is
// normal and has to give an absent one instead of reading outside the note.
TEST_F(PlotTest, TheEntryAtACursorOutsideTheNoteIsAbsent) {
    TestEvent& e = event(0);
    e.note = {cmd("select", "a", "b", "", "")};
    for (int at : {-1, 1, 5}) {
        e.num = at;
        EXPECT_TRUE(e.entryAt(at).isAbsent());
        EXPECT_FALSE(e.atChoice());
    }
    e.num = 0;
    EXPECT_TRUE(e.atChoice());
}

// The event does its work without ever starting: no event is current and the input stays free. The
// second click shows that node 16 is not appended twice.
TEST_F(PlotTest, EventFifteenInRoomFiftyOneOnlyAppendsOneNode) {
    GameObjects::_plot = std::make_shared<PlotArray>();
    Game::gameMode = Mode::None;  // built as a load builds it: the main game's opening stays
    createPlots(*GameObjects::_plot);
    plot(3)->done[3] = 1;  // the art room's own scene of line 3 has played
    Line::arr = {3, 8, 23};
    Room::room = 51;
    click();
    click();
    EXPECT_EQ(Line::arr, (std::vector<int>{3, 8, 23, 16}));
    EXPECT_EQ(Plot::now_plot, -1);
    EXPECT_EQ(Main::zt, Input::Free);
}

}  // namespace
}  // namespace veskora::testing
