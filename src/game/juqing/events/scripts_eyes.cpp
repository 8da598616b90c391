// The scripts of the eye sockets of room 32 and of the zodiac doors.
#include <string>

#include "game/juqing/events/event_scripts.h"

namespace veskora {

using namespace note;

const Script& xingZuoMenScript() {
    static const Script script{
        {
            // 1: the question; "不打开" ends here.
            {
                std::string("门上有个符号“") + kSignName + "”，确定要打开这扇门吗？",
                cmd("select", "打开", "不打开", "", ""),
                kJump,
                cmd("不自动存档"),
            },
            // 2: "打开": the sign lights and the door is crossed.
            {
                "crossTheDoor",
                cmd("不自动存档"),
            },
        },
        // "打开" leads on to the crossing; "不打开" keeps the question's passage.
        {{1, {1, 2}}},
    };
    return script;
}

const Script& chuanSongScript() {
    // The teleport's cut-scene tells it all: the passage is empty.
    static const Script script{{{}}, {}};
    return script;
}

const Script& eyesScript() {
    static const Script script{
        {
            // 1: the two things in the compartment behind the dark eye; each clip goes as its
            // item is given.
            {
                say(1, "（眼睛后面的暗格打开了，里面好像放着两样东西。）"),
                say(1, "（都拿出来看看吧。）"),
                cmd("setValue", 1),
                28,
                cmd("setValue", 2),
                71,
            },
        },
        {},
    };
    return script;
}

}  // namespace veskora
