// Line 1's roads to 主线结局A and 宝藏结局A, played from the menu by clicks only. 宝藏结局A is
// played to its end: with character 5 in the party and classroom 1-2 left alone, the coin scene
// gives the gold coin, which opens the lock of floor -2 and with the copper coin the secret
// room, whose chest ends the game. The road to 主线结局A: from the earthquake the jigsaw
// piece's key into the sports store, the floor plan taken instead of following character 8, the
// drop trap behind door 45, the tile's digits into the picture lock of room 36 for the geography
// note, whose rectangle opens the lock of door 113; the seat panel's second code worked out from
// the hall's saw-tooth for a fourth block, the music lock, and character 5 in the music room;
// every classroom entered (with companions' help) and its chairs read for the board of classroom
// 2-4, whose secret door leads to the platform, where the arrows take character 5 (event 16); the
// fire key from the platform's compartment with the pool's red hand wheel, the battery for the
// lifts, the car park of floor -2, character 7 found again (event 17) and the fire in the control
// room (event 18), after which the door on to the coin sockets wants the water key. Played on to
// its end, the road first takes the art room's three assemblies (their blocks not yet found), and
// after the music lock reads every block's number in its grooves: three assemblies of them open
// the block lock of that door, and the copper and the silver coin the secret room, from which
// the story ends the game (events 19 and 21).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "support/line1_block_lock_roads.h"

