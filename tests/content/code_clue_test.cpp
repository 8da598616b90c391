// Every code a lock asks for is written somewhere a player can see it, legibly.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/content.h"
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

// Puzzle 50's "39175" comes with the stove's metal plate, built with the fourth puzzle group.
const CodeClue kCodes[] = {
    {"screen0", "6428", "RoomView_74", "1", "", "", 1},
    {"screen1", "5093", "RoomView_32", "5", "m13_1", "2", 1},  // the completed eye picture
    {"screen1", "5093", "RoomView_21", "5", "m37_p5", "3", 1},  // the opened mechanism of lock 48
    {"screen2", "8136", "RoomView_36", "3", "m37_p2", "2", 1},  // lock 57 opened, beside note 41
    {"lock48", "573", "RoomView_34", "2", "", "", 1},
    {"lock57", "748", "ItemPic", "16", "mc", "2", 3},  // the tile's back, in the inspect view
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

}  // namespace
}  // namespace veskora
