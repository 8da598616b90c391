/*
 * Checks the JSON text that StateWriter produces, both its layout of top-level keys and its
 * spelling of single values. Values are compared with the JSON library after parsing, so a state
 * reads back the same whichever of the two wrote it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/common/state_writer.h"

namespace veskora {
namespace {

// keys() reports top-level names in writing order with repeats, while text() sorts them and keeps
// the last value: zt appears twice in the one and once, as 2, in the other. Nested names such as
// room belong to place and can't be asked for by themselves.
TEST(StateWriter, WritesTopLevelKeysInOrderOfTheirNamesTheLastOfANameStanding) {
    StateWriter w;
    w.field("zt", 1).field("bar", std::vector<int>{1, 2}).field("zt", 2);
    w.key("place").beginObject().field("room", 32).key("walk").null().endObject();
    EXPECT_EQ(w.text(), R"({"bar":[1,2],"place":{"room":32,"walk":null},"zt":2})");
    EXPECT_EQ(w.keys(), (std::vector<std::string>{"zt", "bar", "zt", "place"}));
    EXPECT_EQ(w.textOf("zt"), R"({"zt":2})");
    EXPECT_EQ(w.textOf("room"), std::nullopt);
    EXPECT_EQ(StateWriter().text(), "{}");
}

// Every value as the JSON library writes the same value, so that states read back the same.
TEST(StateWriter, WritesValuesAsTheJsonLibraryDoes) {
    rt::Value record = rt::Value::record();
    record["n"] = 3;
    record["half"] = 0.5;
    record["gone"] = rt::Value::absent();
    // Bytes are written as their count, so these three become {"bytes":3}.
    record["photo"] = rt::Value(rt::Value::Bytes{1, 2, 3});
    rt::Value list = rt::Value::array();
    list.push(true);
    list.push("名");
    list.push(record);
    struct Case {
        const char* name;
        std::string written, library;
    };
    // Writes one value under the key "v" and returns the whole text, so the cases differ in the
    // value alone.
    auto text = [](auto write) {
        StateWriter w;
        write(w.key("v"));
        return w.text();
    };
    const Case cases[] = {
        {"a whole double", text([](StateWriter& w) { w.value(3.0); }), R"({"v":3.0})"},
        {"a whole number", text([](StateWriter& w) { w.number(3.0); }), R"({"v":3})"},
        {"a fraction", text([](StateWriter& w) { w.number(-2.25); }), R"({"v":-2.25})"},
        {"a large count", text([](StateWriter& w) { w.value(uint64_t(1) << 60); }), R"({"v":1152921504606846976})"},
        {"escapes", text([](StateWriter& w) { w.value("a\"b\\c\n\x01"); }), R"({"v":"a\"b\\c\n\u0001"})"},
        {"broken UTF-8", text([](StateWriter& w) { w.value(std::string("x\xff")); }), "{\"v\":\"x\xef\xbf\xbd\"}"},
        {"a value tree", text([&](StateWriter& w) { w.value(list); }),
         R"({"v":[true,"名",{"gone":null,"half":0.5,"n":3,"photo":{"bytes":3}}]})"},
        {"JSON values", text([](StateWriter& w) { w.value(nlohmann::json{{"page", 2}}); }), R"({"v":{"page":2}})"},
    };
    // Parsing and dumping evens out differences of spelling such as escapes, yet keeps 3.0 apart
    // from 3. Broken UTF-8 has to be replaced on writing, or the parse would throw.
    for (const Case& c : cases)
        EXPECT_EQ(nlohmann::json::parse(c.written).dump(), nlohmann::json::parse(c.library).dump()) << c.name;
    EXPECT_EQ(cases[0].written, R"({"v":3.0})");
}

}  // namespace
}  // namespace veskora
