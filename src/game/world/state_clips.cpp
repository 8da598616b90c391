/*
 * Ties the frame or alpha of certain view clips to the state of signs, doors, a puzzle and a story
 * line. Each table row pairs a room and its views with a function that sets the clip afresh from
 * current state, so nothing is remembered between redraws.
 */
#include "game/world/state_clips.h"

#include <algorithm>

#include "game/common/catalogue.h"
#include "game/item/item.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/world/door.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

bool signActive(const Door& door, int k) { return door.letter[size_t(k)].active != 0; }

const std::vector<StateClip> kStateClips = {
    {35, {1, 3}, "r", "SignedWall35", [](rt::Clip& c, const Door& d) { c.gotoAndStop(signActive(d, 7) ? 1 : 2); }},
    {29, {1, 3}, "r", "Wall29", [](rt::Clip& c, const Door& d) {  // the wall of puzzle 7
         Miti* wall = miti(7);
         // An inactive sign 1 gives frame 1 whatever the puzzle holds; otherwise a null puzzle or
         // zt 0 gives 2, other values 3.
         c.gotoAndStop(!signActive(d, 1) ? 1 : (!wall || wall->zt == 0) ? 2 : 3);
     }},
    {31, {}, "f_window", "Window", [](rt::Clip& c, const Door& d) { c.gotoAndStop(signActive(d, 6) ? 2 : 1); }},
    {17, {}, "f_window", "Window", [](rt::Clip& c, const Door& d) { c.gotoAndStop(signActive(d, 6) ? 2 : 1); }},
    {25, {}, "f_ange", "Niche", [](rt::Clip& c, const Door& d) {  // the niche holds item 57
         if (signActive(d, 11)) return c.gotoAndStop(1);
         // Reached only with sign 11 inactive, so an active sign never shows the item.
         c.gotoAndStop(2);
         if (Item* sunKey = item(57)) sunKey->showItem();
     }},
    {43, {}, "f_rope", "Rope", [](rt::Clip& c, const Door&) { c.alpha = Line::got({5}) ? 1 : 0; }},
    {72, {}, "r", "ControlRoom", [](rt::Clip& c, const Door& d) { c.gotoAndStop(d.state(145) == kHotHandle ? 2 : 1); }},
};

}  // namespace

bool StateClip::shownIn(int r, int view) const {
    return r == room && (views.empty() || std::find(views.begin(), views.end(), view) != views.end());
}

const std::vector<StateClip>& stateClips() { return kStateClips; }

}  // namespace veskora
