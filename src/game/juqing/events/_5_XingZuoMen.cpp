/*
 * Turns a click on an open door of an unlit sign into a question. The trigger leaves the chosen
 * door and sign on the shared Door, and started reads that sign back to complete the text.
 */
#include "game/juqing/events/_5_XingZuoMen.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "game/common/screen.h"
#include "game/juqing/events/event_scripts.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

// The unlit sign among whose doors `side` is, 0 for none.
int unlitSign(const Door& doors, int side) {
    // Signs count from 1, which leaves 0 free to mean none and to fail the test in trigger.
    for (int k = 1; k <= Door::kSigns; ++k) {
        const Sign& sign = doors.letter[size_t(k)];
        if (!sign.active && std::find(sign.sides.begin(), sign.sides.end(), side) != sign.sides.end()) return k;
    }
    return 0;
}

}  // namespace

int _5_XingZuoMen::trigger(const PlotContext& context) {
    rt::Clip* view = Screen::viewLayer();
    if (!context.door || !view) return 0;
    Door& doors = *context.door;
    for (const auto& [id, clip] : numberedChildren(*view, "d", 1, Door::kSides)) {
        if (!doors.side(id).exists || !clip->hitTestPoint(context.click.x, context.click.y, true)) continue;
        doors.door = id;
        // A hit on a door that is not open ends nothing: the loop goes on to other clips under the
        // same point.
        if (doors.state(id) != kOpen) continue;
        if (const int sign = unlitSign(doors, id)) {
            doors.nowLetter = sign;
            return 1;
        }
    }
    return 0;
}

void _5_XingZuoMen::started() {
    const Door* doors = gameDoors();
    if (note.empty() || !note[0].isText() || !doors) return;
    std::string question = note[0].asText();
    const size_t at = question.find(kSignName);
    if (at != std::string::npos)
        question.replace(at, std::strlen(kSignName), doors->letter[size_t(doors->nowLetter)].name);
    // Text without the placeholder goes back unchanged.
    note[0] = question;
}

}  // namespace veskora
