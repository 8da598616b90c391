/*
 * Turns the door, sign, room and state clip tables into the scene the player walks through. The
 * scene clip has a frame per room number, each room's frame holds a layer clip, and that layer has
 * a frame per view with its doors, signs, hotspots and state clips. The navigation arrows form a
 * separate layer. Drawings are mostly appended rather than assigned, so the build has to run once
 * per library.
 */
#include "content/world_content.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/builders.h"
#include "game/common/screen.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "game/world/door_table.h"
#include "game/world/room_table.h"
#include "game/world/state_clips.h"
#include "runtime/clip.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using rt::Box;
using rt::Placement;
using rt::Rect;

// Has to reach the highest room number in the room table: the title spans frames 1 to this one, so
// a room beyond it would have a layer but no title.
constexpr int kFrames = 104;  // scene frame = room number
// The doors keep clear of the new-objective notice at the top left of the scene.
constexpr double kDoorW = 80, kDoorH = 130, kDoorY = 60, kDoorX = 130, kDoorStep = 105;
// Signs stand 5 below the doors, which end at y 190.
constexpr double kGlyphY = 195, kGlyphH = 22;
// A hotspot's place follows its number, so that one shown in neighbouring views keeps it.
constexpr double kSpotW = 52, kSpotH = 44, kSpotX = 60, kSpotY = 240, kSpotStepX = 62, kSpotStepY = 52;
// Hotspots 1 to 16 fill two rows that end at y 336, above the state clips at 350. Number 17 would
// start a third row at 344 and reach into them.
constexpr int kSpotsPerRow = 8;
constexpr double kStateX = 60, kStateY = 350, kStateW = 100, kStateH = 40;

// A resting clip whose frames show the given captions.
void stateSymbol(rt::Library& lib, const std::string& name, const std::vector<std::string>& captions) {
    rt::SymbolDef& s = lib.define(name);
    for (size_t i = 0; i < captions.size(); ++i)
        s.frame(int(i) + 1).drawing.push_back(box(0, 0, kStateW, kStateH, 0xFF4A4A6A, captions[i], 12));
    s.stopAt(1);
}

// The caption under a door's "门": where it leads (for a lift car, which floor's).
std::string destination(int room) {
    // An unknown room gives an empty caption, and a name without the dot is used whole.
    const RoomInfo* info = roomInfo(room);
    if (!info) return "";
    const std::string& name = info->name;
    const std::string dot = "·";
    size_t at = name.find(dot);
    if (at == std::string::npos) return name;
    // With the dot, the part after it is the caption: 一楼·大厅 gives 大厅. A lift car keeps the part
    // before it instead, so 一楼·电梯间 gives 一楼电梯; otherwise the lifts of different floors would read
    // alike.
    if (name.substr(at + dot.size()) == "电梯间") return name.substr(0, at) + "电梯";
    return name.substr(at + dot.size());
}

// One symbol per side, so that each door says where it leads.
void buildDoors(rt::Library& lib) {
    for (const DoorRow& row : doorTable()) {
        rt::SymbolDef& door = lib.define(clipName("Door", row.side));
        door.drawing.push_back(box(0, 0, kDoorW, kDoorH, 0xFF7A4A22, "门", 22));
        // A row's room is where its side leads, not where its clip stands; doorsByView works out
        // the latter.
        door.drawing.push_back(box(2, kDoorH - 26, kDoorW - 4, 22, 0xFF5A3414, destination(row.room), 10));
    }
}

void buildPieces(rt::Library& lib) {
    buildDoors(lib);
    // The fill is fully transparent, so only the outline and caption cover what lies behind the
    // spot.
    Box spot = box(0, 0, kSpotW, kSpotH, 0, "查看", 13);
    spot.outline = true;
    spot.line = 0xFFFFE070;
    lib.define("Hotspot").drawing.push_back(spot);
    for (const SignRow& sign : signTable()) {
        rt::SymbolDef& g = lib.define(clipName("Sign", sign.sign));
        g.frame(1).drawing.push_back(box(0, 0, kDoorW, kGlyphH, 0xFF303030, sign.name, 12));
        g.frame(2).drawing.push_back(box(0, 0, kDoorW, kGlyphH, 0xFF505050, sign.name, 12));
        g.frame(3).drawing.push_back(box(0, 0, kDoorW, kGlyphH, 0xFFC89A20, sign.name, 12));
        g.stopAt(1);
    }
    stateSymbol(lib, "SignedWall35", {"天秤之墙", "墙上的标记"});
    stateSymbol(lib, "Wall29", {"墙", "发光的墙", "打开的墙"});
    stateSymbol(lib, "Window", {"窗户", "打开的窗户"});
    stateSymbol(lib, "Niche", {"壁龛", "空壁龛"});
    stateSymbol(lib, "Rope", {"绳子"});
    stateSymbol(lib, "ControlRoom", {"总控室", "烧焦的总控室"});
}

// Where each side's clip stands: room -> view -> side ids, ascending.
std::map<int, std::map<int, std::vector<int>>> doorsByView() {
    std::map<int, const DoorRow*> sides;
    // These are pointers into the table, so doorTable() has to hand out a lasting table and not a
    // temporary.
    for (const DoorRow& row : doorTable()) sides[row.side] = &row;
    std::map<int, std::map<int, std::vector<int>>> out;
    for (auto [id, row] : sides) {
        // A side's clip stands where its partner's row points. If side 1 leads to room 5 and its
        // partner, side 2, leads to room 8, door 1 stands in room 8 and is captioned with room 5.
        // A side whose partner has no row gets no clip. The map is walked in id order, which keeps
        // each list ascending without a sort.
        auto partner = sides.find(Door::partner(id));
        if (partner != sides.end()) out[partner->second->room][partner->second->view].push_back(id);
    }
    return out;
}

