/*
 * Checks the stores behind the slots and how the profile in store 0 gets its first values. The
 * profile is filled in two steps: s0_init() writes the plain values, then s0_init_2() adds the
 * lists whose lengths come from the story events and endings, and sets "saved". A profile already
 * marked as saved keeps its values, and only lists that are too short grow.
 */
#include "game/sl/sl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/common/game_state.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "runtime/runtime.h"
#include "runtime/store.h"
#include "runtime/text.h"

namespace veskora {
namespace {

using rt::Value;

class SLTest : public ::testing::Test {
protected:
    // rt_ is a member, so the runtime already exists when this body opens the stores.
    SLTest() {
        SL::open();
        Line::init();
    }
    Value& profile() { return SL::profile(); }
    // Reads through the const operator[], as the other one can add a key and a test below counts
    // the profile's keys.
    const Value& read(const std::string& key) { return std::as_const(SL::profile())[key]; }

    // Story events whose `done` lists have these lengths.
    static PlotArray plots(std::vector<size_t> lengths) {
        PlotArray a;
        for (size_t n : lengths) {
            auto p = std::make_unique<Plot>();
            // Filled with 7 so that a step copying the events' counters, instead of writing zeros
            // of the same length, would be caught.
            p->done.assign(n, 7);
            a.push(std::move(p));
        }
        return a;
    }

    rt::Runtime rt_;
};

Value zeros(size_t n) { return Value(Value::Array(n, Value(0))); }

TEST_F(SLTest, OpensTheNineStoresTogether) {
    for (int n = 0; n <= SL::kSlots; ++n) {
        ASSERT_TRUE(SL::store(n));
        EXPECT_EQ(SL::store(n)->name, "veskora" + std::to_string(n));
    }
    EXPECT_EQ(SL::slot(3), SL::store(3));
    EXPECT_FALSE(SL::slot(0));
    EXPECT_FALSE(SL::store(SL::kSlots + 1));
}

// The next runtime (the next test, in one process) finds no store until it opens its own: its
// snapshot shows no profile, and learning a name writes into no profile that is gone.
TEST(SLStoresTest, ARuntimeThatOpenedTheStoresLeavesNoStoreBehind) {
    {
        rt::Runtime first;
        SL::open();
        SL::profile()["ID"] = "阿明";
        ASSERT_TRUE(SL::store(0));
    }
    EXPECT_FALSE(SL::store(0)) << "no runtime runs";
    // A new runtime alone opens nothing; the stores come back only with the SL::open() further
    // down.
    rt::Runtime next;
    for (int n = 0; n <= SL::kSlots; ++n) EXPECT_FALSE(SL::store(n)) << n;
    Plot::learnName(2);
    EXPECT_TRUE(GameState::snapshot()["profile"].is_null());
    SL::open();
    EXPECT_FALSE(std::as_const(SL::profile()).has("ID")) << "a fresh back end, a fresh profile";
}

TEST_F(SLTest, FirstStepWritesEveryFirstValue) {
    SL::s0_init();
    struct Row {
        const char* key;
        Value value;
    };
    const Row rows[] = {
        {"showTipsBox", true},     {"huimu", 1},          {"time", Value::array()},   {"time_s", Value::array()},
        {"autoMove", Value::array()}, {"player", Value::array()}, {"level", Value::array()}, {"total", 0},
        {"totalTime", 0},          {"firstTime", true},   {"ID", "玩家"},
        {"knowName", Value(Value::Array{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},  // 13 characters
    };
    for (const auto& row : rows) EXPECT_EQ(read(row.key), row.value) << row.key;
    // Only the second step marks the profile as complete, so "saved" must still be absent here.
    EXPECT_FALSE(profile().has("saved"));
    EXPECT_EQ(profile().size(), std::size(rows));
}

TEST_F(SLTest, SecondStepCompletesTheProfile) {
    SL::s0_init();
    // The event with no entries still gets an empty list, which keeps each list at its event's
    // index.
    SL::s0_init_2(plots({3, 1, 0}));
    EXPECT_EQ(read("saved"), Value(1));
    EXPECT_EQ(read("plot_done"), Value(Value::Array{zeros(3), zeros(1), zeros(0)}));
    EXPECT_EQ(Line::ending.size(), 13u);
    EXPECT_EQ(read("endingGot"), zeros(13));
    EXPECT_EQ(read("score"), zeros(13));
    EXPECT_EQ(read("time_s"), zeros(13));
}

TEST_F(SLTest, ACompleteProfileIsNeverReset) {
    profile()["saved"] = 1;
    profile()["ID"] = "阿明";
    profile()["firstTime"] = false;
    profile()["huimu"] = 3;
    // Only four keys are set, so the comparison also fails if either step fills in an absent one.
    const Value before = profile();
    SL::s0_init();
    SL::s0_init_2(plots({2}));
    EXPECT_EQ(profile(), before);
}

// Profiles of earlier versions: names known by 11 characters, three seen counters of event 40.
TEST_F(SLTest, AnOldProfileGrowsWithoutLosingAnEntry) {
    profile()["saved"] = 1;
    profile()["knowName"] = Value(Value::Array{1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1});
    profile()["plot_done"] = Value(Value::Array{Value(Value::Array{0, 2}), Value(Value::Array{0, 1, 0, 3})});
    // Event 0 already has its 2 counters and stays as it is; event 1 has 4 of 5, so 0, 1, 0, 3
    // gets one zero at the end.
    PlotArray events = plots({2, 5});
    for (int id = 0; id < 2; ++id) events.at(id)->plot_index = id;
    SL::s0_init_2(events);
    EXPECT_EQ(read("knowName"), Value(Value::Array{1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(read("plot_done"), Value(Value::Array{Value(Value::Array{0, 2}), Value(Value::Array{0, 1, 0, 3, 0})}));
}

TEST_F(SLTest, ThePlayerNameShowsAsTypedInMarkup) {
    profile()["ID"] = "<font color='#ff0000'>x";
    auto runs = rt::parseMarkup(playerNameMarkup());
    // Taken as markup, the name would come out as a red "x"; here the tag has to survive as plain
    // text with no colour.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<font color='#ff0000'>x");
    EXPECT_FALSE(runs[0].color);
}

}  // namespace
}  // namespace veskora
