/*
 * Pins down the behaviour of Value, a variant-like type holding absent, null, bool, number, text,
 * array, record or bytes. Access through a const Value only looks, while mutable access creates
 * keys, grows arrays and changes the kind, so constness in these tests decides what is exercised.
 * Several tests start from the nested value built by sample() and check copying, self-assignment,
 * size and equality on it. The loose readers turn a value into a plain type or hand back the
 * caller's fallback.
 */
#include "runtime/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veskora::rt {
namespace {

// Builds {name: "阿明", list: [1, {deep: true}]}. Pushing to the new, still absent "list" turns it
// into an array, and the key order matters to the equality test.
Value sample() {
    Value v = Value::record();
    v["name"] = "阿明";
    v["list"].push(1);
    v["list"].push(Value::record());
    v["list"][1]["deep"] = true;
    return v;
}

TEST(Value, EachKindReportsItsType) {
    struct Case {
        Value value;
        Value::Type type;
    } cases[] = {
        {Value(), Value::Type::Absent},
        {Value::null(), Value::Type::Null},
        {Value(false), Value::Type::Bool},
        {Value(2.5), Value::Type::Number},
        {Value(7), Value::Type::Number},
        {Value(7LL), Value::Type::Number},
        {Value("x"), Value::Type::Text},
        {Value::array(), Value::Type::Array},
        {Value::record(), Value::Type::Record},
        {Value(Value::Bytes{1, 2}), Value::Type::Bytes},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.type(), c.type) << int(c.type);
}

TEST(Value, ConstReadsOfWhatIsNotThereGiveAbsent) {
    // Const selects the reading operator[]; on a mutable value the same lookups would add entries
    // and the size check below would fail.
    const Value record = sample();
    const Value number = 3;
    EXPECT_TRUE(record["missing"].isAbsent());
    EXPECT_TRUE(record["list"][5].isAbsent());
    EXPECT_TRUE(record["list"][-1].isAbsent());
    EXPECT_TRUE(record["name"]["x"].isAbsent());  // text has no keys
    EXPECT_TRUE(number[0].isAbsent());
    EXPECT_TRUE(record[0].isAbsent());  // a record has no indices
    EXPECT_TRUE(record["missing"]["deeper"][2].isAbsent());
    EXPECT_EQ(record.size(), 2u);  // nothing was created by reading
}

TEST(Value, MutableRecordAccessAppendsKeysInOrder) {
    Value v;
    v["b"] = 1;
    v["a"] = 2;
    // Writing an existing key replaces its value in place, so the order stays b, a and the size
    // stays 2.
    v["b"] = 3;
    ASSERT_TRUE(v.isRecord());
    ASSERT_EQ(v.rec().size(), 2u);
    EXPECT_EQ(v.rec()[0].first, "b");
    EXPECT_EQ(v.rec()[0].second, Value(3));
    EXPECT_EQ(v.rec()[1].first, "a");
}

TEST(Value, MutableArrayAccessGrowsWithAbsents) {
    Value v = 5;  // not an array: becomes one
    // The write drops the 5 and makes an array just long enough for index 3: three absents, then
    // "x".
    v[3] = "x";
    ASSERT_TRUE(v.isArray());
    EXPECT_EQ(v.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(v[i].isAbsent()) << i;
    EXPECT_EQ(v[3], Value("x"));
}

TEST(Value, HasAndErase) {
    Value v = sample();
    // The bare lookup is there for its side effect; has() must treat a key whose value is absent
    // like a missing one.
    v["unset"];  // created by mutable access, still absent
    EXPECT_TRUE(v.has("name"));
    EXPECT_FALSE(v.has("unset"));
    EXPECT_FALSE(v.has("missing"));
    v.erase("name");
    EXPECT_FALSE(v.has("name"));
    EXPECT_TRUE(v.has("list"));
}

TEST(Value, CopiesAreDeep) {
    Value original = sample();
    Value copy = original;
    // Changes the copy two levels down, where storage shared between the two would show in the
    // original.
    copy["list"][1]["deep"] = false;
    copy["list"].push(9);
    EXPECT_EQ(original["list"][1]["deep"], Value(true));
    EXPECT_EQ(original["list"].size(), 2u);
    EXPECT_NE(copy, original);
}

TEST(Value, AssigningAPartOfItselfKeepsThePart) {
    Value v = sample();
    // The source lives inside the target, so assignment must secure the part before it releases
    // the old contents.
    v = v["list"];
    EXPECT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1]["deep"], Value(true));
    Value w = sample();
    // The same hazard with a move, from a record nested two levels inside the target.
    w = std::move(w["list"][1]);
    EXPECT_EQ(w["deep"], Value(true));
}