namespace veskora::testing {
namespace {

class Line1Late : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line1Late, FromTheQuakeThroughTheStoreTheMusicRoomAndThePlatformToTheFireInTheControlRoom) {
    TempDir dir;
    Driver d(dir, GetParam(), "主线结局A");
    line1FromTheMenuToTheQuake(d);
    line1QuakeToTheStore(d);
    const nlohmann::json store = d.look();
    EXPECT_EQ(store["place"]["room"], 12) << d.where();
    for (int key : {8, 60}) EXPECT_EQ(store["items"][key]["get"], 1) << "key " << key << d.where();
    EXPECT_EQ(store["profile"]["plot_done"][0][3], 1) << "character 7's idea of the small windows" << d.where();
    EXPECT_EQ(store["doors"]["1"], 1) << d.where();
    EXPECT_EQ(store["line"], (nlohmann::json{1, 6, 7, 9})) << d.where();
    saveAndLoad(d, 3);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], store[part]) << part << d.where();

    d.step("event 12: declining, the floor plan");
    d.click("602 440");
    d.frames(2);
    d.playStory({2});
    const nlohmann::json declined = d.look();
    EXPECT_EQ(declined["line"], (nlohmann::json{1, 6, 7, 9, 12})) << d.where();
    EXPECT_EQ(declined["items"][5]["get"], 1) << "the building map" << d.where();
    for (int side : {91, 123}) EXPECT_EQ(declined["doors"][std::to_string(side)], 0) << side << d.where();
    line2DeclinedToTheTrap(d);
    const nlohmann::json trap = d.look();
    EXPECT_EQ(trap["place"]["room"], 18) << d.where();
    EXPECT_EQ(trap["line"], (nlohmann::json{1, 6, 7, 9, 12, 13})) << d.where();
    EXPECT_EQ(trap["party"][7], 0) << "the drop trap took character 7" << d.where();
    for (int left : {4, 6}) EXPECT_EQ(trap["party"][left], 1) << "character " << left << d.where();
    EXPECT_EQ(trap["input"], 1) << d.where();

    const std::string note = line1TrapToTheGeographyNote(d);
    const nlohmann::json lock = d.look();
    EXPECT_EQ(lock["puzzles"][57]["zt"], 1) << "the picture lock took the tile's digits" << d.where();
    EXPECT_EQ(lock["items"][41]["get"], 1) << d.where();
    EXPECT_NE(note.find("°"), std::string::npos) << "the note shows its coordinates: " << note << d.where();
    const std::string tune = line1NoteToTheThirdFloor(d);
    EXPECT_EQ(late::tuneNotes(tune).size(), 16u) << "the loudspeaker's tune: " << tune << d.where();
    const nlohmann::json corridor = d.look();
    for (auto [part, value] : {std::pair{"floor", 3}, {"room", 41}, {"cam", 1}}) EXPECT_EQ(corridor["place"][part], value) << part << d.where();
    EXPECT_EQ(corridor["items"][51]["get"], 1) << "block 51 back from the socket" << d.where();
    EXPECT_EQ(corridor["doors"]["45"], 1) << "the socket's door stays open" << d.where();
    openGeographyLock(d, note);
    const nlohmann::json open = d.look();
    EXPECT_EQ(open["puzzles"][24]["zt"], 1) << d.where();
    for (int side : {113, 114}) EXPECT_EQ(open["doors"][std::to_string(side)], 1) << side << d.where();
    EXPECT_EQ(open["line"], (nlohmann::json{1, 6, 7, 9, 12, 13})) << d.where();
    EXPECT_EQ(open["input"], 1) << d.where();

    line1BlocksToTheMusicLock(d);
    const nlohmann::json corner = d.look();
    EXPECT_EQ(corner["place"]["room"], 42) << d.where();
    EXPECT_EQ(corner["puzzles"][9]["zt"], 2) << "the panel's second code" << d.where();
    for (int block : {44, 49, 51, 54}) EXPECT_EQ(corner["items"][block]["get"], 1) << "block " << block << d.where();
    EXPECT_EQ(corner["message"], "新目标：神秘的琴声") << d.where();
    line1MusicLockToTheMusicRoom(d, tune, {51, 49, 44, 54});
    const nlohmann::json music = d.look();
    EXPECT_EQ(music["puzzles"][36]["zt"], 1) << d.where();
    EXPECT_EQ(music["place"]["room"], 50) << d.where();
    EXPECT_EQ(music["line"], (nlohmann::json{1, 6, 7, 9, 12, 13, 14})) << d.where();
    EXPECT_EQ(music["party"][5], 1) << "character 5 joins in the music room" << d.where();
    EXPECT_EQ(music["message"], "新目标：解开电视机关") << d.where();

    const ChairLayouts chairs = line1MusicRoomToTheClassrooms(d);
    const nlohmann::json classrooms = d.look();
    EXPECT_EQ(chairs.size(), size_t(_31_Chair::kClassrooms)) << d.where();
    const nlohmann::json visited = classrooms["map"]["visited"];
    for (int room : _31_Chair::room) EXPECT_NE(std::find(visited.begin(), visited.end(), room), visited.end()) << room << d.where();
    EXPECT_EQ(classrooms["line"].back(), 14) << "no coin scene on the way" << d.where();
    openChairBoard(d, chairs);
    EXPECT_EQ(d.look()["doors"]["261"], 1) << "the secret door to the platform" << d.where();
    d.step("event 16 on the platform");
    line12::cross(d, "d261");
    line12::tap(d, "fx.f1");
    const nlohmann::json platform = d.look();
    EXPECT_EQ(platform["place"]["room"], 27) << d.where();
    EXPECT_EQ(platform["line"], (nlohmann::json{1, 6, 7, 9, 12, 13, 14, 17})) << d.where();
    EXPECT_EQ(platform["items"][6]["get"], 1) << "the basement map" << d.where();
    EXPECT_EQ(platform["party"][5], 0) << "the arrows took character 5" << d.where();
    EXPECT_EQ(platform["input"], 1) << d.where();

    line1FireKeyOnThePlatform(d);
    EXPECT_EQ(d.look()["items"][62]["get"], 1) << "the fire key from the platform's compartment" << d.where();
    line1PlatformToTheBasement(d);
    const nlohmann::json carPark = d.look();
    EXPECT_EQ(carPark["puzzles"][2]["zt"], 1) << "the battery powers the lift halls" << d.where();
    EXPECT_EQ(carPark["place"]["room"], 86) << d.where();
    line1CarParkToTheFire(d);
    const nlohmann::json fire = d.look();
    EXPECT_EQ(fire["line"], (nlohmann::json{1, 6, 7, 9, 12, 13, 14, 17, 18, 20})) << d.where();
    EXPECT_EQ(fire["items"][72]["get"], 1) << "the silver coin" << d.where();
    for (int companion : {5, 6, 7}) EXPECT_EQ(fire["party"][companion], 0) << companion << d.where();
    EXPECT_EQ(fire["party"][4], 1) << d.where();
    EXPECT_EQ(fire["input"], 1) << d.where();
    d.step("the door from room 76 to the coin sockets' corridor");
    line12::toView(d, "fx.f1", 1);
    line12::cross(d, "d141");
    line12::toView(d, "fx.f4", 2);
    line12::tap(d, "mc.r.d149");
    EXPECT_EQ(d.look()["message"], "锁住了，需要“水之钥”。") << "the road goes on with the water key" << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line1Late, ::testing::Values(1u, 20270104u));

// From the menu along the same road as far as the music room, where character 5 has joined.
void toTheMusicRoom(Driver& d) {
    const std::string tune = line1FromTheMenuToTheGeographyLock(d);
    line1BlocksToTheMusicLock(d);
    line1MusicLockToTheMusicRoom(d, tune, {51, 49, 44, 54});
}

constexpr size_t kMainARow = 0;  // 主线结局A in the endings table
constexpr int kMainABonus = 15;

