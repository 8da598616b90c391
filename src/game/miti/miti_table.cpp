#include "game/miti/miti_table.h"

#include <cstddef>

namespace veskora {
namespace {

using Form = MitiForm;
using Prompt = MitiPrompt;

// {id, title, form, prompt, closes straight to 1}; the class and what the player does follow.
const std::vector<MitiRow> kMitis = {
    {0, "需要输密码的谜题", Form::CloseUp, Prompt::None, true},  // Miti0: five digit wheels, `ok`
    {1, "需要物品的谜题", Form::Scene, Prompt::None, false},  // Miti1: item 3
    {2, "电梯", Form::Scene, Prompt::None, false},  // _2_Lift: battery item 9
    {3, "密码器谜题", Form::Scene, Prompt::None, false},  // Miti3: nine keys and an enter key
    {4, "云彩谜题", Form::Scene, Prompt::None, false},  // _4_Cloud: tiles 11 to 16 into six slots
    {5, "算术谜题", Form::Display, Prompt::None, false},  // Miti5: shows the target of puzzle 6
    {6, "颜色按钮谜题", Form::Scene, Prompt::None, false},  // Miti6: eight colour buttons, `ok`
    {7, "攀岩", Form::Scene, Prompt::None, false},  // _7_Wall: each hold clicked its digit's number of times
    {8, "水龙头谜题", Form::CloseUp, Prompt::None, true},  // _8_WaterTap: taps, five digits
    {9, "小礼堂谜题", Form::CloseUp, Prompt::None, false},  // _9_Chair: the seat chart is a close-up, the code panel stands in the scene
    {10, "化学谜题", Form::Scene, Prompt::None, false},  // _10_Mix: beakers and reagents
    {11, "蝴蝶画谜题", Form::Scene, Prompt::None, false},  // _11_Butterfly: paintings, cabinet numbers
    {12, "更衣室暗门", Form::Scene, Prompt::None, false},  // _12_AnMen: handle (family "手柄", state 2)
    {13, "101教室机关", Form::Scene, Prompt::None, false},  // _13_Eyes: an eye (item 69, or 26 or 27 in the tutorial), then a picture, later piece 28
    {14, "白板暗门", Form::Scene, Prompt::None, false},  // _14_BaiBanMen: clicks
    {15, "教室陷阱", Form::Scene, Prompt::None, false},  // _15_XianJing: a click while zodiac sign 11 is unlit
    {16, "黑板谜题", Form::Scene, Prompt::None, false},  // _16_Draw: press and drag; eraser item 30
    {17, "历史画顺序谜题", Form::Scene, Prompt::Direct, false},  // _17_LiShiHua: paintings moved left or right
    {18, "圆周率谜题", Form::Scene, Prompt::None, false},  // _18_YuanZhouLv: keypad
    {19, "扑克牌谜题", Form::CloseUp, Prompt::None, true},  // _19_Poker: card toggles
    {20, "砸玻璃暗门", Form::Scene, Prompt::None, false},  // _20_ChuiZi: hammer item 32
    {21, "钥匙机关", Form::Scene, Prompt::None, false},  // _21_Keys: six small keys (family "小钥匙")
    {22, "ASCII谜题", Form::Scene, Prompt::None, false},  // _22_ASCII: card item 39, six digits
    {23, "图形推理", Form::CloseUp, Prompt::None, false},  // _23_TuXingTuiLi: block 55 in the lid, shapes
    {24, "地理密码器", Form::CloseUp, Prompt::None, false},  // _24_DiLi: a 12 by 12 grid painted after item 41
    {25, "颜色谜题", Form::CloseUp, Prompt::None, false},  // _25_Color: three-block assemblies into four grooves
    {26, "凹凸问题", Form::CloseUp, Prompt::None, false},  // _26_AoTu: four single blocks, three digits
    {27, "RGB问题", Form::Inert, Prompt::None, false},  // _27_RGB: no role
    {28, "手轮机关", Form::Scene, Prompt::Stepper, false},  // _28_HandWheel: hand wheels (family "手轮")
    {29, "手轮门", Form::Scene, Prompt::Stepper, false},  // _29_HandWheelDoor: hand wheel 56
    {30, "移动墙", Form::Scene, Prompt::None, false},  // _30_MoveWall: battery item 9, a button
    {31, "课室桌椅问题", Form::CloseUp, Prompt::Stepper, false},  // _31_Chair: pictures moved by the prompt
    {32, "宿舍找不同", Form::Scene, Prompt::None, false},  // _32_FindDifferent_1: light switch
    {33, "宿舍找不同", Form::Scene, Prompt::None, false},  // _33_FindDifferent_2: five glowing pieces dragged in the dark
    {34, "两个方块机关", Form::CloseUp, Prompt::None, false},  // _34_DoubleBlock: two single blocks
    {35, "电门控制系统", Form::Scene, Prompt::None, false},  // _35_DoorControlSystem: a four-digit code per screen door, with preconditions
    {36, "音乐谜题", Form::CloseUp, Prompt::None, false},  // _36_XiaoXingXing: four single blocks, note buttons
    {37, "图片谜题", Form::CloseUp, Prompt::None, false},  // _37_Picture: eight dials
    {38, "摩斯密码门禁", Form::Display, Prompt::None, false},  // _38_Morse: lamps beside the Morse doors
    {39, "书本谜题", Form::Scene, Prompt::None, false},  // _39_Books: book item 64, books, piano keys
    {40, "钉床", Form::Display, Prompt::None, false},  // _40_Nail: the nail bed of room 18
    {41, "方块谜题", Form::CloseUp, Prompt::None, false},  // _41_Block: three three-block assemblies, nine buttons
    {42, "方位谜题", Form::Scene, Prompt::None, false},  // _42_FangWei: eight direction dials
    {43, "皮搋子机关", Form::Scene, Prompt::None, false},  // _43_TolietPlunge: a tile path out and back
    {44, "得到铁链", Form::Display, Prompt::None, false},  // _44_GetChain: a story event sets its state
    {45, "电梯暗门", Form::Scene, Prompt::None, false},  // _45_LiftAnMen: clicks
    {46, "Ga合金谜题", Form::Scene, Prompt::None, false},  // _46_Ga: lighter item 67, water from a beaker, metal item 68
    {47, "图形推理2", Form::CloseUp, Prompt::None, false},  // _47_TuXingTuiLi: shapes and digits from puzzle 23's answer
    {48, "密码+拼图", Form::Scene, Prompt::None, false},  // _48_Password: three digits (after story event 3's passage 4), then piece 28
    {49, "颜色钥匙六芒星机关", Form::Scene, Prompt::None, false},  // _49_ColorKey: white block 51, small keys in colour order
    {50, "方块与密码", Form::CloseUp, Prompt::None, false},  // _50_BlockAndNumber: two single blocks, five digits, item 68 above state 1
    {51, "单方块机关", Form::CloseUp, Prompt::None, false},  // _51_SingleBlock: block 45
    {52, "星座机关", Form::Scene, Prompt::Direct, false},  // _52_XingZuo: coins, sign buttons
    {53, "电门控制机关", Form::Scene, Prompt::None, false},  // _53_DoorControl: a switch
    {54, "钱币机关", Form::CloseUp, Prompt::None, false},  // _54_Coin: three coins
    {55, "钱币机关（金币）", Form::CloseUp, Prompt::None, true},  // _55_Coin: gold coin 73
    {56, "钱币机关", Form::CloseUp, Prompt::None, false},  // _56_Coin: two coins
    {57, "三位数密码", Form::Scene, Prompt::None, false},  // _57_Password: three digits, item 14 taken
    {58, "平台暗格", Form::Scene, Prompt::Stepper, false},  // _58_HandWheel: hand wheels
    {59, "挡路的雕像", Form::Scene, Prompt::None, false},  // _59_DiaoXiang: a click after story event 38
    {60, "101门密码", Form::CloseUp, Prompt::None, false},  // _60_Password: four digits (after story event 4)
    {61, "单方块机关", Form::CloseUp, Prompt::None, false},  // _61_SingleBlock: block 47
    {62, "单方块机关", Form::CloseUp, Prompt::None, false},  // _62_SingleBlock: block 51
};

}  // namespace

const std::vector<MitiRow>& mitiTable() { return kMitis; }

const MitiRow* mitiRow(int id) { return id >= 0 && std::size_t(id) < kMitis.size() ? &kMitis[std::size_t(id)] : nullptr; }

}  // namespace veskora