TEST(Value, LooseReaders) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Value value;
        bool asBool;
        double asNumber;
        int asInt;
        std::string asText;
    } cases[] = {
        // fallbacks used below: false/true, -1, -7, "fb"
        {Value(), true, -1, -7, "fb"},
        {Value::null(), true, -1, -7, "fb"},
        {Value(true), true, 1, 1, "fb"},
        {Value(false), false, 0, 0, "fb"},
        {Value(2.9), true, 2.9, 2, "fb"},
        {Value(-2.9), true, -2.9, -2, "fb"},
        {Value(0), false, 0, 0, "fb"},
        {Value(1e300), true, 1e300, std::numeric_limits<int>::max(), "fb"},
        {Value("12"), true, -1, -7, "12"},
        {Value(""), true, -1, -7, ""},
        {Value::array(), true, -1, -7, "fb"},
        {Value::record(), true, -1, -7, "fb"},
        {Value(Value::Bytes{1}), true, -1, -7, "fb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.value.type()));
        // The fallback differs from what a zero or false gives, so the two can be told apart. Only
        // kinds without a reading use it: Value(0) gives false, an absent value gives true. Text
        // is not parsed, so "12" gives -1 as a number.
        EXPECT_EQ(c.value.asBool(true), c.asBool);
        EXPECT_EQ(c.value.asNumber(-1), c.asNumber);
        // Conversion cuts toward zero (-2.9 gives -2) and clamps large numbers: 1e300 gives the
        // greatest int.
        EXPECT_EQ(c.value.asInt(-7), c.asInt);
        EXPECT_EQ(c.value.asText("fb"), c.asText);
    }
    // NaN stays out of the table because it never equals itself, so the asNumber comparison would
    // fail. As a bool it is false whatever the fallback, but as an int it takes the fallback.
    EXPECT_FALSE(Value(nan).asBool(true));
    EXPECT_EQ(Value(nan).asInt(-7), -7);
    EXPECT_FALSE(Value().asBool());
    EXPECT_EQ(Value().asInt(), 0);
}

TEST(Value, SizeCountsWhatEachKindHolds) {
    struct Case {
        Value value;
        size_t size;
    } cases[] = {
        {Value(), 0},  {Value(3), 0},    {Value("中文"), 6},  // UTF-8 bytes
        {sample(), 2}, {sample()["list"], 2}, {Value(Value::Bytes{1, 2, 3}), 3},
    };
    // Scalars count 0, containers their direct entries only: the sample record gives 2, whatever
    // its list holds.
    for (const auto& c : cases) EXPECT_EQ(c.value.size(), c.size) << int(c.value.type());
}

TEST(Value, EqualityIsDeepAndKindSensitive) {
    // Differs from sample() only in the innermost bool, so a shallow comparison would miss it.
    Value changed = sample();
    changed["list"][1]["deep"] = false;
    Value reordered = Value::record();
    reordered["list"] = sample()["list"];
    reordered["name"] = "阿明";
    struct Case {
        Value a, b;
        bool equal;
    } cases[] = {
        {sample(), sample(), true},
        {sample(), changed, false},
        {sample(), reordered, false},  // records compare in order
        {Value(), Value::null(), false},
        {Value(1), Value(true), false},
        {Value(0), Value(false), false},
        {Value("1"), Value(1), false},
        {Value(0.0), Value(-0.0), true},
        {Value(Value::Bytes{1}), Value(Value::Bytes{1}), true},
        {Value(Value::Bytes{1}), Value(Value::Bytes{2}), false},
        {Value::array(), Value::record(), false},
        {Value(Value::Array{Value()}), Value::array(), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Both directions are compared, since equality must be symmetric even between different
        // kinds.
        EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal) << "case " << i;
        EXPECT_EQ(cases[i].b == cases[i].a, cases[i].equal) << "case " << i;
    }
}

}  // namespace
}  // namespace veskora::rt
