#include <gtest/gtest.h>

#include "game/item/placement.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

using rt::Value;

std::shared_ptr<rt::Clip> add(rt::Container& parent, const std::string& name) {
    auto clip = std::make_shared<rt::Clip>();
    clip->name = name;
    parent.addChild(clip);
    return clip;
}

// A view layer with spots of its own, a named clip with a spot two levels down, and a copy.
class PlacementTest : public testing::Test {
protected:
    void SetUp() override {
        spot2 = add(view, "mc2");
        auto m9 = add(view, "m9");
        inner = add(*add(*m9, "mc1"), "mc1");
        direct = add(*m9, "mc3");
        auto copy = add(view, "s_m9");
        copied = add(*copy, "mc3");
        add(*copy, "mc1");  // holds the child, but no spot in it
    }
    rt::Container view;
    std::shared_ptr<rt::Clip> spot2, inner, direct, copied;
};

TEST_F(PlacementTest, RoomSpotsAnswerOnlyInTheirRoom) {
    EXPECT_EQ(resolvePlacement(Value::Array{32, 2}, &view, 32, true), spot2);
    EXPECT_EQ(resolvePlacement(Value::Array{32, 2}, &view, 31, true), nullptr);
    EXPECT_EQ(resolvePlacement(Value::Array{32, 5}, &view, 32, true), nullptr);  // this view lacks the spot
}

TEST_F(PlacementTest, NamedClipsAndTheirChildren) {
    EXPECT_EQ(resolvePlacement(Value::Array{"m9", "mc1", 1}, &view, 1, false), inner);
    EXPECT_EQ(resolvePlacement(Value::Array{"m9", "mc2", 1}, &view, 1, false), nullptr);  // no such child
    EXPECT_EQ(resolvePlacement(Value::Array{"m8", 1}, &view, 1, false), nullptr);
}

TEST_F(PlacementTest, TheCopyAnswersWhenItHoldsThePath) {
    EXPECT_EQ(resolvePlacement(Value::Array{"m9", 3}, &view, 1, false), direct);
    EXPECT_EQ(resolvePlacement(Value::Array{"m9", 3}, &view, 1, true), copied);
    // The copy holds the child but not the spot: it answers none.
    EXPECT_EQ(resolvePlacement(Value::Array{"m9", "mc1", 1}, &view, 1, true), nullptr);
}

TEST_F(PlacementTest, TheCopyWithoutTheChildLeavesTheNamedClipsSpot) {
    auto m9 = view.child<rt::Container>("m9");
    auto deep = add(*add(*m9, "mc4"), "mc1");
    EXPECT_EQ(resolvePlacement(Value::Array{"m9", "mc4", 1}, &view, 1, true), deep);
}

TEST_F(PlacementTest, EmptyMarkerAndMalformedPlacementsResolveToNothing) {
    for (const Value& p : {Value::array(), Value(Value::Array{"柜子谜题"}), Value(Value::Array{true, 1}),
                           Value(Value::Array{32, "x"}), Value(Value::Array{"m9", "mc1", "mc1", "mc1", 1})})
        EXPECT_EQ(resolvePlacement(p, &view, 32, true), nullptr);
    EXPECT_EQ(resolvePlacement(Value::Array{32, 2}, nullptr, 32, true), nullptr);
}

}  // namespace
}  // namespace veskora
