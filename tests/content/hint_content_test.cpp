#include <gtest/gtest.h>

#include "content/hint_content.h"
#include "game/juqing/common/jian_jie.h"
#include "game/juqing/common/tips_rules.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

// Every box state shows its frame with a text field wide enough for its text, on the stage.
TEST(HintContent, EachTipsBoxStateHasAFrameThatHoldsItsText) {
    rt::Runtime runtime;
    buildHintContent(runtime.library());
    auto tips = runtime.library().create<rt::Clip>("TipsBox");
    const rt::Rect stage = rt::Rect::of(0, 0, rt::kStageWidth, rt::kStageHeight);
    for (int zt : tipsStates()) {
        tips->gotoAndStop(zt);
        auto t = tips->child<rt::TextField>("t");
        ASSERT_TRUE(t) << zt;
        EXPECT_LE(double(rt::utf8Length(tipsText(zt))) * t->size, t->boxWidth) << zt;
        const rt::Rect b = tips->bounds();
        EXPECT_TRUE(b.w > 0 && b.x >= stage.x && b.y >= stage.y && b.x + b.w <= stage.w && b.y + b.h <= stage.h) << zt;
    }
}

TEST(HintContent, TheCardHasItsPartsAndAPortraitOfEveryCharacter) {
    rt::Runtime runtime;
    buildHintContent(runtime.library());
    auto card = runtime.library().create<rt::Clip>("RenWuJianJie");
    for (const char* part : {"back", "t_name", "t_info"}) EXPECT_TRUE(card->child(part)) << part;
    for (const char* name : {"rw", "s_rw", "ss_rw"}) {
        auto portrait = card->child<rt::Clip>(name);
        ASSERT_TRUE(portrait) << name;
        EXPECT_EQ(portrait->totalFrames(), jianjie::kLast + 1);
        portrait->gotoAndStop(jianjie::kLast + 1);
        EXPECT_TRUE(portrait->find("mc.mc")) << name;
    }
}

}  // namespace
}  // namespace veskora
