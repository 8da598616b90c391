// The epilogue played from the menu by clicks only: in one profile, the three main-line endings
// are reached one after another; the menu's epilogue button only tells what it needs while any
// of them is missing, and once all three are held it plays the epilogue, which ends back at the
// menu with no ending recorded and no save written.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/line1_block_lock_roads.h"
#include "support/line4_c_roads.h"
#include "support/line5_b_roads.h"

namespace veskora::testing {
namespace {

// The epilogue's button asked while it is locked: its notice, closed again, leaves the menu.
void expectEpilogueLocked(Driver& d) {
    d.step("the epilogue's button, locked");
    d.click("t_hrt");
    d.frames(10);
    const nlohmann::json asked = d.look();
    EXPECT_EQ(asked["dialog"], "TipsForHouRiTan") << "the notice of what the epilogue needs" << d.where();
    EXPECT_TRUE(asked["story"].is_null() || asked["story"]["event"] != 40) << d.where();
    d.click("TipsForHouRiTan.back");
    d.frames(10);
    EXPECT_EQ(d.look()["title"], 0) << d.where();
}

// The save slots' files in the data directory by name, with their bytes (store 0 is the profile).
std::map<std::string, std::string> slotFiles(const TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("veskora") || name.starts_with("veskora0") || !name.ends_with(".json")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[name] = bytes.str();
    }
    return files;
}

class EpilogueRoad : public ::testing::TestWithParam<uint64_t> {};

TEST_P(EpilogueRoad, StaysLockedAfterMainEndingsCAndBAndPlaysAfterAToTheMenuWithNoEndingAndNoSave) {
    TempDir dir;
    Driver d(dir, GetParam(), "the epilogue");
    line4CFromThePictureLockToTheCredits(d, line4CFromTheMenuToThePictureLock(d));
    skipCredits(d);
    backToTheMenu(d);
    expectEpilogueLocked(d);

    line5TrueEndingToRoom79(d);
    line5HeldUpInRoom79(d);
    line5TheLastDoor(d);
    skipCredits(d);
    const nlohmann::json score = d.look();
    ASSERT_EQ(score["title"], 4) << d.where();
    EXPECT_EQ(score["profile"]["endingGot"], (nlohmann::json{0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << d.where();
    EXPECT_EQ(score["profile"]["huimu"], 3) << "two endings reached" << d.where();
    backToTheMenu(d);
    expectEpilogueLocked(d);

    line1MainEndingA(d);
    expectScoredEnding(d, 0, 15, 2);
    backToTheMenu(d);
    const nlohmann::json menu = d.look();
    EXPECT_EQ(menu["profile"]["endingGot"], (nlohmann::json{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << d.where();
    const std::map<std::string, std::string> slots = slotFiles(dir);
    EXPECT_FALSE(slots.empty()) << "the main games saved on the way" << d.where();

    d.step("the epilogue");
    d.click("t_hrt");
    d.frames(61);
    const nlohmann::json park = d.look();
    EXPECT_EQ(park["story"]["event"], 40) << d.where();
    EXPECT_EQ(park["place"]["room"], 103) << "the epilogue opens in the park" << d.where();
    EXPECT_NE(d.read("print wpl").find(" alpha=0"), std::string::npos) << "the bar hidden" << d.where();
    for (int k = 0; k < 60 && d.look()["place"]["room"] != 104; ++k) {
        d.click("602 440");
        d.send("wait 1500");
    }
    EXPECT_EQ(d.look()["place"]["room"], 104) << "on from the park to the test ground" << d.where();
    EXPECT_TRUE(d.playStory()) << d.where();
    d.until("title", "0");
    const nlohmann::json after = d.look();
    EXPECT_EQ(after["title"], 0) << "the epilogue ends at the menu" << d.where();
    EXPECT_EQ(after["profile"]["endingGot"], menu["profile"]["endingGot"]) << "no ending recorded" << d.where();
    EXPECT_EQ(after["profile"]["huimu"], menu["profile"]["huimu"]) << d.where();
    EXPECT_TRUE(slotFiles(dir) == slots) << "the epilogue wrote no save" << d.where();
    EXPECT_EQ(d.finish(), 0) << d.err();
    // The exit writes every store; the slots the games had not used stay without a save.
    std::ostringstream err;
    for (const auto& [name, bytes] : slotFiles(dir)) {
        if (slots.count(name)) {
            EXPECT_TRUE(bytes == slots.at(name)) << name << " changed";
            continue;
        }
        const auto slot = platform::FileStoreBackend(dir.path, err).load(name.substr(0, name.size() - std::strlen(".json")));
        EXPECT_TRUE(!slot || !slot->has("saved")) << name << " holds a save";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, EpilogueRoad, ::testing::Values(1u, 20270104u));

}  // namespace
}  // namespace veskora::testing
