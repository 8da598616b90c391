// The door help at a locked door, and the coin scene.
#include "game/juqing/events/event_scripts.h"

namespace veskora {

using namespace note;

namespace {

// Through the door character 6 opened, to find her hurt.
Passage ankle() {
    // Passages 16 and 17 both splice this list in through joined(), between their own lead-in and
    // their own aftermath, so an edit here changes both scenes. The crossing sits inside it, so
    // the picture and her first words come on the far side. The door has to be unlocked by then:
    // passage 11 issues "unlock" before it leads to 16 or 17. The closing "clear" ends the tense
    // music begun in passage 11, and each aftermath then puts on "m_bgm". "crossTheDoor" is a bare
    // string like any narration line, so the compiler cannot catch a misspelling.
    return {
        clear(),
        "crossTheDoor",
        say(1, "素素，你的脚怎么样？"),
        cmd("pic", "素素崴脚"),
        say(6, "好痛……好像肿起来了。"),
        say(6, "对不起，给大家添麻烦了。"),
        cmd("bgm", "clear"),
        clear(),
    };
}

}  // namespace

// Builds a conversation that turns around the menu, passage 4. The prompt may pass through the
// remarks in 2 and 3 or skip them, but its ways all arrive at the menu. Refusals such as 8, 12,
// 18, 19, 24 and 28 return there, as does the failed lock in 21, so the player can ask someone
// else. Passages 7, 13, 20, 22, 26 and 27 end the talk. One path the table allows is 1, 4, 5, 21,
// 4, 11, 16: the lock resists character 4, then character 6 climbs and is found hurt. Passage 29
// stands in no row and has to be started by its own number.
const Script& doorScript() {
    // Passages are numbered from 1 by position, and the table below names them by those numbers.
    // The empty entries 9, 10, 14, 15, 23 and 25 therefore hold places: dropping one would shift
    // every later passage and misdirect the rows. Each passage that ends in kJump has a row, and
    // each row belongs to such a passage, so the two must be changed together. A row lists
    // candidates without saying when each applies; that choice is made elsewhere. Passages 5 and 6
    // leave the door locked, because success comes with "unlock" in 20. Item 4 is taken in 5,
    // before the outcome is known, and 6 does not take it again.
    static const Script script{
        {
            // 1: the prompt.
            {"（这扇门打不开，怎么办？）", kJump},
            // 2: character 4 knows a little lock-picking.
            {
                layout({{4}}),
                say(4, "锁住了？撬锁的话，我倒是懂一点。"),
                say(4, "不过得先找根铁丝之类的东西才行。"),
                clear(),
                kJump,
            },
            // 3: character 7's idea of the small windows.
            {
                layout({{6}, {7}}),
                say(7, "门上那个小窗户……素素个子小，说不定钻得进去。"),
                say(1, "从小窗爬进去，再从里面把门打开？"),
                say(7, "嗯。只要窗户没被封死，应该可以。"),
                layout({{6, "惊"}, {7}}),
                say(6, "诶？我、我吗？"),
                say(7, "我们几个里面，就数你最瘦小了。"),
                layout({{6, "忧"}, {7}}),
                say(6, "……好吧，遇到有小窗的门，我试试看。"),
                clear(),
                kJump,
            },
            // 4: the menu.
            {
                cmd("select", option("找珍弓帮忙", 4), option("找素素帮忙", 6), option("找佩芝帮忙", 5), "还是另想办法吧"),
                kJump,
            },
            // 5: the paperclip handed over and straightened.
            {
                say(1, "珍弓，这枚回形针给你，能派上用场吗？"),
                layout({{4}}),
                say(4, "够用了。把它拉直，就是一根铁丝。"),
                cmd("subItem", 4),
                clear(),
                "……",
                cmd("pic", "珍弓开锁"),
                "珍弓把拉直的铁丝探进锁孔，小心地拨弄着。",
                clear(),
                "……",
                kJump,
            },
            // 6: character 4 tries again.
            {
                layout({{4}}),
                say(1, "珍弓，这扇门也拜托你了。"),
                say(4, "交给我吧，再试一次。"),
                clear(),
                "……",
                kJump,
            },
            // 7: the wire breaks.
            {
                layout({{4}}),
                say(1, "怎么样，能打开吗？"),
                say(4, "糟了……"),
                clear(),
                "啪的一声，铁丝断在了锁孔里。",
                layout({{4}}),
                say(4, "铁丝断了，用不了了。"),
                say(1, "那就没有办法了吗？"),
                say(4, "除非再找到一根新的铁丝。"),
                clear(),
            },
            // 8: the wire is broken.
            {say(1, "（铁丝断了，珍弓也无能为力。）"), kJump},
            {},
            {},
            // 11: character 6's second climb: her ankle.
            {
                layout({{6}}),
                say(1, "素素，这扇门也拜托你了。"),
                say(6, "嗯，我试试。"),
                clear(),
                "……",
                cmd("window", 6),
                cmd("bgm", "clear"),
                say(6, "哎呀！"),
                cmd("bgm", "m_危险1"),
                say(1, "素素！你怎么了？"),
                say(6, "落地的时候没站稳，脚扭到了……"),
                say(6, "没、没事，我先把门打开。"),
                clear(),
                cmd("unlock"),
                kJump,
            },
            // 12: character 6 is spared.
            {say(1, "（素素的脚不太方便，还是别为难她了吧。）"), kJump},
            // 13: the menu left.
            {say(1, "（还是另想办法吧。）")},
            {},
            {},
            // 16: through the door to character 6.
            joined({
                {
                    layout({{4}}),
                    say(1, "门开了，快进去看看素素！"),
                    say(4, "嗯！"),
                },
                ankle(),
                {
                    layout({{4}, {6, "忧"}}),
                    cmd("bgm", "m_bgm"),
                    say(1, "别这么说，是我们让你去冒险的。"),
                    say(6, "走路的话……应该还勉强可以。"),
                    say(1, "来，我扶着你。"),
                    say(4, "以后这种事，可不能再让素素做了。"),
                    say(6, "嗯……谢谢你们。"),
                    say(1, "慢慢走，不着急。"),
                    say(6, "好。"),
                    clear(),
                },
            }),
            // 17: the same with character 7.
            joined({
                {
                    layout({{4}, {7}}),
                    say(7, "门开了，我们快进去。"),
                    say(1, "素素，坚持住！"),
                },
                ankle(),
                {
                    layout({{4}, {6, "忧"}, {7}}),
                    cmd("bgm", "m_bgm"),
                    say(1, "别这么说，是我们让你去冒险的。"),
                    say(6, "走路的话……应该还勉强可以。"),
                    say(1, "来，我扶着你。"),
                    say(4, "以后这种事，可不能再让素素做了。"),
                    say(7, "是我出的主意……对不起，素素。"),
                    say(6, "不怪你，雪儿。谢谢大家。"),
                    say(1, "慢慢走，不着急。"),
                    say(6, "好。"),
                    clear(),
                },
            }),
            // 18: no wire yet.
            {say(1, "（没有铁丝，珍弓也无能为力。）"), kJump},
            // 19: character 6 has no idea yet.
            {
                layout({{6, "忧"}}),
                say(6, "对不起，我也想不出什么办法……"),
                clear(),
                kJump,
            },
            // 20: the lock picked.
            {
                cmd("unlock"),
                layout({{4}}),
                say(4, "好了，开了！"),
                clear(),
            },
            // 21: too complex a lock.
            {
                layout({{4}}),
                say(4, "不行，这把锁太复杂了，我撬不开。"),
                say(1, "（看来只能另想办法了。）"),
                clear(),
                kJump,
            },
            // 22: character 6's first climb.
            {
                say(1, "素素，这扇门上有个小窗户。"),
                layout({{6, "忧"}}),
                say(6, "要……要从这里爬进去吗？"),
                say(1, "小心点，我在下面托着你。"),
                clear(),
                "……",
                cmd("pic", "素素爬窗"),
                say(1, "够得着吗？"),
                say(6, "嗯……就差一点点……"),
                say(1, "慢慢来，别着急。"),
                say(6, "进、进来了！"),
                clear(),
                "门后传来素素落地的声音。",
                cmd("window", 6),
                say(6, "我找到门锁了，这就打开！"),
                layout({{4}}),
                say(4, "真有你的，素素。"),
                say(6, "嘿嘿，门开了，快进来吧。"),
                clear(),
                cmd("unlock"),
                "crossTheDoor",
            },
            {},
            // 24: no window, or a sealed one.
            {
                layout({{6, "忧"}}),
                say(1, "素素，这扇门能爬进去吗？"),
                say(6, "这扇门上没有小窗户……"),
                say(6, "就算有，也钻不进去的。"),
                "（门上找不到可以钻进去的窗口。）",
                clear(),
                kJump,
            },
            {},
            // 26: character 5 keys in the Morse code.
            {
                say(1, "佩芝，这扇门的锁好像有点特别。"),
                layout({{5}}),
                say(5, "让我看看……这是摩斯电码锁。"),
                say(1, "摩斯电码？"),
                say(5, "用长短不同的信号输入密码。我以前学过一点。"),
                say(1, "那就拜托你了。"),
                say(5, "交给我吧。"),
                clear(),
                "嘀——嘀、嘀——",
                "嘀、嘀、嘀——嘀——",
                "嘀——嘀——嘀、嘀。",
                cmd("unlock"),
                say(1, "真的打开了！"),
                layout({{5}}),
                say(5, "这种锁难不倒我。"),
                clear(),
                layout({{4}, {5}}),
                say(4, "佩芝，你可真厉害。"),
                say(5, "哪里，碰巧会而已。"),
                clear(),
            },
            // 27: another Morse door.
            {
                layout({{5}}),
                say(5, "又是摩斯电码锁，交给我吧。"),
                clear(),
                "……",
                cmd("unlock"),
                clear(),
            },
            // 28: not a Morse lock.
            {
                layout({{5}}),
                say(5, "这扇门不是摩斯电码锁，我也没办法。"),
                clear(),
                kJump,
            },
            // 29: the gold coin.
            {
                cmd("bgm", "clear"),
                say(6, "咦？地上有个东西在发光。"),
                layout({{4}, {6}, {5}}),
                cmd("bgm", "m_高兴2"),
                say(1, "是什么？"),
                say(6, "是一枚硬币！"),
                say(1, "让我看看。"),
                say(6, "给你。"),
                73,
                say(1, "这枚硬币的花纹，和之前找到的铜币一模一样。"),
                say(4, "可这一枚是金的。"),
                say(5, "铜币、金币……难道还有别的？"),
                say(6, "会不会是哪个机关要用的？"),
                say(1, "有可能。先收好吧。"),
                say(4, "话说回来，剩下的那几间教室，门都还锁着。"),
                say(5, "能试的办法，我们都试过了。"),
                say(1, "嗯，光靠撬锁和爬窗是不够的。"),
                say(6, "那……接下来怎么办？"),
                say(4, "总不能一直待在这里吧。"),
                say(1, "我们把整栋楼重新找一遍吧。"),
                say(5, "也好，说不定漏掉了什么线索。"),
                say(6, "嗯，大家一起找，一定能找到的。"),
                "四人决定重新搜索整栋教学楼。",
                say(4, "那就从楼下开始吧。"),
                say(1, "好，注意脚下。"),
                say(5, "这次每个角落都要看仔细。"),
                say(6, "我会跟紧大家的。"),
                say(4, "金币收好了吗？"),
                say(1, "收好了，放心吧。"),
                say(5, "出发吧。"),
                clear(),
            },
        },
        {
            {1, {2, 3, 4}},
            {2, {3, 4}},
            {3, {4}},
            {4, {5, 6, 7, 8, 11, 12, 13, 18, 19, 22, 24, 26, 27, 28}},
            {5, {20, 21}},
            {6, {20, 21}},
            {11, {16, 17}},
            {8, {4}},
            {12, {4}},
            {18, {4}},
            {19, {4}},
            {21, {4}},
            {24, {4}},
            {28, {4}},
        },
    };
    // The script is a function-local static, built on the first call and shared by all later ones,
    // so the returned reference stays valid between calls and nothing is copied. It is const and
    // common to every locked door that uses it, which means that facts such as a broken wire or a
    // hurt ankle cannot be kept in it. They have to be held elsewhere and expressed by the passage
    // that is picked.
    return script;
}

}  // namespace veskora
