// Line 3 played on from the chemistry lab by clicks only: the lift car (whose hall first plays the
// companion's remark on the lift), classroom 1-4 beside the car on the first floor, classroom 2-4
// with the chair board on the second, and on foot from the third floor down to classroom 1-2,
// then by the trap in classroom 2-1's floor into classroom 1-1 and back up by the big map's walk,
// and by the block lock of the west corridor, with a block split out of the art room's grooves,
// into classroom 2-3, then the colour grooves of the art room for the water key, the paperclip
// behind it and character 4's pick into classroom 1-3, the last of the eight; the chair board
// put right by the chairs seen opens the platform, where event 16 plays,
// reading each classroom's chair layout on the way.
#include <gtest/gtest.h>

#include <set>

#include "support/line3_platform_roads.h"

namespace veskora::testing {
namespace {

bool visited(const nlohmann::json& state, int room) {
    for (const auto& r : state["map"]["visited"])
        if (r == room) return true;
    return false;
}

class Line3Classrooms : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Line3Classrooms, FromTheLabTheCarReachesClassroom1And4AndTheBoardOfClassroom2And4ThenOnFootClassroom1And2AndByTheTrapClassroom1And1AndByTheBlockLockClassroom2And3AndByThePickedLockClassroom1And3WhoseChairsPutTheBoardRightForThePlatform) {
    TempDir dir;
    Driver d(dir, GetParam(), "line 3's classrooms");
    line3FromTheMenuToTheLab(d);
    line3LabToTheCar(d);
    const nlohmann::json car = d.look();
    EXPECT_EQ(car["place"]["room"], 47) << d.where();
    EXPECT_EQ(car["place"]["cam"], 2) << d.where();
    EXPECT_EQ(car["lift"], 3) << d.where();
    ChairLayouts layouts;
    line3CarToClassroom7(d, layouts);
    EXPECT_EQ(d.look()["place"]["cam"], 2) << "back at the car's panel" << d.where();
    line3CarToClassroom26(d, layouts);
    const nlohmann::json board = d.look();
    EXPECT_EQ(board["place"]["room"], 26) << d.where();
    EXPECT_EQ(board["place"]["cam"], 2) << d.where();
    EXPECT_EQ(board["doors"]["69"], 1) << d.where();
    EXPECT_EQ(board["lift"], 2) << "the car stays where it was left" << d.where();
    EXPECT_EQ(board["puzzles"][31]["zt"], 0) << d.where();
    saveAndLoad(d, 2);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar", "map"}) EXPECT_EQ(loaded[part], board[part]) << part << d.where();
    line3Classroom26ToClassroom11(d, layouts);
    const nlohmann::json classroom = d.look();
    EXPECT_EQ(classroom["place"]["room"], 11) << d.where();
    EXPECT_EQ(classroom["place"]["floor"], 1) << d.where();
    EXPECT_EQ(classroom["signs"]["2"], 1) << "the infirmary's sign, lit by its question" << d.where();
    EXPECT_EQ(classroom["story"]["event"], -1) << d.where();
    EXPECT_EQ(classroom["line"], (nlohmann::json{3, 8, 23, 16})) << d.where();
    line3Classroom11ToTheTrap(d, layouts);
    const nlohmann::json up = d.look();
    EXPECT_EQ(up["place"]["room"], 29) << d.where();
    EXPECT_EQ(up["place"]["cam"], 5) << "the walk comes up by the passage the trap opened" << d.where();
    EXPECT_EQ(up["doors"]["230"], 1) << d.where();
    line3ToClassroom25(d, layouts);
    const nlohmann::json last = d.look();
    EXPECT_EQ(last["place"]["room"], 25) << d.where();
    EXPECT_EQ(last["doors"]["63"], 1) << "the block lock opened the classroom's door" << d.where();
    EXPECT_EQ(last["puzzles"][51]["zt"], 1) << d.where();
    line3ToTheBlocks(d);
    line3ColourGrooves(d);
    EXPECT_EQ(d.look()["puzzles"][25]["zt"], 1) << d.where();
    line3ToThePaperclip(d);
    line3ToClassroom6(d, layouts);
    const nlohmann::json last6 = d.look();
    EXPECT_EQ(last6["place"]["room"], 6) << d.where();
    EXPECT_EQ(last6["doors"]["63"], 1) << "the block lock's door stays open without its block" << d.where();
    EXPECT_EQ(last6["party"][4], 1) << d.where();
    std::set<std::string> shown;
    for (int room : {7, 26, 11, 30, 29, 10, 25, 6}) {
        EXPECT_TRUE(visited(last6, room)) << room << d.where();
        ASSERT_TRUE(layouts.count(room)) << room << d.where();
        shown.insert(layouts[room]);
    }
    EXPECT_EQ(shown.size(), 8u) << "each classroom shows its own layout" << d.where();
    line3ChairBoard(d, layouts);
    const nlohmann::json platform = d.look();
    EXPECT_EQ(platform["puzzles"][31]["zt"], 1) << d.where();
    EXPECT_EQ(platform["place"]["room"], 27) << d.where();
    EXPECT_EQ(platform["line"], (nlohmann::json{3, 8, 23, 16, 19})) << d.where();
    EXPECT_EQ(platform["story"]["event"], -1) << d.where();
    EXPECT_TRUE(line3::carried(d).count(6)) << "the basement map" << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Line3Classrooms, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
