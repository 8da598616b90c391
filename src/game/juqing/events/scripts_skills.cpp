// The scripts of character 8's skills: the plunger crossing of room 8 (event 27), the climb of
// the pool and the chain of room 89 (event 29), the trapdoor of the lift and the cellar (event 30).
#include "game/juqing/events/event_scripts.h"

namespace veskora {

using namespace note;

namespace {

// Passages 1 and 3 of the plunger script both close with this instruction, so a player who is
// asked again at the edge gets the same goal as the first time. It comes after the move that sets
// up the crossing.
constexpr const char* kCrossUnder = "用马桶吸吸住天花板前进，穿过走廊，拿到花篮里的东西。";

}  // namespace

// Tells the crossing in pieces, with play in between: 1 sends character 8 out, 4 has her find the
// key, 2 brings her back, and 5 is the fall. Passage 3 is the short way back into the crossing. It
// repeats the move and the instruction but not the two "subItem" commands, since items 65 and 74
// were already taken in 1. The key is handed over in 2 by the bare number 63, not in 4 where she
// finds it, so reaching the far side is not enough to own it.
const Script& lingZiPlungerScript() {
    // The table of successors is empty and no passage holds kJump, so nothing here leads from one
    // passage to the next. Whoever plays the script picks each passage by its position, and
    // reordering them would break that choice. The moves into room 8 differ in their last number:
    // 3 in passages 1 and 3, where the crossing is about to start, and 2 in passage 2, where she
    // is back. In passage 1 the move comes before the notice that the view has changed, and
    // passage 2 likewise moves first and then announces the return to the other view.
    static const Script script{
        {
            // 1: she borrows the plungers; the player takes over her view.
            {
                layout({{8}}),
                say(8, "等一下。"),
                say(1, "怎么了？"),
                say(8, "那边的花篮里好像有什么东西。"),
                say(1, "真的，亮晶晶的……可是挂得那么高，根本够不着啊。"),
                say(8, "你包里那两个马桶吸，借我用用。"),
                say(1, "马桶吸？你要拿它做什么？"),
                say(1, "……好吧，给你。"),
                cmd("subItem", 65),
                cmd("subItem", 74),
                say(8, "吸在天花板上，一步一步挪过去。"),
                say(1, "可是下面是个斜坡啊……"),
                clear(),
                cmd("pic", "凌紫使用马桶吸"),
                "凌紫把两个马桶吸牢牢地按在了天花板上。",
                cmd("pic", "斜坡"),
                "斜坡一直延伸到黑暗里，下面深不见底。",
                say(1, "要是掉下去，可就没命了。"),
                say(8, "所以别让我分心。"),
                say(1, "……你一定要小心。"),
                say(8, "放心吧。"),
                cmd("move", 1, 8, 3),
                clear(),
                "【以下切换为凌紫的视角】",
                kCrossUnder,
            },
            // 2: back on the near side with the key.
            {
                cmd("setValue"),
                cmd("move", 1, 8, 2),
                "【以下切换回小琪的视角】",
                layout({{8}}),
                say(1, "你回来了！"),
                say(1, "太厉害了，我还以为你要掉下去了。"),
                say(8, "这点小事难不倒我。"),
                63,
                say(1, "这把钥匙……"),
                say(8, "别发呆了，我们走吧。"),
                clear(),
            },
            // 3: asked again at the edge.
            {
                layout({{8}}),
                say(1, "你真的要冒这个险吗？"),
                say(8, "没有别的办法了。"),
                clear(),
                cmd("move", 1, 8, 3),
                kCrossUnder,
            },
            // 4: the far side reached: the autosave keeps the game from before it.
            {
                cmd("window", 8),
                say(8, "拿到了，是一把钥匙。"),
                say(8, "我这就回去。"),
                cmd("window", 8, 1),
                say(1, "回来的时候也要小心啊！"),
                say(8, "知道了。"),
                clear(),
                cmd("不自动存档"),
            },
            // 5: a wrong tile: she falls.
            {
                cmd("movie", "LingZiDie_1"),
            },
        },
        {},
    };
    return script;
}

// Splits the party and puts it together again. Passage 1 ends with "subMan" for character 1,
// placed after her last line because she still answers from below, and passage 2 brings her back
// with "addMan" before the two walk on. The ropes make a similar pair: "subItem" takes item 66 in
// passage 1, and the bare 66 in passage 3 gives it back. Playing 2 or 3 without 1 before it would
// add a companion or an item that had not been taken away.
const Script& lingZiClimbScript() {
    // No successors are listed, so the three passages are started separately and the solo
    // exploration fits between 1 and 2. The climb needs two moves, first to room 17 for the throw
    // of the lasso and then to floor 3, room 43, before the narration says that she has arrived.
    // In passage 2 the walk is a fixed sequence: crossings 40 and 17, a move, then crossing 20.
    // Each step continues from the one before, so the order matters.
    static const Script script{
        {
            // 1: the lasso, and the climb to the third floor alone.
            {
                layout({{8}}),
                say(8, "把那些麻绳给我。"),
                say(1, "你要做什么？"),
                say(8, "我爬上去看看，你在这里等我。"),
                say(1, "一个人太危险了！"),
                say(8, "人多反而碍事。"),
                cmd("subItem", 66),
                "凌紫把麻绳结成了一个套索。",
                say(1, "……那你早点回来。"),
                clear(),
                "【以下切换为凌紫的视角】",
                cmd("move", 1, 17, 1),
                "凌紫把套索抛上高处，顺着绳子爬了上去。",
                cmd("move", 3, 43, 2),
                "凌紫爬到了三楼。",
                cmd("window", 8, 1),
                say(8, "我到了。四处看看就回来。"),
                say(1, "嗯，我在下面等你！"),
                say(8, "很快就回来。"),
                cmd("subMan", 1),
                clear(),
            },
            // 2: back at the pool: down the corridor to the lift hall of the ground floor.
            {
                layout({{1}}),
                say(1, "凌紫！你回来了！"),
                cmd("addMan", 1),
                say(8, "我在上面找到了一部电梯，说不定能通到出口。"),
                say(1, "真的吗？"),
                say(8, "跟我来。"),
                clear(),
                "【以下切换回小琪的视角】",
                cmd("crossTheDoor", 40),
                cmd("crossTheDoor", 17),
                cmd("move", "", "", 2),
                cmd("crossTheDoor", 20),
            },
            // 3: at the chain of room 89 she hands the ropes over.
            {
                layout({{8}}),
                cmd("move", 1, 89, 1),
                say(8, "铁链已经拿到了。"),
                say(8, "小琪，这些麻绳你带着吧。"),
                say(1, "麻绳？带着它做什么？"),
                say(8, "说不定什么时候就用得上。"),
                66,
                clear(),
            },
        },
        {},
    };
    return script;
}

// Passages 1, 2 and 3 are separate ways in: finding the trapdoor, looking down where there is just
// the shaft, and going down into the cellar. From 3 the story forks. Shut in, it runs 3, 4, 6 and
// finishes with the ending movie; otherwise it runs 3, 5 and finishes with her account. Passage 3
// talks of going back but does not move the player, because 4 still plays in the cellar. The way
// out is the "crossTheDoor" near the start of 5, so it must stay on that branch.
const Script& lingZiTrapdoorScript() {
    // Passages 3 and 4 end in kJump and are the two with rows in the table; a new branch needs
    // both. The row for 3 names its candidates without the condition that picks one. Music carries
    // over between passages: 3 leaves "m_危险1" playing, so 4 and 5 each begin by clearing it before
    // they choose their own track. Passage 5 clears the music again partway through and starts
    // none after that, so the scene that follows has to bring its own.
    static const Script script{
        {
            // 1: the hollow floor of the lift.
            {
                cmd("bgm", "clear"),
                say(8, "等等。"),
                say(1, "怎么了？"),
                "凌紫用力跺了跺电梯的地板。",
                cmd("shake", "mc", 2, 1, 10, -10, 10, 50),
                say(1, "哇！你干什么？"),
                cmd("bgm", "m_危险1"),
                say(8, "声音不对，下面是空的。"),
                cmd("pic", "凌紫发现电梯暗门"),
                "凌紫蹲下身子，在地板上摸索了一阵，掀起了一块盖板。",
                cmd("bgm", "clear"),
                say(1, "这是……暗门？"),
                clear(),
                // Where the event started: nothing before it moves the player; the view is redrawn with the trapdoor.
                cmd("move", "", "", ""),
                layout({{8}}),
                say(8, "果然有一扇暗门。"),
                say(1, "你怎么知道这里有暗门的？"),
                cmd("bgm", "m_bgm"),
                say(8, "听声音就知道了。"),
                layout({{8, "喜"}}),
                say(8, "踩上去是空的，声音发闷。"),
                say(1, "好厉害……"),
                say(1, "我完全没注意到。"),
                clear(),
            },
            // 2: above the cellar's floor: only the shaft.
            {
                layout({{8}}),
                say(8, "下面只是电梯井。"),
                say(1, "黑漆漆的，什么都看不见。"),
                say(8, "奇怪……我总觉得下面应该还有什么。"),
                say(1, "还有什么？"),
                say(8, "说不上来。先走吧。"),
                clear(),
            },
            // 3: the cellar and the dead girl; out again, or shut in.
            {
                layout({{8}}),
                say(1, "好臭……这是什么味道？"),
                say(8, "捂住鼻子。"),
                cmd("bgm", "clear"),
                say(1, "暗门下面居然还有一个隐藏的空间。"),
                say(8, "看来是个地窖。"),
                cmd("bgm", "m_危险1"),
                say(1, "那边……好像躺着一个人。"),
                cmd("pic", "地窖"),
                "角落里躺着一个女孩，早已没有了气息。",
                say(1, "啊！"),
                say(8, "死了很久了。"),
                "女孩的身体扭曲着，像是从高处摔下来的。",
                say(8, "应该是从上面掉下来的。"),
                say(1, "怎么会……"),
                clear(),
                layout({{8}}),
                say(8, "也许她也发现了那扇暗门。"),
                say(1, "你怎么能说得这么平静！"),
                say(8, "难道要我哭给你看吗？"),
                say(1, "她也是被困在这里的人啊……"),
                say(8, "哭也救不了她。"),
                say(1, "……"),
                say(8, "这里没有出路，我们回去吧。"),
                say(1, "嗯……"),
                clear(),
                kJump,
            },
            // 4: the trapdoor slams shut above them.
            {
                cmd("bgm", "clear"),
                "“砰”的一声，头顶传来一声巨响。",
                cmd("shake", "mc", 2, 1, 20, -20, 20, 50),
                say(1, "什么声音？！"),
                say(8, "暗门关上了！"),
                "凌紫爬上去用力推了推盖板，盖板纹丝不动。",
                say(8, "推不开……从外面锁住了。"),
                say(1, "怎么会这样！"),
                cmd("pic", "黑屏", 1),
                "四周一片漆黑。",
                say(1, "凌紫，我……喘不过气来……"),
                say(8, "别说话，省点力气。"),
                cmd("bgm", "m_危险2"),
                say(1, "对不起……都怪我……"),
                say(8, "傻瓜……"),
                cmd("pic", "地窖结局"),
                "空气越来越稀薄，意识渐渐模糊了。",
                say(1, "哥哥……"),
                say(8, "……"),
                cmd("pic", "黑屏"),
                "两个人再也没有醒来。",
                kJump,
            },
            // 5: back in the lift hall she tells what she knows.
            {
                cmd("bgm", "clear"),
                cmd("crossTheDoor", 266),
                layout({{8}}),
                say(1, "总算出来了……"),
                say(8, "嗯。"),
                cmd("bgm", "m_bgm"),
                say(1, "凌紫，你是不是知道些什么？"),
                say(8, "为什么这么问？"),
                say(1, "你一点都不害怕，好像早就知道这里会发生什么。"),
                say(8, "……"),
                say(8, "好吧，反正迟早也瞒不住。"),
                say(8, "这栋楼原本是一家研究所。"),
                say(1, "研究所？不是学校吗？"),
                say(8, "表面上是学校，地下才是真正的研究所。"),
                say(8, "他们在研究一种能打开空间通道的技术。"),
                say(1, "空间通道……"),
                say(8, "你也是从别的地方被卷进来的吧？"),
                say(1, "……嗯。"),
                say(8, "那项技术的资料，几年前被人偷走了。"),
                say(8, "偷走资料的，是一家叫MCDS的公司。"),
                say(8, "那家公司想把技术据为己有，就在这里继续做实验。"),
                say(8, "五年前，实验出了事故。"),
                say(8, "一场大火，死了很多人。"),
                say(1, "那场火灾……不是意外吗？"),
                say(8, "没人说得清。"),
                say(1, "五年前的火灾……"),
                say(8, "从那以后，这里就被封了起来。"),
                say(8, "可是实验并没有停下。"),
                say(1, "那些失踪的女孩子……"),
                say(8, "都和实验有关。"),
                say(1, "太过分了……"),
                say(8, "如意也知道这些事。"),
                say(1, "如意？她不是我们的同伴吗？"),
                say(8, "她想借这次的事，把资料拿到自己手里。"),
                say(8, "她一直在暗中引导你们。"),
                say(1, "可是她一直对我们很好……"),
                say(8, "那只是做给你们看的。"),
                say(1, "怎么会……"),
                say(8, "不过，比起如意，雪儿更危险。"),
                say(1, "雪儿？"),
                say(8, "雪儿想做的事，会害死所有人。"),
                say(8, "她打算重新启动那个装置。"),
                say(8, "一旦启动，整栋楼都会被卷进通道里。"),
                say(8, "到时候，一个人都逃不掉。"),
                cmd("bgm", "clear"),
                say(1, "凌紫，你怎么知道得这么清楚？"),
                say(8, "我调查了很久。"),
                say(1, "调查……难道你就是那家公司雇来的人？"),
                say(8, "……"),
                say(8, "你觉得呢？"),
                say(1, "我不知道……"),
                say(8, "是不是都无所谓。"),
                say(8, "现在重要的是阻止雪儿。"),
                say(8, "装置就在地下。"),
                say(8, "我们得赶在她之前。"),
                say(1, "……你说得对。"),
                say(8, "跟紧我，别再乱跑了。"),
                say(8, "这次我可不会再回头救你。"),
                say(1, "知道啦。"),
                say(8, "还有，刚才的事，别告诉任何人。"),
                say(8, "走吧。"),
                clear(),
                "两人朝着地下区域出发了。",
            },
            // 6: the cellar ending.
            {
                cmd("movie", "BadEnding"),
            },
        },
        // Out of the cellar: shut in on node 51 or on with her account; shut in, the ending.
        {{3, {4, 5}}, {4, {6}}},
    };
    return script;
}

}  // namespace veskora
