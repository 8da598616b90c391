// Slot records from outside: a record of the game's shape with values out of range, of the
// wrong kind or extreme, key by key and many at once. A record that the check refuses is
// damaged; one that it takes must play (the bar, the view, the album, frames) and save again
// into a record that fits. The sanitizer pass runs it too.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>

#include "game/sl/sl_data.h"
#include "game/sl/slot_record.h"
#include "game/sl/slot_fixture.h"

namespace veskora::testing {
namespace {

using rt::Value;

Value nested(int depth) {
    Value v = 1;
    for (int k = 0; k < depth; ++k) v = Value(Value::Array{v});
    return v;
}

// What a record from outside may hold where a value belongs.
const std::vector<Value>& hostileValues() {
    static const std::vector<Value> values = {
        INT_MAX, INT_MIN, -1, 999, 1e20, -1e300, 0.5, kMaxNumber + 1, "x", true, Value::null(), Value::array(),
        Value::record(), Value(Value::Bytes{0xFF, 0xD8}), Value(Value::Array(kMaxEntries + 1, 0)), nested(kMaxDepth + 1),
    };
    return values;
}

// The entries of a list that a mutation reaches: the first, one in the middle, the last.
std::vector<size_t> someEntries(const Value& list) {
    if (!list.isArray() || list.size() == 0) return {};
    return {0, list.size() / 2, list.size() - 1};
}

// Every way of changing one key: the value, one entry of it, one element of that entry.
std::vector<std::function<void(Value&)>> mutationsOf(const std::string& key, const Value& good) {
    std::vector<std::function<void(Value&)>> all = {[key](Value& r) { r.erase(key); }};
    const Value& value = good[key];
    for (const Value& bad : hostileValues()) {
        all.push_back([key, bad](Value& r) { r[key] = bad; });
        for (size_t i : someEntries(value)) {
            all.push_back([key, bad, i](Value& r) { r[key][i] = bad; });
            if (value[i].isArray() && value[i].size() > 0) all.push_back([key, bad, i](Value& r) { r[key][i][0] = bad; });
        }
    }
    return all;
}

class SlotFuzz : public SlotGame {
protected:
    void SetUp() override {
        startPlaying(Mode::MainGame);
        dress();
        rt::Store store("veskora2");
        SL_data::write(store);
        good = store.data;
        ASSERT_TRUE(SL_data::fits(store));
    }

    // Refused, or taken and played on: the game it leaves saves a record that fits.
    void tryRecord(const Value& record, const std::string& what) {
        rt::Store probe("veskora2");
        probe.data = record;
        if (!SL_data::fits(probe)) return;
        ++applied;
        SL_data::load(record);
        Main::zt = 1;
        rt().runFrames(2);
        clickOn("wpl.mc0");
        clickAt(kSceneX, kSceneY);
        rt().runFrames(2);
        Main::zt = 1;
        Album::open();
        clickOn("Album.mc.pic1");  // enlarged, when it shows
        clickOn("Album.mc.pic1");
        clickOn("Album.back");
        rt().runFrames(2);
        rt::Store again("veskora2");
        SL_data::write(again);
        EXPECT_TRUE(SL_data::fits(again)) << "the game a record from outside left saves a damaged one: " << what;
        SL_data::load(good);
    }

    Value good;
    int applied = 0;
};

TEST_F(SlotFuzz, EveryKeyChangedAloneIsRefusedOrPlays) {
    for (const SlotKey& key : slotKeys()) {
        const auto mutations = mutationsOf(key.key, good);
        for (size_t m = 0; m < mutations.size(); ++m) {
            Value record = good;
            mutations[m](record);
            tryRecord(record, std::string(key.key) + " #" + std::to_string(m));
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(applied, 0) << "some values of any kind are the game's own";
}

TEST_F(SlotFuzz, ManyKeysChangedTogetherAreRefusedOrPlay) {
    std::mt19937 random(24);
    std::vector<std::pair<std::string, std::vector<std::function<void(Value&)>>>> byKey;
    for (const SlotKey& key : slotKeys()) byKey.emplace_back(key.key, mutationsOf(key.key, good));
    for (int run = 0; run < 60; ++run) {
        Value record = good;
        std::string what;
        for (int k = 0; k < 2 + run % 6; ++k) {
            const auto& [key, mutations] = byKey[random() % byKey.size()];
            const size_t m = random() % mutations.size();
            mutations[m](record);
            what += key + " #" + std::to_string(m) + " ";
        }
        tryRecord(record, what);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace veskora::testing
