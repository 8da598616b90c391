// The scripts of the traps: the classroom trap (event 26), the explosion of the zodiac panel
// (event 31), the laboratory (event 32) and the flooded doors (event 34).
#include "game/juqing/events/event_scripts.h"

namespace veskora {

using namespace note;

const Script& classroomTrapScript() {
    static const Script script{
        {
            // 1: the fall is the cut-scene's; who calls down follows.
            {kJump},
            // 2: character 6 alone.
            {
                cmd("bgm", "clear"),
                "楼上传来了急促的脚步声。",
                layout({{6, "惊"}}),
                say(6, "小琪！你没事吧？"),
                say(6, "等着，我马上下来！"),
                cmd("bgm", "m_bgm"),
                layout({{6}}),
                say(1, "我没事，只是擦破了点皮。"),
                say(6, "太好了……吓死我了。"),
                clear(),
            },
            // 3: character 8, whoever else is there.
            {
                cmd("bgm", "clear"),
                "头顶的洞口探出了一个人影。",
                layout({{8}}),
                say(8, "坚持住，我这就下来。"),
                cmd("bgm", "m_bgm"),
                say(1, "凌紫……"),
                say(8, "没摔坏吧？"),
                say(1, "还好，就是有点疼。"),
                say(8, "下次别这么冒失。"),
                clear(),
            },
            // 4: characters 4 and 6.
            {
                cmd("bgm", "clear"),
                "楼上传来了同伴们的喊声。",
                layout({{6, "惊"}}),
                say(6, "小琪！你怎么样了？"),
                cmd("bgm", "m_bgm"),
                say(1, "我没事！"),
                clear(),
                layout({{4}, {6, "忧"}}),
                say(4, "别动，我们这就下来。"),
                say(6, "还好没有受伤……"),
                say(4, "这栋楼里到处都是危险，大家都小心点。"),
                say(1, "嗯，知道了。"),
                clear(),
            },
        },
        {{1, {1, 2, 3, 4}}},
    };
    return script;
}

// Each music or sound entry stands before its own shown entry: a step plays one of them.
const Script& boomScript() {
    static const Script script{
        {
            // 1: the alarm, the long tone, the blast.
            {
                cmd("bgm", "clear"),
                "“嘀——嘀——嘀——”不知从哪里传来了急促的警报声。",
                say(1, "什么声音？"),
                cmd("bgm", "m_危险1"),
                say(1, "难道是刚才按下的那些按钮……"),
                cmd("sound", "boom"),
                cmd("不停顿的旁白", "“嘀————”警报变成了一声长鸣，紧接着，一声巨响吞没了一切。"),
                cmd("pic", "白屏"),
                cmd("movie", "BadEnding"),
            },
        },
        {},
    };
    return script;
}

const Script& mixBoomScript() {
    static const Script script{
        {
            // 1: the reagent turns, too late.
            {
                cmd("bgm", "clear"),
                say(1, "咦？这个试剂的颜色……好像不太对。"),
                cmd("bgm", "m_危险1"),
                say(1, "冒烟了……糟糕！"),
                say(1, "来不及了——"),
                cmd("sound", "boom"),
                cmd("不停顿的旁白", "“轰”的一声，烧杯炸开了，火光吞没了整个房间。"),
                cmd("pic", "白屏"),
                cmd("movie", "BadEnding"),
            },
        },
        {},
    };
    return script;
}

const Script& drowningScript() {
    static const Script script{
        {
            // 1: the question; "不打开" ends here.
            {
                say(1, "（总觉得有种不好的预感……）"),
                say(1, "（真的要打开这扇门吗？）"),
                cmd("select", "打开", "不打开", "", ""),
                kJump,
            },
            // 2: "打开": the water bursts in.
            {
                cmd("bgm", "clear"),
                "门刚打开一条缝，冰冷的水就猛地冲了进来。",
                say(1, "水！怎么会有这么多水！"),
                cmd("pic", "黑屏"),
                "转眼之间，水就淹没了整个房间。",
                cmd("bgm", "m_危险1"),
                say(1, "救……命……"),
                cmd("pic", "溺毙结局"),
                "小琪再也没能浮出水面。",
                cmd("movie", "BadEnding"),
            },
        },
        {{1, {1, 2}}},
    };
    return script;
}

}  // namespace veskora
