// The hint scripts: the companions' remarks on puzzles and items, and the tutorial's guide.
#include "game/juqing/events/event_scripts.h"

namespace veskora {

using namespace note;

const Script& mitiPlotScript() {
    static const Script script{
        {
            // 1: the panel of puzzle 12.
            {
                say(4, "这块面板好像能打开，可惜少了个把手。"),
            },
            // 2: the equation on the wall of room 15.
            {
                cmd("window", 6),
                say(1, "墙上这道算式是什么意思？最后还写着ASCII……"),
                say(6, "ASCII？我在电脑课上学过。"),
                say(1, "那是什么？"),
                say(6, "是电脑用来表示字母的编码。每个字母都对应一个数字。"),
                say(6, "比如大写的A是65，B是66，C是67……按字母的顺序一直往下数。"),
                say(1, "原来如此。那算式里的字母，都可以换成数字？"),
                say(6, "嗯，应该是这样。"),
                say(1, "可是这里还有一个3，前面还画着一个#号。"),
                say(6, "3和#……"),
                say(6, "啊，你想想键盘。"),
                say(1, "键盘？"),
                say(6, "键盘上数字3的那个键，按住上档键再按，打出来的就是#。"),
                say(1, "也就是说，3和#其实是同一个键？"),
                say(6, "对。出题的人，大概是想让我们联想到键盘。"),
                say(1, "先把字母换成数字，再对照键盘上的按键……"),
                say(6, "应该就能算出答案了。"),
                say(1, "素素，你懂得真多。"),
                say(6, "没、没有啦……只是刚好学过而已。"),
                say(1, "我们把算式抄下来，慢慢算吧。"),
            },
            // 3: the grid of the code device; the note follows while it is not yet found.
            {
                say(4, "这个密码器上的格子，横竖排得整整齐齐的。"),
                say(1, "像棋盘一样。"),
                say(4, "不，你看边上的刻度。更像是地图上的经纬线。"),
                say(1, "经度和纬度？"),
                say(4, "嗯。只要知道经纬的范围，就能在上面圈出一块地方。"),
                say(1, "那得先找到写着经纬度的东西才行。"),
                kJump,
            },
            // 4: character 4 hands over the note of longitudes and latitudes.
            {
                say(4, "对了，我之前捡到一张纸条，上面写的好像就是经纬度。"),
                say(1, "真的！说不定就是这个密码器要的。"),
                41,
            },
            // 5: pi on the blackboard.
            {
                say(1, "黑板上写的这个符号是……"),
                say(4, "是圆周率π。"),
                say(1, "后面括号里的数字是什么意思？"),
                say(4, "大概是要取小数点后面的几位吧。"),
                say(1, "可是圆周率我只记得3.14……"),
                say(4, "我教你一个口诀。"),
                say(4, "山巅一寺一壶酒，尔乐苦煞吾，把酒吃，酒杀尔。"),
                say(1, "这是……？"),
                say(4, "用谐音记数字：3.14159 26535 897 932。"),
                say(1, "好厉害！这样一下子就记住了。"),
                say(4, "数好括号里的位数，就能得出密码了。"),
            },
            // 6: the metal plate marked Ga.
            {
                say(1, "金属板上刻着Ga……这是什么？"),
                say(4, "Ga是镓的元素符号。"),
                say(1, "镓？"),
                say(4, "镓的熔点很低。掺了镓的合金，放进热水里就会熔化。"),
                say(1, "那用热水泡一泡，说不定里面藏着什么。"),
            },
            // 7: the three conditions of the zodiac clue.
            {
                cmd("window", 6),
                say(1, "这三行式子，看得我头都晕了。"),
                say(6, "这些不是算式，是条件。"),
                say(1, "条件？"),
                say(6, "&的意思是“而且”，两边的条件都要成立。"),
                say(6, "比如“A&B”，就是A和B同时成立才行。"),
                say(1, "那这两条竖线呢？"),
                say(6, "||是“或者”，两边只要有一边成立就可以了。"),
                say(6, "比如“A||B”，A成立也行，B成立也行。"),
                say(1, "原来是这样。那这三行式子，说的就是机关触发的条件？"),
                say(6, "嗯。只要有一行成立，机关就会被触发。"),
                say(1, "那可得小心，一行都不能碰。"),
            },
            // 8: the notes on the music stand.
            {
                say(1, "（这串音符……好耳熟。）"),
                say(1, "（对了，是学校的上课铃声！）"),
            },
            // 9: the mechanism of puzzle 47.
            {
                say(6, "这个机关，和四楼的那个好像。"),
            },
            // 10: the grids of the classroom desks.
            {
                say(5, "这些格子，你们不觉得眼熟吗？"),
                say(1, "眼熟？"),
                say(5, "五行六列，一共三十格。"),
                say(4, "……是教室里的课桌！每间教室都是五排六列。"),
                say(5, "没错。每一格对应一张课桌。"),
                say(1, "那就得去教室里看看，哪几张课桌不一样了。"),
                say(4, "嗯，一间一间地找吧。"),
            },
            // 11: the red triangle.
            {
                say(4, "这个红色的三角形，你不觉得像音量的标志吗？"),
                say(1, "音量？"),
                say(4, "就是左边窄、右边宽的那个。从小到大。"),
                say(1, "从小到大……是说要按顺序排列吗？"),
                say(4, "应该是。从小的排到大的试试看。"),
            },
            // 12: the star pattern and the eight buttons.
            {
                cmd("window", 4),
                say(4, "这个星形的图案，我之前好像在哪里见过。"),
                say(1, "我也是……而且不止一个地方。"),
                say(4, "仔细想想，这栋楼里一共有八个地方画着它。"),
                say(1, "八个？正好和这里的按钮一样多。"),
                say(4, "你看按钮的排列，上下左右，还有四个斜角。"),
                say(1, "像指南针一样！"),
                say(4, "对。每个按钮，应该对应一个方向。"),
                say(1, "那画着星形的八个地方……"),
                say(4, "就是按照它们在楼里的方位，对应到这八个按钮上。"),
                say(1, "东、南、西、北……这得把位置都记清楚才行。"),
                say(4, "光靠脑子记可不行。"),
                say(1, "那就一个一个地去确认吧。"),
                say(4, "嗯。找到一个，就记下一个。"),
                say(1, "好，我们走吧。"),
                "（可以在地图上插旗，标记出找到图案的地方。）",
            },
            // 13: the word Palette.
            {
                say(1, "这里写着Palette……"),
                say(6, "Palette是调色板的意思。"),
                say(1, "调色板？美术课上用的那个？"),
                say(6, "嗯。颜料混在一起，会变成别的颜色。"),
                say(6, "红色加黄色是橙色，黄色加蓝色是绿色，红色加蓝色是紫色。"),
                say(1, "那这里的颜色，也要这样调出来？"),
                say(6, "我想是的。先看看需要哪种颜色吧。"),
                say(1, "嗯，试试看。"),
            },
            // 14: the four digits found earlier.
            {
                say(1, "又是一个要输入数字的锁。"),
                say(6, "小琪，之前找到的那四个数字，要不要试试？"),
                say(1, "对啊，说不定就是这里的密码。"),
            },
            // 15: the rules of the substance formula.
            {
                cmd("window", 4),
                say(1, "这张纸上写的是什么？密密麻麻的。"),
                say(4, "是调配试剂的规则。我来看看。"),
                say(4, "第一条，两种物质混在一起，编号就加在一起。"),
                say(1, "比如1号和2号混合，就变成3号？"),
                say(4, "对。第二条，编号相同的物质不能混合。"),
                say(1, "1号加1号就不行？"),
                say(4, "嗯。第三条，同一种物质不能连着加两次。"),
                say(1, "加了1号之后，下一次就不能再加1号了。"),
                say(4, "没错。还有最后一条……"),
                say(4, "编号一旦超过20，就会爆炸。"),
                say(1, "爆、爆炸？！"),
                say(4, "所以每一步都要算清楚再加。"),
                say(1, "那我们要调出几号？"),
                say(4, "看看那边的容器需要什么吧。"),
                say(1, "好。我来记，你来算。"),
                say(4, "嗯，小心一点。"),
            },
            // 16: the floor plan with the chairs.
            {
                say(1, "（平面图上画着很多椅子。）"),
                say(1, "（其中有五把椅子的颜色，比别的淡一些……）"),
            },
            // 17: the chair without a pattern.
            {
                cmd("window", 4),
                say(1, "这把椅子上什么图案都没有。"),
                say(4, "其他椅子上都有图案吧？"),
                say(1, "嗯，每一把都不一样。"),
                say(4, "那就从其他椅子的规律，推出这一把吧。"),
            },
            // 18: the card suits on the buttons.
            {
                say(1, "（按钮上画的是扑克牌的花色。）"),
                say(1, "（不过……有几个花色好像画得不太对。）"),
            },
            // 19: the note naming cobalt chloride.
            {
                say(1, "纸条上写着几个英文单词……"),
                say(4, "Cobalt chloride……是氯化钴。"),
                say(1, "氯化钴？"),
                say(4, "一种会变色的东西。干的时候是蓝色，受了潮就会变成粉红色。"),
                say(1, "受潮就会变色……"),
                say(4, "把纸条弄湿，说不定会有字显出来。"),
                say(1, "试试看吧。"),
            },
            // 20: the shower room's painting and the lockers.
            {
                say(1, "（浴室里的那幅画，和更衣室的柜子……会不会有什么关系？）"),
            },
            // 21: the ten keys of the keyboard.
            {
                cmd("window", 5),
                say(5, "这个键盘只有十个键能按下去。"),
                say(1, "而且都是挨在一起的。"),
                cmd("window", 5, 4),
                say(4, "那密码，应该就藏在这十个键里面了。"),
                say(5, "嗯。只要从这十个键里找就行了。"),
            },
            // 22: the table of colour mixing.
            {
                say(1, "这张表格……"),
                say(6, "是调色的对照表。哪两种颜色混在一起，会变成什么颜色。"),
            },
            // 23: the wall of 5×5 squares (played only from the hint button).
            {
                say(1, "（这面墙上的方格……横着五格，竖着五格。）"),
                say(1, "（一共是5×5。）"),
                say(1, "（线索应该是另一样同样是5×5的东西。）"),
            },
            // 24: the nine red buttons of the code box.
            {
                say(1, "（密码箱上有九个红色的按钮。）"),
                say(1, "（关键应该就在这九个按钮上。）"),
            },
        },
        // The grid hint goes on to the note while it has not been found.
        {{3, {3, 4}}},
    };
    return script;
}

const Script& tipsScript() {
    static const Script script{
        {
            // 1: the parts on the floor of room 32.
            {
                say(0, "（地上好像有什么东西。）"),
                cmd("tips", 9, "拾取场景中的物品。"),
            },
            // 2: both parts in the bar.
            {
                say(0, "（这个看起来像是另一半……说不定能拼在一起。）"),
                cmd("tips", 6, "使用物品查看功能，组合物品。"),
            },
            // 3: the eye joined, before the face of the sockets.
            {
                say(0, "（这张脸上少了一只眼睛……刚才拼好的眼球，正好能用上。）"),
                cmd("tips", 10, "使用物品解开机关。"),
            },
            // 4: the first floor's corridor.
            {
                say(0, "（糟了，走着走着就迷路了。）"),
                say(0, "（这栋楼比想象中大得多。）"),
                say(0, "（对了，地图上会记下所有去过的地方。）"),
                cmd("tips", 2, "打开地图，快速移动到曾经去过的地方。"),
            },
            // 5: the heart key.
            {
                say(0, "（终于找到钥匙了！上面刻着红桃的图案。）"),
                say(0, "（这把红桃钥匙，能打开哪扇门呢？）"),
                cmd("tips", 12, "打开地图，查看可以使用红桃钥匙的地方。"),
            },
            // 6: the cyan books of the library.
            {
                say(0, "（一排青色的书，书脊上画着奇怪的图案。）"),
                say(0, "（说不定是什么密码，先拍下来吧。）"),
                cmd("tips", 14, "使用拍照功能，记录场景中出现的密码和线索。"),
            },
            // 7: the green books beside them (replayed through the story-hint button).
            {
                say(0, "（这里也有一排书，是绿色的。）"),
                say(0, "（书脊上的图案，和那排青色的书很像。）"),
                say(0, "（不过……好像有几处不太一样。）"),
                say(0, "（两排书不同的地方，也许就是解开机关的关键。）"),
            },
        },
        {},
    };
    return script;
}

}  // namespace veskora
