/*
 * Plays the running game through its own dialogs and checks what a save slot keeps, gives back and
 * refuses. A typical test takes the state with GameState::save(), saves by clicks, moves the game
 * away from that state, loads, and compares the two key by key. The game's state is static and
 * shared, so the order of steps matters: values are set after play has begun and changed again
 * before a load. The damaged-slot test ends one run, writes broken files itself and starts a
 * second run over the same directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "game/sl/sl_data.h"
#include "game/sl/slot_record.h"
#include "game/sl/slot_fixture.h"

namespace veskora::testing {
namespace {

TEST(SlotRecordKeys, EveryRegisteredFieldHasARecordKey) {
    std::set<std::string> table;
    for (const SlotKey& key : slotKeys()) table.insert(key.key);
    // The check goes one way: a registered field without a slot key fails, while a slot key that
    // no group registers passes unnoticed here.
    for (const StateGroup& group : GameState::groups())
        for (const StateField& field : group.fields)
            EXPECT_TRUE(table.count(field.key)) << group.owner << " keeps " << field.key << ", which no slot holds";
}

using SlotSave = SlotGame;

// The check of a slot is kept for its record: a change in place is checked again.
TEST_F(SlotSave, ARecordChangedInPlaceIsCheckedAgain) {
    startPlaying(Mode::MainGame);
    dress();
    rt::Store store("veskora4");
    SL_data::write(store);
    ASSERT_TRUE(SL_data::fits(store));
    // Takes a copy, so the write of -5 below leaves it alone and the old value can be put back.
    const rt::Value room = std::as_const(store.data)["room"];
    store.data["room"] = -5;
    EXPECT_FALSE(SL_data::fits(store));
    store.data["room"] = room;
    // The refusal must not stick either: with the old value back, the same store has to fit again.
    EXPECT_TRUE(SL_data::fits(store));
}

// Key by key, what the record keeps of the game now is what it kept when slot 3 was saved.
void expectSameGame(const rt::Value& before, const char* how) {
    const rt::Value now = GameState::save();
    // Walks the keys of the earlier record, so a key that exists only in the new one is not
    // reported.
    for (const auto& [key, value] : before.rec()) EXPECT_EQ(now[key], value) << key << " after a load " << how;
}

TEST_F(SlotSave, ASavedGameComesBackFromTheMenuTheGalleryAndInPlay) {
    startPlaying(Mode::MainGame);
    dress();
    const rt::Value before = GameState::save();
    saveInSlot(3);
    ASSERT_EQ(std::as_const(SL::slot(3)->data)["saved"], rt::Value(1));

    leaveToMenu();
    ASSERT_EQ(Game::zt, Title::Menu);
    clickOn("t_loadGame");
    loadSlot(3);
    EXPECT_EQ(Game::zt, Title::InGame);
    EXPECT_EQ(Game::gameMode, Mode::MainGame);
    expectSameGame(before, "from the menu");
    // dress() put this name into the profile's ID, and after the load it has to stand among the
    // story's names too.
    EXPECT_EQ(Plot::name[0], "阿明");

    rt().runFrames(60);
    leaveToMenu();
    clickOn("t_finish");
    ASSERT_EQ(Game::zt, Title::Gallery);
    clickOn("t_load");
    loadSlot(3);
    EXPECT_EQ(Game::zt, Title::InGame);
    expectSameGame(before, "from the gallery");

    rt().runFrames(60);
    Main::zt = 1;
    // Moves values away from the saved ones, so a load that left them alone would fail: dress()
    // had room 31, item 9 in state 2 and two photos.
    Room::room = 12;
    item(9)->zt = 1;
    Album::p.clear();
    clickOn("b_option");
    clickOn("Option.t_load");
    loadSlot(3);
    expectSameGame(before, "in play");
    EXPECT_TRUE(Main::waiting) << "the waiting screen covers the switch";
    EXPECT_EQ(snapshot()["dialog"], nullptr);
}

TEST_F(SlotSave, TheClockRunsFromTheSavedSecondsOncePlayBegins) {
    startPlaying(Mode::MainGame);
    Time::s = 600;
    saveInSlot(4);
    // Differs from the saved 600, so the 600 expected below can only come from the load.
    Time::s = 5;
    clickOn("b_option");
    clickOn("Option.t_load");
    loadSlot(4);
    rt().advanceMs(1900);  // under the waiting screen
    EXPECT_EQ(Time::s, 600);
    EXPECT_FALSE(Main::begin);
    rt().advanceMs(2100);
    EXPECT_TRUE(Main::begin);
    // In all 4000 ms pass after the load. A clock running from the load itself would stand near
    // 604; the bound of 602 shows that it started only once play began.
    EXPECT_GE(Time::s, 601);
    EXPECT_LE(Time::s, 602);
}

TEST_F(SlotSave, TheDialogAsksBeforeOverwritingAndNeverSavesToSlotOne) {
    startPlaying(Mode::MainGame);
    clickOn("b_option");
    clickOn("Option.t_save");
    clickOn("SL.b1");
    // Frame 1 of the tips is the state with no question up; the question whether to save is frame
    // 2.
    EXPECT_EQ(clip("SL.tips").currentFrame(), 1) << "slot 1 is the autosave's";
    clickOn("SL.b3");
    EXPECT_EQ(text("SL.tips.tt").text(), "确定存档到档案3？");
    clickOn("SL.tips.yes");
    EXPECT_EQ(slotText(3, "m").text(), "二楼·空置教室");
    EXPECT_EQ(slotText(3, "d").text(), slotDate(rt().date()));
    EXPECT_EQ(slotText(3, "l").text(), "") << "a main game before its story line";
    // The first save filled slot 3, so the same click now brings the overwrite question instead of
    // the plain one.
    clickOn("SL.b3");
    EXPECT_EQ(text("SL.tips.tt").text(), "档案3已有内容，\n确定覆盖？");
    clickOn("SL.tips.no");
    EXPECT_EQ(clip("SL.tips").currentFrame(), 1);
    // The snapshot counts slots from 0: index 0 is slot 1 and index 2 is slot 3. Room 32 is where
    // play starts, as dress() was not called.
    EXPECT_EQ(snapshot()["slots"][0], nullptr);
    EXPECT_EQ(snapshot()["slots"][2]["room"], 32);
}

TEST_F(SlotSave, ATutorialSaveShowsN) {
    // Takes the steps of startPlaying() apart, because the story line has to be set before play()
    // runs. Node 100 gives the letter N.
    start(Mode::Tutorial);
    SL::profile()["showTips"] = 2;
    Line::arr = {100};
    play();
    saveInSlot(5);
    EXPECT_EQ(snapshot()["slots"][4]["letter"], "N");
}

TEST_F(SlotSave, AnEmptySlotCannotBeLoaded) {
    startPlaying(Mode::MainGame);
    clickOn("b_option");
    clickOn("Option.t_load");
    clickOn("SL.b6");
    EXPECT_EQ(clip("SL.tips").currentFrame(), 1);
    EXPECT_EQ(text("tt").text(), "\n\n该位置无档案");
}

TEST_F(SlotSave, ASaveIsOnDiskAtOnce) {
    startPlaying(Mode::MainGame);
    dress();
    saveInSlot(7);
    std::ostringstream quiet;  // a second instance beside the running game
    platform::FileStoreBackend files(dir_.path, quiet);
    // Reads the file back through the second back end, so a record held only in the running game's
    // memory would not pass.
    auto onDisk = files.load("veskora7");
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(*onDisk, SL::slot(7)->data);
    EXPECT_TRUE(SL_data::fits(*SL::slot(7)));
    // The record's keys stand in their order.
    std::vector<std::string> order;
    for (const auto& [key, value] : onDisk->rec()) order.push_back(key);
    EXPECT_EQ(order.front(), "saved");
    EXPECT_EQ(order.back(), "b_d");
    // Moves on only when the next key of the file meets its match in the table. With a table a, b,
    // c, a file of a, c reaches 2 and passes, while c, a stops at 1. Keys may be absent from the
    // file, but none may be out of order or unknown.
    size_t at = 0;
    for (const SlotKey& key : slotKeys())
        if (at < order.size() && order[at] == key.key) ++at;
    EXPECT_EQ(at, order.size()) << "keys out of the record's order";
}

TEST_F(SlotSave, StorageNotGrantedKeepsTheSlotAndTheQuestion) {
    startPlaying(Mode::MainGame);
    clickOn("b_option");
    clickOn("Option.t_save");
    rt().flushPending = true;
    clickOn("SL.b2");
    clickOn("SL.tips.yes");
    EXPECT_EQ(clip("SL.tips").currentFrame(), 2);
    EXPECT_FALSE(std::as_const(SL::slot(2)->data).has("saved"));
    rt().flushPending = false;
    // The question is still up for slot 2, so a second yes is enough to save once storage is
    // granted.
    clickOn("SL.tips.yes");
    EXPECT_EQ(clip("SL.tips").currentFrame(), 1);
    EXPECT_EQ(std::as_const(SL::slot(2)->data)["saved"], rt::Value(1));
}

}  // namespace
}  // namespace veskora::testing

namespace veskora::testing {
namespace {

using DamagedSlots = SlotGame;

TEST_F(DamagedSlots, AreMarkedAndRefusedWhileTheOthersLoad) {
    startPlaying(Mode::MainGame);
    dress();
    const rt::Value before = GameState::save();
    saveInSlot(3);
    // Copied before the run ends, since the stores go with it. Each broken record below starts
    // from this one and differs in a single key.
    const rt::Value good = SL::slot(3)->data;
    live_.reset();

    {
        platform::FileStoreBackend files(dir_.path);  // the game's run is over: this is the only one
        // Written as raw text, because the back end's save() takes a whole value and could not
        // leave half a record.
        std::ofstream(dir_.path / "veskora4.json") << "{\"format\":1,\"data\":{\"saved\":1,\"ro";  // cut off
        rt::Value shape = good;
        shape["i_path"] = 5;  // not a list of placements
        files.save("veskora5", shape);
        rt::Value shortRecord = good;
        shortRecord["m_zt"].arr().resize(10);  // fewer puzzles than the game has
        files.save("veskora6", shortRecord);
        rt::Value strangeItem = good;  // of the right shape, with values the game never writes
        strangeItem["get"][0] = 999;
        files.save("veskora7", strangeItem);
        rt::Value manyFlags = good;
        manyFlags["flag_lg"] = 1e20;
        files.save("veskora8", manyFlags);
    }

    // The second run starts only after the broken files are in place, so it meets them as a
    // player's next start would.
    live_ = std::make_unique<LiveGame>(dir_);
    live().toMenu();
    const auto slots = snapshot()["slots"];
    for (int n : {4, 5, 6, 7, 8}) EXPECT_EQ(slots[size_t(n - 1)]["damaged"], true) << n;
    EXPECT_EQ(slots[2]["damaged"], false);
    clickOn("t_loadGame");  // the help was skipped for good in the run before
    for (int n : {4, 5, 6, 7, 8}) {
        EXPECT_EQ(slotText(n, "m").text(), "档案已损坏") << n;
        clickOn("SL.b" + std::to_string(n));
        EXPECT_EQ(clip("SL.tips").currentFrame(), 1) << "slot " << n << " cannot be loaded";
    }
    // Clicking five damaged slots has neither closed the dialog nor started a game.
    EXPECT_EQ(Game::zt, Title::Dialog);
    loadSlot(3);
    EXPECT_EQ(Game::zt, Title::InGame);
    expectSameGame(before, "beside damaged slots");

    rt().runFrames(60);
    Main::zt = 1;
    clickOn("b_option");
    clickOn("Option.t_load");
    for (int n : {6, 7}) {
        clickOn("SL.b" + std::to_string(n));
        EXPECT_EQ(text("tt").text(), "\n\n档案" + std::to_string(n) + "已损坏，无法读取");
        EXPECT_EQ(clip("SL.tips").currentFrame(), 1);
    }
}

}  // namespace
}  // namespace veskora::testing
