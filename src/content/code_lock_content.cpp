#include "content/code_lock_content.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/builders.h"
#include "game/miti/dial_puzzles.h"

namespace veskora {
namespace {

constexpr uint32_t kKeyFill = 0xFF5A5A5A, kOkFill = 0xFF3A7A3A, kWheelBack = 0x202020;
constexpr double kWheelsX = 96;  // the wheel locks on clue pictures: right of the item spot they open to

// A clip's part on every frame the clip has.
void placeEverywhere(rt::SymbolDef& def, rt::Placement p) { def.place(1, def.totalFrames(), std::move(p)); }

// The named parts stand only on the frames before `frame`.
void onlyBefore(rt::SymbolDef& def, int frame, const std::vector<std::string>& parts) {
    for (int f = frame; f <= def.totalFrames(); ++f)
        std::erase_if(def.frame(f).children, [&](const rt::Placement& p) {
            return std::find(parts.begin(), parts.end(), p.name) != parts.end();
        });
}

// A labelled key of `owner`, a symbol of its own.
void key(rt::Library& lib, rt::SymbolDef& owner, const std::string& name, const std::string& label, double x, double y,
         double w, double h, uint32_t fill = kKeyFill) {
    rt::SymbolDef& def = lib.define(owner.name + "_" + name);
    def.drawing = {content::box(0, 0, w, h, fill, label, h * 0.6)};
    placeEverywhere(owner, content::at(name, def.name, x, y));
}

// A clip of two pictures, stopped at the first: the state of a lock's part.
void twoFrames(rt::Library& lib, rt::SymbolDef& owner, const std::string& name, const std::string& first,
               const std::string& second, double x, double y, double w, double h) {
    rt::SymbolDef& def =
        content::framesSymbol(lib, owner.name + "_" + name, w, h, {{kKeyFill, first}, {kOkFill, second}}, h * 0.5);
    placeEverywhere(owner, content::at(name, def.name, x, y));
}

// A digit wheel: a text field showing one digit.
void wheel(rt::SymbolDef& owner, const std::string& name, double x, double y, double size, const std::string& shown = "0") {
    rt::TextSpec t = content::centred(size, size, size * 0.7, shown);
    t.background = true;
    t.backgroundColor = kWheelBack;
    placeEverywhere(owner, content::textAt(name, x, y, t));
}

void wheels(rt::SymbolDef& owner, int n, double x, double y, double size, const std::string& prefix = "t") {
    for (int k = 0; k < n; ++k) wheel(owner, prefix + std::to_string(k), x + (size + 8) * k, y, size);
}

// Room 26's keypad: the entry above ten digits, the point, delete and confirm.
void pi(rt::Library& lib) {
    constexpr double kW = 26, kH = 20, kTop = 50, kLeft = 4;
    rt::SymbolDef& pad = lib.define("m18");
    rt::TextSpec entry = content::textFormat(5 * (kW + 2), 18, 12);
    entry.background = true;
    entry.backgroundColor = kWheelBack;
    placeEverywhere(pad, content::textAt("t", kLeft, 28, entry));
    for (int k = 0; k <= 11; ++k) {
        const std::string label = k < 10 ? std::to_string(k) : k == 10 ? "." : "删";
        key(lib, pad, "b" + std::to_string(k), label, kLeft + (kW + 2) * (k % 5), kTop + (kH + 2) * (k / 5), kW, kH);
    }
    key(lib, pad, "btn", "确定", kLeft + (kW + 2) * 2, kTop + (kH + 2) * 2, 2 * kW + 2, kH, kOkFill);
}

// The five wheels beside the climbing wall: frame 1 while Aquarius is lit, the wheels on 2.
void wall(rt::Library& lib) {
    rt::SymbolDef& lock = lib.define("m0");
    lock.frame(1).drawing = {content::box(150, 90, 220, 40, kKeyFill, "水瓶座亮着，无法操作", 16)};
    for (int k = 0; k < 5; ++k) {
        rt::TextSpec t = content::centred(44, 44, 30, "0");
        t.background = true;
        t.backgroundColor = kWheelBack;
        lock.place(2, 2, content::textAt("b" + std::to_string(k), 80 + 56 * k, 90, t));
    }
    rt::SymbolDef& ok = lib.define("m0_ok");
    ok.drawing = {content::box(0, 0, 80, 40, kOkFill, "确定", 18)};
    lock.place(2, 2, content::at("ok", ok.name, 380, 92));
    content::framesSymbol(lib, "m0_pic", 120, 24, {{kKeyFill, "锁着"}, {kOkFill, "已解开"}}, 12);
    lock.place(2, 2, content::at("pic", "m0_pic", 200, 160));
}

// The nine-key pad: keys 1 to 9 in three rows, then the enter key; a key lights under the
// pointer.
void pad(rt::Library& lib) {
    constexpr double kW = 26, kH = 20, kLeft = 4, kTop = 28;
    rt::SymbolDef& pad = lib.define("m3");
    for (int k = 1; k <= 9; ++k)
        twoFrames(lib, pad, "b" + std::to_string(k), std::to_string(k), std::to_string(k),
                  kLeft + (kW + 2) * ((k - 1) % 3), kTop + (kH + 2) * ((k - 1) / 3), kW, kH);
    twoFrames(lib, pad, "b10", "输入", "输入", kLeft + (kW + 2) * 3, kTop, kW + 10, kH);
}

// The block socket: empty on frame 1; on frame 2 its child mc shows the block, one picture per
// block item 44 to 55.
void socketSymbol(rt::Library& lib) {
    constexpr double kSide = 60;
    constexpr int kFirstBlock = 44, kBlocks = 12;
    rt::SymbolDef& block = lib.define("m50_block");
    for (int k = 0; k < kBlocks; ++k)
        block.frame(k + 1).drawing = {content::box(4, 4, kSide - 8, kSide - 8, 0xFF7A5A2A, "方块" + std::to_string(kFirstBlock + k), 12)};
    block.stopAt(1);
    rt::SymbolDef& def = lib.define("m50_socket");
    def.frame(1).drawing = {content::box(0, 0, kSide, kSide, kKeyFill, "空槽", 14)};
    def.frame(2).drawing = {content::box(0, 0, kSide, kSide, kKeyFill)};
    def.frames[1].children = {content::at("mc", block.name, 0, 0)};
    def.stopAt(1);
}

void socket(rt::SymbolDef& owner, const std::string& name, double x, double y, double scale) {
    rt::Placement at = content::at(name, "m50_socket", x, y);
    at.scaleX = at.scaleY = scale;
    placeEverywhere(owner, at);
}

// What a dial shows by position: eight marks, and 8, where it starts, which matches none.
std::string dialLabel(int position) { return position < 8 ? std::to_string(position) : "?"; }

// A clip of one labelled picture per frame, stopped at the first.
rt::SymbolDef& pictures(rt::Library& lib, const std::string& name, int frames, double w, double h, uint32_t fill,
                        std::string (*label)(int)) {
    rt::SymbolDef& def = lib.define(name);
    for (int k = 0; k < frames; ++k) def.frame(k + 1).drawing = {content::box(0, 0, w, h, fill, label(k), h * 0.5)};
    def.stopAt(1);
    return def;
}

// The eight dials in a row: the child mc of the clips that carry them. Under dial k stands the
// name of the clue picture k that it matches.
void dialRow(rt::Library& lib, double size) {
    pictures(lib, "Dial", 9, size, size, kKeyFill, dialLabel);
    rt::SymbolDef& row = lib.define("Dials");
    for (int k = 0; k < 8; ++k) {
        row.place(1, 1, content::at("d" + std::to_string(k), "Dial", (size + 6) * k, 0));
        row.drawing.push_back(content::box((size + 6) * k, size + 2, size, 14, 0x00000000, "图" + std::to_string(k + 1), 12));
    }
}

// A picture per frame with its mark mc, `top` below the clip's own top (a clip that stands
// alone keeps its title strip free above the picture).
void markedPictures(rt::Library& lib, const std::string& name, int frames, double w, uint32_t fill,
                    std::string (*label)(int), const char* mark, double top) {
    constexpr double kH = 26;
    rt::SymbolDef& def = pictures(lib, name, frames, w + 32, kH, fill, label);
    for (rt::FrameDef& frame : def.frames) {
        for (rt::Box& b : frame.drawing) b.rect.y += top;
        frame.children.push_back(content::at("mc", mark, w + 4, top + 2));
    }
}

// A clue picture: picture i on frame i + 1, its child mc marking the position its dial wants.
void cluePicture(rt::Library& lib, const std::string& name, int frames, double top = 28) {
    markedPictures(lib, name, frames, 60, 0xFF6A5A3A, [](int k) { return "图" + std::to_string(k + 1); }, "ClueMark", top);
}

// A decoy beside the clue pictures: the same frames and mark, but a faded copy that a player
// tells apart at a glance.
void decoyPicture(rt::Library& lib, const std::string& name) {
    markedPictures(lib, name, 4, 90, 0xFF3A3A3A, [](int k) { return "褪色的图" + std::to_string(k + 1); }, "FadedMark", 28);
}

// The direction disc of room 88 stops on "end" once solved: its eight dials stand round it
// like a compass, the first at the top, the others clockwise. Each of its clues, one symbol
// per room, shows a target, the start mark n (the first clue in the order: it goes to the
// top dial) and the compass position of its room in the building, which the companions'
// hint tells the player to match with the dials.
void directionDials(rt::Library& lib) {
    constexpr double kSize = 30, kRadius = 60, kCentre = kRadius + kSize / 2;
    rt::SymbolDef& ring = lib.define("CompassDials");
    // The start label left of the top dial, above the dial to its left.
    ring.drawing = {content::box(kCentre - 26, kCentre - 10, 52, 20, 0xFF2A2A2A, "顺时针", 11),
                    content::box(kCentre - kSize / 2 - 44, 0, 40, 16, kOkFill, "起点→", 11)};
    for (int k = 0; k < 8; ++k) {
        const double angle = k * std::numbers::pi / 4;
        ring.place(1, 1, content::at("d" + std::to_string(k), "Dial", kCentre + kRadius * std::sin(angle) - kSize / 2,
                                     kCentre - kRadius * std::cos(angle) - kSize / 2));
    }
    rt::SymbolDef& disc = lib.define("m42");
    placeEverywhere(disc, content::at("mc", "CompassDials", 4, 28));
    disc.label(2, "end").stopAt(2);
    rt::SymbolDef& start = lib.define("t_m42_n");
    start.drawing = {content::box(0, 0, 36, 20, kOkFill, "起点", 12)};
    static const char* const kDirections[] = {"北", "东北", "东", "东南", "南", "西南", "西", "西北"};
    for (size_t j = 0; j < _42_FangWei::room.size(); ++j) {
        const std::string name = "t_m42_" + std::to_string(_42_FangWei::room[j]);
        rt::SymbolDef& clue = lib.define(name);
        for (int k = 0; k < 8; ++k) clue.frame(k + 1).drawing = {content::box(6, 28, 40, 26, 0xFF2A6A6A, dialLabel(k), 16)};
        clue.stopAt(1);
        placeEverywhere(clue, content::at("n", start.name, 52, 31));
        rt::SymbolDef& where = lib.define(name + "_dir");
        where.drawing = {content::box(0, 0, 96, 20, 0xFF202020, std::string("方位：") + kDirections[j], 12)};
        placeEverywhere(clue, content::at("dir", where.name, 6, 58));
    }
}

void pictureDials(rt::Library& lib) {
    dialRow(lib, 30);
    pictures(lib, "ClueMark", 8, 26, 22, 0xFF2A6A6A, dialLabel);
    pictures(lib, "FadedMark", 8, 26, 22, 0xFF4A4A4A, dialLabel);
    // The dial panel at doors 267/268: a locking animation that ends on its frame "end".
    for (const char* panel : {"m37", "m37_closeup"}) placeEverywhere(lib.define(panel), content::at("mc", "Dials", 8, 28));
    lib.define("m37").label(50, "end");
    cluePicture(lib, "CluePicture", 8, 0);  // the picture inside the wheel locks 57 and 48
    for (int i : {0, 1, 3, 4, 6, 7}) cluePicture(lib, "m37_p" + std::to_string(i), 8);
    cluePicture(lib, "m37_p2_gallery", 8);
    for (int i = 0; i < 4; ++i) decoyPicture(lib, "m37_pp" + std::to_string(i));
    directionDials(lib);
}

// Room 31's panel: a picture per electric screen, its overlay until lowered, and the code pad
// that a picture opens. The screens stand in their doors: sparking on frame 2, lowered on 3.
void screens(rt::Library& lib) {
    rt::SymbolDef& overlay = lib.define("m35_overlay");
    overlay.drawing = {content::box(0, 0, 56, 40, 0xFF000000, "", 10)};
    rt::SymbolDef& pic = pictures(lib, "m35_pic", 3, 56, 40, 0xFF2A4A8A, [](int k) { return "电网" + std::to_string(k + 1); });
    for (rt::FrameDef& frame : pic.frames) frame.children.push_back(content::at("mc", overlay.name, 0, 0));
    rt::SymbolDef& panel = lib.define("m35");
    for (int k = 0; k < 3; ++k) placeEverywhere(panel, content::at("pic" + std::to_string(k), pic.name, 4 + 62 * k, 28));
    rt::SymbolDef& pad = pictures(lib, "m35_mm", 3, 184, 40, 0xFF404040, [](int) { return std::string(); });
    wheels(pad, 4, 4, 8, 24);
    key(lib, pad, "ok", "确定", 130, 10, 48, 22, kOkFill);
    rt::Placement hidden = content::at("mm", pad.name, 4, 74);
    hidden.visible = false;
    placeEverywhere(panel, hidden);
    rt::SymbolDef& spark = lib.define("dm_spark");
    spark.frame(1).drawing = {content::box(0, 0, 40, 12, 0xFFFFFF66, "滋滋", 10)};
    spark.frame(6).drawing = {};
    spark.stopAt(6);  // one burst, then nothing
    rt::SymbolDef& screen = pictures(lib, "ElectricScreen", 3, 80, 60, 0xFF2A6AAA,
                                     [](int k) { return std::string(k == 2 ? "电网降下" : "电网"); });
    screen.frames[1].children.push_back(content::at("mc", spark.name, 20, 40));
    for (const char* door : {"dm139", "dm140", "dm163", "dm57"}) {
        rt::SymbolDef& copy = lib.define(door);
        copy = screen;
        copy.name = door;
    }
}

// Room 55's tap panel: in its child mc five taps (closed, open), the code's first digit and
// four wheels, and the button; the washrooms' basin views hold faucets w2 to w9.
void taps(rt::Library& lib) {
    rt::SymbolDef& inner = lib.define("m8_mc");
    rt::SymbolDef& tap = lib.define("m8_tap");
    tap.frame(1).drawing = {content::box(0, 0, 40, 30, 0xFF404040, "不可用", 10)};
    tap.frame(2).drawing = {content::box(0, 0, 40, 30, kKeyFill, "关", 14)};
    tap.frame(3).drawing = {content::box(0, 0, 40, 30, 0xFF2A6AAA, "开", 14)};
    tap.stopAt(1);
    for (int k = 0; k < 5; ++k) {
        inner.place(1, 1, content::at("d" + std::to_string(k), tap.name, 48 * k, 0));
        wheel(inner, "t" + std::to_string(k), 48 * k + 6, 36, 28);
    }
    rt::SymbolDef& button = lib.define("m8_btn");
    button.drawing = {content::box(0, 0, 60, 28, kOkFill, "确定", 14)};
    inner.place(1, 1, content::at("btn", button.name, 250, 36));
    placeEverywhere(lib.define("m8_closeup"), content::at("mc", inner.name, 100, 80));
    rt::SymbolDef& panel = lib.define("m8");  // the locking animation outside: small, ends on "end"
    rt::Placement small = content::at("mc", inner.name, 4, 28);
    small.scaleX = small.scaleY = 0.35;
    placeEverywhere(panel, small);
    panel.label(50, "end");
    for (int digit = 2; digit <= 9; ++digit) {
        rt::SymbolDef& faucet = lib.define("w" + std::to_string(digit));
        faucet.drawing = {content::box(0, 0, 34, 26, 0xFF2A8ACA, "水" + std::to_string(digit), 11)};
        for (int washroom : {14, 15, 33, 34, 52, 53}) {
            rt::Placement at = content::at(faucet.name, faucet.name, 160 + 40 * (digit - 2), 250);
            at.visible = false;
            lib.define("RoomView_" + std::to_string(washroom)).place(2, 2, at);
        }
    }
}

// A code written where a player finds it: a dark slip with its caption and the code below.
rt::SymbolDef& codeNote(rt::Library& lib, const std::string& name, const std::string& caption,
                        const std::string& code, double w) {
    rt::SymbolDef& def = lib.define(name);
    def.drawing = {content::box(0, 0, w, 22, 0xFF202020, caption, 12), content::box(0, 22, w, 30, 0xFF202020, code, 20)};
    return def;
}

// The codes that no puzzle clip carries, each on the wall of the view where it is found.
struct ViewClue {
    int room, view;
    const char* name;
    const char* caption;
    const char* code;
    double width;
};
const ViewClue kViewClues[] = {
    {74, 1, "code6428", "墙上写着：电网1", "6428", 160},
    {34, 2, "code573", "镜子上的涂鸦，倒着念……", "573", 200},
    {87, 5, "code617254938", "墙角刻着九个数字", "617254938", 200},
};

void viewClues(rt::Library& lib) {
    for (const ViewClue& c : kViewClues) {
        codeNote(lib, c.name, c.caption, c.code, c.width);
        lib.define("RoomView_" + std::to_string(c.room)).place(c.view, c.view, content::at(c.name, c.name, 220, 150));
    }
}

}  // namespace

void buildCodeLockParts(rt::Library& lib) {
    pi(lib);
    wall(lib);
    pad(lib);
    // Room 29's lock: its wheels low enough that the box grows past a plain object's height and
    // keeps its title on the strip above them.
    wheels(lib.define("s_m0"), 5, 4, 34, 18, "b");
    // Clue picture 5 carries lock 48: three wheels, the picture confirms, the piece goes into
    // the slot. Opened (frame 3), the mechanism holds the eyeball's spot where the slot was
    // and screen 2's code below the picture.
    rt::SymbolDef& lock48 = lib.define("m37_p5");
    wheels(lock48, 3, kWheelsX, 28, 22);
    placeEverywhere(lock48, content::at("m37", "CluePicture", kWheelsX, 56));
    key(lib, lock48, "mc", "拼图槽", 4, 56, 60, 22);
    onlyBefore(lock48, 3, {"mc"});
    lock48.place(3, 3, content::at("code", codeNote(lib, "Code5093", "电网2", "5093", 92).name, kWheelsX, 88));
    // Clue picture 2 carries lock 57: three wheels, and the picture itself confirms. Opened
    // (frame 2), note 41 lies beside the wheels, screen 3's code below the picture.
    rt::SymbolDef& lock57 = lib.define("m37_p2");
    wheels(lock57, 3, kWheelsX, 28, 22);
    lock57.place(2, 2, content::at("code", codeNote(lib, "Code8136", "电网3", "8136", 92).name, kWheelsX, 88));
    pictureDials(lib);
    screens(lib);
    taps(lib);
    viewClues(lib);
    // Room 12's five paintings, below the portrait that holds block 51.
    pictures(lib, "m17_pic", 5, 40, 50, 0xFF6A5A3A, [](int k) { return "画" + std::to_string(k + 1); });
    rt::SymbolDef& gallery = lib.define("m17");
    for (int k = 0; k < 5; ++k) placeEverywhere(gallery, content::at("pic" + std::to_string(k), "m17_pic", 4 + 44 * k, 100));
    lock57.place(1, lock57.totalFrames(), content::at("m37", "CluePicture", kWheelsX, 56));
    // Doors 81/82: the close-up's four wheels, mirrored small on the lock outside.
    rt::SymbolDef& lock60 = lib.define("m60");
    wheels(lock60, 4, 120, 90, 50);
    key(lib, lock60, "ok", "确定", 380, 95, 80, 40, kOkFill);
    wheels(lib.define("s_m60"), 4, 6, 26, 20);
    // Doors 65/66: two sockets and five wheels; the lock outside shows them small.
    socketSymbol(lib);
    rt::SymbolDef& lock50 = lib.define("m50");
    socket(lock50, "ge0", 60, 60, 1);
    socket(lock50, "ge1", 140, 60, 1);
    wheels(lock50, 5, 60, 150, 40);
    key(lib, lock50, "ok", "确定", 380, 150, 80, 40, kOkFill);
    rt::SymbolDef& outside50 = lib.define("s_m50");
    socket(outside50, "ge0", 4, 26, 0.4);
    socket(outside50, "ge1", 34, 26, 0.4);
    wheels(outside50, 5, 4, 54, 16);
}

}  // namespace veskora
