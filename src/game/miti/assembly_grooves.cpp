/*
 * Runs two block locks: one takes three-block assemblies whose colours must meet drawn
 * requirements, the other takes single blocks that set the terms of a sum the player must enter.
 * Both keep their state in re, re_arr and zt. showMiti draws the random set-up the first time the
 * lock is shown and then copies the state to the clips; solve turns a click into a change of
 * state. The set-up has to come first, because re is -1 until then and the colour lock uses it as
 * a table index.
 */
#include "game/miti/assembly_grooves.h"

#include "game/common/click.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/assembly.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr int kRoom = 51, kGrooveView = 2, kGridView = 3;
constexpr int kSingle = 1, kThree = 3;
constexpr int kNone = 0;  // an empty groove's item or value
constexpr int kCyan = 2;  // the last colour code: 0 magenta, 1 yellow, 2 cyan
constexpr char kGreen[] = "<font color='#00ff00'>";

// The state tells a single block (1) from a joined assembly (3); with nothing held the answer is
// false.
bool block(const Item* held, int state) { return held && held->link == "组合方块" && held->zt == state; }

// A block meets requirement code r: a colour (0 magenta, 1 yellow, 2 cyan) by its place in
// its slot's four, the black, white and grey blocks only by their own id.
bool meets(int id, int r) {
    // Codes above 2 are item ids, so one table can hold both kinds: 47 asks for item 47 itself. A
    // block whose remainder is 3 meets no colour code.
    if (!isBlock(id)) return false;
    return r <= kCyan ? (id - kFirstBlock) % 4 == r : id == r;
}

// The pictures of a groove's blocks in its children mc0 to mc2.
void showGroove(rt::DisplayObject* groove, const rt::Value& slots) {
    const bool filled = slots.size() > 0;
    showFrame(groove, filled ? 2 : 1);
    if (!filled) return;
    for (int c = 0; c < 3; ++c) showFrame(part(groove, clipName("mc", c)), blockPicture(slots[size_t(c)].asInt()));
}

void play(rt::DisplayObject* clip, int from) {
    if (auto* c = dynamic_cast<rt::Clip*>(clip)) c->gotoAndPlay(from);
}

}  // namespace

// --- the colours ---

const std::array<std::array<const char*, 4>, 5> _25_Color::tt = {{
    {"深红", "灰蓝", "浅青", "橙"},
    {"黑", "粉红", "深绿", "灰蓝"},
    {"浅黄", "深蓝", "灰红", "天蓝"},
    {"灰蓝", "灰品红", "橙", "青绿"},
    {"灰", "黑", "紫", "黄绿"},
}};

// Indexed by set-up, then groove, in step with tt: set-up 0 gives groove 0 {47, 0, 1}, which is
// block 47, a magenta and a yellow for the 深红 panel. Change both tables together.
const std::array<std::array<std::array<int, 3>, 4>, 5> _25_Color::arr = {{
    {{{47, 0, 1}, {0, 2, 55}, {2, 51, 2}, {1, 1, 0}}},
    {{{2, 0, 1}, {1, 51, 0}, {47, 1, 2}, {0, 2, 55}}},
    {{{1, 51, 1}, {47, 0, 2}, {0, 1, 55}, {2, 2, 0}}},
    {{{0, 2, 55}, {47, 51, 0}, {1, 0, 1}, {2, 1, 2}}},
    {{{47, 51, 55}, {0, 1, 2}, {2, 0, 0}, {1, 2, 1}}},
}};

// The first row and the first column name the colours being mixed, and the cell where they cross
// names the result: cell 17 is row 2 (黄) and column 3 (青), so 绿.
const std::array<const char*, 56> _25_Color::tips = {
    "",     "品红",   "黄",   "青",   "黑",   "白",   "灰",      //
    "品红", "品红",   "红",   "蓝",   "深品红", "浅品红", "灰品红",  //
    "黄",   "红",     "黄",   "绿",   "深黄", "浅黄", "灰黄",    //
    "青",   "蓝",     "绿",   "青",   "深青", "浅青", "灰青",    //
    "红",   "紫红",   "橙",   "黑",   "深红", "粉红", "灰红",    //
    "绿",   "黑",     "黄绿", "青绿", "深绿", "浅绿", "灰绿",    //
    "蓝",   "紫",     "黑",   "天蓝", "深蓝", "浅蓝", "灰蓝",    //
    "灰",   "灰品红", "灰黄", "灰青", "深灰", "浅灰", "灰",      //
};

_25_Color::_25_Color() {
    re = -1;
    // Lists 0 to 3 take the requirement codes, 4 to 7 the block ids lying in each groove, and list
    // 10 the item id of each groove's assembly. Empty codes mean that no set-up has been drawn
    // yet.
    for (int k = 0; k <= kItems; ++k) re_arr.push(rt::Value::array());
    for (int k = 0; k < kGrooves; ++k) re_arr[kItems].push(kNone);
    info = {"", "答案正确。"};
}

int _25_Color::grooveItem(int k) const { return re_arr[kItems][size_t(k)].asInt(); }

