#include "content/map_content.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/builders.h"
#include "game/world/clip_name.h"
#include "game/world/door_table.h"
#include "game/world/map_parts.h"
#include "game/world/room_table.h"
#include "runtime/clip.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using rt::Box;
using rt::Rect;
namespace mp = map_part;

// The plan at its normal size, and the grid its rooms stand on.
constexpr double kPlanW = 640, kPlanH = 410;
constexpr int kCols = 8, kRows = 6;
constexpr double kCellW = kPlanW / kCols, kCellH = kPlanH / kRows;
constexpr double kGapX = 16, kGapY = 22;  // between boxes: where the doors between them sit
constexpr double kIconW = 14, kIconH = 12, kCrossW = 22;
constexpr double kGlyphW = 26, kGlyphH = 10;
constexpr double kPlanX = 10, kPlanY = 40;  // the plan's place on the big map

// Where a room stands on its floor's grid; w × h cells for corridors and lift cars.
struct Cell {
    int room, col, row, w = 1, h = 1;
};

// Rooms joined by a door stand side by side or corner to corner, so that the door's icon lies
// between them.
const std::vector<Cell> kLayout = {
    {1, 3, 1, 3, 2}, {2, 2, 2},  {3, 5, 3},  {4, 4, 0},  {5, 3, 0},  {6, 6, 3},        // floor 1
    {7, 5, 4},       {8, 3, 5},  {9, 6, 4, 2}, {10, 6, 2}, {11, 3, 3}, {12, 2, 3},
    {13, 2, 0},      {14, 0, 1}, {15, 0, 0},  {16, 1, 3}, {17, 3, 4, 2}, {18, 4, 3},
    {19, 2, 4},      {20, 1, 4}, {55, 1, 1},  {82, 2, 1}, {83, 1, 2}, {84, 5, 0},
    {87, 1, 5},      {89, 1, 0},
    {21, 1, 2, 2},   {22, 3, 1}, {23, 1, 3},  {24, 0, 2}, {25, 0, 3}, {26, 2, 4},       // floor 2
    {27, 1, 4},      {28, 2, 3, 2}, {29, 1, 1}, {30, 2, 1}, {31, 3, 0}, {32, 3, 2},
    {33, 4, 3},      {34, 4, 1}, {35, 4, 0},  {36, 4, 5}, {37, 3, 5}, {38, 2, 5},
    {56, 4, 2},      {88, 1, 5},
    {41, 3, 3, 2},   {42, 4, 2}, {43, 2, 3},  {44, 3, 4}, {45, 1, 3}, {46, 2, 2},       // floor 3
    {47, 0, 2, 2},   {48, 4, 4}, {49, 3, 2},  {50, 4, 1}, {51, 5, 3}, {52, 6, 2},
    {53, 5, 1},      {54, 3, 1}, {57, 5, 2},  {62, 4, 0},
    {58, 2, 2},      {61, 1, 2}, {63, 3, 1},  {64, 2, 1}, {65, 4, 1}, {66, 2, 0},       // floor 4
    {67, 2, 3},      {68, 3, 2}, {69, 3, 3},
    {71, 4, 0},      {72, 4, 1}, {73, 5, 1},  {74, 5, 2}, {75, 6, 0, 2}, {85, 6, 1},    // B1
    {76, 4, 1},      {77, 5, 0}, {78, 6, 0},  {79, 5, 1}, {80, 6, 1}, {81, 6, 2, 2},    // B2
    {86, 5, 2},
    {90, 0, 0},                                                                        // B3
};

const std::vector<uint32_t> kFlagColours = {0xFFE04040, 0xFFE0C040, 0xFF40C060,
                                            0xFF4080E0, 0xFFB060E0, 0xFFF0F0F0};

int floorOf(int room) {
    const RoomInfo* info = roomInfo(room);
    return info ? info->floor : 0;
}

// The room's name without its floor: "中廊" for "一楼·中廊".
std::string shortName(int room) {
    const RoomInfo* info = roomInfo(room);
    if (!info) return "";
    const std::string dot = "·";
    size_t at = info->name.find(dot);
    return at == std::string::npos ? info->name : info->name.substr(at + dot.size());
}

