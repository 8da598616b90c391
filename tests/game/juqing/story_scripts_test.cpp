#include <gtest/gtest.h>

#include "game/juqing/events/plots.h"

namespace veskora {
namespace {

// Every script the game holds, as the events' issues add them.
TEST(StoryScripts, EveryScriptOfTheGameIsSound) { EXPECT_EQ(checkStoryScripts(), std::vector<std::string>{}); }

}  // namespace
}  // namespace veskora
