// The stretch every main game shares, played from the menu by clicks only: the opening, the eye
// sockets and a picture (or none), and the teleport into the first room of each of the five
// story lines, where the game is saved and loaded again.
#include <gtest/gtest.h>

#include <tuple>

#include "support/roads.h"

namespace veskora::testing {
namespace {

struct LineStart {
    int line, floor, room;
};
void PrintTo(const LineStart& s, std::ostream* os) { *os << "line" << s.line; }

class CommonStart : public ::testing::TestWithParam<std::tuple<LineStart, uint64_t>> {};

TEST_P(CommonStart, FromTheMenuThroughTheOpeningAndTheSocketsTheTeleportLandsInTheLinesFirstRoomAndASaveKeepsIt) {
    const auto [start, seed] = GetParam();
    TempDir dir;
    Driver d(dir, seed, "the start of line " + std::to_string(start.line));
    newMainGame(d);
    const nlohmann::json free = d.look();
    EXPECT_EQ(free["place"]["room"], 32) << d.where();
    EXPECT_EQ(free["input"], 1) << d.where();
    openSockets(d);
    const nlohmann::json opened = d.look();
    EXPECT_EQ(opened["puzzles"][13]["zt"], 2) << d.where();
    EXPECT_EQ(opened["items"][28]["get"], 1) << d.where();
    EXPECT_EQ(opened["items"][71]["get"], 1) << d.where();
    chooseLine(d, start.line);
    const nlohmann::json landed = d.look();
    EXPECT_EQ(landed["story"]["event"], -1) << d.where();
    EXPECT_EQ(landed["input"], 1) << d.where();
    EXPECT_EQ(landed["line"], nlohmann::json{start.line}) << d.where();
    EXPECT_EQ(landed["place"]["floor"], start.floor) << d.where();
    EXPECT_EQ(landed["place"]["room"], start.room) << d.where();
    EXPECT_EQ(landed["place"]["cam"], 1) << d.where();
    saveAndLoad(d, 2);
    const nlohmann::json loaded = d.look();
    for (const char* part : {"line", "place", "party", "bar", "aim"}) EXPECT_EQ(loaded[part], landed[part]) << part << d.where();
    EXPECT_EQ(loaded["input"], 1) << d.where();
    std::ostringstream err;
    const auto slot = platform::FileStoreBackend(dir.path, err).load("veskora2");
    ASSERT_TRUE(slot) << d.where();
    EXPECT_EQ((*slot)["plot_line"][0].asInt(), start.line);
    EXPECT_EQ(d.finish(), 0) << d.err();
}

INSTANTIATE_TEST_SUITE_P(Lines, CommonStart,
                         ::testing::Combine(::testing::Values(LineStart{1, 3, 41}, LineStart{2, 3, 45},
                                                              LineStart{3, 2, 30}, LineStart{4, 2, 34},
                                                              LineStart{5, 1, 19}),
                                            ::testing::Values(1u, 20270104u)));

}  // namespace
}  // namespace veskora::testing