size_t glyphCount(const std::string& text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The boxes of one floor, centred on the plan.
std::map<int, Rect> floorBoxes(int floor) {
    std::vector<const Cell*> cells;
    int left = kCols, top = kRows, right = 0, bottom = 0;
    for (const Cell& c : kLayout) {
        if (floorOf(c.room) != floor) continue;
        cells.push_back(&c);
        left = std::min(left, c.col), top = std::min(top, c.row);
        right = std::max(right, c.col + c.w), bottom = std::max(bottom, c.row + c.h);
    }
    const double offX = (kPlanW - (right - left) * kCellW) / 2 - left * kCellW;
    const double offY = (kPlanH - (bottom - top) * kCellH) / 2 - top * kCellH;
    std::map<int, Rect> boxes;
    for (const Cell* c : cells)
        boxes[c->room] = Rect::of(offX + c->col * kCellW + kGapX / 2, offY + c->row * kCellH + kGapY / 2,
                                  c->w * kCellW - kGapX, c->h * kCellH - kGapY);
    return boxes;
}

// The centre of the icon of door k of the n doors joining boxes a and b.
rt::Point between(const Rect& a, const Rect& b, int k, int n) {
    const double lx = std::max(a.x, b.x), rx = std::min(a.x + a.w, b.x + b.w);
    const double ty = std::max(a.y, b.y), by = std::min(a.y + a.h, b.y + b.h);
    const double gapX = a.x + a.w <= b.x ? (a.x + a.w + b.x) / 2 : (b.x + b.w + a.x) / 2;
    const double gapY = a.y + a.h <= b.y ? (a.y + a.h + b.y) / 2 : (b.y + b.h + a.y) / 2;
    const double shift = k - (n - 1) / 2.0;
    if (rx > lx) return {(lx + rx) / 2 + shift * (kIconW + 4), gapY};  // one above the other
    if (by > ty) return {gapX, (ty + by) / 2 + shift * (kIconH + 2)};  // side by side
    // Corner to corner: two such doors may cross at one corner, so each leans to its own side.
    const bool falling = (a.x < b.x) == (a.y < b.y);
    return {gapX + shift * (kIconW + 2), gapY + (falling ? -1 : 1) * (kIconH / 2 + 1)};
}

// A door icon: frame 1 locked, 2 open, 3 abnormal, n the key item n; the sign glyph beside it.
void doorIcon(rt::Library& lib, const std::string& name, double w, const std::string& caption) {
    rt::SymbolDef& icon = lib.define(name);
    auto face = [&](uint32_t fill, const std::string& text) { return box(0, 0, w, kIconH, fill, text, 8); };
    const bool cross = !caption.empty();
    icon.frame(mp::kIconLocked).drawing = {face(0xFFB03A3A, cross ? caption : "锁")};
    icon.frame(mp::kIconOpen).drawing = {face(0xFF3A9A4A, cross ? caption : "开")};
    icon.frame(mp::kIconAbnormal).drawing = {face(0xFFC8A028, cross ? caption : "异")};
    for (int key = mp::kIconAbnormal + 1; key <= mp::kIconFrames; ++key)
        icon.frame(key).drawing = {face(0xFFD0702A, cross ? caption : "钥")};
    icon.place(1, mp::kIconFrames, at(mp::kGlyph, "MapSignGlyph", w + 1, 1));
    icon.stopAt(1);
}

void buildPieces(rt::Library& lib) {
    rt::SymbolDef& ring = lib.define("MapSignRing");  // tinted: red while the sign is unlit
    Box line = box(0, 0, kGlyphW, kGlyphH, 0, "");
    line.outline = true;
    ring.drawing = {line};
    rt::SymbolDef& glyph = lib.define("MapSignGlyph");
    for (const SignRow& sign : signTable())
        glyph.frame(sign.sign + 1).drawing = {box(0, 0, kGlyphW, kGlyphH, 0x00000000, sign.name, 7)};
    glyph.place(2, mp::kSigns + 1, at(mp::kGlyph, "MapSignRing", 0, 0));
    glyph.stopAt(1);

    doorIcon(lib, "MapDoor", kIconW, "");
    for (int floor = -3; floor <= 4; ++floor)
        if (floor != 0) doorIcon(lib, "MapDoorTo" + mp::floorLabel(floor), kCrossW, mp::floorLabel(floor));

    lib.define("MapDot").drawing = {box(0, 0, 5, 5, 0xFFFFFFFF, "")};
    rt::SymbolDef& overlay = lib.define("MapAimOverlay");  // the objective lies on this floor
    Box frame = box(2, 2, kPlanW - 4, kPlanH - 4, 0, "");
    frame.outline = true;
    frame.line = 0xFFFF00FF;
    overlay.drawing = {frame, box(8, 6, 90, 18, 0xAAFF00FF, "目标楼层", 12)};

    rt::SymbolDef& flag = lib.define(mp::kFlag);  // the foot of the pole at (3, 20)
    for (int c = 1; c <= mp::kFlagColours; ++c)
        flag.frame(c).drawing = {box(2, 0, 2, 21, 0xFFDDDDDD, ""), box(4, 0, 12, 8, kFlagColours[size_t(c - 1)], "")};
    flag.stopAt(1);
}

void placeDots(rt::SymbolDef& marker, int room) {
    for (int v = 1; v <= std::min(mp::kViewDots, roomViewCount(room)); ++v)
        marker.place(1, 1, at(clipName("c", v), "MapDot", 4 + (v - 1) * 7, 19));
}

// The marker of a room: the coloured body, the name above it (where the plan is shown large
// enough to read it), the view dots.
void roomMarker(rt::Library& lib, const std::string& symbol, int room, const Rect& r, bool named) {
    const std::string bodyName = "MapBody" + std::to_string(int(r.w)) + "x" + std::to_string(int(r.h));
    if (!lib.has(bodyName)) {
        rt::SymbolDef& body = lib.define(bodyName);  // plays while marked: a slow pulse
        for (int f = 1; f <= 12; ++f)
            body.frame(f).drawing = {f <= 8 ? box(0, 0, r.w, r.h, 0xFF808080, "") : box(3, 3, r.w - 6, r.h - 6, 0xFF808080, "")};
    }
    rt::SymbolDef& marker = lib.define(symbol);
    marker.place(1, 1, at(mp::kBody, bodyName, 0, 0));
    const std::string name = shortName(room);
    if (!named) return placeDots(marker, room);
    const double size = std::min(11.0, (r.w - 4) / double(std::max<size_t>(1, glyphCount(name))));
    rt::SymbolDef& label = lib.define(clipName("MapRoomName", room));
    label.drawing = {box(0, 2, r.w, 14, 0x00000000, name, size)};
    marker.place(1, 1, at("name", label.name, 0, 0));
    placeDots(marker, room);
}

struct PlanDoor {
    int side;          // the odd side
    int here, there;   // the room on this floor and the one beyond
};

// The doors each plan frame shows, by floor: both floors of a stair or a lift ride show it.
std::map<int, std::vector<PlanDoor>> doorsByFloor() {
    std::map<int, int> leadsTo;
    for (const DoorRow& row : doorTable()) leadsTo[row.side] = row.room;
    std::map<int, std::vector<PlanDoor>> out;
    for (auto [side, to] : leadsTo) {
        if (side % 2 == 0 || !leadsTo.count(side + 1)) continue;
        const int from = leadsTo[side + 1];  // where side's own clip stands
        for (auto [here, there] : {std::pair{from, to}, std::pair{to, from}}) {
            if (here < 1 || here > 100) continue;
            out[floorOf(here)].push_back({side, here, there});
            if (floorOf(here) == floorOf(there)) break;  // one icon between two rooms of a floor
        }
    }
    return out;
}

// One floor of a plan; `named` where the plan is shown large enough to read the rooms' names
// (the small map shows it at half size, and the big map names the rooms).
void buildFloor(rt::Library& lib, rt::SymbolDef& plan, int floor, const std::vector<PlanDoor>& doors, bool named) {
    const int frame = mp::planFrame(floor);
    const std::map<int, Rect> boxes = floorBoxes(floor);
    const std::string label = mp::floorLabel(floor), kind = named ? "" : "Unnamed";

    rt::SymbolDef& outline = lib.define("MapOutline" + kind + label);  // the floor's walls
    rt::SymbolDef& detail = lib.define("MapDetail" + kind + label);    // every room's name
    for (auto [room, r] : boxes) {
        Box wall = box(r.x, r.y, r.w, r.h, 0, "");
        wall.outline = true;
        outline.drawing.push_back(wall);
        Box name = box(r.x, r.y + 2, r.w, 14, 0x00000000, named ? shortName(room) : "", 9);
        name.line = 0xFF9A9AA8;
        detail.drawing.push_back(name);
    }
    plan.place(frame, frame, at(mp::kOutline, outline.name, 0, 0));
    plan.place(frame, frame, at(mp::kDetail, detail.name, 0, 0));
    for (auto [room, r] : boxes) {
        const std::string marker = "MapRoom" + kind + std::to_string(room);
        roomMarker(lib, marker, room, r, named);
        plan.place(frame, frame, at(clipName("m", room), marker, r.x, r.y));
    }

    std::map<std::pair<int, int>, std::vector<int>> pairs;  // doors joining the same two rooms
    std::map<int, int> crossings;                           // stairs and rides placed per room
    for (const PlanDoor& d : doors)
        if (boxes.count(d.there)) pairs[std::minmax(d.here, d.there)].push_back(d.side);
    for (const PlanDoor& d : doors) {
        const Rect& here = boxes.at(d.here);
        auto joined = pairs.find(std::minmax(d.here, d.there));
        if (d.here != d.there && joined != pairs.end()) {
            const auto& sides = joined->second;
            const int k = int(std::find(sides.begin(), sides.end(), d.side) - sides.begin());
            const rt::Point c = between(here, boxes.at(d.there), k, int(sides.size()));
            plan.place(frame, frame, at(clipName("d", d.side), "MapDoor", c.x - kIconW / 2, c.y - kIconH / 2));
            continue;
        }
        // A door to another floor sits inside its room's box, along the bottom, named by that floor.
        const int k = crossings[d.here]++;
        const std::string icon = d.here == d.there ? "MapDoor" : "MapDoorTo" + mp::floorLabel(floorOf(d.there));
        plan.place(frame, frame,
                   at(clipName("d", d.side), icon, here.x + 3 + k * (kCrossW + 2), here.y + here.h - kIconH - 3));
    }
    plan.place(frame, frame, at(mp::kAimOverlay, "MapAimOverlay", 0, 0));
}

void buildPlan(rt::Library& lib, const std::string& symbol, bool named) {
    rt::SymbolDef& plan = lib.define(symbol);
    plan.drawing = {box(0, 0, kPlanW, kPlanH, 0xFF05070A, "")};  // the whole plan takes clicks
    plan.frame(mp::planFrame(4));
    plan.frame(mp::planFrame(0)).drawing = {box(0, 0, kPlanW, 40, 0x00000000, "室外", named ? 16 : 20)};
    const auto doors = doorsByFloor();
    for (int floor = -3; floor <= 4; ++floor)
        if (floor != 0) buildFloor(lib, plan, floor, doors.count(floor) ? doors.at(floor) : std::vector<PlanDoor>{}, named);
    plan.stopAt(1);
}

rt::Placement text(const std::string& name, double x, double y, double w, double h, double size) {
    return content::textAt(name, x, y, content::textFormat(w, h, size));
}

void button(rt::Library& lib, const std::string& symbol, double w, double h, const std::string& label) {
    lib.define(symbol).drawing = {box(0, 0, w, h, 0xFF35607A, label, 13)};
}

void buildBigMap(rt::Library& lib) {
    rt::SymbolDef& skin = lib.define("MapSkin");  // a frame: the plan shows through its hole
    constexpr uint32_t kSkin = 0xFF1C2430;
    skin.drawing = {box(0, 0, 850, kPlanY, kSkin, ""), box(0, kPlanY + kPlanH, 850, 500 - kPlanY - kPlanH, kSkin, ""),
                    box(0, kPlanY, kPlanX, kPlanH, kSkin, ""),
                    box(kPlanX + kPlanW, kPlanY, 850 - kPlanX - kPlanW, kPlanH, kSkin, "")};

    rt::SymbolDef& preview = lib.define("MapPreview");  // shaped like the in-game screen
    preview.drawing = {box(-12, -12, 624, 424, 0xFF8A8070, "")};  // a frame around the picture
    preview.place(1, 1, at("mc", "RoomView", 0, 0));

    button(lib, "MapUp", 45, 26, "上楼");
    button(lib, "MapDown", 45, 26, "下楼");
    button(lib, "MapZoomIn", 45, 26, "放大");
    button(lib, "MapZoomOut", 45, 26, "缩小");
    button(lib, "MapBack", 90, 34, "返回");
    button(lib, "MapGoFace", 90, 34, "快捷移动");
    rt::SymbolDef& go = lib.define("MapGo");  // seen only while a destination is offered
    rt::Placement face = at("mc", "MapGoFace", 0, 0);
    face.alpha = 0;
    go.place(1, 1, face);

    rt::SymbolDef& legend = lib.define("MapLegend");
    for (int k = 1; k <= mp::kSigns; ++k) {
        rt::Placement entry = at(clipName("n", k), "MapSignGlyph", (k - 1) * 48.0, 0);
        entry.scaleX = entry.scaleY = 1.7;
        legend.place(1, 1, entry);
    }
    rt::SymbolDef& palette = lib.define("MapPalette");
    for (int c = 1; c <= mp::kFlagColours; ++c) {
        rt::SymbolDef& pick = lib.define(clipName("MapFlagPick", c));
        Box selected = box(0, 0, 28, 28, 0, "");
        selected.outline = true;
        selected.line = 0xFFFFFF00;
        pick.drawing = {box(0, 0, 28, 28, 0xFF2A3440, ""), box(9, 4, 2, 21, 0xFFDDDDDD, ""),
                        box(11, 4, 12, 8, kFlagColours[size_t(c - 1)], "")};
        pick.frame(2).drawing = {selected};
        pick.stopAt(1);
        palette.place(1, 1, at(clipName("c", c), pick.name, (c - 1) * 31.0, 0));
    }

    rt::SymbolDef& map = lib.define("BigMap");  // frame 1 shut: nothing to see or click
    map.frame(mp::kOpen).drawing = {box(0, 0, 850, 500, 0xFF05070A, "")};
    const int o = mp::kOpen;
    map.place(o, o, at(mp::kPlan, "MapPlan", kPlanX, kPlanY));
    map.place(o, o, at(mp::kSkin, "MapSkin", 0, 0));
    // The texts stand in the right column: a message line of the screen may stay over the
    // strip along the top.
    map.place(o, o, text(mp::kFloorText, 655, 8, 44, 28, 18));
    map.place(o, o, text(mp::kLineText, 700, 12, 145, 22, 13));
    map.place(o, o, text(mp::kAimText, 655, 358, 190, 50, 12));
    map.place(o, o, at(mp::kUp, "MapUp", 655, 45));
    map.place(o, o, at(mp::kDown, "MapDown", 703, 45));
    map.place(o, o, at(mp::kZoomIn, "MapZoomIn", 751, 45));
    map.place(o, o, at(mp::kZoomOut, "MapZoomOut", 799, 45));
    map.place(o, o, text(mp::kRoomText, 655, 80, 190, 22, 14));
    rt::Placement pic = at(mp::kPreview, "MapPreview", 660, 105);
    pic.scaleX = pic.scaleY = 0.3;
    map.place(o, o, pic);
    map.place(o, o, text(mp::kLockText, 655, 232, 190, 40, 12));
    map.place(o, o, text(mp::kNoteText, 655, 276, 190, 40, 12));
    map.place(o, o, at(mp::kPalette, "MapPalette", 655, 326));
    map.place(o, o, at(mp::kGo, "MapGo", 655, 410));
    map.place(o, o, at(mp::kBack, "MapBack", 755, 410));
    map.place(o, o, at(mp::kLegend, "MapLegend", 12, 460));
    map.stopAt(mp::kShut);
}

void buildSmallMap(rt::Library& lib) {
    rt::SymbolDef& window = lib.define("S_MapWindow");
    window.drawing = {box(0, 0, 240, 100, 0xFF05070A, "")};
    rt::SymbolDef& small = lib.define("S_Map");
    small.place(1, 1, at(mp::kWindow, "S_MapWindow", 0, 0));
    rt::Placement plan = at(mp::kPlan, "MapPlanUnnamed", 0, 0);
    plan.scaleX = plan.scaleY = 0.5;
    small.place(1, 1, plan);
}

}  // namespace

void buildMapContent(rt::Library& lib) {
    buildPieces(lib);
    buildPlan(lib, "MapPlan", true);
    buildPlan(lib, "MapPlanUnnamed", false);
    buildBigMap(lib);
    buildSmallMap(lib);
}

}  // namespace veskora
