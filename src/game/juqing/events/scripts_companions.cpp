// Character 7 met and joining, the keypad digits, and the short remarks in lift halls and
// toilets.
#include "game/juqing/events/event_scripts.h"

namespace veskora {

using namespace note;

// Passage 1 needs character 1 alone, passage 2 also characters 4 and 6, and either brings
// character 7 into the party. Her waking lines belong to speaker 12; speaker 7 takes over once a
// layout has listed her. The name command stands directly before the line in which she gives her
// name. addMan waits until just before the last clear, so in passage 2 the private talk of 7, 4
// and 6 is over before she joins. The catalogue gives this event two passages, and checkScript
// receives that number together with this data.
const Script& meetXuerScript() {
    static const Script script{
        {
            // 1: character 1 alone wakes character 7.
            {
                cmd("bgm", "clear"),
                cmd("pic", "第一次遇见雪儿2"),
                say(1, "（有个女孩倒在教室里！）"),
                say(12, "唔……"),
                say(12, "这里是……"),
                clear(),
                cmd("bgm", "m_bgm"),
                say(1, "你醒了？身上有没有哪里受伤？"),
                layout({{7, "忧"}}),
                say(7, "我碰到了什么东西，像被电了一下，然后就什么都不知道了。"),
                say(1, "被电了？你真的没事吗？"),
                layout({{7}}),
                say(7, "嗯，已经不要紧了。谢谢你。"),
                cmd("知道名字", 7),
                say(7, "我叫雪儿。你呢？"),
                say(1, "我叫小琪。"),
                say(7, "你也是来调查这栋楼的？"),
                say(7, "不像啊，你没穿我们的制服。"),
                say(1, "我遇上了车祸，醒来的时候就在这里了。"),
                say(1, "这到底是什么地方？"),
                say(7, "这里是一个虚拟空间。"),
                say(1, "虚拟空间？"),
                say(1, "怪不得，一切都那么不真实。"),
                say(7, "我们是来调查这里的研究员，一共四个人。"),
                say(1, "其他人呢？"),
                say(7, "珍弓、素素和佩芝，都和我走散了。"),
                say(1, "那你一个人，刚才多危险啊。"),
                say(7, "其实，我是人造人。"),
                say(7, "所以那种程度的电击，对我没什么影响。"),
                say(1, "人造人？"),
                say(7, "吓到你了？"),
                say(1, "有一点……不过你看起来和普通人一样。"),
                say(7, "放心吧，我不会伤害你的。"),
                say(1, "嗯，我相信你。"),
                say(1, "那我们一起去找你的同伴吧。"),
                say(7, "好啊，多一个人也多一分力量。"),
                say(7, "请多指教，小琪。"),
                say(1, "请多指教。"),
                cmd("addMan", 7),
                clear(),
            },
            // 2: characters 4 and 6 with the player.
            {
                cmd("bgm", "clear"),
                cmd("pic", "第一次遇见雪儿2"),
                say(4, "雪儿！醒醒！"),
                say(12, "唔……"),
                say(12, "珍弓？"),
                clear(),
                cmd("bgm", "m_bgm"),
                layout({{4}, {6}}),
                say(6, "太好了，她醒过来了！"),
                clear(),
                layout({{4}, {7, "忧"}, {6}}),
                say(7, "我碰到了什么东西，像被电了一下，就晕过去了。"),
                say(1, "之前那声尖叫，难道是你？"),
                say(7, "尖叫？我不记得了。"),
                say(1, "（那会是谁呢……）"),
                "小琪的心里升起一丝疑惑。",
                layout({{4}, {7}, {6}}),
                say(7, "对了，你是？"),
                say(1, "我叫小琪。"),
                say(1, "遇上车祸之后，醒来就在这里了。"),
                say(7, "是这样啊。"),
                cmd("知道名字", 7),
                say(7, "我叫雪儿，和珍弓她们是同伴。"),
                say(4, "你不知道，我刚才差点淹死在泳池里。"),
                say(7, "你？泳池？"),
                say(4, "是小琪把我拉上来的。"),
                say(6, "雪儿，你真的没事吗？"),
                say(1, "被电了一下，不用休息一会儿吗？"),
                say(6, "雪儿她……不太一样。"),
                say(4, "她是人造人，这点电击伤不了她。"),
                say(4, "对吧，雪儿？"),
                say(7, "嗯，我没事。"),
                say(4, "那就好，我们还得去找佩芝呢。"),
                say(1, "那就一起走吧。"),
                say(7, "好啊，人多也安全。"),
                say(7, "请多指教，小琪。"),
                say(1, "请多指教。"),
                clear(),
                cmd("pic", "黑屏", 2),
                "趁小琪走开，雪儿把珍弓和素素拉到一旁。",
                say(7, "那个叫小琪的女孩，你们了解多少？"),
                say(4, "只知道她救了我，别的一概不知。"),
                say(6, "她说自己是遇上车祸才来到这里的……"),
                say(7, "是吗……还是多留意一下吧。"),
                cmd("addMan", 7),
                clear(),
            },
        },
        {},
    };
    // The static outlives the call, which matters because createPlots keeps a pointer to it in the
    // event. It is built on the first call, and later calls return the same object.
    return script;
}

// The dialogue says only that there is a string of digits and never spells it out. The hint test
// for puzzle 60 in event 7 waits until passage 1 of this event has a done count, so the passage
// has to keep its number.
const Script& passwordScript() {
    static const Script script{
        {
            // 1: digits in a corner of the wall.
            {
                "素素忽然停下了脚步。",
                say(6, "小琪，你看墙角那里！"),
                say(1, "墙上好像写着什么。"),
                cmd("pic", "发现密码"),
                cmd("window", 6),
                say(6, "是一串数字！"),
                say(1, "难道是哪扇门的密码？"),
                clear(),
            },
        },
        {},
    };
    return script;
}

// The list after the passages names, for each passage with a kJump, where it may lead, and it
// agrees with what _6_Lift::jump can answer. With characters 4 and 7 in the party, jump answers 2
// from passage 1 and then 3 from passage 2. With 7 but not 4 it answers 3 straight from passage 1.
// With neither it answers the index it already had, which is why 1 and 2 also list themselves.
// Passage 3 holds no kJump and so has no entry.
const Script& liftScript() {
    static const Script script{
        {
            // 1: the classroom's back door onto the lift shaft.
            {
                "（教室的后门一打开，竟然直接通到电梯井……这是什么设计？）",
                kJump,
                clear(),
            },
            // 2: character 4 grumbles.
            {
                cmd("move", "", "", 3),
                layout({{4}}),
                say(4, "什么破地方，连电梯都建得莫名其妙。"),
                say(4, "一不小心就会掉下去吧。"),
                clear(),
                kJump,
            },
            // 3: character 7: it was designed so.
            {
                cmd("move", "", "", 3),
                layout({{7}}),
                layout({{7, "思"}}),
                say(7, "布下这些陷阱的人，是故意这样设计的。"),
                layout({{7}}),
                say(7, "我们得时刻保持警惕。"),
                clear(),
            },
        },
        // With character 4 her remark, with character 7 hers after it.
        {{1, {1, 2, 3}}, {2, {2, 3}}},
    };
    return script;
}

// Only character 1 speaks, and there is no layout, so the passage needs no companion. With no
// kJump in it, the jump list stays empty.
const Script& manWcScript() {
    static const Script script{
        {
            // 1: a men's toilet.
            {
                say(1, "（咦？这里是……男厕所？）"),
                say(1, "（我怎么走到这种地方来了。）"),
                say(1, "（算了，反正也没有别人。）"),
                say(1, "（这也是没办法的事嘛。）"),
                clear(),
            },
        },
        {},
    };
    return script;
}

// Neither passage adds a member or makes a name known, which matters because the story-hint button
// can play them again. Passage 1 gives lines to character 1 only; passage 2 relies on 4 and 6, the
// two its window command lists, and the trigger asks for both. The picture is named through
// kFirstSightOfXuer, which the event also puts in its info, so the two cannot drift apart.
const Script& firstSightScript() {
    static const Script script{
        {
            // 1: character 1 alone sees a girl through the window.
            {
                cmd("bgm", "clear"),
                cmd("move", "", "", 3),
                say(1, "（窗户上有一道缝，能看见教室里面。）"),
                cmd("bgm", "m_危险1"),
                cmd("pic", kFirstSightOfXuer),
                "教室的地上，躺着一个一动不动的女孩。",
                say(1, "（有人昏倒在里面！）"),
                sayOn(1, "（得先想办法把门打开才行。）"),
                cmd("move", "", "", 1),
                clear(),
            },
            // 2: with characters 4 and 6: character 7 inside.
            {
                cmd("bgm", "clear"),
                cmd("move", "", "", 3),
                cmd("bgm", "m_危险1"),
                cmd("pic", kFirstSightOfXuer),
                "透过窗户的缝隙，能看见教室的地上躺着一个女孩。",
                cmd("window", 4, 6),
                say(4, "那是……雪儿！"),
                say(1, "你认识她？"),
                say(4, "她是我们的同伴！"),
                say(4, "我这就冲进去！"),
                say(6, "等一下，珍弓！"),
                say(4, "干嘛拦着我？"),
                "素素紧紧拉住了珍弓的胳膊。",
                say(6, "说不定是陷阱，贸然进去太危险了。"),
                say(4, "可是雪儿她……"),
                say(1, "素素说得对，先想办法把门打开吧。"),
                say(4, "……好吧。"),
                say(4, "雪儿，你可要撑住啊。"),
                cmd("move", "", "", 1),
                clear(),
            },
        },
        {},
    };
    return script;
}

// Characters 4 and 6 have lines here besides character 1, so the scene presumes both are present.
// Each group layout lists 4, 7 and 6 again in full, even where only the second text of an entry
// changes. There is no name command, unlike in meetXuerScript, but addMan again comes just before
// the closing clear.
const Script& xuerAgainScript() {
    static const Script script{
        {
            // 1: character 7 found again in the back corridor.
            {
                cmd("move", "", "", 2),
                cmd("bgm", "clear"),
                say(1, "（走廊尽头好像躺着一个人。）"),
                say(1, "是雪儿！"),
                cmd("pic", "再遇雪儿"),
                say(4, "雪儿！"),
                say(4, "醒醒啊，雪儿！"),
                say(4, "你可别吓我……"),
                say(6, "她还有呼吸，应该只是晕过去了。"),
                clear(),
                layout({{7, "忧"}}),
                cmd("bgm", "m_忧伤1"),
                say(7, "唔……珍弓？素素？"),
                clear(),
                layout({{4}, {7, "忧"}, {6}}),
                say(4, "太好了，你没事！"),
                layout({{4}, {7, "惊"}, {6, "忧"}}),
                say(7, "我掉进陷阱以后，就一直昏迷着……佩芝呢？"),
                "珍弓低下了头，没有回答。",
                layout({{4}, {7, "忧"}, {6, "忧"}}),
                say(7, "难道佩芝她……"),
                say(4, "都怪我，要是我当时拉住她就好了……"),
                cmd("bgm", "clear"),
                clear(),
                "小琪把之前发生的事告诉了雪儿。",
                layout({{4}, {7}, {6}}),
                say(6, "雪儿，你能回来真是太好了。"),
                say(1, "我们一起去找佩芝吧，还有这里的真相。"),
                say(7, "珍弓，别太自责了，这不是你的错。"),
                say(4, "嗯……一定要找到她。"),
                say(6, "大家一起，一定可以的。"),
                cmd("addMan", 7),
                clear(),
            },
        },
        {},
    };
    return script;
}

// The cry is given to speaker 12, the number that also voices character 7 as she wakes in
// meetXuerScript, and the narration says only that it came from nearby. Passage 2 of that script
// refers back to it: character 1 asks character 7 about the scream and she does not remember one.
// A change to this scene has to keep that talk true.
const Script& screamScript() {
    static const Script script{
        {
            // 1: a scream from the lift.
            {
                cmd("bgm", "clear"),
                say(12, "啊——！"),
                "不远处传来一声尖叫。",
                cmd("bgm", "m_bgm"),
                say(1, "（刚才那是……尖叫声？）"),
                say(1, "（发生什么事了？）"),
                clear(),
            },
        },
        {},
    };
    return script;
}

}  // namespace veskora
