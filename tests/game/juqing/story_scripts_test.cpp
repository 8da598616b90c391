#include <gtest/gtest.h>

#include "game/juqing/events/plots.h"

namespace veskora {
namespace {

// Every script the game holds, including those added with each new story event.
TEST(StoryScripts, EveryScriptOfTheGameIsSound) { EXPECT_EQ(checkStoryScripts(), std::vector<std::string>{}); }

}  // namespace
}  // namespace veskora
