// Every code a lock asks for is written somewhere a player can see it, legibly, and the
// clues of the dial puzzles and the climbing wall can be read for what they are.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "content/content.h"
#include "game/miti/dial_puzzles.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

// A code, the lock that takes it, and where it shows: a frame (number or label) of a symbol,
// with one of its children at a frame of its own, drawn `scale` times its size on the screen.
struct CodeClue {
    const char* lock;
    const char* code;
    const char* symbol;
    const char* frame;
    const char* child;  // "" for none
    const char* childFrame;
    double scale;
};

void PrintTo(const CodeClue& c, std::ostream* os) { *os << c.lock << "_" << c.code << "_in_" << c.symbol << "_" << c.frame; }

const CodeClue kCodes[] = {
    {"screen0", "6428", "RoomView_74", "1", "", "", 1},
    {"screen1", "5093", "RoomView_32", "5", "m13_1", "2", 1},  // the completed eye picture
    {"screen1", "5093", "RoomView_21", "5", "m37_p5", "3", 1},  // the opened mechanism of lock 48
    {"screen2", "8136", "RoomView_36", "3", "m37_p2", "2", 1},  // lock 57 opened, beside note 41
    {"lock48", "573", "RoomView_34", "2", "", "", 1},
    {"lock57", "748", "ItemPic", "16", "mc", "2", 3},  // the tile's back, in the inspect view
    {"lock50", "39175", "ItemPic", "70", "mc", "2", 3},  // the paper under the melted plate, inspected
    {"lock60", "0531", "Jq_Pic", "发现密码", "", "", 1},
    {"box24", "617254938", "RoomView_87", "5", "", "", 1},
};

constexpr double kLegible = 12;  // the smallest caption a player reads at 850 × 500

void gotoFrame(rt::Clip& clip, const std::string& frame) {
    if (std::isdigit(static_cast<unsigned char>(frame[0])))
        clip.gotoAndStop(std::stoi(frame));
    else
        clip.gotoAndStop(frame);
}

// The biggest size at which `code` shows on `obj` or below it; 0 when it shows nowhere.
double shownSize(const rt::DisplayObject& obj, const std::string& code, double scale) {
    if (!obj.visible || obj.alpha <= 0) return 0;
    scale *= obj.scaleY;
    double best = 0;
    auto seen = [&](const std::string& text, double size) {
        if (text.find(code) != std::string::npos) best = std::max(best, size * scale);
    };
    for (const rt::Box& b : obj.drawing) seen(b.label, b.labelSize);
    if (auto* clip = dynamic_cast<const rt::Clip*>(&obj)) {
        if (clip->def())
            for (const rt::Box& b : clip->def()->drawing) seen(b.label, b.labelSize);
        for (const rt::Box& b : clip->frameDrawing()) seen(b.label, b.labelSize);
    }
    if (auto* field = dynamic_cast<const rt::TextField*>(&obj)) seen(field->text(), field->size);
    if (auto* box = dynamic_cast<const rt::Container*>(&obj))
        for (const auto& child : box->children()) best = std::max(best, shownSize(*child, code, scale));
    return best;
}

class CodeClues : public ::testing::TestWithParam<CodeClue> {
protected:
    CodeClues() { buildLibrary(runtime.library()); }
    rt::Runtime runtime;
};

TEST_P(CodeClues, ShowWhereTheyAreFound) {
    const CodeClue& c = GetParam();
    auto clip = runtime.library().create<rt::Clip>(c.symbol);
    runtime.stage().addChild(clip);
    gotoFrame(*clip, c.frame);
    if (*c.child) {
        auto child = clip->child<rt::Clip>(c.child);
        ASSERT_TRUE(child) << c.child;
        gotoFrame(*child, c.childFrame);
    }
    EXPECT_GE(shownSize(*clip, c.code, c.scale), kLegible);
}

INSTANTIATE_TEST_SUITE_P(Locks, CodeClues, ::testing::ValuesIn(kCodes));

