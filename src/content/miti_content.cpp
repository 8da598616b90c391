#include "content/miti_content.h"

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "content/builders.h"
#include "game/miti/miti_places.h"
#include "game/miti/miti_table.h"
#include "game/world/clip_name.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;

// Scene objects stand in a row below the doors and hotspots, clear of the arrows and of the
// state clip; a close-up opens over the upper view and leaves that row free, so a click on
// its scene object closes it again.
constexpr double kRowY = 292, kObjectW = 120, kObjectH = 55;
constexpr double kSlotX[] = {150, 340, 470};
constexpr double kLockingH = 80;  // the locking clips hold their inner parts inside the box
constexpr double kCloseX = 60, kCloseY = 40, kCloseW = 480, kCloseH = 240;
constexpr double kButtonW = 36, kButtonH = 20;

// Scene objects made of a locking animation, whose frame scripts go with that library clip.
const std::map<std::string, std::string> kLockingClips = {
    {"s_m8", "m8"},    // the tap panel
    {"s_m37", "m37"},  // the dial panel
    {"m49", "m49"},    // the hexagram
};

std::string titleOf(int id) {
    const MitiRow* row = mitiRow(id);
    return row ? row->title : "";
}

struct Look {
    uint32_t fill;
    std::string label;
};

Look lookOf(const MitiPlace& place, bool closeUp) {
    const std::string clip = place.clip, id = std::to_string(place.miti), title = titleOf(place.miti);
    if (closeUp) return {0xEE283848, title + "（特写）"};
    if (clip == "s_m" + id) return {0xFF3A5A7A, title};
    if (clip == "t_m" + id) return {0xFF3A6A4A, "线索：" + title};
    if (clip == "b_t_m" + id) return {0xFF6A6A3A, "放大"};
    return {0xFF6A3A7A, title};
}

bool hasSceneObject(int miti, int room, int view) {
    const std::string name = clipName("s_m", miti);
    for (const MitiPlace& p : mitiPlaces())
        if (p.clip == name && p.room == room)
            for (int v : p.views)
                if (v == view) return true;
    return false;
}

// A locking clip's inner parts, set in a grid inside its box instead of below it.
void fitInnerParts(rt::SymbolDef& def) {
    constexpr double kScale = 0.6, kStep = 24, kTop = 34;
    constexpr int kColumns = 5;
    for (rt::FrameDef& frame : def.frames)
        for (size_t k = 0; k < frame.children.size(); ++k) {
            rt::Placement& part = frame.children[k];
            part.scaleX = part.scaleY = kScale;
            part.x = 4 + kStep * double(k % kColumns);
            part.y = kTop + kStep * double(k / kColumns);
        }
}

void defineSymbol(rt::Library& lib, const MitiPlace& place, bool closeUp) {
    const Look look = lookOf(place, closeUp);
    rt::SymbolDef& def = lib.define(mitiClipSymbol(place.clip, place.room));
    if (kLockingClips.count(place.clip)) {
        def.drawing = {box(0, 0, kObjectW, kLockingH, look.fill), box(0, 0, kObjectW, 30, look.fill, look.label, 12)};
        fitInnerParts(def);
        return;
    }
    if (closeUp) {
        def.drawing = {box(0, 0, kCloseW, kCloseH, look.fill, look.label, 18)};
    } else if (std::string(place.clip).rfind("b_t_m", 0) == 0) {
        def.drawing = {box(0, 0, kButtonW, kButtonH, look.fill, look.label, 11)};
    } else {
        def.drawing = {box(0, 0, kObjectW, kObjectH, look.fill, look.label, 12)};
    }
    def.stopAt(1);  // a puzzle shows the frame of its state, from frame 1
}

// The clips of one view, in table order: close-ups over the view, the rest in the row; a
// clue button lies inside the clue it enlarges.
void placeView(rt::Library& lib, int room, int view, const std::vector<const MitiPlace*>& here) {
    rt::SymbolDef& layer = lib.define(clipName("RoomView_", room));
    size_t slot = 0;
    std::map<std::string, rt::Placement> placed;
    for (const MitiPlace* p : here) {
        const std::string clip = p->clip;
        const bool closeUp = clip == clipName("m", p->miti) && hasSceneObject(p->miti, room, view);
        defineSymbol(lib, *p, closeUp);
        rt::Placement at = content::at(clip, mitiClipSymbol(clip, room), 0, 0);
        if (closeUp) {
            at.x = kCloseX;
            at.y = kCloseY;
            at.alpha = 0;
        } else if (clip.rfind("b_t_m", 0) == 0 && placed.count(clip.substr(2))) {
            const rt::Placement& clue = placed.at(clip.substr(2));
            at.x = clue.x + kObjectW - kButtonW - 4;
            at.y = clue.y + kObjectH - kButtonH - 4;
        } else {
            const bool tall = kLockingClips.count(clip) > 0;
            if (tall && slot == 0) slot = 1;  // the first slot ends over the state clip
            at.x = kSlotX[slot < std::size(kSlotX) ? slot : std::size(kSlotX) - 1];
            at.y = kRowY;
            ++slot;
        }
        placed[clip] = at;
        layer.place(view, view, at);
    }
}

}  // namespace

std::string mitiClipSymbol(const std::string& clip, int room) {
    auto locking = kLockingClips.find(clip);
    return locking != kLockingClips.end() ? locking->second : "Miti_" + clip + "_" + std::to_string(room);
}

void buildMitiContent(rt::Library& lib) {
    std::map<std::pair<int, int>, std::vector<const MitiPlace*>> byView;
    for (const MitiPlace& p : mitiPlaces())
        for (int v : p.views) byView[{p.room, v}].push_back(&p);
    for (const auto& [where, here] : byView) placeView(lib, where.first, where.second, here);
}

}  // namespace veskora
