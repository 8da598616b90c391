/*
 * Runs a gallery script against a prepared profile and checks that portraits open a card only for
 * characters whose names are known. The profile has to be written before the run starts.
 */
#include <gtest/gtest.h>

#include "support/title_harness.h"

namespace veskora::testing {
namespace {

TEST(GalleryCard, AKnownCharactersPortraitOpensItsCardOverTheGallery) {
    TempDir dir;
    rt::Value profile = rt::Value::record();
    profile["saved"] = 1;
    profile["firstTime"] = false;
    // Indexed by character: 0, 1, 4, 10 and 11 are known, so 4 and 10 open a card and 6 does not.
    profile["knowName"] = rt::Value::Array{1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0};
    writeProfile(dir, profile);
    const auto cwd = fs::current_path();
    fs::current_path(dir.path);  // where the shot goes
    RunResult run = runScript(scenario("gallery_card.txt"), dir);
    fs::current_path(cwd);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 5u);
    EXPECT_EQ(run.states[0]["card"], 4);
    // The title value is negative while a card covers the gallery, and returns to 2 when the card
    // closes.
    EXPECT_EQ(run.states[0]["title"], -2);
    ASSERT_EQ(run.prints.size(), 1u);
    EXPECT_NE(run.prints[0].find("text=\"白珍弓\""), std::string::npos) << run.prints[0];
    EXPECT_EQ(run.states[1]["card"], nullptr);
    EXPECT_EQ(run.states[1]["title"], 2);
    EXPECT_EQ(run.states[2]["card"], nullptr);  // character 6's name is not known
    EXPECT_EQ(run.states[3]["card"], nullptr) << "the second portrait closed the first's card";
    EXPECT_EQ(run.states[3]["title"], 2);
    EXPECT_EQ(run.states[4]["card"], 10);
    EXPECT_GT(fs::file_size(dir.path / "gallery_card.png"), 2000u);
}

}  // namespace
}  // namespace veskora::testing