bool _25_Color::passes(int k) const {
    const rt::Value& slots = re_arr[size_t(kSlotLists + k)];
    const rt::Value& codes = re_arr[size_t(k)];
    if (slots.size() == 0 || codes.size() == 0) return false;
    // Every code needs some block that meets it, in whatever slot: {0, 2, 55} takes a magenta, a
    // cyan and block 55 in any order. An empty groove has already failed above.
    for (size_t r = 0; r < codes.size(); ++r) {
        bool met = false;
        for (size_t c = 0; c < slots.size(); ++c) met = met || meets(slots[c].asInt(), codes[r].asInt());
        if (!met) return false;
    }
    return true;
}

// The set-up, and the three starting assemblies made of the blocks that still lie untaken:
// a block already found stays with the player, and its groove starts empty.
void _25_Color::setUp() {
    re = randomIn(0, kSetUps - 1);
    for (int k = 0; k < kGrooves; ++k) {
        const auto& codes = arr[size_t(re.asInt())][size_t(k)];
        re_arr[size_t(k)] = rt::Value::Array{codes[0], codes[1], codes[2]};
    }
    const Slots starting[] = {{44, 48, 55}, {46, 50, 54}, {45, 49, 53}};
    for (int k = 0; k < 3; ++k) {
        // One block already taken is enough to leave the whole groove empty, as the assembly needs
        // all three. Groove 3 has no starting assembly.
        bool untaken = true;
        for (int id : starting[k]) untaken = untaken && item(id) && item(id)->get == 0;
        if (!untaken) continue;
        for (int id : starting[k]) {
            item(id)->p = rt::Value::array();
            item(id)->get = 1;
        }
        // The first block's item stands for the whole assembly: groove 0 records item 44, whose
        // zuheArr lists 44, 48 and 55. Giving the groove's item back therefore returns all three
        // as one.
        Item& assembly = *item(starting[k][0]);
        assembly.zuheArr = slotsValue(starting[k]);
        assembly.zt = kThree;
        re_arr[size_t(kSlotLists + k)] = assembly.zuheArr;
        re_arr[kItems][size_t(k)] = assembly.index;
    }
}

void _25_Color::showMiti(const ViewDraw& drawing) {
    if (drawing.room != kRoom || drawing.cam != kGrooveView) return;
    const auto clips = drawnClips(drawing);
    if (clips.empty()) return;
    // Drawn once, on the first showing of the groove view; later showings find the codes filled in
    // and keep the same set-up.
    if (re_arr[0].size() == 0) setUp();
    for (rt::DisplayObject* c : clips) {
        showFrame(c, int(zt) + 1);
        for (int k = 0; k < kGrooves; ++k) {
            // The panel clip has four frames per set-up, counted from 1: set-up 2, groove 3 gives
            // 2 * 4 + 3 + 1 = 12.
            showFrame(part(c, clipName("c", k)), re.asInt() * kGrooves + k + 1);
            showGroove(part(c, clipName("ge", k)), re_arr[size_t(kSlotLists + k)]);
        }
        showStartOrEnd(part(c, "mc"), zt != 0);
    }
}

void _25_Color::grooveClick(rt::DisplayObject* m, int k) {
    Item* held = heldItem();
    rt::Value& slots = re_arr[size_t(kSlotLists + k)];
    if (block(held, kThree)) {
        // The old assembly goes back before its id is overwritten below, or the groove would lose
        // track of it.
        if (grooveItem(k) != kNone) giveBack(grooveItem(k));
        Wpl::subItemAtOnce(held->index);
        slots = held->zuheArr;
        re_arr[kItems][size_t(k)] = held->index;
        showGroove(part(m, clipName("ge", k)), slots);
        Sounds::f_sound("on");
        // Starting from zt == 0 lets the lock open only once; assemblies may still be taken out
        // and put back afterwards, and zt stays as it is.
        bool all = zt == 0;
        for (int g = 0; g < kGrooves; ++g) all = all && passes(g);
        if (all) {
            zt += 1;
            Screen::showMessage(info[1]);
            play(part(m, "mc"), 2);
            if (Item* key = item(kWaterKey)) key->p = rt::Value::Array{named(), "mc", 1};
            showItem();
            // Leaving here skips the redraw at the end, which would call showStartOrEnd on the mc
            // clip that has just begun to play.
            return;
        }
    } else if (grooveItem(k) != kNone) {
        giveBack(grooveItem(k));
        slots = rt::Value::array();
        re_arr[kItems][size_t(k)] = kNone;
    } else {
        Screen::showMessage(std::string("一个长方形凹槽，位于") + kGreen + tt[size_t(re.asInt())][size_t(k)] + "色</font>面板上。");
    }
    showMiti(shownView());
}

void _25_Color::solve(const Click& click, bool) {
    if (Room::room != kRoom || closeUp(click) != CloseUpClick::Inside) return;
    rt::DisplayObject* m = viewClip("m");
    Screen::showMessage("");
    if (Room::cam == kGridView) {
        // The grid only answers an empty hand.
        if (Wpl::now_item != -1) return;
        for (size_t k = 1; k < tips.size(); ++k)
            if (hit(partAt(part(m, "mc"), int(k)), click, true)) {
                Screen::showMessage(std::string("一个") + kGreen + tips[k] + "色</font>方格。");
                return;
            }
        return;
    }
    for (int k = 0; k < kGrooves; ++k)
        if (hit(part(m, clipName("ge", k)), click, true)) {
            grooveClick(m, k);
            return;
        }
}