class PuzzleClues : public ::testing::Test {
protected:
    PuzzleClues() { buildLibrary(runtime.library()); }
    std::shared_ptr<rt::Clip> make(const std::string& symbol, int frame = 1) {
        auto clip = runtime.library().create<rt::Clip>(symbol);
        runtime.stage().addChild(clip);
        clip->gotoAndStop(frame);
        return clip;
    }
    std::shared_ptr<rt::Clip> view(int room, int view) { return make("RoomView_" + std::to_string(room), view); }
    rt::Runtime runtime;
};

// A decoy keeps its frames and mark, but looks like no clue picture.
TEST_F(PuzzleClues, DecoysLookUnlikeTheCluePictures) {
    for (int i = 0; i < 4; ++i) {
        auto decoy = make("m37_pp" + std::to_string(i), i + 1), clue = make("m37_p0", i + 1);
        ASSERT_FALSE(decoy->frameDrawing().empty());
        const rt::Box &d = decoy->frameDrawing()[0], &c = clue->frameDrawing()[0];
        EXPECT_NE(d.label, c.label) << i;
        EXPECT_NE(d.fill, c.fill) << i;
        EXPECT_NE(decoy->child<rt::Clip>("mc")->def(), clue->child<rt::Clip>("mc")->def()) << i;
    }
}

// Each dial of the picture puzzle is named after the clue picture it matches.
TEST_F(PuzzleClues, EachPictureDialNamesItsCluePicture) {
    auto dials = make("Dials");
    for (int k = 0; k < 8; ++k) {
        const rt::Rect dial = dials->child("d" + std::to_string(k))->bounds(dials.get());
        const std::string name = "图" + std::to_string(k + 1);
        bool under = false;
        for (const rt::Box& b : dials->def()->drawing)
            under |= b.label == name && b.labelSize >= kLegible && std::abs(b.rect.x - dial.x) < 1 && b.rect.y >= dial.y + dial.h;
        EXPECT_TRUE(under) << k;
    }
}

// The wall's marked digit is set at size 15 by the puzzle; its row's own digits stay small
// enough beside it that the mark shows at 850 × 500.
TEST_F(PuzzleClues, TheWallsMarkedDigitStandsOutOfItsRow) {
    auto clue = make("s_m7");
    for (int r = 0; r < 5; ++r) {
        auto row = clue->child<rt::TextField>("t" + std::to_string(r));
        ASSERT_TRUE(row) << r;
        EXPECT_LE(row->size * 1.5, 15) << r;
    }
}

// The companions' hint matches the eight clue rooms with the eight dials like a compass: each
// clue tells its room's compass position, the dials stand round the disc, the first at the
// top and the others clockwise, where the clue with the start mark and those after it go.
TEST_F(PuzzleClues, TheDirectionCluesTellTheirPlaceAndTheDialsStandLikeACompass) {
    const char* const directions[] = {"北", "东北", "东", "东南", "南", "西南", "西", "西北"};
    const int clueViews[] = {2, 1, 3, 2, 1, 2, 4, 2};  // of the rooms in the clues' order
    for (size_t j = 0; j < _42_FangWei::room.size(); ++j) {
        auto layer = view(_42_FangWei::room[j], clueViews[j]);
        auto clue = layer->child<rt::Clip>("t_m42");
        ASSERT_TRUE(clue) << j;
        EXPECT_GE(shownSize(*clue, std::string("方位：") + directions[j], 1), kLegible) << j;
        EXPECT_GE(shownSize(*clue->child("n"), "起点", 1), kLegible) << j;
    }
    auto dials = view(88, 6)->child<rt::Clip>("m42")->child<rt::Container>("mc");
    ASSERT_TRUE(dials);
    double cx = 0, cy = 0;
    std::vector<rt::Point> at;
    for (int k = 0; k < 8; ++k) {
        const rt::Rect b = dials->child("d" + std::to_string(k))->bounds(dials.get());
        at.push_back({b.x + b.w / 2, b.y + b.h / 2});
        cx += at.back().x / 8, cy += at.back().y / 8;
    }
    for (int k = 0; k < 8; ++k) {
        const double clockwise = std::fmod(std::atan2(at[size_t(k)].x - cx, cy - at[size_t(k)].y) + 2 * std::numbers::pi, 2 * std::numbers::pi);
        EXPECT_NEAR(clockwise, k * std::numbers::pi / 4, 0.1) << k;
    }
}

}  // namespace
}  // namespace veskora
