/*
 * Holds the cut-scenes as constant tables and answers lookups on them: a scene by name, the view
 * `Change` turns to, a ladder's far end, `ChuanSong`'s landing. The lookups for scenes, change
 * rows and landings hand out pointers or references into tables that are built once at start-up
 * and not altered here, so callers may keep them while the program runs. Beside the tables stand
 * the small rules for playing them: which cues must not repeat, how a frame label becomes a line
 * number, and how the shaken view swings. Only `Quake::step` changes state, the direction kept in
 * its own object.
 */
#include "game/juqing/movie/movie_table.h"

#include <charconv>
#include <cmath>

namespace veskora {
namespace {

using A = CueAct;
using L = Look;

// The inner clips the timelines place (defined with the cut-scene clips), and the nested
// animations that hold a clip on one of its stop frames and let it go on.
constexpr const char* kView32 = "Movie_View32";  // room 32 seen from inside a cut-scene, frame = view
// `SuSuXian` places it twice under the instance name `movie`, on frames 26 and 105, the very
// frames labelled "4" and "13". `PlayMoviePlot::waiting` looks the child up by that name and takes
// no click until it shows its last frame, so the name and the frames must move together with those
// line labels.
constexpr const char* kInner = "Movie_Inner";    // an animation that a line waits for
// Placed as `wrw` from frame 1 to the scene's last frame, so that it is there for each `Window`
// and `HideWindows` cue, which reach the portraits through that name.
constexpr const char* kWindows = "Jq_Wrw";       // the window portraits mc1 to mc6

// The earthquake's timeline, shared by `DiZhen` and `DiZhen2`: the room view shows beneath
// the band while it shakes, and the screen goes black at "黑屏".
const std::vector<MovieStep> kQuakeSteps = {
    {1, "", "一切如常", L::Band},
    {10, "开始", "气氛变得古怪"},
    {20, "1", ""},
    {35, "2", ""},
    {50, "3", ""},
    {65, "地震", "地面开始震动"},
    {75, "4", ""},
    {90, "5", ""},
    {105, "地震加强", "震动加剧"},
    {115, "6", ""},
    {130, "7", ""},
    {145, "进一步加强", "天花板簌簌落灰"},
    {155, "8", ""},
    {170, "9", ""},
    {185, "黑屏", "眼前一黑", L::Black},
    {195, "10", ""},
    {210, "11", ""},
    {225, "", "震动停止了"},
};

// A scene with a single line, the ending's name, before its last frame.
std::vector<MovieStep> shortEnding(const char* opening, const char* closing) {
    // The closing label stands on frame 44, so a scene built from this must have exactly 44
    // frames: `PlayMoviePlot` tests for "gameover" only when the clip is on its last frame. Frames
    // 20 to 29 still show the opening caption, because an empty caption keeps the one before.
    return {{1, "", opening, L::Picture}, {20, "1", ""}, {30, "", closing}, {44, "gameover", ""}};
}

// A cue finds its frame through its label, so the label must occur among the same scene's steps,
// as "end" on frame 419 does for `KaiChangBai`. Steps ascend from frame 1, and the first names a
// look, since `Keep` would have no step before it to copy. An ending carries "gameover" on its
// last frame, 92 of 92 in `BadEnding`; without it the player would close it like an ordinary
// cut-scene. `kQuakeSteps` has to be defined above this table, because objects in one file are
// initialised in order and its steps are copied here twice.
const std::vector<MovieScene> kScenes = {
    // --- the story ---
    {"KaiChangBai", "开场白", 423, {251, 254, 415, 423},
     {
         {1, "", "一片黑暗", L::Black},
         {20, "1", ""},
         {30, "", "小琪醒来", L::Picture},
         {40, "2", ""},
         {60, "3", ""},
         {80, "4", ""},
         {100, "5", ""},
         {120, "", "小琪站起身"},
         {150, "6", ""},
         {170, "7", ""},
         {190, "8", ""},
         {210, "", "走廊里传来脚步声"},
         {251, "", "小琪登场"},    // held by 小琪登场1, which shows the next frame
         {252, "", "小琪登场（续）"},  // held by 小琪登场2, which lets the clip play on
         {254, "", "回过神来"},    // held by MC5
         {255, "", "环顾教室"},
         {265, "9", ""},
         {280, "10", ""},
         {294, "", "看向教室后方"},  // the inner view turns at 294, 324 and 354
         {324, "", "看向墙上的画"},
         {330, "11", ""},  // each line over the view it speaks of
         {354, "", "看向门口"},
         {370, "12", "门上的标记"},
         {415, "", "回忆涌上心头"},  // held by 回忆1, which shows the next frame
         {416, "13", ""},
         {417, "", "开场结束"},
         {419, "end", ""},
     },
     {
         {"skip", "", 1, 423, 540, 8, "跳过"},
         {"小琪登场1", "小琪登场1", 251, 251, 240, 160},
         {"小琪登场2", "小琪登场2", 252, 252, 240, 160},
         {"MC5", "MC5", 254, 254, 240, 160},
         {"mc", kView32, 255, 414},
         {"回忆1", "回忆1", 415, 415, 240, 160},
     },
     {{"end", A::Music, "m_bgm"}, {"end", A::Scene}, {"end", A::StopLooking}}},

    {"ChuanSong", "传送", 330, {},
     {
         {1, "", "小琪望着那幅画", L::Picture},
         {8, "开始", "画中透出光芒"},
         {20, "1", ""},
         {35, "2", ""},
         {50, "3", ""},
         {65, "转向", "视线被拉了回来"},
         {75, "4", ""},
         {90, "5", ""},
         {105, "6", ""},
         {120, "地震", "地面开始震动"},
         {130, "7", ""},
         {145, "8", ""},
         {160, "9", ""},
         {175, "地震加强", "震动越来越强"},
         {185, "10", ""},
         {200, "11", ""},
         {215, "12", ""},
         {230, "进一步加强", "整栋楼都在摇晃"},
         {240, "13", ""},
         {255, "14", ""},
         {270, "黑屏", "眼前一黑", L::Black},
         {280, "15", ""},
         {295, "16", ""},
         {310, "17", ""},
         {320, "", "不知身在何处"},
     },
     {{"mc", kView32, 1, 269}},  // the quake shakes it about its rest at 0
     {{"开始", A::Music, "clear"},
      {"开始", A::Scene},
      {"转向", A::Scene},
      {"地震", A::QuakeStart},
      {"地震", A::Music, "m_危险2"},
      {"地震加强", A::QuakeStronger},
      {"进一步加强", A::QuakeStronger},
      {"黑屏", A::Music, "clear"},
      {"黑屏", A::StopLooking},
      {"黑屏", A::Scene}}},

    {"DiZhen", "地震", 240, {}, kQuakeSteps, {},
     {{"开始", A::Music, "clear"},
      {"地震", A::QuakeStart},
      {"地震", A::Music, "m_危险2"},
      {"地震加强", A::QuakeStronger},
      {"进一步加强", A::QuakeStronger},
      {"黑屏", A::Music, "clear"},
      {"黑屏", A::QuakeStop},
      {"黑屏", A::StopLooking}}},

    // The same clip, whose cues only change the music: nothing shakes.
    {"DiZhen2", "余震", 240, {}, kQuakeSteps, {},
     {{"开始", A::Music, "clear"},
      {"地震", A::Music, "m_危险2"},
      {"黑屏", A::Music, "clear"},
      {"黑屏", A::StopLooking}}},

    {"XianJing", "陷阱", 135, {135},
     {
         {1, "", "教室的地板", L::Picture},
         {10, "1", ""},
         {20, "", "坠落"},
         {40, "2", ""},
         {55, "3", ""},
         {70, "4", ""},
         {85, "5", ""},
         {100, "6", ""},
         {115, "", "落到了楼下"},
     },
     {}, {}},

    {"Zhang_1", "窗口对话（一）", 230, {},
     {
         {1, "", "窗口亮了起来", L::Picture},
         {8, "显示珍弓", "珍弓出现在窗口"},
         {15, "1", ""},
         {28, "2", ""},
         {40, "显示小琪", "小琪出现在窗口"},
         {48, "3", ""},
         {60, "显示素素", "素素出现在窗口"},
         {68, "4", ""},
         {80, "5", ""},
         {92, "显示佩芝", "佩芝出现在窗口"},
         {100, "6", ""},
         {115, "7", ""},
         {130, "8", ""},
         {145, "9", ""},
         {160, "10", ""},
         {175, "11", ""},
         {190, "隐藏窗口人物", "窗口暗了下去"},
         {200, "12", ""},
         {215, "", "对话结束"},
     },
     {{"wrw", kWindows, 1, 230, 0, 40}},
     {{"显示珍弓", A::Window, "", 1, 5},
      {"显示小琪", A::Window, "", 2, 2},
      {"显示素素", A::Window, "", 3, 7},
      {"显示佩芝", A::Window, "", 4, 6},
      {"隐藏窗口人物", A::HideWindows, "", 0, 6}}},

    {"Zhang_2", "窗口对话（二）", 110, {},
     {
         {1, "", "窗口亮了起来", L::Picture},
         {8, "显示珍弓", "珍弓出现在窗口"},
         {15, "1", ""},
         {25, "显示小琪", "小琪出现在窗口"},
         {32, "2", ""},
         {45, "显示素素", "素素出现在窗口"},
         {52, "3", ""},
         {70, "4", ""},
         {90, "", "对话结束"},
     },
     {{"wrw", kWindows, 1, 110, 0, 40}},
     {{"显示珍弓", A::Window, "", 1, 5}, {"显示小琪", A::Window, "", 2, 2}, {"显示素素", A::Window, "", 3, 7}}},

    {"Zhang_3", "窗口对话（三）", 100, {},
     {
         {1, "", "窗口亮了起来", L::Picture},
         {8, "显示小琪", "小琪出现在窗口"},
         {15, "1", ""},
         {25, "显示素素", "素素出现在窗口"},
         {32, "2", ""},
         {48, "3", ""},
         {64, "4", ""},
         {80, "", "对话结束"},
     },
     {{"wrw", kWindows, 1, 100, 0, 40}},
     {{"显示小琪", A::Window, "", 2, 2}, {"显示素素", A::Window, "", 3, 7}}},

    {"HelpLingZi", "援救凌紫", 150, {},
     {
         {1, "", "远处有人呼救", L::Picture},
         {10, "1", ""},
         {20, "显示窗口人物", "窗口里的两个人"},
         {30, "2", ""},
         {45, "3", ""},
         {60, "4", ""},
         {75, "5", ""},
         {95, "隐藏窗口人物", "窗口暗了下去"},
         {105, "6", ""},
         {120, "", "援救结束"},
     },
     {{"wrw", kWindows, 1, 150, 0, 40}},
     {{"显示窗口人物", A::Window, "", 1, 2},
      {"显示窗口人物", A::Window, "", 2, 9},
      {"隐藏窗口人物", A::HideWindows, "", 0, 2}}},

    {"XuerLeave", "雪儿离去", 150, {},
     {
         {1, "", "雪儿停下了脚步", L::Picture},
         {10, "显示窗口人物", "窗口里的两个人"},
         {20, "1", ""},
         {35, "2", ""},
         {50, "3", ""},
         {65, "4", ""},
         {80, "5", ""},
         {95, "隐藏窗口人物", "窗口暗了下去"},
         {105, "6", ""},
         {120, "", "雪儿走远了"},
     },
     {{"wrw", kWindows, 1, 150, 0, 40}},
     {{"显示窗口人物", A::Window, "", 1, 2},
      {"显示窗口人物", A::Window, "", 2, 8},
      {"隐藏窗口人物", A::HideWindows, "", 0, 2}}},

    {"BadEnding", "坏结局", 92, {92},
     {{1, "", "一切都结束了", L::Black}, {40, "1", ""}, {60, "", "黑暗吞没了一切"}, {92, "gameover", ""}},
     {}, {}},

    {"LingZiDie_1", "凌紫坠落", 141, {141},
     {
         {1, "", "天台边缘", L::Picture},
         {8, "开始", "四周安静下来"},
         {15, "1", ""},
         {30, "2", ""},
         {45, "3", ""},
         {60, "music", "凌紫脚下一滑"},
         {70, "4", ""},
         {80, "", "坠落", L::Black},
         {95, "5", ""},
         {110, "", "一片寂静"},
         {141, "gameover", ""},
     },
     {},
     {{"开始", A::Music, "clear"}, {"music", A::Music, "m_危险1"}}},

    {"ZhenGongXian", "珍弓线结局", 200, {200},
     {
         {1, "", "珍弓线的终点", L::Picture},
         {60, "爆炸声", "远处传来爆炸声"},
         {70, "", "火光照亮了夜空"},
         {140, "1", ""},
         {160, "", "故事落幕"},
         {200, "gameover", ""},
     },
     {},
     {{"爆炸声", A::Music, "clear"}, {"爆炸声", A::Effect, "boom"}}},

    {"LingZiXian", "凌紫线结局", 44, {44}, shortEnding("凌紫线的终点", "故事落幕"), {}, {}},

    // Held on frames 1 and 2 by two memories, each showing the next frame, then on 7, 75 and
    // 79 by animations that let it play on; two lines wait for the inner `movie`.
    {"SuSuXian", "素素线结局", 402, {1, 2, 7, 75, 79, 402},
     {
         {1, "", "回忆（一）", L::Picture},
         {2, "", "回忆（二）"},
         {3, "1", ""},
         {4, "", "回到现实"},
         {5, "music1", "温暖的音乐响起"},
         {7, "", "素素走了过来"},
         {10, "2", ""},
         {18, "3", ""},
         {26, "4", ""},
         {34, "5", ""},
         {42, "6", ""},
         {50, "7", ""},
         {58, "8", ""},
         {66, "9", ""},
         {75, "", "两人相拥"},
         {77, "10", ""},
         {79, "", "天亮了"},
         {85, "11", ""},
         {95, "12", ""},
         {105, "13", ""},
         {115, "14", ""},
         {125, "15", ""},
         {135, "16", ""},
         {145, "clear", "音乐停了"},
         {155, "17", ""},
         {170, "18", ""},
         {185, "music2", "片尾曲响起"},
         {195, "19", ""},
         {215, "20", ""},
         {235, "21", ""},
         {255, "22", ""},
         {275, "23", ""},
         {295, "", "尾声"},
         {402, "gameover", ""},
     },
     {
         {"回忆1", "回忆1", 1, 1, 240, 160},
         {"回忆4", "回忆4", 2, 2, 240, 160},
         {"MC5", "MC5", 7, 7, 240, 160},
         {"movie", kInner, 26, 26, 0, 300},
         {"MC4", "MC4", 75, 75, 240, 160},
         {"MC2", "MC2", 79, 79, 240, 160},
         {"movie", kInner, 105, 105, 0, 300},
     },
     {{"music1", A::Music, "m_高兴1"},
      {"clear", A::Music, "clear"},
      {"music2", A::Music, "m_片尾曲"},
      {"17", A::FastForwardOff}}},

    {"XinShouXian", "新手线结局", 44, {44}, shortEnding("新手线的终点", "教学结束"), {}, {}},

    // --- what puzzles start: only a band, so the changing room view shows beneath ---
    {"Change", "机关", 201, {201},
     {
         {1, "", "……", L::Band},
         {10, "开始", "机关启动"},
         {60, "change", "某处发生了变化"},
         {150, "end", "回到原处"},
         {151, "", "回到原处"},
     },
     {},
     {{"开始", A::Message, "……"}, {"change", A::Scene}, {"end", A::Scene}}},

    {"DoorControlSystem", "电子屏幕", 150, {150},
     {
         {1, "", "门禁系统", L::Band},
         {10, "开始", "远处的电子屏幕"},
         {40, "change", "电幕熄灭了"},
         {120, "end", "回到原处"},
         {121, "", "回到原处"},
     },
     {},
     {{"change", A::Scene}, {"end", A::Scene}}},

    {"LadderDown", "爬下梯子", 210, {210},
     {{1, "", "抓住梯子", L::Picture}, {80, "1", ""}, {90, "", "向下爬"}, {190, "end", "到了下面"}, {191, "", ""}},
     {}, {{"end", A::Scene}}},

    {"LadderUp", "爬上梯子", 210, {210},
     {{1, "", "抓住梯子", L::Picture}, {80, "1", ""}, {90, "", "向上爬"}, {190, "end", "到了上面"}, {191, "", ""}},
     {}, {{"end", A::Scene}}},

    {"WallGo", "墙壁移开", 284, {284},
     {{1, "", "按下按钮", L::Picture}, {30, "change", "墙壁缓缓移开"}, {31, "", ""}, {250, "", "墙壁停住了"}},
     {}, {{"change", A::Effect, "wall"}}},

    {"WallBack", "墙壁复位", 284, {284},
     {{1, "", "按下按钮", L::Picture}, {30, "change", "墙壁缓缓合拢"}, {31, "", ""}, {250, "", "墙壁停住了"}},
     {}, {{"change", A::Effect, "wall"}}},

    {"WaterDown", "排水", 120, {},
     {{1, "", "转动手轮", L::Band}, {30, "change", "池水退去"}, {31, "", ""}},
     {}, {{"change", A::Scene}, {"change", A::StopLooking}}},

    {"WaterUp", "注水", 120, {},
     {{1, "", "转动手轮", L::Band}, {30, "change", "池水涨起"}, {31, "", ""}},
     {}, {{"change", A::Scene}, {"change", A::StopLooking}}},
};

// Stands for any puzzle in a row. It equals the default of `MovieArgs::puzzle`, so a lookup with
// that default gets the last row.
constexpr int kAny = -1;
// Searched from the top, so narrow rows come before wide ones. Puzzle 39 in room 24 takes the
// first row and view 3; in another room it fails that row's room test and takes the second, view
// 2. Swapped, the second would hide the first, as its room 0 accepts room 24 too. The `kAny` row
// accepts every pair and must stay last.
const std::vector<ChangeRow> kChange = {
    {39, 24, 0, 3, "柜子移开了。", "nuodong"},        // the books, at their second stage: the cabinet
    {39, 0, 0, 2, "门锁解除。", "unlock"},            // the books, at their third (room 50)
    {7, 0, 0, 1, "墙体出现了变化。", "nuodong"},      // the wall
    {21, 0, 57, 2, "某处门锁发生了改变。", "lock"},   // the keys: room 57 on the same floor
    {kAny, 0, 0, 2, "阳台铁门门锁解除。", "unlock"},  // any other: the differences (puzzle 32)
};

struct LadderRow {
    // Must be spelled as the scene's name in `kScenes`, or `ladderTo` finds no place for that
    // scene.
    const char* scene;
    // Floor, room and view, in that order; a floor may be negative, as the -3 of `LadderDown`.
    Place to;
};
const std::vector<LadderRow> kLadders = {
    {"LadderDown", {-3, 90, 1}},
    {"LadderUp", {1, 7, 3}},
};

// The row for mark 0 stands last because `landing` falls back to whichever row is last; a row
// added below it would take over that part.
const std::vector<Landing> kLandings = {
    {1, 1, {3, 41, 1}, true},
    {2, 2, {3, 45, 1}, true},
    {3, 3, {2, 30, 1}, false},
    {4, 4, {2, 34, 1}, false},
    {0, 5, {1, 19, 1}, false},  // no picture chosen
};

}  // namespace

// Repetition is what sets these acts apart: two `QuakeStronger` cues take an amplitude of 30 to 60
// and then to 120, whereas sending a portrait to frame 5 twice leaves it on frame 5. `Scene`
// counts as lasting because it runs a class's own code, whose effect the table can't tell.
bool lasting(CueAct act) {
    switch (act) {
        case A::Music:
        case A::Effect:
        case A::QuakeStronger:
        case A::Scene: return true;
        // A new `CueAct` silently lands here, so one whose effect adds up or starts again needs
        // its own case above.
        default: return false;
    }
}

const std::vector<MovieScene>& movieScenes() { return kScenes; }

// Compares the whole text, not the pointers, so a name put together at run time is found too. The
// result points into `kScenes` and must not be deleted; an unknown or empty name gives null.
const MovieScene* movieScene(const std::string& name) {
    for (const MovieScene& s : kScenes)
        if (name == s.name) return &s;
    return nullptr;
}

// Reads the label as a floating-point number and drops the fraction: "12" gives 12, "1.5" gives 1,
// and "0.5" gives 0 and so counts as no line. The sign survives, "-2" gives -2, and
// `PlayMoviePlot::f` shows such a number as an empty line.
int lineNumber(const std::string& label) {
    double v = 0;
    // `from_chars` ignores the locale and skips neither a leading space nor a plus sign, so " 1"
    // and "+1" are not line numbers.
    auto [end, ec] = std::from_chars(label.data(), label.data() + label.size(), v);
    // The number must use up the whole label: "1a" parses as 1 but stops before the end, so it
    // stays a cue. The finite test is needed because `from_chars` also reads "inf" and "nan", and
    // a NaN would slip through the range test below, where any comparison with it is false.
    if (label.empty() || ec != std::errc() || end != label.data() + label.size() || !std::isfinite(v)) return 0;
    // Converting a double that doesn't fit an int is undefined behaviour. The limit lies inside a
    // 32-bit int, so "1e12" gives 0 instead.
    if (std::abs(v) > 1e9) return 0;
    return int(std::trunc(v));
}

// Puzzle 21 played in room 12 passes over the rows for 39 and 7 and stops at its own, which shows
// room 57, view 2. Puzzle 32 has no row of its own and gets the last one, whose room 0 tells the
// caller to keep the present room.
const ChangeRow& changeRow(int puzzle, int room) {
    for (const ChangeRow& row : kChange)
        if ((row.puzzle == puzzle || row.puzzle == kAny) && (row.inRoom == room || row.inRoom == 0)) return row;
    // The loop returns as long as the table ends with a row that accepts everything; this line
    // covers a table without one, and needs at least one row.
    return kChange.back();
}

// An empty result means that the scene is no ladder, so test it before reading the place.
std::optional<Place> ladderTo(const std::string& scene) {
    for (const LadderRow& row : kLadders)
        if (scene == row.scene) return row.to;
    return std::nullopt;
}

const Landing& landing(int mark) {
    for (const Landing& row : kLandings)
        if (row.mark == mark) return row;
    // A mark that has no row, 7 say, lands as if no picture had been chosen: node 5, on floor 1 in
    // room 19.
    return kLandings.back();
}

// The direction lives in `zt`, so one object must serve the whole quake, and the caller must pass
// each result back as the next `y`. With rest 0 and amplitude 30, calls starting from 0 give -15,
// -30, -30, -15, 0, 15, 30, 30, 15.
double Quake::step(double y, double r) {
    if (zt == 1) {
        // The limit is tested before the move, so the swing can pass it: when the amplitude
        // doubles to 60 at -15, the next positions are -45 and -75, and only then does it turn.
        // The halving is an integer division, so `p` must be at least 2 for the clip to move.
        if (y > r - p) return y - p / 2;
        zt = 2;
    } else {
        if (y < r + p) return y + p / 2;
        zt = 1;
    }
    // Reached only on a turn: the direction has flipped but the position is held, so the clip
    // rests for one call at each extreme.
    return y;
}

}  // namespace veskora