// --- the relief ---

_26_AoTu::_26_AoTu() {
    // List 0 holds the item id in each groove and list 1 its value in the sum, so the two must
    // change together.
    re = -1;
    re_arr.push(rt::Value::Array{kNone, kNone, kNone, kNone});
    re_arr.push(rt::Value::Array{kNone, kNone, kNone, kNone});
    info = {"一个方形凹槽。", "密码错误。", "密码正确。"};
}

int _26_AoTu::answer() const {
    const int r = re.asInt();
    int v[kGrooves];
    for (int k = 0; k < kGrooves; ++k) {
        if (re_arr[1][size_t(k)].asInt() == kNone) return -1;
        v[k] = re_arr[1][size_t(k)].asInt();
    }
    // With r = 5 and values 2, 3, 2, 3 this is 10 + 150 - 15 = 145. For r from 5 to 9 the result
    // runs from 95 to 738, so it fits three digits and never equals the -1 of an empty groove.
    return r * v[0] + r * r * v[1] * v[2] - r * v[3];
}

void _26_AoTu::showMiti(const ViewDraw& drawing) {
    const auto clips = drawnClips(drawing);
    if (clips.empty()) return;
    if (re.asInt() == -1) re = randomIn(5, 9);
    for (rt::DisplayObject* c : clips) {
        showFrame(c, int(zt) + 1);
        rt::DisplayObject* inner = part(c, "mc");
        for (int k = 0; k < kGrooves; ++k) {
            rt::DisplayObject* groove = part(inner, clipName("ge", k));
            const int id = re_arr[0][size_t(k)].asInt();
            showFrame(groove, id != kNone ? 2 : 1);
            if (id != kNone) showFrame(part(groove, "mc"), blockPicture(id));
        }
        rt::DisplayObject* pic = part(c, "pic");
        showStartOrEnd(pic, zt != 0);
        for (int k = 0; k < 3; ++k)
            if (rt::TextField* t = textPart(inner, clipName("t", k))) {
                // The entered digits live only in these text fields, so each redraw sets them back
                // to 0, also after a click on a groove.
                t->setText("0");
                t->background = true;
                t->backgroundColor = 0x000000;
                t->textColor = 0x00FF00;
            }
        for (const char* name : {"t0", "t1"})
            if (rt::TextField* t = textPart(part(pic, "mc"), name)) t->setText(std::to_string(re.asInt()));
    }
}

void _26_AoTu::grooveClick(int k) {
    Screen::showMessage("");
    const Item* held = heldItem();
    rt::Value& id = re_arr[0][size_t(k)];
    if (block(held, kSingle)) {
        // A held single block replaces the one in the groove, which returns to the player first. A
        // held three-block assembly does not count as a single block and takes the branches below.
        if (id.asInt() != kNone) giveBack(id.asInt());
        const int taken = held->index;
        Wpl::subItemAtOnce(taken);
        id = taken;
        re_arr[1][size_t(k)] = blockSlot(taken) == 0 ? 2 : 3;
        Sounds::f_sound("on");
    } else if (id.asInt() != kNone) {
        giveBack(id.asInt());
        id = kNone;
        re_arr[1][size_t(k)] = kNone;
    } else {
        Screen::showMessage(info[0]);
    }
}

void _26_AoTu::solve(const Click& click, bool) {
    if (closeUp(click) != CloseUpClick::Inside) return;
    rt::DisplayObject* m = viewClip("m");
    rt::DisplayObject* inner = part(m, "mc");
    if (zt == 0 && hit(part(m, "pic"), click, true)) {
        std::string entered;
        for (int k = 0; k < 3; ++k)
            if (const rt::TextField* t = textPart(inner, clipName("t", k))) entered += t->text();
        // An empty groove counts as a wrong code. The digits are compared as a number, so 095
        // matches an answer of 95.
        if (answer() != -1 && std::stoi(entered) == answer()) {
            zt = 1;
            showFrame(m, 2);
            play(part(m, "pic"), 2);
            play(part(viewClip("s_m"), "pic"), 2);
            showItem();
            Sounds::f_sound("on");
            Screen::showMessage(info[2]);
        } else {
            Sounds::f_sound("lock");
            Screen::showMessage(info[1]);
        }
        return;
    }
    for (int k = 0; k < 3; ++k)
        if (rt::TextField* t = textPart(inner, clipName("t", k)); hit(t, click, true)) {
            Screen::showMessage("");
            t->setText(std::to_string(nextDigit(std::stoi(t->text()))));
            return;
        }
    for (int k = 0; k < kGrooves; ++k)
        if (hit(part(inner, clipName("ge", k)), click, true)) {
            grooveClick(k);
            showMiti(shownView());
            return;
        }
}

}  // namespace veskora
