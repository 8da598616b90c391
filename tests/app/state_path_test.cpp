/*
 * Checks textAtPath, which follows a dotted path through JSON text, with names for members and
 * numbers for array elements. It gives back the value exactly as written, quotes and escapes
 * included, or nullopt if the path leads nowhere.
 */
#include <gtest/gtest.h>

#include "app/state_path.h"

namespace veskora {
namespace {

TEST(StatePath, FindsTheValueAtADottedPath) {
    // The strings hold brackets, braces and an escaped quote, which must not be taken for
    // structure. A null that is found gives the text "null", not nullopt.
    const std::string state =
        R"({"choices":["a \"]\" b",null,"c"],"place":{"room":32,"cam":1},"story":{"event":-1,"state":2.5},)"
        R"("tips":[{"text":"{x}","visible":true},{"text":"y","visible":false}],"walk":null})";
    struct Case {
        const char* path;
        std::optional<std::string_view> found;
    };
    const Case cases[] = {
        {"place", R"({"room":32,"cam":1})"},
        {"place.cam", "1"},
        {"story.event", "-1"},
        {"story.state", "2.5"},
        {"choices.0", R"("a \"]\" b")"},
        {"choices.1", "null"},
        {"choices.2", R"("c")"},
        {"tips.1.visible", "false"},
        {"tips.0.text", R"("{x}")"},
        {"walk", "null"},
        {"choices.3", std::nullopt},    // past the end
        {"choices.x", std::nullopt},    // not an index
        {"place.floor", std::nullopt},  // no such member
        {"walk.0", std::nullopt},       // into a null
        {"place.room.0", std::nullopt}, // into a number
        {"nothing", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(textAtPath(state, c.path), c.found) << c.path;
}

TEST(StatePath, ReadsTextWithBlanksBetweenItsParts) {
    // Blanks around the value are left out, those inside it are kept.
    EXPECT_EQ(textAtPath("{ \"a\" : [ 1 , { \"b\" : [ ] } ] }", "a.1.b"), "[ ]");
}

}  // namespace
}  // namespace veskora
