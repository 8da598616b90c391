#include "game/miti/assembly_grooves.h"
#include "game/miti/block_numbers.h"
#include "game/miti/books.h"
#include "game/miti/butterfly.h"
#include "game/miti/card_locks.h"
#include "game/miti/chair_board.h"
#include "game/miti/climbing_wall.h"
#include "game/miti/cloud_tiles.h"
#include "game/miti/code_locks.h"
#include "game/miti/dial_puzzles.h"
#include "game/miti/eye_sockets.h"
#include "game/miti/lift_panel.h"
#include "game/miti/mitis.h"
#include "game/miti/move_wall.h"
#include "game/miti/seat_code.h"
#include "game/miti/secret_doors.h"
#include "game/miti/shape_classes.h"
#include "game/miti/story_gated.h"
#include "game/miti/sockets.h"
#include "game/miti/test_puzzles.h"
#include "game/miti/world_grid.h"
#include "game/miti/zodiac_panel.h"

#include <cassert>
#include <type_traits>

#include "game/item/item.h"

namespace veskora {
namespace {

using Form = MitiForm;
using Prompt = MitiPrompt;

// The factory of a puzzle with a class of its own.
template <class T>
std::unique_ptr<Miti> own(ItemArray& items) {
    if constexpr (std::is_constructible_v<T, ItemArray&>)
        return std::make_unique<T>(items);
    else
        return std::make_unique<T>();
}

// {id, class, title, form, prompt, closes straight to 1}; then what the player does.
const std::vector<MitiRow> kMitis = {
    {0, "Miti0", "需要输密码的谜题", Form::CloseUp, Prompt::None, true, own<Miti0>},  // five digit wheels, `ok`
    {1, "Miti1", "需要物品的谜题", Form::Scene, Prompt::None, false, own<Miti1>},  // item 3
    {2, "_2_Lift", "电梯", Form::Scene, Prompt::None, false, own<_2_Lift>},  // battery item 9
    {3, "Miti3", "密码器谜题", Form::Scene, Prompt::None, false, own<Miti3>},  // nine keys and an enter key
    {4, "_4_Cloud", "云彩谜题", Form::Scene, Prompt::None, false, own<_4_Cloud>},  // tiles 11 to 16 into six slots
    {5, "Miti5", "算术谜题", Form::Display, Prompt::None, false, own<Miti5>},  // shows the target of puzzle 6
    {6, "Miti6", "颜色按钮谜题", Form::Scene, Prompt::None, false, own<Miti6>},  // eight colour buttons, `ok`
    {7, "_7_Wall", "攀岩", Form::Scene, Prompt::None, false, own<_7_Wall>},  // each hold clicked its digit's number of times
    {8, "_8_WaterTap", "水龙头谜题", Form::CloseUp, Prompt::None, true, own<_8_WaterTap>},  // taps, five digits
    {9, "_9_Chair", "小礼堂谜题", Form::CloseUp, Prompt::None, false, own<_9_Chair>},  // the seat chart is a close-up, the code panel stands in the scene
    {10, "_10_Mix", "化学谜题", Form::Scene, Prompt::None, false},  // beakers and reagents
    {11, "_11_Butterfly", "蝴蝶画谜题", Form::Scene, Prompt::None, false, own<_11_Butterfly>},  // paintings, cabinet numbers
    {12, "_12_AnMen", "更衣室暗门", Form::Scene, Prompt::None, false, own<_12_AnMen>},  // handle (family "手柄", state 2)
    {13, "_13_Eyes", "101教室机关", Form::Scene, Prompt::None, false, own<_13_Eyes>},  // an eye (item 69, or 26 or 27 in the tutorial), then a picture, later piece 28
    {14, "_14_BaiBanMen", "白板暗门", Form::Scene, Prompt::None, false, own<_14_BaiBanMen>},  // clicks
    {15, "_15_XianJing", "教室陷阱", Form::Scene, Prompt::None, false, own<_15_XianJing>},  // a click while zodiac sign 11 is unlit
    {16, "_16_Draw", "黑板谜题", Form::Scene, Prompt::None, false},  // press and drag; eraser item 30
    {17, "_17_LiShiHua", "历史画顺序谜题", Form::Scene, Prompt::Direct, false, own<_17_LiShiHua>},  // paintings moved left or right
    {18, "_18_YuanZhouLv", "圆周率谜题", Form::Scene, Prompt::None, false, own<_18_YuanZhouLv>},  // keypad
    {19, "_19_Poker", "扑克牌谜题", Form::CloseUp, Prompt::None, true, own<_19_Poker>},  // card toggles
    {20, "_20_ChuiZi", "砸玻璃暗门", Form::Scene, Prompt::None, false, own<_20_ChuiZi>},  // hammer item 32
    {21, "_21_Keys", "钥匙机关", Form::Scene, Prompt::None, false},  // six small keys (family "小钥匙")
    {22, "_22_ASCII", "ASCII谜题", Form::Scene, Prompt::None, false, own<_22_ASCII>},  // card item 39, six digits
    {23, "_23_TuXingTuiLi", "图形推理", Form::CloseUp, Prompt::None, false, own<_23_TuXingTuiLi>},  // block 55 in the lid, shapes
    {24, "_24_DiLi", "地理密码器", Form::CloseUp, Prompt::None, false, own<_24_DiLi>},  // a 12 by 12 grid painted after item 41
    {25, "_25_Color", "颜色谜题", Form::CloseUp, Prompt::None, false, own<_25_Color>},  // three-block assemblies into four grooves
    {26, "_26_AoTu", "凹凸问题", Form::CloseUp, Prompt::None, false, own<_26_AoTu>},  // four single blocks, three digits
    {27, "_27_RGB", "RGB问题", Form::Inert, Prompt::None, false},  // no role
    {28, "_28_HandWheel", "手轮机关", Form::Scene, Prompt::Stepper, false},  // hand wheels (family "手轮")
    {29, "_29_HandWheelDoor", "手轮门", Form::Scene, Prompt::Stepper, false},  // hand wheel 56
    {30, "_30_MoveWall", "移动墙", Form::Scene, Prompt::None, false, own<_30_MoveWall>},  // battery item 9, a button
    {31, "_31_Chair", "课室桌椅问题", Form::CloseUp, Prompt::Stepper, false, own<_31_Chair>},  // pictures moved by the prompt
    {32, "_32_FindDifferent_1", "宿舍找不同", Form::Scene, Prompt::None, false},  // light switch
    {33, "_33_FindDifferent_2", "宿舍找不同", Form::Scene, Prompt::None, false},  // five glowing pieces dragged in the dark
    {34, "_34_DoubleBlock", "两个方块机关", Form::CloseUp, Prompt::None, false, own<_34_DoubleBlock>},  // two single blocks
    {35, "_35_DoorControlSystem", "电门控制系统", Form::Scene, Prompt::None, false, own<_35_DoorControlSystem>},  // a four-digit code per screen door, with preconditions
    {36, "_36_XiaoXingXing", "音乐谜题", Form::CloseUp, Prompt::None, false, own<_36_XiaoXingXing>},  // four single blocks, note buttons
    {37, "_37_Picture", "图片谜题", Form::CloseUp, Prompt::None, false, own<_37_Picture>},  // eight dials
    {38, "_38_Morse", "摩斯密码门禁", Form::Display, Prompt::None, false, own<_38_Morse>},  // lamps beside the Morse doors
    {39, "_39_Books", "书本谜题", Form::Scene, Prompt::None, false, own<_39_Books>},  // book item 64, books, piano keys
    {40, "_40_Nail", "钉床", Form::Display, Prompt::None, false, own<_40_Nail>},  // the nail bed of room 18
    {41, "_41_Block", "方块谜题", Form::CloseUp, Prompt::None, false, own<_41_Block>},  // three three-block assemblies, nine buttons
    {42, "_42_FangWei", "方位谜题", Form::Scene, Prompt::None, false, own<_42_FangWei>},  // eight direction dials
    {43, "_43_TolietPlunge", "皮搋子机关", Form::Scene, Prompt::None, false},  // a tile path out and back
    {44, "_44_GetChain", "得到铁链", Form::Display, Prompt::None, false, own<_44_GetChain>},  // a story event sets its state
    {45, "_45_LiftAnMen", "电梯暗门", Form::Scene, Prompt::None, false, own<_45_LiftAnMen>},  // clicks
    {46, "_46_Ga", "Ga合金谜题", Form::Scene, Prompt::None, false},  // lighter item 67, water from a beaker, metal item 68
    {47, "_47_TuXingTuiLi", "图形推理2", Form::CloseUp, Prompt::None, false, own<_47_TuXingTuiLi>},  // shapes and digits from puzzle 23's answer
    {48, "_48_Password", "密码+拼图", Form::Scene, Prompt::None, false, own<_48_Password>},  // three digits (after story event 3's passage 4), then piece 28
    {49, "_49_ColorKey", "颜色钥匙六芒星机关", Form::Scene, Prompt::None, false},  // white block 51, small keys in colour order
    {50, "_50_BlockAndNumber", "方块与密码", Form::CloseUp, Prompt::None, false, own<_50_BlockAndNumber>},  // two single blocks, five digits, item 68 above state 1
    {51, "_51_SingleBlock", "单方块机关", Form::CloseUp, Prompt::None, false, own<_51_SingleBlock>},  // block 45
    {52, "_52_XingZuo", "星座机关", Form::Scene, Prompt::Direct, false, own<_52_XingZuo>},  // coins, sign buttons
    {53, "_53_DoorControl", "电门控制机关", Form::Scene, Prompt::None, false, own<_53_DoorControl>},  // a switch
    {54, "_54_Coin", "钱币机关", Form::CloseUp, Prompt::None, false, own<_54_Coin>},  // three coins
    {55, "_55_Coin", "钱币机关（金币）", Form::CloseUp, Prompt::None, true, own<_55_Coin>},  // gold coin 73
    {56, "_56_Coin", "钱币机关", Form::CloseUp, Prompt::None, false, own<_56_Coin>},  // two coins
    {57, "_57_Password", "三位数密码", Form::Scene, Prompt::None, false, own<_57_Password>},  // three digits, item 14 taken
    {58, "_58_HandWheel", "平台暗格", Form::Scene, Prompt::Stepper, false},  // hand wheels
    {59, "_59_DiaoXiang", "挡路的雕像", Form::Scene, Prompt::None, false, own<_59_DiaoXiang>},  // a click after story event 38
    {60, "_60_Password", "101门密码", Form::CloseUp, Prompt::None, false, own<_60_Password>},  // four digits (after story event 4)
    {61, "_61_SingleBlock", "单方块机关", Form::CloseUp, Prompt::None, false, own<_61_SingleBlock>},  // block 47
    {62, "_62_SingleBlock", "单方块机关", Form::CloseUp, Prompt::None, false, own<_62_SingleBlock>},  // block 51
};

}  // namespace

const std::vector<MitiRow>& mitiRows() { return kMitis; }

const MitiRow* mitiRow(int id) { return id >= 0 && size_t(id) < kMitis.size() ? &kMitis[size_t(id)] : nullptr; }

void createMitis(MitiArray& mitis, ItemArray& items) {
    for (const MitiRow& row : kMitis) {
        assert(row.id == int(mitis.size()));
        std::unique_ptr<Miti> miti = row.make ? row.make(items) : std::make_unique<Miti>();
        miti->index = row.id;
        miti->name = row.title;
        mitis.push(std::move(miti));
    }
}

}  // namespace veskora
