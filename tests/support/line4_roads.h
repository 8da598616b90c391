#pragma once
#include <string>

#include "support/roads.h"

namespace veskora::testing {

namespace line4 {
// A click as a player makes it, then the frames of a walk or a turn; a story event it starts
// (a companion's remark, a scene) is clicked through to its end.
inline void act(Driver& d, const std::string& target) {
    d.click(target);
    d.frames(30);
    const nlohmann::json now = d.look();
    if (now["story"]["event"] != -1 || !now["movie"].is_null()) d.playStory();
}
inline void walk(Driver& d, std::initializer_list<const char*> targets) {
    for (const char* target : targets) act(d, target);
}
// The bar's cell that holds `item`, as the player sees it there; -1 when none does.
inline int cellOf(Driver& d, int item) {
    const nlohmann::json bar = d.look()["bar"];
    for (size_t k = 0; k < bar.size(); ++k)
        if (bar[k] == item) return int(k);
    return -1;
}
// Picks up the item at `spot`: a first touch may start a remark instead, then a second takes it.
inline void take(Driver& d, const std::string& spot, int item) {
    for (int k = 0; k < 2 && cellOf(d, item) < 0; ++k) act(d, spot);
    EXPECT_GE(cellOf(d, item), 0) << "item " << item << " taken" << d.where();
}
// Uses bar item `item` on `target` (a door, a lock).
inline void use(Driver& d, int item, const std::string& target) {
    d.click("wpl.mc" + std::to_string(cellOf(d, item)));
    act(d, target);
}
}  // namespace line4

// Line 4's first stretch, from its first room (34:1, the girls' toilet of floor 2) to the east
// outer walk: the bolted door out into the corridor, down the stairs to room 14 for the orange
// key (the first touch of it is the player's own remark, the second takes it), door 194 with
// that key, and view 3 of the outer walk, where character 6 waits and joins (event 1).
inline void line4ToTheOuterWalk(Driver& d) {
    using line4::act;
    constexpr int kOrangeKey = 37;
    d.step("line 4: out of the girls' toilet to room 14");
    line4::walk(d, {"mc.r.d86", "mc.r.d86", "fx.f1", "mc.r.d160", "fx.f4", "mc.r.d33"});
    d.step("line 4: the orange key");
    line4::take(d, "mc.r.mc2", kOrangeKey);
    d.step("line 4: door 194 to the east outer walk");
    line4::walk(d, {"mc.r.d34", "fx.f1"});
    line4::use(d, kOrangeKey, "mc.r.d194");
    line4::walk(d, {"mc.r.d194", "fx.f1", "fx.f3"});
    d.step("line 4: character 6 in the outer walk");
    act(d, "602 440");
}

}  // namespace veskora::testing
