#include "content/seat_cabinet_content.h"

#include <string>

#include "content/builders.h"
#include "game/miti/seat_code.h"
#include "game/world/clip_name.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using content::boxSymbol;

constexpr double kCabinetW = 54, kCabinetH = 110;
constexpr uint32_t kWood = 0xFF6A4A2A, kDark = 0xFF2A2018, kMark = 0xFFC89A20, kKey = 0xFF5A5A5A, kOk = 0xFF3A7A3A;

// A part with nothing on frame 1 and a mark on frame 2.
rt::SymbolDef& mark(rt::Library& lib, const std::string& name, double w, double h, const std::string& label) {
    rt::SymbolDef& def = lib.define(name);
    def.frame(2).drawing = {box(0, 0, w, h, kMark, label, 11)};
    def.stopAt(1);
    return def;
}

// Seats 1 to 20 in view 4, 21 to 40 in view 5: two rows of ten, above the hotspot back.
void seats(rt::Library& lib) {
    constexpr int kHall = 44, kPerView = 20, kPerRow = 10;
    constexpr double kW = 40, kH = 34, kX = 80, kY = 96, kStepX = 46, kStepY = 44;
    rt::SymbolDef& hall = lib.define(clipName("RoomView_", kHall));
    for (int seat = 1; seat <= 2 * kPerView; ++seat) {
        const int k = (seat - 1) % kPerView, view = seat <= kPerView ? 4 : 5;
        boxSymbol(lib, clipName("Seat", seat), kW, kH, kWood, "座" + std::to_string(seat), 12);
        hall.place(view, view, at(clipName("c", seat), clipName("Seat", seat), kX + kStepX * (k % kPerRow), kY + kStepY * (k / kPerRow)));
    }
    // The seat seen close: frame d shows the digit d written on it.
    rt::SymbolDef& digit = lib.define("t_m9");
    for (int d = 1; d <= 9; ++d) digit.frame(d).drawing = {box(0, 58, 120, 60, kDark, "座位上写着 " + std::to_string(d), 14)};
}

// The chart of room 44: every seat's place outlined and numbered, seats 1 to 39 in the first
// three rows; the marks c1 to c78 over them rest transparent until the chart marks the code.
void chart(rt::Library& lib) {
    constexpr int kColumns = 13;
    constexpr double kW = 36, kH = 24, kX = 7, kY = 40, kStepX = 39, kStepY = 28;
    rt::SymbolDef& def = lib.define("m9_chart");
    for (int seat = 1; seat <= _9_Chair::kSeats; ++seat) {
        const double x = kX + kStepX * ((seat - 1) % kColumns), y = kY + kStepY * ((seat - 1) / kColumns);
        rt::Box place = box(x, y, kW, kH, 0, std::to_string(seat), 10);
        place.outline = true;
        place.line = 0xFF8090A0;
        def.frame(1).drawing.push_back(place);
        const std::string symbol = "m9_chart_c" + std::to_string(seat);
        boxSymbol(lib, symbol, kW, kH, kMark, std::to_string(seat), 12);
        rt::Placement p = at(clipName("c", seat), symbol, x, y);
        p.alpha = 0;
        def.place(1, 1, p);
    }
}

// Room 41's panel: five wheels whose frames show the digits in the panel's order, and the
// confirm button, below the two compartments that hold the spade key and the block.
void panel(rt::Library& lib) {
    rt::SymbolDef& wheel = lib.define("m9_wheel");
    for (size_t f = 0; f < _9_Chair::sx.size(); ++f)
        wheel.frame(int(f) + 1).drawing = {box(0, 0, 34, 34, kKey, std::to_string(_9_Chair::sx[f]), 20)};
    wheel.stopAt(1);
    rt::SymbolDef& lock = lib.define("m9");
    for (int k = 1; k <= _9_Chair::kCodeLength; ++k) lock.place(1, 1, at(clipName("t", k), wheel.name, 8 + 42.0 * (k - 1), 124));
    lock.place(1, 1, at("ok", boxSymbol(lib, "m9_ok", 60, 34, kOk, "确定", 14).name, 222, 124));
    for (const char* compartment : {"mc1", "mc2"}) {
        rt::SymbolDef& holder = lib.define(std::string("m9_") + compartment);
        const std::string name = std::string("暗格") + (compartment[2] == '1' ? "一" : "二");
        holder.frame(1).drawing = {box(0, 0, 100, 94, kDark, name + "（关）", 12)};
        holder.frame(2).drawing = {box(0, 0, 100, 16, kDark, name + "（开）", 10)};
    }
}

