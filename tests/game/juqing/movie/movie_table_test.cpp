/*
 * Checks the cut-scene data without the player: line labels, the quake's movement, the line
 * tables, and the clips with their stops, labels and cues. The first tests work on plain functions
 * and tables. The later ones build the clip library in a runtime of their own, put one clip at a
 * time on its stage and walk it, once by jumping to each frame and once by letting it run.
 * Together they hold tables and clips to each other, so that a changed line, label or stop in one
 * has to be matched in the other.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/content.h"
#include "game/juqing/movie/movie_table.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

TEST(MovieTable, OnlyAWholeNumberOtherThanZeroIsALine) {
    const std::map<std::string, int> labels = {
        {"1", 1}, {"17", 17}, {"23", 23}, {"0", 0}, {"开始", 0}, {"end", 0}, {"gameover", 0}, {"", 0}, {"1a", 0},
    };
    for (const auto& [label, line] : labels) EXPECT_EQ(lineNumber(label), line) << label;
}

TEST(MovieTable, TheQuakeSwingsTenFramesACycleAndDoublesWithItsCues) {
    Quake quake;
    const double r = 50;
    std::vector<double> swing{r};
    // Each step is fed the height the last one returned. From 50 the view goes to 35 and 20, rests
    // there once, rises through 50 to 80, rests again and is back at 50 after ten steps.
    for (int i = 0; i < 10; ++i) swing.push_back(quake.step(swing.back(), r));
    EXPECT_EQ(swing, (std::vector<double>{r, r - 15, r - 30, r - 30, r - 15, r, r + 15, r + 30, r + 30, r + 15, r}));
    // Doubled at the end of a cycle, with the view in the middle, so the larger swing is centred
    // on r too: 50 - 60 = -10 up to 50 + 60 = 110.
    quake.p *= 2;
    double y = r, lowest = r, highest = r;
    // Two cycles, so a swing that drifted away from the middle would pass one of the bounds.
    for (int i = 0; i < 20; ++i) {
        y = quake.step(y, r);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_EQ(lowest, r - 60);
    EXPECT_EQ(highest, r + 60);
}

// Who speaks how many lines, as the scenes fix them: a name, "???", "【】" for narration,
// " " for a single space, "" for the empty text (the ending line is filled at creation).
TEST(MovieTable, EveryLineTableHasTheNumberAndFormOfLinesItsSceneFixes) {
    using Speakers = std::map<std::string, int>;
    // One inner map per variant of a scene. A scene without lines still has one variant, an empty
    // map, which is not the same as having none.
    const std::map<std::string, std::vector<Speakers>> expected = {
        {"KaiChangBai", {{{"小琪", 12}, {"【】", 1}}}},
        {"ChuanSong", {{{"小琪", 15}, {"???", 1}, {" ", 1}}}},
        {"DiZhen",
         {{{"小琪", 4}, {"素素", 5}, {"【】", 2}},
          {{"小琪", 2}, {"珍弓", 3}, {"雪儿", 2}, {"素素", 2}, {"【】", 2}},
          {{"小琪", 3}, {"珍弓", 3}, {"素素", 3}, {"【】", 2}}}},
        {"DiZhen2", {{{"小琪", 5}, {"素素", 4}, {"【】", 2}}}},
        {"XianJing", {{{"小琪", 5}, {"【】", 1}}}},
        {"Zhang_1", {{{"珍弓", 3}, {"小琪", 3}, {"素素", 2}, {"佩芝", 2}, {"【】", 2}}}},
        {"Zhang_2", {{{"珍弓", 2}, {"小琪", 1}, {"素素", 1}}}},
        {"Zhang_3", {{{"小琪", 2}, {"素素", 2}}}},
        {"HelpLingZi", {{{"凌紫", 2}, {"小琪", 2}, {"【】", 2}}}},
        {"XuerLeave", {{{"小琪", 2}, {"雪儿", 3}, {"【】", 1}}}},
        {"BadEnding", {{{"", 1}}}},
        {"LingZiDie_1", {{{"凌紫", 1}, {"小琪", 1}, {"【】", 2}, {"", 1}}}},
        {"ZhenGongXian", {{{"", 1}}}},
        {"LingZiXian", {{{"", 1}}}},
        {"SuSuXian", {{{"小琪", 6}, {"素素", 6}, {"???", 2}, {"护士", 1}, {"【】", 7}, {"", 1}}}},
        {"XinShouXian", {{{"", 1}}}},
        {"Change", {{}}},
        {"DoorControlSystem", {{}}},
        {"LadderDown", {{{"", 1}}}},
        {"LadderUp", {{{"", 1}}}},
        {"WallGo", {{}}},
        {"WallBack", {{}}},
        {"WaterDown", {{}}},
        {"WaterUp", {{}}},
    };
    // The equal size, with the lookup of each name below, makes the match work both ways: no scene
    // without an expectation and none expected that is missing.
    ASSERT_EQ(movieScenes().size(), expected.size());
    // The full-width colon takes three bytes in UTF-8, so the check for words behind it adds
    // colon.size() and not 1.
    const std::string colon = "：";
    for (const MovieScene& scene : movieScenes()) {
        ASSERT_TRUE(expected.count(scene.name)) << scene.name;
        const auto& variants = expected.at(scene.name);
        ASSERT_EQ(lineVariants(scene.name), int(variants.size())) << scene.name;
        for (size_t v = 0; v < variants.size(); ++v) {
            const auto& lines = movieLines(scene.name, int(v));
            Speakers seen;
            for (size_t n = 1; n < lines.size(); ++n) {
                const std::string& line = lines[n];
                const size_t at = line.find(colon);
                // Narration is sorted out first, because its text may hold a colon and would
                // otherwise be taken for a speaker's line.
                if (line.rfind("【", 0) == 0) seen["【】"]++;
                else if (line.empty() || line == " ") seen[line]++;
                else if (at != std::string::npos && at > 0 && line.size() > at + colon.size()) seen[line.substr(0, at)]++;
                else ADD_FAILURE() << scene.name << " line " << n << " has no form: " << line;
            }
            EXPECT_EQ(seen, variants[v]) << scene.name << " variant " << v;
            // Zero means that the scene has no ending line. Where there is one, its entry has to
            // be empty here, ready for the ending's name.
            if (const int ending = endingLine(scene.name)) {
                EXPECT_EQ(lines.at(size_t(ending)), "") << scene.name;
            }
        }
    }
}

// The clips as the library builds them, played without a player: a line waits for the click
// that the test gives.
class MovieClips : public ::testing::Test {
protected:
    MovieClips() { buildLibrary(rt_.library()); }
    std::shared_ptr<rt::Clip> place(const std::string& name) {
        auto clip = rt_.library().create<rt::Clip>(name);
        rt_.stage().addChild(clip);
        return clip;
    }
    rt::Runtime rt_;
};

TEST_F(MovieClips, EachClipHasItsFramesStopsLabelsAndLines) {
    // Frames whose script stops the clip. For a scene listed here the last stop is its last frame;
    // a scene not listed must not stop at all.
    const std::map<std::string, std::vector<int>> stops = {
        {"KaiChangBai", {251, 254, 415, 423}}, {"XianJing", {135}},  {"BadEnding", {92}},
        {"LingZiDie_1", {141}},                {"ZhenGongXian", {200}}, {"LingZiXian", {44}},
        {"SuSuXian", {1, 2, 7, 75, 79, 402}},  {"XinShouXian", {44}}, {"Change", {201}},
        {"DoorControlSystem", {150}},          {"LadderDown", {210}}, {"LadderUp", {210}},
        {"WallGo", {284}},                     {"WallBack", {284}},
    };
    const std::set<std::string> endings = {"BadEnding",  "LingZiDie_1", "ZhenGongXian",
                                           "LingZiXian", "SuSuXian",    "XinShouXian"};
    for (const MovieScene& scene : movieScenes()) {
        SCOPED_TRACE(scene.name);
        auto clip = place(scene.name);
        const int last = clip->totalFrames();
        if (stops.count(scene.name)) {
            EXPECT_EQ(stops.at(scene.name).back(), last);
        }
        std::vector<int> stopped;
        if (!clip->isPlaying()) stopped.push_back(1);  // frame 1's script ran when it was made
        std::set<int> lines;
        for (int f = 1; f <= last; ++f) {
            // Jumping in with play sets the clip running, so if it stands still right after, the
            // script of that frame stopped it.
            clip->gotoAndPlay(f);
            if (f > 1 && !clip->isPlaying()) stopped.push_back(f);
            const std::string label = clip->currentLabel();
            // A label that is no line gives 0 and is passed over.
            if (const int n = lineNumber(label)) {
                EXPECT_LT(f, last) << "a line on the last frame";
                EXPECT_TRUE(lines.insert(n).second) << "line " << n << " twice";
            }
        }
        EXPECT_EQ(stopped, stops.count(scene.name) ? stops.at(scene.name) : std::vector<int>{});
        EXPECT_EQ(clip->labelOf(last) == "gameover", endings.count(scene.name) == 1);
        const int count = int(movieLines(scene.name).size()) - 1;
        std::set<int> all;
        for (int n = 1; n <= count; ++n) all.insert(n);
        // Equal sets rule out both a line without a label, which would never be shown, and a label
        // without a line.
        EXPECT_EQ(lines, all) << "every line of the table has its label, and only those";
        rt_.stage().removeChild(clip.get());
    }
}

// A clip stopped where no line waits must be let go by what it holds, or it would never end;
// and a cue that changes more each time it runs must stand only where the clip passes once.
TEST_F(MovieClips, EveryClipPlaysToItsEndAndPassesItsLastingCuesOnce) {
    for (const MovieScene& scene : movieScenes()) {
        SCOPED_TRACE(scene.name);
        auto clip = place(scene.name);
        const int last = clip->totalFrames();
        std::map<int, int> ticksAt;  // frame → frame ticks on which the clip stood on it
        std::set<int> waited;        // line frames, where the player waits for a click
        // A clip that is held for good runs into this limit and is then reported with the frame it
        // hangs on.
        for (int tick = 0; tick < 3000 && clip->currentFrame() != last; ++tick) {
            rt_.runFrames(1);
            ticksAt[clip->currentFrame()]++;
            // Stands in for the player's click, and on line frames alone: a stop anywhere else has
            // to be released by the clip's own content.
            if (lineNumber(clip->currentLabel()) && !clip->isPlaying()) clip->play();
            if (lineNumber(clip->currentLabel())) waited.insert(clip->currentFrame());
        }
        ASSERT_EQ(clip->currentFrame(), last) << "held for good at frame " << clip->currentFrame();
        for (const Cue& cue : scene.cues) {
            const int f = clip->frameOfLabel(cue.label);
            // Ticks are counted after a step has been made, so a cue on frame 1 could escape the
            // count.
            ASSERT_GT(f, 1) << cue.label;
            if (!lasting(cue.act)) continue;
            // The map gives 0 for a frame never stood on, so a cue that the clip jumps over fails
            // here just as one that runs twice does.
            EXPECT_EQ(ticksAt[f], 1) << cue.label << " at frame " << f << " where the clip rests";
            EXPECT_FALSE(waited.count(f)) << cue.label << " on a line";
            EXPECT_LT(f, last) << cue.label << " on the last frame";
        }
        rt_.stage().removeChild(clip.get());
    }
}

}  // namespace
}  // namespace veskora
