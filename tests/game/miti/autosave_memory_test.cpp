#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/miti/autosave_memory.h"

namespace veskora {
namespace {

struct Frame {
    std::optional<double> selected;  // the selected puzzle's state, none for no selection
    bool freePlay;
    bool saves;
    int memory;
};

struct Case {
    const char* name;
    std::vector<Frame> frames;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AutoSaveMemoryTest : public ::testing::TestWithParam<Case> {};

TEST_P(AutoSaveMemoryTest, SavesOnTheFramesTheRuleNames) {
    AutoSaveMemory memory;
    int n = 0;
    for (const Frame& f : GetParam().frames) {
        EXPECT_EQ(memory.frame(f.selected, f.freePlay), f.saves) << "frame " << n;
        EXPECT_EQ(memory.value(), f.memory) << "frame " << n;
        ++n;
    }
}

const std::optional<double> none;

INSTANTIATE_TEST_SUITE_P(
    Frames, AutoSaveMemoryTest,
    ::testing::Values(
        Case{"StateUnchanged", {{0.0, true, false, 0}, {0.0, true, false, 0}}},
        Case{"StateChanged", {{0.0, true, false, 0}, {1.0, true, true, 1}, {1.0, true, false, 1}}},
        // The memory is not the puzzle's: a selection moved to another state saves, one moved
        // to the remembered state does not.
        Case{"SelectionMovedToAnotherState", {{0.0, true, false, 0}, {2.0, true, true, 2}}},
        Case{"SelectionMovedToTheSameState", {{1.0, true, false, 1}, {1.0, true, false, 1}}},
        // Outside free play, or with nothing selected, the memory is forgotten, so a change
        // made in a close-up or a prompt is not caught when free play returns.
        Case{"CloseUpOrPrompt", {{0.0, true, false, 0}, {0.0, false, false, -1}, {1.0, true, false, 1}}},
        Case{"NoSelection", {{0.0, true, false, 0}, {none, true, false, -1}, {3.0, true, false, 3}}},
        // -1 is no memory: a change away from it is not saved.
        Case{"MinusOneIsNoMemory", {{-1.0, true, false, -1}, {0.0, true, false, 0}, {-1.0, true, true, -1}}},
        // Stored cut to a whole number, compared with the state as it stands.
        Case{"CutToAWholeNumber", {{2.5, true, false, 2}, {2.5, true, true, 2}, {2.0, true, false, 2}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace veskora