// Returns 0 for a side without a sign, so 0 cannot serve as a sign number. The first sign that
// lists the side wins.
int signOf(int side) {
    for (const SignRow& sign : signTable())
        for (int s : sign.sides)
            if (s == side) return sign.sign;
    return 0;
}

void placeView(rt::SymbolDef& layer, int room, int view, const std::vector<int>& doors) {
    rt::FrameDef& frame = layer.frame(view);
    // Left of where the fast-forward button stands during a story event.
    Box caption = box(430, 372, 90, 22, 0x00000000, "视角 " + std::to_string(view), 12);
    caption.outline = true;
    caption.line = 0xFF9090A0;
    frame.drawing.push_back(caption);
    std::vector<int> signs;
    for (size_t i = 0; i < doors.size(); ++i) {
        // Doors fill the row from the left in id order: the fourth starts at 445 and ends at 525,
        // within the scene's width of 600.
        double x = kDoorX + double(i) * kDoorStep;
        layer.place(view, view, at(clipName("d", doors[i]), clipName("Door", doors[i]), x, kDoorY));
        int sign = signOf(doors[i]);
        // Doors that share a sign get one glyph, under the first of them: with doors at 130 and
        // 235 on the same sign, it stands at 130. A second would repeat the instance name in this
        // view.
        if (sign && std::find(signs.begin(), signs.end(), sign) == signs.end()) {
            signs.push_back(sign);
            layer.place(view, view, at(clipName("l", sign), clipName("Sign", sign), x, kGlyphY));
        }
    }
    const RoomInfo* info = roomInfo(room);
    // Views count from 1 but the vector from 0, and the view count comes from a separate call, so
    // the size is checked before indexing.
    if (info && view <= int(info->views.size())) {
        const auto& spots = info->views[size_t(view - 1)].hotspots;
        for (const NavPair& spot : spots) {
            // Spot 1 is slot 0. Spot 10 is slot 9, so column 1 of row 1, at x 122 and y 292.
            int slot = spot.n - 1;
            layer.place(view, view,
                        at(clipName("h", spot.n), "Hotspot", kSpotX + double(slot % kSpotsPerRow) * kSpotStepX,
                           kSpotY + double(slot / kSpotsPerRow) * kSpotStepY));
        }
    }
    // State clips share one position, so two shown in the same view would cover each other.
    for (const StateClip& c : stateClips())
        if (c.shownIn(room, view)) layer.place(view, view, at(c.name, c.symbol, kStateX, kStateY));
}

void buildScene(rt::Library& lib) {
    const auto doors = doorsByView();
    rt::SymbolDef& scene = lib.define("RoomView");
    scene.drawing.push_back(box(0, 0, 600, 400, 0xFF1E2430, ""));
    scene.frame(kFrames);
    for (const RoomInfo& info : roomTable()) {
        std::string layerName = clipName("RoomView_", info.room);
        // The seat and cabinet content puts furniture into layers of these same names, so this
        // code may only add to a layer, not reset it.
        rt::SymbolDef& layer = lib.define(layerName);
        auto inRoom = doors.find(info.room);
        for (int v = 1; v <= roomViewCount(info.room); ++v) {
            std::vector<int> here;
            if (inRoom != doors.end() && inRoom->second.count(v)) here = inRoom->second.at(v);
            placeView(layer, info.room, v, here);
        }
        layer.stopAt(1);
        // Each layer has the same instance name and lives on its room's frame alone, so one lookup
        // finds the current room's layer.
        scene.place(info.room, info.room, at(ui::kLayer, layerName, 0, 0));
    }
    Placement title;
    title.name = ui::kRoomTitle;
    title.x = 50;
    title.y = 12;
    rt::TextSpec text;
    text.width = 210;
    text.height = 24;
    text.size = 16;
    title.text = text;
    // A single span over all frames keeps the title one field from room to room.
    scene.place(1, kFrames, title);
    scene.stopAt(1);
}

void buildArrows(rt::Library& lib) {
    rt::SymbolDef& mark = lib.define("ArrowMark");  // frame 2 marks the arrows on Android
    mark.frame(2).drawing.push_back(box(2, 2, 8, 8, 0xFFFFFFFF, ""));
    mark.stopAt(1);
    struct ArrowSpot {
        int n;
        double x, y, w, h;
        const char* label;
    };
    // The arrows hug the edges of the 600 by 400 scene, centred on x 300 or y 200.
    const ArrowSpot spots[] = {{1, 270, 8, 60, 40, "↑"}, {2, 270, 355, 60, 40, "↓"},
                               {3, 8, 170, 40, 60, "←"}, {4, 552, 170, 40, 60, "→"}};
    rt::SymbolDef& layer = lib.define("Arrows");
    for (const ArrowSpot& s : spots) {
        std::string name = clipName("Arrow", s.n);
        rt::SymbolDef& arrow = lib.define(name);
        arrow.frame(1).drawing.push_back(box(0, 0, s.w, s.h, 0xCC2F6FB0, s.label, 22));
        arrow.frame(2);  // not offered: nothing to see or click
        arrow.place(1, 1, at("fw", "ArrowMark", 0, 0));  // a hidden arrow shows no mark either
        arrow.stopAt(1);
        layer.place(1, 1, at(clipName("f", s.n), name, s.x, s.y));
    }
}

}  // namespace

void buildWorldContent(rt::Library& lib) {
    buildPieces(lib);
    buildScene(lib);
    buildArrows(lib);
}

}  // namespace veskora
