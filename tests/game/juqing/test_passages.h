#pragma once
#include "game/juqing/note.h"

namespace veskora::testing {

// A script of three passages that uses every kind of entry: passage 1 asks a choice whose
// branch rule leads to passage 2 (option 1) or keeps passage 1 (option 2); passage 3 holds the
// commands that leave the story layer (shake, tips, movie).
inline Script allKindsScript() {
    using namespace note;
    Script s;
    s.passages = {
        {
            cmd("setValue", 7),
            cmd("取消快进"),
            cmd("知道名字", 4),
            cmd("bgm", "m_忧伤1"),
            cmd("不停顿的旁白", "走廊里很安静。"),
            sayOn(1, "有人吗？"),
            cmd("不自动存档"),
            layout({{9}, {7, "惊"}}),
            say(4, "在这里。"),
            cmd("sound", "on"),
            "门后传来脚步声。",
            clear(),
            layout({{9}, {}}),
            cmd("window", 6, "", 7),
            cmd("pic", "冷如心"),
            clear(),
            cmd("pic", "黑屏", 2),
            clear(),
            cmd("move", "", "", 3),
            cmd("move", "0", 102, 1, "转向"),
            cmd("addMan", 4, 6, 7),
            cmd("subMan", 6),
            63,
            cmd("subItem", 63),
            cmd("crossTheDoor", 47),
            cmd("unlock"),
            "crossTheDoor",
            cmd("select", "跟上去", "留下来", option("问素素", 6), ""),
            kJump,
            say(1, "还是留下吧。"),
        },
        {
            say(4, "走吧。"),
            clear(),
        },
        {
            cmd("shake", "mc", 2, 1, 20, -20, 20, 50),
            cmd("tips", 2, "点击物品栏"),
            cmd("movie", "DiZhen"),
        },
    };
    s.jumps = {{1, {1, 2}}};
    return s;
}

}  // namespace veskora::testing
