/*
 * Checks that the save, option, album, gallery, credits and score symbols hold the controls and
 * fields that are looked up by name. The fixture fills a library, and show() puts a symbol on the
 * stage; expectClickable() then finds children by path and tests that their boxes lie on the stage
 * without covering each other. Where a symbol has several frames, a test moves it to the frame in
 * question before looking at its parts.
 */
#include "content/shell_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

// Boxes that only touch do not overlap, so buttons may stand edge to edge.
bool overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class ShellContent : public ::testing::Test {
protected:
    ShellContent() { buildLibrary(rt_.library()); }

    // Earlier clips stay on the stage when another is shown. That does no harm to the overlap
    // check, which compares only the paths given in one call.
    std::shared_ptr<rt::Clip> show(const std::string& symbol, double x = 0, double y = 0) {
        auto clip = rt_.library().create<rt::Clip>(symbol);
        clip->x = x;
        clip->y = y;
        rt_.stage().addChild(clip);
        return clip;
    }

    // Each control is there, on the stage, and clear of the others: a player can click it.
    void expectClickable(const rt::Container& in, const std::vector<std::string>& paths) {
        std::vector<rt::Rect> seen;
        for (const std::string& path : paths) {
            auto obj = in.find(path);
            // In a helper, ASSERT leaves only the helper: the paths after a missing one go
            // untested, but the calling test carries on.
            ASSERT_TRUE(obj) << path;
            rt::Rect b = obj->bounds();
            EXPECT_FALSE(b.empty) << path;
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= rt::kStageWidth && b.y + b.h <= rt::kStageHeight) << path;
            for (const rt::Rect& other : seen) EXPECT_FALSE(overlap(b, other)) << path;
            seen.push_back(b);
        }
    }

    rt::Runtime rt_;
};

// Both ends are included: numbered("b", 1, 8) gives b1 to b8.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> names;
    for (int k = from; k <= to; ++k) names.push_back(prefix + std::to_string(k));
    return names;
}

TEST_F(ShellContent, SaveDialogSlotsConfirmationAndHelp) {
    auto sl = show("SL");
    auto controls = numbered("b", 1, 8);
    controls.push_back("back_btn");
    expectClickable(*sl, controls);
    for (const char* field : {"num", "m", "d", "l", "kuang"}) EXPECT_TRUE(sl->find(std::string("b8.") + field)) << field;

    auto tips = sl->child<rt::Clip>("tips");
    tips->gotoAndStop(2);
    expectClickable(*tips, {"yes", "no"});
    EXPECT_TRUE(tips->child("tt"));
    // Frames 3 and 4 each hold a help clip "mc" with pages of its own. It is looked up after every
    // move, then checked as it opens and again on its last page, where the buttons differ.
    for (int frame : {3, 4}) {
        tips->gotoAndStop(frame);
        auto page = tips->child<rt::Clip>("mc");
        ASSERT_TRUE(page);
        expectClickable(*page, {"go", "skip"});
        page->gotoAndStop(page->totalFrames());
        expectClickable(*page, {"back", "skip", "ok"});
    }
}

TEST_F(ShellContent, OptionsAndGuidePanelAtTheirPlace) {
    // The panel is placed first, so that the test against the stage's edges applies to it at this
    // position.
    auto option = show("Option", 200, 75);
    expectClickable(*option, {"t_save", "t_load", "b_music", "b_sound", "b_tips", "t_exit", "t_back"});
    for (const char* label : {"t_option", "t_sound", "t_music", "t_tips"}) EXPECT_TRUE(option->child(label));
    expectClickable(*show("Ckgl", 200, 75), {"t_back"});
    EXPECT_TRUE(show("TipsUnAutoMove", 250, 180)->child("t"));
}

TEST_F(ShellContent, AlbumPageHoldsSixHoldersThenSixBadges) {
    auto album = show("Album");
    auto page = album->child<rt::Container>("mc");
    // The loop reaches childAt(11), so fewer than twelve children must end the test here.
    ASSERT_GE(page->numChildren(), 12u);
    // The order of the children matters: indexes 0 to 5 are pic1 to pic6, and 6 to 11 are the
    // badges.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(page->childAt(i)->name, "pic" + std::to_string(i + 1));
        EXPECT_EQ(page->childAt(i + 6)->alpha, 0) << "badges start transparent";
    }
    auto controls = numbered("mc.pic", 1, 6);
    for (const char* b : {"back", "up", "down"}) controls.push_back(b);
    expectClickable(*album, controls);

    auto camera = show("TakePic");
    EXPECT_EQ(camera->totalFrames(), 14);
    EXPECT_TRUE(camera->child("t"));
    // Twenty frames are more than the clip's 14, so a clip that looped would be past its start
    // again and not on frame 14.
    rt_.runFrames(20);
    EXPECT_EQ(camera->currentFrame(), 14) << "stops on its last frame";
}

TEST_F(ShellContent, GalleryTilesRestCoveredAndBadgesBlank) {
    auto gallery = show("GalleryScreen");
    auto controls = numbered("endingList.m", 0, 12);
    auto portraits = numbered("rw.mc", 1, 10);
    controls.insert(controls.end(), portraits.begin(), portraits.end());
    controls.push_back("t_load");
    controls.push_back("t_menu");
    expectClickable(*gallery, controls);
    rt_.runFrames(3);
    auto cover = std::dynamic_pointer_cast<rt::Clip>(gallery->find("endingList.m4.mc"));
    auto badge = std::dynamic_pointer_cast<rt::Clip>(gallery->find("endingList.x4"));
    EXPECT_EQ(cover->currentFrame(), 1);
    // The badge begins blank even though frame 1 carries a grade, so it takes an explicit
    // gotoAndStop(1) to show that grade.
    EXPECT_TRUE(badge->frameDrawing().empty()) << "no grade shown before one is given";
    badge->gotoAndStop(1);
    EXPECT_FALSE(badge->frameDrawing().empty()) << "frame 1 is the grade D";
    cover->play();
    rt_.runFrames(20);
    EXPECT_EQ(cover->currentFrame(), cover->totalFrames()) << "a played cover rests open";
}

TEST_F(ShellContent, CreditsAndScoreScreens) {
    auto credits = show("CreditsScreen");
    expectClickable(*credits, {"t_skip"});
    EXPECT_TRUE(credits->find("mc.t"));
    EXPECT_TRUE(credits->find("pic.p1"));
    auto score = show("ScoreScreen");
    expectClickable(*score, {"back", "addScore", "showChart"});
    // The names are paths below scoreList, so "time_mc.h" is looked up as scoreList.time_mc.h, two
    // levels down.
    for (const char* f : {"t_player", "t_ending", "t_autoMove", "t_score", "t_level", "t_total", "time_mc.h",
                                 "time_mc.m", "time_mc.s"})
        EXPECT_TRUE(score->find(std::string("scoreList.") + f)) << f;
}

}  // namespace
}  // namespace veskora
