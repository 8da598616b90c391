// The party formed at the start of each story line: the rescue at the pool, or character 6
// met alone in the east outer walk.
#include "game/juqing/events/event_scripts.h"

namespace veskora {

using namespace note;

namespace {

// The cry for help from the pool, and the girl in the water.
Passage cryForHelp() {
    // Passages 1, 2 and 3 all open with these entries, so an edit here shows in each of them.
    // Speaker 12 stands for the girl while she is still unknown. The danger music and the picture
    // "珍弓落水" are left set at the end; both users follow with their own lines, then "bgm" "clear"
    // and clear(), and a new user has to do the same.
    return {
        cmd("bgm", "clear"),
        say(12, "救命……！救命啊！"),
        cmd("bgm", "m_危险1"),
        say(1, "（有人在喊救命？声音是从泳池那边传来的！）"),
        cmd("pic", "珍弓落水"),
        say(12, "咕噜……救、救我……"),
    };
}

// The rescue without character 7, up to the quarrel about the curse.
Passage rescue() {
    // Speaker 12 voices two people here: first the coughing girl, later the one who calls for her
    // from out of sight. Each gets her own number, 4 and then 6, once a layout brings her in.
    // "知道名字" for 4 stands just before the line in which she gives her name. The last entry sets 6
    // to "惊" and leaves the quarrel open, so whatever is joined next should begin with a line of
    // hers, as passages 1 and 3 do.
    return joined({cryForHelp(), {
        say(1, "坚持住！我这就拉你上来！"),
        cmd("bgm", "clear"),
        clear(),
        "小琪抓住女孩的手，用尽全力把她拖上了岸。",
        say(12, "咳、咳咳……"),
        say(1, "你没事吧？还能说话吗？"),
        cmd("bgm", "m_bgm"),
        layout({{4}}),
        say(4, "……谢谢你，我差点就淹死了。"),
        say(1, "怎么会掉进泳池里？"),
        say(4, "我也不知道，脚下一滑就掉下去了。"),
        cmd("知道名字", 4),
        say(4, "我叫珍弓。你呢？"),
        say(1, "我叫小琪。"),
        "珍弓拧着湿透的衣角，警惕地打量着四周。",
        cmd("bgm", "clear"),
        say(12, "珍弓——你在哪里？"),
        say(1, "又有人来了？"),
        clear(),
        cmd("bgm", "m_bgm"),
        layout({{4}, {6}}),
        say(4, "素素！我在这儿！"),
        say(6, "珍弓，你浑身都湿透了！"),
        say(6, "该不会……是那个诅咒吧？"),
        say(4, "别胡说，只是不小心掉进水里而已。"),
        layout({{4}, {6, "惊"}}),
    }});
}

// After the quarrel: who character 1 is, and what the building is.
Passage story() {
    // The opening layout lists 4 and 6 again to take the "惊" off 6 that rescue() left on. The text
    // speaks of 雪儿, who is character 7, as still missing and of two people to be found, so it fits
    // only a party without her; passage 2 tells the story in its own words for that reason. It
    // stops on the black picture with the two lowering their voices, so the caller must supply the
    // whispers between 4 and 6 before overheard().
    return {
        layout({{4}, {6}}),
        say(1, "请问……这里到底是什么地方？"),
        say(4, "先说说你吧，你是怎么到这里来的？"),
        cmd("知道名字", 6),
        say(6, "我是素素。你也是被困在这里的吗？"),
        say(1, "我记得自己遇上了车祸……"),
        say(4, "车祸？"),
        say(1, "嗯。醒来的时候，就已经躺在这栋楼里了。"),
        "小琪把醒来之后的经过说了一遍。",
        say(4, "这里是一栋教学楼，不过它并不在现实世界里。"),
        say(1, "不在现实世界？"),
        say(6, "这是一个虚拟空间。我们是来调查它的研究员。"),
        say(4, "本来还有佩芝和雪儿，可我们中了陷阱，走散了。"),
        say(1, "虚拟空间……难怪一切都这么奇怪。"),
        say(6, "所以，我们得先找到她们两个。"),
        say(4, "你一个人太危险了，跟我们一起走吧。"),
        say(4, "人多也好有个照应。"),
        say(1, "好，那就拜托你们了。"),
        clear(),
        cmd("pic", "黑屏", 2),
        "趁小琪走开，两人压低了声音。",
    };
}

// Character 1 overhears the whispers, and the two join.
Passage overheard() {
    // This closes the whispers that story() announces and speaks of two whisperers, which is why
    // passage 2, with three, has its own ending. Both 4 and 6 join in one "addMan", after rescue()
    // and story() have issued "知道名字" for them.
    return {
        "两人的悄悄话，被小琪听得一清二楚。",
        say(1, "（她们好像并不信任我……我也得多留个心眼才行。）"),
        cmd("addMan", 4, 6),
        clear(),
    };
}

}  // namespace

// Nothing in the script picks among its four passages: there is no kJump and the second list is
// empty. Passages 1 and 3 are joined from the same pieces in the same order, rescue, quarrel,
// story, whispers, overheard, and differ only in the quarrel (three lines against five) and the
// whispers (five against eight). In each passage a character's "知道名字" comes before the "addMan"
// that takes her in: 4 and 6 at the pool, 6 alone in passage 4.
const Script& zhenScript() {
    // The helpers run while this static is built, on the first call, and each returns a new
    // Passage by value, so passages 1 and 3 hold separate entries although their shared text is
    // written once. In passage 2 character 7 calls the girl by name at once, so "知道名字" for 4 comes
    // early and the cough on the bank belongs to speaker 4, not 12. Character 7 is absent from
    // that passage's "addMan" because she is already in the party.
    static const Script script{
        {
            // 1: the rescue at the pool, without character 7.
            joined({rescue(),
                    {
                        say(6, "可是，这里发生的怪事已经够多了……"),
                        say(4, "好了好了，我这不是没事吗。"),
                        say(1, "诅咒？你们在说什么？"),
                    },
                    story(),
                    {
                        say(6, "珍弓，那个女孩……真的可信吗？"),
                        say(4, "来历不明，还是小心点好。"),
                        say(6, "她说的车祸，我总觉得有些蹊跷。"),
                        say(4, "先看看再说，别让她察觉。"),
                        say(6, "嗯……"),
                    },
                    overheard()}),
            // 2: the rescue with character 7, who joined in the classroom.
            joined({cryForHelp(), {
                say(7, "是珍弓！她掉进水里了！"),
                cmd("知道名字", 4),
                say(1, "雪儿，帮我一把！"),
                say(7, "抓住她的手，一起拉！"),
                say(1, "一、二、三！"),
                cmd("bgm", "clear"),
                clear(),
                "两人合力，把珍弓拖上了岸。",
                say(4, "咳、咳咳……"),
                say(1, "你没事吧？"),
                cmd("bgm", "m_bgm"),
                layout({{4}}),
                say(4, "……谢谢，我差点就淹死了。"),
                clear(),
                layout({{4}, {7}}),
                say(7, "真是的，走路都不看脚下吗？"),
                say(4, "你还好意思说我？"),
                say(4, "一声不吭就不见了的人是谁啊！"),
                say(7, "那是因为中了陷阱嘛。"),
                say(4, "哼，算你有理。"),
                say(1, "你们两个，先别吵了……"),
                cmd("bgm", "clear"),
                say(12, "珍弓——你在哪里？"),
                say(1, "又有人来了？"),
                clear(),
                cmd("bgm", "m_bgm"),
                layout({{4}, {6}, {7}}),
                say(4, "素素！我在这儿！"),
                say(6, "珍弓，你浑身都湿透了！"),
                say(6, "该不会……是那个诅咒吧？"),
                say(4, "别胡说，只是不小心掉进水里而已。"),
                layout({{4}, {6, "惊"}, {7}}),
                say(6, "雪儿？你也在！"),
                say(6, "太好了，我还以为再也见不到你了……"),
                say(4, "这下总算又聚齐三个了。"),
                layout({{4}, {6}, {7}}),
                say(7, "素素，这位是小琪，是她救了我。"),
                say(7, "小琪，这是素素，我们的同伴。"),
                cmd("知道名字", 6),
                say(6, "我是素素。谢谢你照顾雪儿。"),
                say(1, "别客气，我也是被困在这里的。"),
                say(4, "雪儿，你是怎么被她救的？"),
                say(1, "我在二楼的教室里发现她昏倒了。"),
                say(7, "我碰到了什么东西，像被电了一下，就失去了知觉。"),
                say(4, "被电了？你没事吧？"),
                say(7, "没事，这点程度伤不了我。"),
                say(6, "幸好有小琪在。"),
                say(7, "她说自己遇上了车祸，醒来就在这栋楼里了。"),
                say(4, "车祸？"),
                say(1, "嗯，之后的事，我就什么都不记得了。"),
                say(6, "这里是一个虚拟空间，我们是来调查它的研究员。"),
                say(4, "还有一个佩芝，和我们走散了。"),
                say(1, "那我们一起去找她吧。"),
                say(6, "嗯，人多一点也安全些。"),
                say(4, "那就这么定了。"),
                say(7, "出发吧。"),
                say(1, "好。"),
                clear(),
                cmd("pic", "黑屏", 2),
                "趁小琪走开，珍弓把雪儿和素素拉到一旁。",
                say(4, "她到底知道我们多少事？"),
                say(7, "我只说了虚拟空间和研究员的事。"),
                say(6, "其他的，应该什么都不知道。"),
                say(4, "那就好，别说得太多。"),
                say(6, "嗯……"),
                "三人的悄悄话，被小琪听得一清二楚。",
                say(1, "（她们好像有事瞒着我……我也得多留个心眼才行。）"),
                cmd("addMan", 4, 6),
                clear(),
            }}),
            // 3: the rescue on line 3: a longer quarrel, and the story character 6 once heard.
            joined({rescue(),
                    {
                        say(6, "可是，这里发生的怪事已经够多了……"),
                        say(4, "哪来的什么诅咒，都是自己吓自己。"),
                        say(6, "那之前那些怪事，又怎么解释？"),
                        say(4, "好了好了，我这不是没事吗。"),
                        say(1, "诅咒？你们在说什么？"),
                    },
                    story(),
                    {
                        say(6, "珍弓，那个女孩……真的可信吗？"),
                        say(4, "来历不明，还是小心点好。"),
                        say(6, "这里的诅咒，让我想起以前听过的一个故事。"),
                        say(4, "什么故事？"),
                        say(6, "一所学校里，学生接二连三地出事，大家都说是诅咒。"),
                        say(4, "故事终归是故事。"),
                        say(4, "先看看再说，别让她察觉。"),
                        say(6, "嗯……"),
                    },
                    overheard()}),
            // 4: line 4: character 6 alone in the east outer walk.
            {
                cmd("bgm", "clear"),
                say(1, "（那边好像有人？）"),
                say(1, "喂！你还好吗？"),
                layout({{6, "惊"}}),
                say(6, "呀！你、你是谁？"),
                say(1, "别怕，我不是坏人。"),
                say(6, "……真的吗？"),
                cmd("bgm", "m_忧伤1"),
                "女孩缩在墙角，浑身发抖。",
                say(1, "我也是一个人被困在这里的。"),
                "过了好一会儿，她才慢慢平静下来。",
                layout({{6, "忧"}}),
                say(6, "对不起，我太害怕了……"),
                cmd("知道名字", 6),
                say(6, "我叫素素。"),
                say(1, "我叫小琪。"),
                say(1, "你怎么一个人在这里？"),
                say(6, "那你呢？你是怎么来到这里的？"),
                say(1, "我记得自己遇上了车祸，醒来就在这栋楼里了。"),
                "小琪把醒来之后的经过说了一遍。",
                say(1, "这里到底是什么地方？"),
                say(1, "为什么一个人都没有？"),
                layout({{6, "惊"}}),
                say(6, "这里……是一个虚拟空间。"),
                "小琪愣住了。",
                say(6, "我们是来调查这里的研究员。"),
                say(1, "我们？还有别人吗？"),
                layout({{6, "忧"}}),
                say(6, "本来我们有四个人。"),
                say(1, "其他人呢？"),
                say(6, "都中了陷阱，走散了……"),
                say(1, "陷阱？"),
                say(6, "这栋楼里到处都是机关。"),
                say(6, "一不小心，就会……"),
                say(6, "我好怕，不知道她们现在怎么样了。"),
                say(1, "一定会没事的。"),
                say(6, "可是，我一个人什么都做不到……"),
                say(1, "那就和我一起找吧。"),
                say(1, "两个人总比一个人强。"),
                say(6, "和你一起？"),
                say(6, "可我们才刚认识……"),
                say(1, "在这种地方，能遇到一个人已经很幸运了。"),
                cmd("bgm", "clear"),
                say(1, "我们一起去找你的同伴，好吗？"),
                layout({{6, "惊"}}),
                say(6, "……你真的愿意帮我？"),
                say(1, "当然。"),
                say(1, "说好了，一起离开这里。"),
                layout({{6}}),
                say(6, "嗯！谢谢你，小琪。"),
                cmd("addMan", 6),
                clear(),
            },
        },
        {},
    };
    // The reference stays good until the program shuts down, so a caller may keep it; later calls
    // return the same object without joining the passages again.
    return script;
}

}  // namespace veskora
