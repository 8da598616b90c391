#include "content/key_and_wheel_content.h"

#include <string>
#include <vector>

#include "content/builders.h"
#include "content/miti_content.h"
#include "game/world/clip_name.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;
using content::framesSymbol;

constexpr uint32_t kEmpty = 0xFF1A1A22, kPart = 0xFF303848, kLit = 0xFFE0C040;
constexpr double kTop = 28;  // below the title strip of an outer clip
constexpr double kCaptionY = 37;  // a state caption below the title of a small outer clip
constexpr int kHexagramFrames = 90;  // its opening animation, "end" last

struct Colour {
    const char* name;
    uint32_t fill;
};
// The small keys in their order 33 to 38, which is also the hexagram's colour order.
const std::vector<Colour> kKeys = {{"红", 0xFFC03030}, {"黄", 0xFFC0B030}, {"蓝", 0xFF3050C0},
                                   {"绿", 0xFF30A040}, {"橙", 0xFFD07020}, {"紫", 0xFF8040B0}};

// Frame 1 empty, then one frame per key, then `extra` frames.
std::vector<std::pair<uint32_t, std::string>> keyFrames(const std::vector<std::string>& extra = {}) {
    std::vector<std::pair<uint32_t, std::string>> frames = {{kEmpty, "空"}};
    for (const Colour& k : kKeys) frames.push_back({k.fill, std::string(k.name) + "钥匙"});
    for (const std::string& e : extra) frames.push_back({0xFF808080, e});
    return frames;
}

// Room 35's rack: six slots with a lamp under each, lit while the slot holds its key.
void rack(rt::Library& lib) {
    framesSymbol(lib, "KeySlot", 46, 30, keyFrames(), 10);
    framesSymbol(lib, "KeyLamp", 46, 10, {{0xFF303030, ""}, {kLit, ""}}, 8);
    rt::SymbolDef& def = lib.define("m21");
    for (int i = 0; i < 6; ++i) {
        def.place(1, 2, at(clipName("m", i), "KeySlot", 6 + 50.0 * i, kTop));
        def.place(1, 2, at(clipName("d", i), "KeyLamp", 6 + 50.0 * i, kTop + 34));
    }
    def.frame(1).drawing = {box(6, kTop + 48, 296, 18, 0xFF202020, "插入钥匙，灯亮表示位置正确", 11)};
    def.frame(2).drawing = {box(6, kTop + 48, 296, 18, 0xFF305030, "钥匙匹配成功", 11)};
    def.stopAt(1);
}

// Room 7's hexagram, a locking clip that plays open to "end"; the ladder's lower end in room 90.
void hexagram(rt::Library& lib) {
    framesSymbol(lib, "HexagramSeat", 60, 24, {{kEmpty, "方块座"}}, 10);
    rt::SymbolDef& db = lib.define("HexagramBase");
    const char* const bases[] = {"底座", "底座·白色方块", "底座·已激活"};
    for (int f = 1; f <= 3; ++f) db.frame(f).drawing = {box(0, 0, 180, 56, f == 3 ? kLit : kPart), box(4, 4, 100, 18, kPart, bases[f - 1], 10)};
    db.stopAt(1);
    db.place(1, 3, at("mc", "HexagramSeat", 114, 28));
    framesSymbol(lib, "HexagramSlot", 40, 26, keyFrames({"磁卡"}), 9);
    rt::SymbolDef& slots = lib.define("HexagramSlots");
    for (int i = 0; i < 6; ++i) slots.place(1, 1, at(clipName("k", i), "HexagramSlot", 44.0 * i, 0));
    rt::SymbolDef& def = lib.define("m49");
    def.place(1, kHexagramFrames, at("db", "HexagramBase", 6, kTop));
    def.place(1, kHexagramFrames, at("mc", "HexagramSlots", 6, kTop + 62));
    for (int f = 2; f < kHexagramFrames; ++f) def.frame(f).drawing = {box(150, 2, 110, 22, 0xFF605020, "机关开启中……", 11)};
    def.frame(kHexagramFrames).drawing = {box(150, 2, 110, 22, kLit, "梯子已放下", 11)};
    def.label(kHexagramFrames, "end");
    rt::SymbolDef& ladder = lib.define(mitiClipSymbol("m49", 90, 1));
    ladder.frame(1).drawing = {box(6, kCaptionY, 108, 16, kPart, "梯子（上方未打开）", 9)};
    ladder.frame(2).drawing = {box(6, kCaptionY, 108, 16, kLit, "梯子：爬上去", 9)};
    ladder.label(2, "end");
    ladder.stopAt(1);
    ladder.stopAt(2);
    // The colour order, in the classroom's first view.
    std::string order = "六芒星：";
    for (size_t k = 0; k < kKeys.size(); ++k) order += std::string(k ? "→" : "") + kKeys[k].name;
    lib.define("HexagramClue").drawing = {box(0, 0, 220, 40, 0xFF3A6A4A, order, 13)};
    lib.define(clipName("RoomView_", 7)).place(1, 1, at("", "HexagramClue", 300, 70));
}

void sockets(rt::Library& lib) {
    const std::vector<std::pair<uint32_t, std::string>> frames = {
        {kEmpty, "圆孔"}, {0xFFC03030, "红色手轮"}, {0xFF30A040, "绿色手轮"}};
    for (const char* name : {"m28", "m29"}) {
        rt::SymbolDef& socket = lib.define(name);
        for (size_t f = 0; f < frames.size(); ++f)
            socket.frame(int(f) + 1).drawing = {box(6, kCaptionY, 108, 16, frames[f].first, frames[f].second, 10)};
        socket.stopAt(1);
    }
    framesSymbol(lib, "CompartmentSocket", 80, 24, frames, 10);
    // The inside stands at y 0 of the compartment (70 lower once the platform has lowered), so
    // its own drawing starts below the title strip.
    rt::SymbolDef& inside = lib.define("m58_inside");
    inside.drawing = {box(0, kTop, 92, 30, 0xFF2A2A2A, "")};
    inside.place(1, 1, at("sl", "CompartmentSocket", 6, kTop + 3));
    // The inside slides down in its track as the platform lowers.
    lib.define("m58_track").drawing = {box(0, 0, 96, 104, 0xFF202020, "")};
    rt::SymbolDef& compartment = lib.define("m58");
    compartment.place(1, 2, at("", "m58_track", 150, 26));
    compartment.place(1, 2, at("mc", "m58_inside", 152, 0));
}

void water(rt::Library& lib) {
    lib.define("water").drawing = {box(0, 0, 130, 36, 0xFF2060A0, "池水", 12)};
    lib.define("water1").drawing = {box(0, 0, 130, 36, 0xFF6A6050, "干燥的地面", 12)};
}

}  // namespace

void buildKeysAndWheels(rt::Library& lib) {
    rack(lib);
    hexagram(lib);
    sockets(lib);
    water(lib);
}

}  // namespace veskora
