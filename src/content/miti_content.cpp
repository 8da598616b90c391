#include "content/miti_content.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/block_puzzle_content.h"
#include "content/book_content.h"
#include "content/builders.h"
#include "content/card_code_content.h"
#include "content/code_lock_content.h"
#include "content/seat_cabinet_content.h"
#include "game/clips/frame_scripts.h"
#include "game/common/screen.h"
#include "game/miti/miti_places.h"
#include "game/miti/mitis.h"
#include "game/world/clip_name.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::box;
using rt::Rect;

constexpr double kSceneW = 600, kSceneH = 400;
constexpr double kObjectW = 120, kObjectH = 55, kLockingH = 80;
// A close-up opens over the middle of the view; the scene objects are sought below it first,
// so that a click on its scene object closes it again.
constexpr double kCloseX = 40, kCloseY = 60, kCloseW = 520, kCloseH = 225;
constexpr double kButtonW = 36, kButtonH = 16;
constexpr double kStep = 10, kGap = 6;  // kGap: room left between two clips
constexpr double kRowY = 292, kTopY = 2, kFirstX = 150;

// Library symbols where they differ from the instance name: the locking animations keep the
// library names their frame scripts go with, and a name that stands for two different clips
// gets a symbol for each.
struct SymbolRow {
    const char* clip;
    int room, view;
    const char* symbol;
};
const std::vector<SymbolRow> kSymbols = {
    {"s_m8", 55, 1, "m8"},           // the tap panel, a locking animation
    {"m8", 55, 1, "m8_closeup"},     // so its close-up needs a symbol of its own
    {"s_m37", 63, 3, "m37"},         // the dial panel, a locking animation
    {"m37", 63, 3, "m37_closeup"},
    {"m9", 44, 1, "m9_chart"},       // the seat chart; the code panel of 41:5 is m9
    {"m10", 46, 3, "m10_shelf"},     // the reagent shelf; the container of 46:4 is m10
    {"m30", 84, 4, "m30_panel"},     // the wall's button panel; the wall of 1:3 is m30
    {"m37_p2", 21, 3, "m37_p2_gallery"},  // the gallery copy of picture 2, without lock 57
    // The direction clues, each with the compass position of its room.
    {"t_m42", 55, 2, "t_m42_55"}, {"t_m42", 51, 1, "t_m42_51"}, {"t_m42", 82, 3, "t_m42_82"},
    {"t_m42", 17, 2, "t_m42_17"}, {"t_m42", 88, 1, "t_m42_88"}, {"t_m42", 18, 2, "t_m42_18"},
    {"t_m42", 31, 4, "t_m42_31"}, {"t_m42", 83, 2, "t_m42_83"},
    {"m39", 50, 3, "m39_keyboard"},  // the piano keys; the books of room 24 are m39
    {"s_m7", 48, 3, "s_m7_top"},     // the top of the wall; the clue of 30:2 is s_m7
    {"m25", 51, 3, "m25_grid"},      // the colour grid; the grooves of 51:2 are m25
    {"s_m25", 51, 3, "s_m25_grid"},
};

bool scripted(const std::string& symbol) {
    for (const ScriptedClip& c : scriptedClips())
        if (symbol == c.clip) return true;
    return false;
}

