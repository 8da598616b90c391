/*
 * Holds the catalogue of all items and builds the game's objects from it. Small helpers fill an
 * ItemRow for each kind of item, rows() lists them in id order, and itemRows() keeps that list for
 * the whole run. createItems() turns every row into an object, using the row's factory if it has
 * one and a plain Item if not. textAt() and nameAt() are the lookups by state that tolerate gaps
 * and short lists. Position equals id throughout, so a row can't be moved or left out without
 * breaking the lookups.
 */
#include "game/item/items.h"

#include <cassert>
#include <initializer_list>

#include "game/item/assembly.h"
#include "game/item/beaker.h"
#include "game/item/chemistry.h"
#include "game/item/item.h"
#include "game/item/special_items.h"

namespace veskora {
namespace {

using Texts = std::vector<std::string>;
using rt::Value;

// Texts by state, from state 1 on.
Texts s1(std::initializer_list<std::string> texts) {
    // Entry 0 is a blank filler that makes the index equal the state: two texts become {"", first,
    // second}.
    Texts out = {""};
    out.insert(out.end(), texts);
    return out;
}

// A placement that starts with a number is a room, and the item is drawn or taken only while that
// room is the current one. One that starts with a text names a clip, which Item accepts in any
// room and leaves to resolvePlacement to find.
Value room(int r, int n) { return Value::Array{r, n}; }
Value clip(const char* name, int n) { return Value::Array{name, n}; }
Value clip(const char* name, const char* child, int n) { return Value::Array{name, child, n}; }

template <class T>
std::unique_ptr<Item> make(const ItemRow& row) {
    // One template gives each class a factory with the same signature, so a row can store it as a
    // plain function pointer.
    return std::make_unique<T>(row);
}

// The recipe of an item that absorbs its partner and rises one state.
Recipe own(int id) { return {id, 1}; }

// The pattern appears only in the description; the name is given separately. Item 7 is called 梅花钥匙
// and described as a key engraved with 梅花.
ItemRow key(int id, const char* cls, const char* name, int chance, Value p, const char* pattern) {
    return {.id = id, .className = cls, .name = s1({name}), .states = {1}, .chance = chance, .p = std::move(p),
            .info = s1({std::string("一把刻着") + pattern + "图案的钥匙。"})};
}

// Here the name itself goes into the description, so changing it changes both texts.
ItemRow namedKey(int id, const char* cls, const char* name, int chance, Value p) {
    return {.id = id, .className = cls, .name = s1({name}), .states = {1}, .chance = chance, .p = std::move(p),
            .info = s1({std::string("一把名为") + name + "的钥匙。"})};
}

// The colour builds both name and description. The link is shared by all small keys and by card
// 39, so code that matches by family treats the card as one of them. Without p the key has no
// place in the world at the start.
ItemRow smallKey(int id, const char* cls, const char* colour, int chance, Value p = Value::array()) {
    return {.id = id, .className = cls, .name = s1({std::string(colour) + "小钥匙"}), .states = {1}, .link = "小钥匙",
            .chance = chance, .p = std::move(p), .info = s1({std::string("一把") + colour + "的小钥匙。"})};
}

// All tiles have the same name and family; only the place and, for tile 14, the description
// differ.
ItemRow tile(int id, const char* cls, Value p, const char* info = "一块瓷砖。") {
    return {.id = id, .className = cls, .name = s1({"瓷砖"}), .states = {1}, .link = "云彩", .p = std::move(p),
            .info = s1({info})};
}

// The name list has no blank filler because a beaker has a state 0. Its single entry still serves
// every state, as nameAt() falls back to the first name that isn't empty. The order of the tips
// matters: Beaker shows entry 0 when a filled beaker is offered a bottle and entry 1 when equal
// liquids are poured together.
ItemRow beaker(int id, const char* cls, Value p) {
    return {.id = id, .className = cls, .name = {"烧杯"}, .states = beakerStates(), .link = "烧杯", .p = std::move(p),
            .info = beakerInfos(), .tips = {"烧杯已盛有试剂。", "配制失败，两种试剂是相同的。"}, .make = make<Beaker>};
}

// The state is the number of blocks joined, so states 2 and 3 describe an assembly and drop the
// colour. The recipe names the block itself, which makes the inspected block grow and the held one
// disappear into it. State 1 has no combination message because joining always leads to 2 or 3.
ItemRow block(int id, const char* cls, const char* colour, Value p = Value::array()) {
    return {.id = id, .className = cls, .name = s1({"方块", "组合方块", "组合方块"}), .states = {1, 2, 3},
            .link = "组合方块", .p = std::move(p), .zuhe = own(id),
            .info = s1({std::string("一个") + colour + "的方块。", "两个方块组合在一起。", "三个方块组合在一起。"}),
            .zuheInfo = s1({"", "组合成功。", "组合成功。"}), .make = make<AssemblyBlock>};
}

// For items with one state and neither family nor recipe; special behaviour is added by wrapping
// the row in with().
ItemRow plain(int id, const char* cls, const char* name, const char* info, Value p = Value::array()) {
    return {.id = id, .className = cls, .name = s1({name}), .states = {1}, .p = std::move(p), .info = s1({info})};
}

// The row comes in by value, so the change stays in this copy until it is returned.
ItemRow with(ItemRow row, std::unique_ptr<Item> (*factory)(const ItemRow&)) {
    row.make = factory;
    return row;
}

// The rows must stand in id order without gaps, as itemRow() and createItems() use the position as
// the id. Where several states are listed, the first is the one a game starts with: item 26 lists
// 2 before 1 and so starts whole, while item 27 starts as a part. An empty or absent placement
// means the item lies nowhere until something else places or gives it.
std::vector<ItemRow> rows() {
    return {
        plain(0, "Item0", "蓝球", "一个蓝色的球。"),
        {.id = 1, .className = "Item1", .name = s1({"绿球"}), .states = {1}, .zuhe = Recipe{3, 1},
         .info = s1({"一个绿球，和橙球放在一起能得到云南白药。"})},
        // Only with the blue ball in hand, and nothing gives that.
        {.id = 2, .className = "Item2", .name = s1({"橙球"}), .states = {1}, .getNeedOther = 0, .p = room(4, 1),
         .zuhe = Recipe{3, 1}, .info = s1({"一个橙球，和绿球放在一起能得到云南白药。"})},
        plain(3, "_3_YunNanBaiYao", "云南白药", "云南白药。"),
        plain(4, "_4_IronWire", "回形针", "一枚回形针。", room(45, 1)),
        plain(5, "_5_Map", "教学楼地图", "一张教学楼的平面图。"),
        plain(6, "_6_Map", "地下室地图", "一张地下室的平面图。"),
        key(7, "Item7", "梅花钥匙", 4, room(69, 1), "梅花"),
        key(8, "Item8", "红桃钥匙", 7, clip("m13", 1), "红桃"),
        plain(9, "_9_Battery", "蓄电池", "一块蓄电池。", room(31, 1)),
        plain(10, "_10_TipsPaper", "提示纸", "一张提示纸。"),
        tile(11, "_11_Block", Value::array()),  // starts in the cloud puzzle's third socket
        tile(12, "_12_Block", room(87, 1)),
        tile(13, "_13_Block", room(45, 2)),
        with(tile(14, "_14_Block", room(12, 1), "一块瓷砖，背面似乎画着什么。"), make<_14_Block>),
        tile(15, "_15_Block", room(20, 1)),
        tile(16, "_16_Block", room(38, 1)),
        beaker(17, "_17_Beaker", room(46, kBeakerSpots[0])),  // its spot is drawn for every game
        beaker(18, "_18_Beaker", room(41, 1)),
        plain(19, "_19_Reagent", "试剂", "一瓶3号试剂。", clip("m18", 1)),
        plain(20, "_20_Reagent", "试剂", "一瓶不知名试剂。"),  // starts on the chemistry shelf
        beaker(21, "_21_Beaker", room(13, 1)),
        {.id = 22, .className = "_22_Bar", .name = s1({"手柄", "手柄"}), .states = {1, 2}, .link = "手柄",
         .p = Value::Array{kCabinetMarker}, .zuhe = own(22), .info = s1({"半截手柄，缺了一半。", "一个手柄。"})},
        {.id = 23, .className = "_23_Bar", .name = s1({"手柄", "手柄"}), .states = {1, 2}, .link = "手柄",
         .p = Value::Array{kCabinetMarker}, .zuhe = own(23), .info = s1({"半截手柄，缺了一半。", "一个手柄。"})},
        // No name of its own for the open state.
        {.id = 24, .className = "_24_Box", .name = s1({"密码箱"}), .states = {1, 3}, .p = Value::Array{kCabinetMarker},
         .info = s1({"一个密码箱。", "", "密码箱已经打开了。"}), .tips = {"密码错误。", "密码已重置。"},
         .make = make<_24_Box>},
        key(25, "Item25", "方块钥匙", 5, Value::array(), "方块"),
        // Whole already in the main game; the tutorial lays out its two parts.
        {.id = 26, .className = "_26_Part", .name = s1({"部件", "大眼球"}), .states = {2, 1}, .link = "眼球",
         .p = clip("m37_p5", 1), .zuhe = own(26), .info = s1({"一个部件。", "一个大眼球，有点吓人。"})},
        {.id = 27, .className = "_27_Part", .name = s1({"部件", "大眼球"}), .states = {1, 2}, .link = "眼球",
         .zuhe = own(27), .info = s1({"一个部件。", "一个大眼球，有点吓人。"})},
        // Its picture (state) is drawn for every game.
        {.id = 28, .className = "_28_Pazzle", .name = s1({"拼图", "拼图", "拼图"}), .states = {1, 2, 3},
         .p = clip("m13", 2), .info = s1({"一块拼图。", "一块拼图。", "一块拼图。"}), .make = make<_28_Pazzle>},
        plain(29, "_29_FenBi", "粉笔", "一支粉笔。"),
        plain(30, "_30_HeiBanCa", "黑板擦", "一个黑板擦。", room(48, 1)),
        {.id = 31, .className = "_31_YuanZhouLv", .name = s1({"纸条", "纸条"}), .states = {1, 2}, .p = room(6, 1),
         .info = s1({"一张纸条。", "纸条浸过水后，上面的字变了。"}), .make = make<_31_YuanZhouLv>},
        plain(32, "_32_ChuiZi", "锤子", "一把锤子。", room(14, 1)),
        smallKey(33, "_33_SmallKey", "红色", 3),
        smallKey(34, "_34_SmallKey", "黄色", 2),
        smallKey(35, "_35_SmallKey", "蓝色", 2),
        smallKey(36, "_36_SmallKey", "绿色", 2),
        smallKey(37, "_37_SmallKey", "橙色", 3, room(14, 2)),
        smallKey(38, "_38_SmallKey", "紫色", 2, room(35, 1)),
        {.id = 39, .className = "_39_Card", .name = s1({"磁卡"}), .states = {1}, .link = "小钥匙", .p = room(33, 1),
         .info = s1({"一张磁卡。"}), .tips = {"磁卡背面还有两个字符。"}, .make = make<_39_Card>},
        plain(40, "_40_Object", "物品", "一个物品。"),
        with(plain(41, "_41_DiLi", "纸条", "一张纸条，上面写着一组经纬度。", clip("m37_p2", 1)), make<_41_DiLi>),
        key(42, "Item42", "黑桃钥匙", 3, clip("m9", "mc1", 1), "黑桃"),
        plain(43, "_43_FangDaJing", "放大镜", "一个放大镜。"),
        block(44, "_44_Block", "洋红色", clip("m9", "mc2", 1)),
        block(45, "_45_Block", "黄色", clip("m39_bookcase", 1)),
        block(46, "_46_Block", "青色", room(62, 1)),
        block(47, "_47_Block", "黑色", room(82, 1)),
        block(48, "_48_Block", "洋红色", room(85, 1)),
        block(49, "_49_Block", "黄色", room(44, 1)),
        block(50, "_50_Block", "青色", room(54, 1)),
        block(51, "_51_Block", "白色", clip("m17", "mc", 1)),
        block(52, "_52_Block", "洋红色", room(48, 2)),
        block(53, "_53_Block", "黄色", clip("m10", "ange", 1)),
        block(54, "_54_Block", "青色", room(49, 1)),
        block(55, "_55_Block", "灰色"),  // lies in the book
        {.id = 56, .className = "_56_HandWheel", .name = s1({"手轮"}), .states = {1}, .link = "手轮",
         .info = s1({"一个红色的手轮，可以用来开阀门。"})},
        namedKey(57, "_57_SunKey", "日之钥", 1, clip("f_ange", 1)),
        namedKey(58, "_58_MoonKey", "月之钥", 2, room(90, 1)),
        namedKey(59, "_59_MetalKey", "金之钥", 1, clip("m26", 1)),
        namedKey(60, "_60_WoodKey", "木之钥", 3, Value::array()),
        namedKey(61, "_61_WaterKey", "水之钥", 4, clip("s_m8", 1)),
        namedKey(62, "_62_FireKey", "火之钥", 2, clip("m58", 1)),
        // Out of reach where it lies; only a story event hands it over.
        {.id = 63, .className = "_63_EarthKey", .name = s1({"土之钥"}), .states = {1}, .chance = 2,
         .getNeedOther = kNeverByHand, .p = room(8, 1), .info = s1({"一把名为土之钥的钥匙。"})},
        with(plain(64, "_64_Book", "书本", "一本书。", room(11, 1)), make<_64_Book>),
        plain(65, "_65_TolietPlunger", "马桶吸", "一个马桶吸。", room(88, 1)),
        plain(66, "_66_Chain", "麻绳", "一捆麻绳。"),
        with(plain(67, "_67_Lighter", "打火机", "一个打火机。"), make<_67_Lighter>),  // places itself in room 65 or 66
        {.id = 68, .className = "_68_Ga", .name = s1({"金属板", "金属片"}), .states = {1, 2}, .p = room(84, 1),
         .info = s1({"一块金属板，上面刻着字母Ga。", "金属在热水里熔化了，露出藏在里面的一张黄色纸片。"})},
        // The small eye has a name for its one state, 2, only.
        {.id = 69, .className = "_69_Eye", .name = s1({"", "小眼球"}), .states = {2}, .link = "眼球",
         .p = room(32, 2), .info = s1({"", "一只布满血丝的小眼球。"})},
        namedKey(70, "_70_StarKey", "星之钥", 2, Value::array()),
        {.id = 71, .className = "_71_Coin", .name = s1({"铜币"}), .states = {1}, .link = "钱币", .p = clip("m13", 3),
         .info = s1({"一枚铜币。"})},
        {.id = 72, .className = "_72_Coin", .name = s1({"银币"}), .states = {1}, .link = "钱币", .p = room(72, 1),
         .info = s1({"一枚银币。"})},
        // The gold coin lies in the cellar too: on line 5's own road it is the only way to the
        // gold-coin door 273 of floor -2, and through room 80 to the corridor of room 79.
        {.id = 73, .className = "_73_Coin", .name = s1({"金币"}), .states = {1}, .link = "钱币", .p = room(90, 2),
         .info = s1({"一枚金币。"})},
        plain(74, "_74_TolietPlunger", "马桶吸", "一个马桶吸。", clip("m4", 1)),
        {.id = 75, .className = "_75_HandWheel", .name = s1({"手轮"}), .states = {1}, .link = "手轮",
         .info = s1({"一个绿色的手轮，可以用来开阀门。"})},
    };
}

}  // namespace

const std::vector<ItemRow>& itemRows() {
    // Built on the first call and kept until the program ends, so references and pointers into the
    // table stay valid. The objects copy their changing values from it, and each new game can
    // start from the same rows.
    static const std::vector<ItemRow> table = rows();
    return table;
}

// Answers null for an id outside the table, including the -1 that stands for no item, so callers
// have to test the result.
const ItemRow* itemRow(int id) {
    const auto& table = itemRows();
    return id >= 0 && size_t(id) < table.size() ? &table[size_t(id)] : nullptr;
}

// Appends to the array, which must be empty at the start: row 0 has to land at position 0. The
// assert catches a misplaced row in debug builds only; with NDEBUG the items would silently sit
// under wrong ids.
void createItems(ItemArray& items) {
    for (const ItemRow& row : itemRows()) {
        assert(row.id == int(items.size()));
        items.push(row.make ? row.make(row) : std::make_unique<Item>(row));
    }
}

// The sign is tested before the cast, since a negative state would turn into a huge index. Out of
// range it returns a static empty string, so the reference stays valid after the call.
const std::string& textAt(const std::vector<std::string>& texts, int zt) {
    static const std::string none;
    return zt >= 0 && size_t(zt) < texts.size() ? texts[size_t(zt)] : none;
}

// A name missing for the current state is replaced by the first one present. Box 24 in state 3 is
// past the end of its list {"", "密码箱"} and still reads 密码箱. Descriptions go through textAt() alone
// and have no such fallback.
const std::string& nameAt(const std::vector<std::string>& names, int zt) {
    const std::string& own = textAt(names, zt);
    if (!own.empty()) return own;
    for (const std::string& name : names)
        if (!name.empty()) return name;
    // Reached only when the list holds no name at all; own is empty here.
    return own;
}

}  // namespace veskora
