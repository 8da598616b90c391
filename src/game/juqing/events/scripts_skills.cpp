// The scripts of character 8's skills: the plunger crossing of room 8 (event 27), the climb of
// the pool and the chain of room 89 (event 29), the trapdoor of the lift and the cellar (event 30).
#include "game/juqing/events/event_scripts.h"

namespace veskora {

using namespace note;

namespace {

constexpr const char* kCrossUnder = "用马桶吸吸住天花板前进，穿过走廊，拿到花篮里的东西。";

}  // namespace

const Script& lingZiPlungerScript() {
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

}  // namespace veskora
