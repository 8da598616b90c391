#include "game/clips/frame_scripts.h"

#include "game/shell/game.h"
#include "game/shell/main.h"
#include "runtime/clip.h"
#include "runtime/library.h"

namespace veskora {

using A = FrameAction;

const std::vector<FrameScriptRow>& frameScriptTable() {
    static const std::vector<FrameScriptRow> table = {
        // Locking clips: rest on frame 1, block the input while they play, release near the end.
        {"m37", 1, A::Stop},
        {"m37", 2, A::Input, 0},
        {"m37", 49, A::Input, 1},
        {"m37", 50, A::Stop},
        {"m49", 1, A::Stop},
        {"m49", 2, A::Input, 0},
        {"m49", 89, A::Input, 1},
        {"m49", 90, A::Stop},
        {"m8", 1, A::Stop},
        {"m8", 2, A::Input, 0},
        {"m8", 49, A::Input, 1},
        {"m8", 50, A::Stop},
        {"暗格", 1, A::Stop},
        {"暗格", 2, A::Input, 0},
        {"暗格", 49, A::Input, 1},
        {"暗格", 50, A::Stop},
        {"砖墙mc", 1, A::Stop},
        {"砖墙mc", 2, A::Input, 0},
        {"砖墙mc", 109, A::Input, 1},
        {"砖墙mc", 110, A::Stop},
        {"谜题25_", 1, A::Stop},  // stands inside a close-up: releases back to it
        {"谜题25_", 2, A::Input, 0},
        {"谜题25_", 49, A::Input, 4},
        {"谜题25_", 50, A::Stop},
        {"谜题26挂画", 1, A::Stop},  // inside a close-up too
        {"谜题26挂画", 2, A::Input, 0},
        {"谜题26挂画", 49, A::Input, 4},
        {"谜题26挂画", 50, A::Stop},
        // Nested animations hand control back to the clip that contains them.
        {"MC2", 233, A::PlayParent},
        {"MC4", 130, A::PlayParent},
        {"MC5", 30, A::PlayParent},
        {"回忆1", 40, A::NextParent},
        {"回忆4", 130, A::NextParent},
        {"小琪登场1", 80, A::NextParent},
        {"小琪登场2", 80, A::PlayParent},
        {"电幕触碰", 45, A::ParentToFirst},
        // The story panel: frame 1 off, frame 2 on (the room title goes while it is up).
        {"剧情", 1, A::Stop},
        {"剧情", 2, A::HideRoomTitle},
        // The score-submission button.
        {"提交积分", 1, A::HideOnAndroid},
    };
    return table;
}

const std::vector<ScriptedClip>& scriptedClips() {
    static const std::vector<ScriptedClip> clips = {
        {"m37", 50, {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "mc"}},
        {"m49", 90, {"db", "mc"}},
        {"m8", 50, {"mc", "mc1"}},
        {"暗格", 50, {"mc1"}},
        {"砖墙mc", 110, {}},
        {"谜题25_", 50, {"mc1"}},
        {"谜题26挂画", 50, {"mc"}},
        {"MC2", 233, {}},
        {"MC4", 130, {"mc"}},
        {"MC5", 30, {}},
        {"回忆1", 40, {}},
        {"回忆4", 130, {}},
        {"小琪登场1", 80, {}},
        {"小琪登场2", 80, {}},
        {"电幕触碰", 45, {}},
        {"剧情", 2, {"black", "hk", "pic", "rec", "rw", "wrw"}},
        {"提交积分", 1, {}},
    };
    return clips;
}

namespace {

rt::Clip* containingClip(rt::Clip& clip) {
    for (rt::Container* p = clip.parent(); p; p = p->parent())
        if (auto* c = dynamic_cast<rt::Clip*>(p)) return c;
    return nullptr;
}

void run(const FrameScriptRow& row, rt::Clip& clip) {
    switch (row.action) {
        case A::Stop: clip.stop(); break;
        case A::Input: Main::zt = row.value; break;
        case A::PlayParent:
            if (auto* c = containingClip(clip)) c->play();
            break;
        case A::NextParent:
            if (auto* c = containingClip(clip)) c->nextFrame();
            break;
        case A::ParentToFirst:
            if (auto* c = containingClip(clip)) c->gotoAndStop(1);
            break;
        case A::HideRoomTitle:
            if (auto title = Main::MC ? Main::MC->find("mc.t_room") : nullptr) title->alpha = 0;
            break;
        case A::HideOnAndroid:
            if (Game::AND) clip.visible = false;
            break;
    }
}

}  // namespace

void installFrameScripts(rt::Library& lib) {
    for (const FrameScriptRow& row : frameScriptTable()) {
        rt::SymbolDef& def = lib.define(row.clip);
        def.script(row.frame, [&row](rt::Clip& clip) { run(row, clip); });
    }
}

}  // namespace veskora
