/*
 * Holds the JSON reader and writer to the behaviour of nlohmann's library. The reader must agree
 * with it on which texts are valid and must give exact values for escapes and numbers. The writer
 * must produce the same digits and layout as the library's dump.
 */
#include "platform/value_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace veskora::platform {
namespace {

using rt::Value;

// The reader takes exactly the texts that a conforming JSON parser takes.
TEST(ParseJson, AcceptsWhatJsonAcceptsAndNothingElse) {
    // The last three strings are malformed UTF-8: an encoded surrogate, a code point above
    // U+10FFFF and an overlong slash.
    const char* const texts[] = {
        "0", "-0", "1.5e3", "1E-2", "-12.25", "18446744073709551616", "1e400", "-1e400", "1e-400", "true", "null",
        "[]", " [ 1 , [ ] , { } ] ", "{\"a\":{\"b\":[1,2]}}", "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"",
        "\"\\u00e9\\u4e2d\\ud83d\\ude00\"", "\"中文\"", "\t\r\n{}\n",
        "", " ", "01", "1.", ".5", "-", "+1", "1e", "1e+", "0x10", "NaN", "[1,]", "[1 2]", "{\"a\":1,}",
        "{\"a\"1}", "{1:2}", "{'a':1}", "nul", "truex", "[1]]", "{} x", "\"abc", "\"a\x01\"", "\"\\x\"",
        "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"", "\"\\u12\"", "\"\\u+123\"", "\"\xc3\"",
        "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xc0\xaf\"",
    };
    // The library decides the expected answer at run time, so a new text needs no verdict beside
    // it.
    for (const char* text : texts)
        EXPECT_EQ(parseJson(text).has_value(), nlohmann::json::accept(text)) << text;
}

TEST(ParseJson, ReadsEscapesAndNumbersExactly) {
    auto v = parseJson(R"({"t":"\u00e9\ud83d\ude00\n","n":[0.1,-2.5e-3,18446744073709551615,2e-400]})");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)["t"], Value("\xc3\xa9\xf0\x9f\x98\x80\n"));
    EXPECT_EQ((*v)["n"][0], Value(0.1));
    EXPECT_EQ((*v)["n"][1], Value(-2.5e-3));
    // 2^64 - 1 has no exact double and rounds to 2^64, hence the final 6 where the text has a 5.
    EXPECT_EQ((*v)["n"][2], Value(18446744073709551616.0));
    // 2e-400 is below the smallest subnormal double, so it reads as zero instead of failing.
    EXPECT_EQ((*v)["n"][3], Value(0.0));
    EXPECT_TRUE(parseJson("\xEF\xBB\xBF{}"));  // a byte order mark before the text
}

// Numbers are written as the JSON library writes them, with the shortest digits that read back.
TEST(AppendJson, WritesNumbersInTheLibrarysLayout) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {5, "5.0"}, {-0.0, "-0.0"}, {3.9, "3.9"}, {1e14, "100000000000000.0"}, {1e15, "1e+15"},
        {123.456, "123.456"}, {0.0001, "0.0001"}, {0.00001, "1e-05"}, {1.5e300, "1.5e+300"}, {-2.5e-7, "-2.5e-07"},
    };
    for (const auto& c : cases) {
        std::string out;
        appendJson(out, Value(c.value));
        EXPECT_EQ(out, c.text) << c.value;
        EXPECT_EQ(out, nlohmann::json(c.value).dump()) << c.value;
    }
}

}  // namespace
}  // namespace veskora::platform