// A cabinet, closed on frame 1 and open on frame 2, where its item spot and its door stand;
// d1 marks a cabinet that holds an item, d2 the one the paintings' sum opens.
void cabinet(rt::Library& lib, int number) {
    constexpr double kW = kCabinetW, kH = kCabinetH;
    rt::SymbolDef& def = lib.define(clipName("Cabinet", number));
    def.frame(1).drawing = {box(0, 0, kW, kH, kWood, "柜" + std::to_string(number), 13)};
    def.frame(2).drawing = {box(0, 0, kW, kH, kDark, ""), box(0, 74, kW, 12, kDark, "柜" + std::to_string(number), 10)};
    def.place(1, 2, at("d1", "CabinetD1", 2, 2));
    def.place(1, 2, at("d2", "CabinetD2", 28, 2));
    def.place(2, 2, at("mc1", "ItemSpot", 1, 20));
    def.place(2, 2, at("door", "CabinetDoor", 0, 86));
    def.stopAt(1);
}

// The cabinets of rooms 19 and 37, by view, on the block c that locks the others.
void cabinets(rt::Library& lib) {
    mark(lib, "CabinetD1", 24, 14, "物");
    mark(lib, "CabinetD2", 24, 14, "★");
    boxSymbol(lib, "CabinetDoor", kCabinetW, 24, kKey, "关门", 11);
    struct Stand {
        int room, view, first, last;
    };
    // Below the new-objective notice and clear of the arrows.
    constexpr double kX = 60, kY = 96, kW = 480, kStepX = 58, kStepY = 120, kTop = 22, kMargin = 10;
    constexpr int kPerRow = 8;
    for (const Stand& s : {Stand{19, 2, 1, 8}, Stand{19, 3, 9, 15}, Stand{37, 2, 16, 30}}) {
        const int rows = (s.last - s.first) / kPerRow + 1;
        const std::string block = clipName("CabinetBlock", rows);
        lib.define(block).drawing = {box(0, 0, kW, kTop + kStepY * (rows - 1) + kCabinetH + 4, 0xFF3A3024, ""),
                                     box(0, 0, kW, 18, 0xFF4A4034, "更衣柜", 11)};
        rt::SymbolDef& layer = lib.define(clipName("RoomView_", s.room));
        layer.place(s.view, s.view, at("c", block, kX, kY));
        for (int n = s.first; n <= s.last; ++n) {
            const int k = n - s.first;
            cabinet(lib, n);
            layer.place(s.view, s.view, at(clipName("c", n), clipName("Cabinet", n), kX + kMargin + kStepX * (k % kPerRow), kY + kTop + kStepY * (k / kPerRow)));
        }
    }
}

// A butterfly painting: an empty frame on frame 1, painting k on frame k + 1, each with its
// number of butterflies; the buttons below show and hide it.
void paintings(rt::Library& lib) {
    rt::SymbolDef& def = lib.define("m11");
    def.frame(1).drawing = {box(4, 28, 112, 46, kDark, "空画框", 12)};
    for (int k = 1; k <= 10; ++k)
        def.frame(k + 1).drawing = {box(4, 28, 112, 46, 0xFF4A6A8A, "蝴蝶画" + std::to_string(k) + "\n" + std::to_string(k) + "只蝴蝶", 11)};
    def.place(1, 11, at("btn1", boxSymbol(lib, "m11_btn1", 54, 20, kOk, "显示", 11).name, 4, 80));
    def.place(1, 11, at("btn2", boxSymbol(lib, "m11_btn2", 54, 20, kKey, "隐藏", 11).name, 62, 80));
    def.stopAt(1);
}

}  // namespace

void buildSeatsAndCabinets(rt::Library& lib) {
    seats(lib);
    chart(lib);
    panel(lib);
    cabinets(lib);
    paintings(lib);
}

}  // namespace veskora