std::string titleOf(int id) {
    const MitiRow* row = mitiRow(id);
    return row ? row->title : "";
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool overlaps(const Rect& a, const Rect& b) {
    return !a.empty && !b.empty && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// What a placement may cover in its parent, on any frame of its symbol: a spot that shows an
// item only on some frames takes its room all the same.
Rect extent(const rt::Library& lib, const rt::Placement& p, int depth = 0) {
    Rect own;
    if (p.text) {
        own = Rect::of(0, 0, p.text->width, p.text->height);
    } else if (const rt::SymbolDef* def = lib.find(p.symbol); def && depth < 4) {
        for (const rt::Box& b : def->drawing) own = own.united(b.rect);
        for (const rt::FrameDef& frame : def->frames) {
            for (const rt::Box& b : frame.drawing) own = own.united(b.rect);
            for (const rt::Placement& child : frame.children) own = own.united(extent(lib, child, depth + 1));
        }
    }
    if (own.empty) return own;
    return Rect::of(p.x + own.x * p.scaleX, p.y + own.y * p.scaleY, own.w * p.scaleX, own.h * p.scaleY);
}

// What the screen lays over every view: the arrows and the room title.
std::vector<Rect> screenParts(const rt::Library& lib) {
    std::vector<Rect> parts;
    if (const rt::SymbolDef* arrows = lib.find("Arrows"))
        for (const rt::Placement& p : arrows->frames[0].children) parts.push_back(extent(lib, p));
    if (const rt::SymbolDef* scene = lib.find("RoomView"))
        for (const rt::Placement& p : scene->frames[0].children)
            if (p.name == ui::kRoomTitle) parts.push_back(extent(lib, p));
    return parts;
}

constexpr char kPlaceholderPart[] = "ScriptPart";  // a locking clip's inner part, as yet unbuilt

// A locking clip's placeholder parts, set in a grid inside its box instead of below it; one
// that another area has built for real (an item spot) gives way to it.
void fitInnerParts(rt::SymbolDef& def) {
    constexpr double kScale = 0.6, kPartStep = 24, kTop = 34;
    constexpr int kColumns = 5;
    std::vector<std::string> built;
    for (const rt::FrameDef& frame : def.frames)
        for (const rt::Placement& part : frame.children)
            if (part.symbol != kPlaceholderPart) built.push_back(part.name);
    for (rt::FrameDef& frame : def.frames) {
        std::erase_if(frame.children, [&](const rt::Placement& part) {
            return part.symbol == kPlaceholderPart && std::count(built.begin(), built.end(), part.name);
        });
        size_t k = 0;
        for (rt::Placement& part : frame.children) {
            if (part.symbol != kPlaceholderPart) continue;
            part.scaleX = part.scaleY = kScale;
            part.x = 4 + kPartStep * double(k % kColumns);
            part.y = kTop + kPartStep * double(k / kColumns);
            ++k;
        }
    }
}

// A box of at least `w` by `h` that also holds what other areas put inside the clip on any
// of its frames (the item spots of a compartment).
Rect boxAround(const rt::Library& lib, const rt::SymbolDef& def, double w, double h) {
    constexpr double kMargin = 6;
    Rect inner;
    for (const rt::FrameDef& frame : def.frames)
        for (const rt::Placement& part : frame.children) inner = inner.united(extent(lib, part));
    Rect box = Rect::of(0, 0, w, h);
    if (inner.empty) return box;
    return box.united(Rect::of(0, 0, inner.x + inner.w + kMargin, inner.y + inner.h + kMargin));
}

bool hasSceneObject(int miti, int room, int view) {
    const std::string name = clipName("s_m", miti);
    for (const MitiPlace& p : mitiPlaces())
        if (p.clip == name && p.room == room && std::count(p.views.begin(), p.views.end(), view)) return true;
    return false;
}

void defineSymbol(rt::Library& lib, const MitiPlace& place, int view, bool closeUp) {
    const std::string clip = place.clip, symbol = mitiClipSymbol(clip, place.room, view);
    const std::string title = titleOf(place.miti);
    rt::SymbolDef& def = lib.define(symbol);
    if (scripted(symbol)) {
        fitInnerParts(def);
        const Rect b = boxAround(lib, def, kObjectW, kLockingH);
        def.drawing = {box(0, 0, b.w, b.h, 0xFF3A5A7A), box(0, 0, b.w, 30, 0xFF3A5A7A, title, 12)};
        return;
    }
    if (closeUp) {
        def.drawing = {box(0, 0, kCloseW, kCloseH, 0xFF283848, title + "（特写）", 18)};
    } else if (startsWith(clip, "b_t_m")) {
        def.drawing = {box(0, 0, kButtonW, kButtonH, 0xFF6A6A3A, "放大", 10)};
    } else {
        const Rect b = boxAround(lib, def, kObjectW, kObjectH);
        const bool clue = startsWith(clip, "t_m");
        const uint32_t fill = clue ? 0xFF3A6A4A : startsWith(clip, "s_m") ? 0xFF3A5A7A : 0xFF6A3A7A;
        // A box that holds item spots keeps its title on a strip along the top.
        def.drawing = {box(0, 0, b.w, b.h, fill, b.h > kObjectH ? "" : (clue ? "线索：" : "") + title, 12)};
        if (b.h > kObjectH) def.drawing.push_back(box(0, 0, b.w, 24, fill, (clue ? "线索：" : "") + title, 12));
    }
    def.stopAt(1);  // a puzzle shows the frame of its state, from frame 1
}

// The first free place for a box of `size`, below the close-up's area first, then above it,
// then anywhere in the scene.
rt::Placement freePlace(rt::Placement at, const Rect& size, const std::vector<Rect>& taken) {
    std::vector<double> ys = {kRowY, kTopY};
    for (double y = 0; y + size.h <= kSceneH; y += kStep) ys.push_back(y);
    std::vector<double> xs;
    for (double x = kFirstX; x + size.w <= kSceneW; x += kStep) xs.push_back(x);
    for (double x = 0; x < kFirstX; x += kStep) xs.push_back(x);
    for (double y : ys)
        for (double x : xs) {
            const Rect r = Rect::of(x + size.x, y + size.y, size.w, size.h);
            if (r.x < 0 || r.y < 0 || r.y + r.h > kSceneH || r.x + r.w > kSceneW) continue;
            const Rect apart = Rect::of(r.x - kGap, r.y - kGap, r.w + 2 * kGap, r.h + 2 * kGap);
            if (std::none_of(taken.begin(), taken.end(), [&](const Rect& t) { return overlaps(apart, t); })) {
                at.x = x;
                at.y = y;
                return at;
            }
        }
    at.x = kFirstX;  // a full view: the overlap shows in the content test
    at.y = kRowY;
    return at;
}

// The clips of one view, in table order: a close-up hidden over the view, a clue button
// inside its clue, every other clip in a free place clear of what the view already shows.
void placeView(rt::Library& lib, int room, int view, const std::vector<const MitiPlace*>& here) {
    rt::SymbolDef& layer = lib.define(clipName("RoomView_", room));
    // A puzzle's clip stands where this table puts it, whoever else placed one of that name.
    std::erase_if(layer.frame(view).children, [&](const rt::Placement& p) {
        return std::any_of(here.begin(), here.end(), [&](const MitiPlace* m) { return p.name == m->clip; });
    });
    std::vector<Rect> taken = screenParts(lib);
    for (const rt::Box& b : layer.frame(view).drawing) taken.push_back(b.rect);
    for (const rt::Placement& p : layer.frame(view).children) taken.push_back(extent(lib, p));
    std::map<std::string, rt::Placement> placed;
    for (const MitiPlace* p : here) {
        const std::string clip = p->clip;
        const bool closeUp = clip == clipName("m", p->miti) && hasSceneObject(p->miti, room, view);
        defineSymbol(lib, *p, view, closeUp);
        rt::Placement at = content::at(clip, mitiClipSymbol(clip, room, view), 0, 0);
        if (closeUp) {
            at.x = kCloseX;
            at.y = kCloseY;
            at.alpha = 0;
        } else if (startsWith(clip, "b_t_m") && placed.count(clip.substr(2))) {
            const rt::Placement& clue = placed.at(clip.substr(2));
            at.x = clue.x + kObjectW - kButtonW - 2;  // in the clue's corner, above its caption
            at.y = clue.y + 2;
        } else {
            at = freePlace(at, extent(lib, content::at(clip, at.symbol, 0, 0)), taken);
            taken.push_back(extent(lib, at));
        }
        placed[clip] = at;
        layer.place(view, view, at);
    }
}

// While the moving wall stands aside, side 189 leads to 89:1: the door clip of its partner
// stands there too (with its sign), to zoom out of and to lead back to room 84.
void placeWallDoor(rt::Library& lib) {
    constexpr int kSide = 190, kSign = 5, kRoom = 89, kView = 1;
    constexpr double kX = 60, kY = 60, kGlyphY = 195;  // where a view's first door stands
    rt::SymbolDef& layer = lib.define(clipName("RoomView_", kRoom));
    layer.place(kView, kView, content::at(clipName("d", kSide), clipName("Door", kSide), kX, kY));
    layer.place(kView, kView, content::at(clipName("l", kSign), clipName("Sign", kSign), kX, kGlyphY));
}

}  // namespace

std::string mitiClipSymbol(const std::string& clip, int room, int view) {
    for (const SymbolRow& row : kSymbols)
        if (clip == row.clip && room == row.room && view == row.view) return row.symbol;
    return clip;
}

void buildMitiContent(rt::Library& lib) {
    buildCodeLockParts(lib);
    buildSeatsAndCabinets(lib);
    buildBookParts(lib);
    buildCardCodeParts(lib);
    buildBlockPuzzleParts(lib);
    placeWallDoor(lib);
    std::map<std::pair<int, int>, std::vector<const MitiPlace*>> byView;
    for (const MitiPlace& p : mitiPlaces())
        for (int v : p.views) byView[{p.room, v}].push_back(&p);
    for (const auto& [where, here] : byView) placeView(lib, where.first, where.second, here);
}

}  // namespace veskora
