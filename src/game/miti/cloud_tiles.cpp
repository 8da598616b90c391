/*
 * Lets the player lay six tiles into the slots of a picture and opens it once they are in order.
 * The slots are saved as tile numbers in `re_arr`, from which showMiti() redraws them, while
 * solve() swaps tiles between slot and inventory and sets `zt`, after which clicks are ignored.
 */
#include "game/miti/cloud_tiles.h"

#include "game/common/click.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kFirstTile = 11, kLastTile = 16;
constexpr int kEmpty = 0;
constexpr int kSlotsEntry = 2;  // re_arr[2]: the tile number in each slot

}  // namespace

_4_Cloud::_4_Cloud() {
    obj = {11, 12, 13, 14, 15, 16};
    re_arr = rt::Value::Array{rt::Value::array(), rt::Value::array(), rt::Value::Array{0, 0, 0, 1, 0, 0}};
}

bool _4_Cloud::inOrder() const {
    for (int k = 0; k < kSlots; ++k)
        if (re_arr[kSlotsEntry][size_t(k)].asInt() != k + 1) return false;
    return true;
}

void _4_Cloud::showMiti(const ViewDraw& drawing) {
    rt::DisplayObject* clip = firstDrawn(drawing);
    if (!clip) return;
    rt::DisplayObject* slots = part(clip, "mc");
    // Frame 1 is the empty slot, so tile 3 shows as frame 4.
    for (int k = 0; k < kSlots; ++k) showFrame(part(slots, clipName("p", k)), re_arr[kSlotsEntry][size_t(k)].asInt() + 1);
    showStartOrEnd(clip, zt != 0);
}

void _4_Cloud::solve(const Click& click, bool) {
    rt::DisplayObject* clip = viewClip();
    if (inputState() != Input::Free || zt != 0 || !hit(clip, click, true)) return;
    // Taken before giveBack(), so the tile laid below is the one held at the click.
    const int held = Wpl::now_item;
    rt::DisplayObject* slots = part(clip, "mc");
    for (int k = 0; k < kSlots; ++k) {
        rt::DisplayObject* slot = part(slots, clipName("p", k));
        if (!hit(slot, click, true)) continue;
        rt::Value& tile = re_arr[kSlotsEntry][size_t(k)];
        // A filled slot is emptied whatever is held. Clicking the slot of tile 1 while holding
        // item 13 gives back item 11 and stores 3.
        if (tile.asInt() != kEmpty) {
            giveBack(tile.asInt() + kFirstTile - 1);
            tile = kEmpty;
            showFrame(slot, 1);
        }
        if (held >= kFirstTile && held <= kLastTile) {
            Wpl::subItem(held);
            tile = held - kFirstTile + 1;
            showFrame(slot, tile.asInt() + 1);
            if (inOrder()) {
                zt = 1;
                if (auto* picture = dynamic_cast<rt::Clip*>(clip)) picture->gotoAndPlay(2);
                showItem();
                Sounds::f_sound("on");
            }
        }
        return;
    }
}

}  // namespace veskora
