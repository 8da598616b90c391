// The scripts of the statue (event 38), the security room (event 33) and the cellar of
// character 6's line (event 35).
#include "game/juqing/events/event_scripts.h"

namespace veskora {

using namespace note;

// The spoken count has to agree with the cast: the layout lists 4, 6 and 7, and character 1, who
// speaks without being listed, makes the four that character 4 counts in her line. A change to who
// is present means changing that line too. The script issues no music command, so it leaves the
// music as it finds it.
const Script& diaoXiangScript() {
    // A function-local static is built once, on the first call, so a table in another source file
    // may call this during its own start-up without depending on initialisation order. The empty
    // second list goes with passages that hold no kJump; a passage that gains one needs its
    // targets listed there.
    static const Script script{
        {
            // 1: the four push the statue aside.
            {
                layout({{4}, {6}, {7}}),
                say(1, "可恶，这尊雕像把门挡得死死的。"),
                say(4, "我们四个人一起推，应该推得动。"),
                say(1, "好，那就试试吧。"),
                clear(),
            },
        },
        {},
    };
    return script;
}

// Same shape as the statue scene, but character 5 takes the third place in the layout where 7
// stood, and here each listed character has a line. Swapping the cast means changing both the
// layout and the speaker numbers in the lines.
const Script& baoAnShiScript() {
    static const Script script{
        {
            // 1: the office behind the gold coin's door.
            {
                layout({{4}, {6}, {5}}),
                say(1, "原来那枚金币是一把钥匙。"),
                say(5, "这里好像是一间办公室。"),
                say(4, "电脑都坏了，一台也开不了。"),
                say(1, "我们现在在地下二层吧。"),
                say(4, "嗯，仔细找找，说不定有线索。"),
                say(6, "大家小心一点……"),
                clear(),
            },
        },
        {},
    };
    return script;
}

// Two separate scenes share this script and are told apart by their place in the list, so a new
// passage belongs at the end. In both, "bgm" "clear" comes before a new tune is named. The cellar
// finishes with the music cleared, whereas the terrace leaves "m_高兴2" set.
const Script& diJiaoScript() {
    // The curse dialogue carries a sum that must stay right: seven stars are named, the door, the
    // water and the arrows are already met, and 7 - 3 gives the four traps character 1 announces.
    // A mood such as "惊" or "忧" is part of a layout entry, so returning character 6 to her plain
    // look takes another layout with {6} alone.
    static const Script script{
        {
            // 1: the cellar: the dead girl, the institute, the way up.
            {
                cmd("bgm", "clear"),
                "地窖里又冷又暗，空气里弥漫着一股霉味。",
                layout({{6}}),
                say(6, "小琪，这里好黑……"),
                say(1, "跟紧我。"),
                say(1, "前面……好像有什么东西。"),
                clear(),
                cmd("bgm", "m_危险1"),
                cmd("pic", "地窖"),
                "角落里躺着一个女孩子，一动也不动。",
                say(1, "是一个人！"),
                say(6, "这、这是……"),
                say(6, "佩芝！"),
                "素素捂住了嘴，说不出话来。",
                say(1, "她已经……"),
                clear(),
                layout({{6, "惊"}}),
                say(6, "怎么会这样……"),
                say(6, "佩芝她……死了……"),
                say(1, "素素……"),
                layout({{6, "忧"}}),
                say(6, "没用的，我们谁都逃不出去。"),
                say(6, "下一个就轮到我们了。"),
                say(1, "别说这种话！"),
                say(6, "我不想再走了……"),
                say(6, "就让我待在这里吧。"),
                "小琪抓住素素的肩膀，用力摇了摇。",
                say(1, "素素，你清醒一点！"),
                say(1, "佩芝已经不在了，难道你也要放弃吗？"),
                say(6, "可是……"),
                say(1, "我们答应过要一起出去的。"),
                say(1, "佩芝也一定希望我们活下去。"),
                cmd("bgm", "clear"),
                say(6, "……"),
                say(6, "对不起，小琪。"),
                cmd("bgm", "m_忧伤2"),
                say(6, "有件事，我一直瞒着你。"),
                say(1, "什么事？"),
                say(6, "我和珍弓、雪儿她们，都在一家研究所工作。"),
                say(6, "这个虚拟空间，就是研究所建造的。"),
                say(1, "虚拟空间？"),
                say(6, "嗯。你现在看到的一切，都不是真实的。"),
                say(1, "那这栋楼……"),
                say(6, "这栋楼和里面的机关，不是我们造的。"),
                say(6, "我们也不知道它是从哪里来的。"),
                say(1, "……"),
                layout({{6}}),
                say(6, "不过，这样的空间总会留下漏洞。"),
                say(6, "漏洞连着现实世界，只要找到它，就能出去。"),
                say(1, "漏洞在哪里？"),
                say(6, "通常都在高处。"),
                say(1, "高处……"),
                "小琪抬头望向黑漆漆的天花板。",
                cmd("bgm", "clear"),
                say(1, "那我们就往上走。"),
                say(6, "嗯……"),
                clear(),
                cmd("bgm", "m_声明"),
                layout({{6, "忧"}}),
                say(6, "小琪，你还记得墙上的七星之咒吗？"),
                say(1, "记得。"),
                cmd("pic", "七星咒"),
                say(6, "天枢为门，天璇为水，天玑为箭……"),
                say(6, "天权为火，玉衡为影，开阳为坠，摇光为天。"),
                say(6, "七重诅咒，一重接着一重。"),
                say(1, "门、水、箭……我们已经遇到过了。"),
                say(1, "剩下的，还有四个。"),
                say(1, "四个陷阱……"),
                cmd("bgm", "clear"),
                clear(),
                say(1, "不管还剩几个，我们都要闯过去。"),
                layout({{6}}),
                say(6, "嗯，为了佩芝。"),
                say(1, "走吧，去楼顶。"),
                say(6, "嗯！"),
                say(1, "这次，一定要出去。"),
                say(1, "一起出去。"),
                say(1, "嗯，一起。"),
                say(6, "我不会再放弃了。"),
                say(1, "我相信你。"),
                say(1, "别怕，我会一直陪着你。"),
                say(6, "谢谢你，小琪。"),
                clear(),
                "两人离开了地窖。",
                "她们的目标是教学楼的最高处。",
            },
            // 2: the terrace seen from the fourth floor.
            {
                cmd("bgm", "clear"),
                cmd("move", "", "", 3),
                layout({{6}}),
                say(6, "小琪，快过来看！"),
                say(1, "怎么了？"),
                say(6, "窗外有一个好大的露台。"),
                cmd("bgm", "m_高兴2"),
                say(1, "真的……"),
                say(6, "出口说不定就在那里。"),
                say(1, "我们想办法上去吧。"),
                say(6, "嗯！"),
                clear(),
            },
        },
        {},
    };
    return script;
}

}  // namespace veskora