class MainEndingA : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MainEndingA, TheArtRoomsAssembliesOpenTheBlockLockAndTheCopperAndSilverCoinsTheSecretRoomAfterTheFire) {
    TempDir dir;
    Driver d(dir, GetParam(), "主线结局A");
    const std::string tune = line1FromTheMenuToTheGeographyLock(d);
    line1ArtRoomBlocks(d);
    const std::vector<int> singles = fire::blocks(d);
    EXPECT_EQ(singles.size(), 10u) << "the three assemblies' blocks and block 51" << d.where();
    EXPECT_EQ(d.look()["place"]["room"], 41) << d.where();
    line1BlocksToTheMusicLock(d);
    line1MusicLockToTheMusicRoom(d, tune, {singles.begin(), singles.begin() + 4});
    const nlohmann::json music = d.look();
    EXPECT_EQ(music["puzzles"][36]["zt"], 1) << d.where();
    EXPECT_EQ(music["party"][5], 1) << "character 5 joins in the music room" << d.where();
    saveAndLoad(d, 3);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], music[part]) << part << d.where();

    const std::map<int, int> numbers = line1MusicRoomToTheFire(d);
    std::set<int> distinct;
    for (const auto& [block, number] : numbers) {
        EXPECT_TRUE(number >= 1 && number <= 16) << "block " << block << " shows " << number << d.where();
        distinct.insert(number);
    }
    EXPECT_EQ(distinct.size(), singles.size()) << "every block read, each number its own" << d.where();
    const nlohmann::json fire = d.look();
    EXPECT_EQ(fire["line"], (nlohmann::json{1, 6, 7, 9, 12, 13, 14, 17, 18, 20})) << d.where();
    EXPECT_EQ(fire["items"][72]["get"], 1) << "the silver coin" << d.where();

    line1FireToTheCoinSockets(d, numbers);
    const nlohmann::json unlocked = d.look();
    EXPECT_EQ(unlocked["puzzles"][41]["zt"], 1) << d.where();
    for (int side : {149, 150}) EXPECT_EQ(unlocked["doors"][std::to_string(side)], 1) << side << d.where();
    EXPECT_EQ(d.look()["place"]["room"], 79) << d.where();
    line1TwoCoinsIntoTheSecretRoom(d, 72);
    const nlohmann::json secret = d.look();
    ASSERT_EQ(secret["place"]["room"], 78) << d.where();

    d.step("event 19 in the secret room");
    d.click("602 440");
    d.frames(2);
    d.playStory();
    const nlohmann::json after = d.look();
    EXPECT_EQ(after["line"], (nlohmann::json{1, 6, 7, 9, 12, 13, 14, 17, 18, 20, 21})) << d.where();
    EXPECT_EQ(after["place"]["room"], 79) << "the story leads back out by door 154" << d.where();
    EXPECT_EQ(after["title"], 1) << "the game goes on until the next click" << d.where();
    d.step("event 21: the next click ends the game");
    d.click("602 440");
    d.frames(2);
    d.playStory();
    expectScoredEnding(d, kMainARow, kMainABonus);
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MainEndingA, ::testing::Values(1u, 20270104u));

constexpr size_t kTreasureRow = 5;  // 宝藏结局A in the endings table
constexpr int kTreasureBonus = 12;

class TreasureA : public ::testing::TestWithParam<uint64_t> {};

TEST_P(TreasureA, WithCharacter5ClassroomOneTwoLeftAloneBringsTheCoinSceneWhoseGoldCoinOpensTheWayToTheSecretRoomsTrap) {
    TempDir dir;
    Driver d(dir, GetParam(), "宝藏结局A");
    toTheMusicRoom(d);
    ChairLayouts chairs;
    line1MusicRoomToTheCorridor(d, chairs);
    line1MorseClassrooms(d, chairs);
    d.step("the coin scene");
    line12::tap(d, "602 440");
    const nlohmann::json coin = d.look();
    EXPECT_EQ(coin["line"], (nlohmann::json{1, 6, 7, 9, 12, 13, 14, 30})) << d.where();
    EXPECT_EQ(coin["items"][73]["get"], 1) << "the gold coin" << d.where();
    const nlohmann::json visited = coin["map"]["visited"];
    EXPECT_EQ(std::find(visited.begin(), visited.end(), 11), visited.end()) << "classroom 1-2 left alone" << d.where();
    EXPECT_EQ(coin["party"][5], 1) << d.where();
    saveAndLoad(d, 3);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar"}) EXPECT_EQ(loaded[part], coin[part]) << part << d.where();

    line1CoinSceneToTheSecretRoom(d);
    const nlohmann::json secret = d.look();
    ASSERT_EQ(secret["place"]["room"], 78) << d.where();
    EXPECT_EQ(secret["puzzles"][56]["re_arr"], (nlohmann::json{71, 73})) << "the two coins in their slots" << d.where();
    d.step("event 19: the chest");
    d.click("602 440");
    d.frames(2);
    d.playStory();
    d.until("title", "3");
    EXPECT_EQ(d.look()["line"].back(), 30) << d.where();
    expectScoredEnding(d, kTreasureRow, kTreasureBonus);
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TreasureA, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
