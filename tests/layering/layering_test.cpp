// The direction of the layers, read from the sources themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The source root comes from the build as a macro, so the tests find the sources whatever
// directory they are run from.
const fs::path kSrc = fs::path(VESKORA_SOURCE_DIR) / "src";

// One matching source line, with what is needed to find it again from a failure message.
struct Line {
    std::string file;  // relative to src
    int number;
    std::string text;
};

// Every line of every source file below src/`under` that matches `pattern`.
std::vector<Line> matching(const std::string& under, const std::regex& pattern) {
    std::vector<Line> out;
    // Throws when the directory does not exist, so a renamed layer fails its test instead of
    // passing with nothing found.
    for (const auto& entry : fs::recursive_directory_iterator(kSrc / under)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        int n = 0;
        // The comma operator counts the line before searching it, so numbers start at 1 and
        // include lines without a match. The search looks anywhere in the line, so a commented-out
        // include counts as well.
        for (std::string text; std::getline(in, text);)
            if (++n, std::regex_search(text, pattern)) out.push_back({fs::relative(entry.path(), kSrc).string(), n, text});
    }
    return out;
}

std::string describe(const std::vector<Line>& lines) {
    std::string out;
    for (const Line& l : lines) out += l.file + ":" + std::to_string(l.number) + ": " + l.text + "\n";
    return out;
}

// The added slash keeps the match to whole directory names: "app" covers app/x.cpp but not
// apple/x.cpp.
bool under(const Line& l, const std::string& dir) { return l.file.rfind(dir + "/", 0) == 0; }

TEST(Layering, TheRuntimeKnowsNothingAboveIt) {
    const auto found = matching("runtime", std::regex(R"(#include\s*"(game|content|platform|render|app)/)"));
    EXPECT_TRUE(found.empty()) << describe(found);
}

TEST(Layering, OnlyTheShellIncludesTheController) {
    std::vector<Line> found;
    for (const Line& l : matching("", std::regex(R"(#include\s*"game/shell/main\.h")")))
        if (!under(l, "game/shell")) found.push_back(l);
    EXPECT_TRUE(found.empty()) << describe(found);
}

TEST(Layering, CommonIncludesOnlyTheRuntime) {
    // The negative lookahead reports a quoted include that starts with neither prefix, even a bare
    // "x.h". Includes in angle brackets do not match.
    const auto found = matching("game/common", std::regex(R"(#include\s*"(?!game/common/|runtime/))"));
    EXPECT_TRUE(found.empty()) << describe(found);
}

TEST(Layering, TheGameKnowsNothingOfContentPlatformRendererOrApp) {
    const auto found = matching("game", std::regex(R"(#include\s*"(content|platform|render|app)/)"));
    EXPECT_TRUE(found.empty()) << describe(found);
}

TEST(Layering, OnlyTheShellTheAppAndTheContentIncludeTheRootScreen) {
    std::vector<Line> found;
    for (const Line& l : matching("", std::regex(R"(#include\s*"game/shell/game\.h")")))
        if (!under(l, "game/shell") && !under(l, "app") && !under(l, "content")) found.push_back(l);
    EXPECT_TRUE(found.empty()) << describe(found);
}

// Outside the shell a subsystem uses only the shell's services, never the rest of it.
TEST(Layering, OutsideTheShellOnlyItsServicesAreIncluded) {
    // The whole list of shell headers open to other subsystems: "game/shell/time.h" passes,
    // "game/shell/main.h" is reported. A new service has to be added here.
    const std::regex services(R"(#include\s*"game/shell/(time|shuangji|dialogs|option|waiting|tips_un_auto_move)\.h")");
    std::vector<Line> found;
    for (const Line& l : matching("game", std::regex(R"(#include\s*"game/shell/)")))
        if (!under(l, "game/shell") && !std::regex_search(l.text, services)) found.push_back(l);
    EXPECT_TRUE(found.empty()) << describe(found);
}

TEST(Layering, TheCameraServesTheShellTheStoryAndTheStores) {
    std::vector<Line> found;
    for (const Line& l : matching("", std::regex(R"(#include\s*"game/camera/)")))
        if (!under(l, "game/camera") && !under(l, "game/shell") && !under(l, "game/juqing") && !under(l, "game/sl"))
            found.push_back(l);
    EXPECT_TRUE(found.empty()) << describe(found);
}

TEST(Layering, OnlyTheContentIncludesTheFrameScripts) {
    std::vector<Line> found;
    for (const Line& l : matching("", std::regex(R"(#include\s*"game/clips/)")))
        if (!under(l, "game/clips") && !under(l, "content")) found.push_back(l);
    EXPECT_TRUE(found.empty()) << describe(found);
}

TEST(Layering, SdlStaysInThePlatformTheRendererAndTheApp) {
    std::vector<Line> found;
    // Matches an SDL include or something that looks like a call: SDL_Delay(10) is found, while a
    // bare type name such as SDL_Event is not.
    for (const Line& l : matching("", std::regex(R"(#include\s*<SDL|\bSDL_\w+\s*\()")))
        if (!under(l, "platform") && !under(l, "render") && !under(l, "app")) found.push_back(l);
    EXPECT_TRUE(found.empty()) << describe(found);
}

}  // namespace
