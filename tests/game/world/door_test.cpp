/*
 * Checks what a click on a door side answers: its message, its sounds and the states it leaves on
 * both sides. The side is chosen through doors().door and f_door does the rest, using the held
 * item, the key's remaining uses and the partner's state. The later tests cover what a lit sign
 * changes on other doors, and the list of door clips by room that f_room builds.
 */
#include "world_fixture.h"

namespace veskora::testing {
namespace {

class DoorTest : public WorldTest {
protected:
    // Clears the sounds first, so a test sees those of this click alone. True means the click
    // worked on the lock, not that the door is open: a picked side with a blocked partner also
    // returns true.
    bool clickSide(int side) {
        doors().door = side;
        clearSounds();
        return doors().f_door(*GameObjects::_item, *GameObjects::_map);
    }
};

struct StateCase {
    DoorState state;
    const char* message;
    std::vector<std::string> sounds;
};

TEST_F(DoorTest, ASideThatIsNotOpenAnswersByItsState) {
    const StateCase cases[] = {
        {kLocked, "锁住了。", {"S_lock"}},
        {kBrokenHandle, "门把手坏了，无法从这边打开……", {}},
        {kBlocked, "门被抵住了，无法打开……", {}},
        {kNoPower, "门打不开，需要额外电力……", {}},
        {kNotYetOpen, "", {}},
        {kLiftAway, "此门通往电梯井，电梯不在本楼层。", {}},
        {kElectricScreen, "", {}},
        {kWater, "", {}},
        {kHotHandle, "滚烫的门把手……", {}},
        {kCannotOpen, "无法打开。", {"S_lock"}},
    };
    for (const StateCase& c : cases) {
        // An old message is put up so that an expected empty text proves the click wiped it.
        Screen::showMessage("old");
        doors().setState(21, c.state);
        EXPECT_FALSE(clickSide(21)) << c.state;
        EXPECT_EQ(message(), c.message) << c.state;
        EXPECT_EQ(sounds(), c.sounds) << c.state;
        // A refusal leaves the state as it was.
        EXPECT_EQ(doors().state(21), c.state);
    }
}

TEST_F(DoorTest, TheKeyMessageNamesTheKeyInGreenByItsState) {
    item(60).name = {"", "旧钥匙", "擦亮的钥匙"};
    // The state picks the name from the list: state 2 gives the third entry, and the entry at 0
    // stays empty.
    item(60).zt = 2;
    EXPECT_FALSE(clickSide(1));
    const std::string key = "擦亮的钥匙";
    EXPECT_EQ(message(), "锁住了，需要“" + key + "”。");
    bool green = false;
    // The colour belongs to a run of text, so the key's name must form a run of its own.
    for (const rt::TextRun& run : messageField().runs()) green |= run.text == key && run.color == 0x00ff00u;
    EXPECT_TRUE(green);
    EXPECT_EQ(sounds(), std::vector<std::string>{"S_lock"});
}

TEST_F(DoorTest, AToiletDoorNamesTheSmallKeyItWasGiven) {
    item(36).name = {"", "小钥匙"};
    // The key is set on the door while the game runs, so the message has to look it up at each
    // click.
    doors().d[35].key = 36;  // as the key-mechanism puzzle hands them out
    EXPECT_FALSE(clickSide(35));
    EXPECT_EQ(message(), "锁住了，需要“小钥匙”。");
}

TEST_F(DoorTest, TheHeldKeyOpensBothSidesAndStaysInTheBar) {
    carry(60);
    item(60).chance = 3;
    Wpl::now_item = 60;
    EXPECT_TRUE(clickSide(1));
    EXPECT_EQ(doors().state(1), kOpen);
    EXPECT_EQ(doors().state(2), kOpen);
    EXPECT_EQ(message(), "门锁解除。");
    // Opening lets go of the key and spends one of its three uses, but does not take it out of the
    // bar.
    EXPECT_EQ(Wpl::now_item, -1);
    EXPECT_TRUE(inBar(60));
    EXPECT_EQ(item(60).chance, 2);
    EXPECT_EQ(sounds(), std::vector<std::string>{"S_unlock"});
}

TEST_F(DoorTest, AKeyAtItsLastUseStillStaysInTheBar) {
    carry(60);
    Wpl::now_item = 60;
    EXPECT_TRUE(clickSide(1));
    EXPECT_TRUE(inBar(60));
}

TEST_F(DoorTest, AnotherHeldItemDoesNothingAtALockedDoor) {
    carry(3);
    Wpl::now_item = 3;
    EXPECT_FALSE(clickSide(1));
    EXPECT_EQ(doors().state(1), kLocked);
    // An empty hand would get the lock message and its sound here; a wrong item gets neither.
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(sounds().empty());
    // The bolt, which opens to an empty hand, does not open while another item is held.
    doors().setState(21, kBolted);
    EXPECT_FALSE(clickSide(21));
    EXPECT_EQ(doors().state(21), kBolted);
}

TEST_F(DoorTest, ABoltedSideOpensFromBehindAndSpendsThePartnersKeyEvenUnfound) {
    ASSERT_EQ(doors().state(2), kBolted);
    // The player has not found this key, yet unbolting the door still costs its last use.
    ASSERT_EQ(item(60).get, 0);
    item(60).chance = 1;  // its last use
    EXPECT_TRUE(clickSide(2));
    EXPECT_EQ(message(), "解开了反锁的门。");
    EXPECT_EQ(doors().state(1), kOpen);
    EXPECT_EQ(doors().state(2), kOpen);
    EXPECT_EQ(item(60).get, 1);  // used up without ever entering the bar
    EXPECT_FALSE(inBar(60));
    EXPECT_EQ(sounds(), std::vector<std::string>{"S_unlock"});
}

TEST_F(DoorTest, OpeningAgainstABlockedPartnerKeepsTheDoorShut) {
    doors().setState(61, kPicked);
    EXPECT_TRUE(clickSide(61));
    EXPECT_EQ(message(), "门锁有被撬开过的痕迹。");
    EXPECT_EQ(doors().state(61), kBlocked);
    EXPECT_EQ(doors().state(62), kBlocked);
}

TEST_F(DoorTest, TwoPickedSidesOpenOneByOne) {
    doors().setState(1, kPicked);
    doors().setState(2, kPicked);
    EXPECT_TRUE(clickSide(1));
    // A picked lock opens only the side clicked, unlike a key or a bolt, which open both.
    EXPECT_EQ(doors().state(1), kOpen);
    EXPECT_EQ(doors().state(2), kPicked);
}

TEST_F(DoorTest, TheWireMessageComesOnceItsPassagePlayedAndOnlyForClassroomDoors) {
    Plot& help = *GameObjects::_plot->at(0);
    // None of the help event's passages has played, so the wire is not mentioned until flag 5 is
    // set.
    help.done.assign(8, 0);
    clickSide(21);
    EXPECT_EQ(message(), "锁住了。");
    help.done[5] = 1;
    clickSide(21);
    EXPECT_EQ(message(), "锁住了，可使用铁丝打开。");
    // Side 91 is no classroom door and keeps the plain message even with the flag set.
    clickSide(91);
    EXPECT_EQ(message(), "锁住了。");
}

TEST_F(DoorTest, SignSevenShutsTheOfficeDoorsByTheirStates) {
    // The s fields are set before the sign is lit and the e fields are expected after it. A
    // blocked 87 opens together with 88, while a locked 87 stays locked and 88 ends up bolted.
    struct Case {
        DoorState s197, s87;
        DoorState e197, e198, e87, e88;
    } cases[] = {
        {kBolted, kBlocked, kBlocked, kBlocked, kOpen, kOpen},  // as a game starts
        {kLocked, kLocked, kLocked, kBlocked, kLocked, kBolted},
    };
    for (const Case& c : cases) {
        // A new Door for each case, so no state carries over from the case before.
        Door fresh;
        fresh.setState(197, c.s197);
        fresh.setState(87, c.s87);
        fresh.withLetter(7);
        EXPECT_EQ(fresh.state(197), c.e197);
        EXPECT_EQ(fresh.state(198), c.e198);
        EXPECT_EQ(fresh.state(87), c.e87);
        EXPECT_EQ(fresh.state(88), c.e88);
    }
}

TEST_F(DoorTest, SignSixOpensItsPassagesAndMarksTheDrawing) {
    for (int round = 0; round < 2; ++round) {  // switched off and on again: the same once more
        for (int side : {237, 238, 161, 162}) doors().setState(side, kNotYetOpen);
        GameObjects::_miti->at(16)->zt = 0;
        doors().withLetter(6);
        for (int side : {237, 238, 161, 162}) EXPECT_EQ(doors().state(side), kOpen) << side;
        EXPECT_EQ(GameObjects::_miti->at(16)->zt, 1);
    }
}

TEST_F(DoorTest, TheSignTestStopsTheCrossingAndTheActivateFormLightsTheSign) {
    place(1, 1, 3);
    doors().door = 3;
    EXPECT_TRUE(doors().redLetter(3));
    // Without an argument this asks the sign's question: it takes the input and shows frame 2, but
    // the sign stays unlit. With true it lights the sign and leaves the input alone.
    doors().f_letter();
    EXPECT_EQ(doors().nowLetter, 7);
    EXPECT_EQ(Main::zt, 0);
    EXPECT_EQ(doors().letter[7].active, 0);
    EXPECT_EQ(dynamic_cast<rt::Clip*>(inView("l7").get())->currentFrame(), 2);
    Main::zt = 1;
    doors().f_letter(true);
    EXPECT_EQ(doors().letter[7].active, 1);
    EXPECT_EQ(Main::zt, 1);
    EXPECT_EQ(dynamic_cast<rt::Clip*>(inView("l7").get())->currentFrame(), 3);
    EXPECT_FALSE(doors().redLetter(3));
    // Lighting the sign also shuts the office door, as withLetter(7) does.
    EXPECT_EQ(doors().state(198), kBlocked);
}

TEST_F(DoorTest, TheAdjacencyListsTheClipsStandingInEachRoom) {
    using P = std::pair<int, int>;
    auto has = [&](int room, P p) {
        const auto& list = doors().r[size_t(room)];
        return std::find(list.begin(), list.end(), p) != list.end();
    };
    EXPECT_TRUE(has(1, P{1, 1}));
    EXPECT_TRUE(has(1, P{47, 1}));
    EXPECT_TRUE(has(4, P{190, 1}));
    // A side's room is where crossing it leads, so the clip of 190 stands in the room of its
    // partner 189. Changing 189 moves 190 from room 4 to room 89 once f_room has rebuilt the
    // lists.
    doors().d[189].room = 89;
    doors().f_room();
    EXPECT_FALSE(has(4, P{190, 1}));
    EXPECT_TRUE(has(89, P{190, 1}));
}

}  // namespace
}  // namespace veskora::testing
