#include "game/clips/frame_scripts.h"

#include <map>
#include <utility>

#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/miti/miti.h"
#include "runtime/clip.h"
#include "runtime/library.h"

namespace veskora {

using A = FrameAction;

namespace {

// Rests on frame 1, blocks the input from frame 2, gives it back as `to` on `release` and
// stops on the frame after.
ScriptedClip locking(const char* clip, int release, double to, std::vector<std::string> children) {
    return {clip, release + 1, std::move(children),
            {{1, A::Stop}, {2, A::Input, Input::Blocked}, {release, A::Input, to}, {release + 1, A::Stop}}};
}

// Plays inside another clip and acts on it at its last frame.
ScriptedClip nested(const char* clip, int frame, FrameAction action, std::vector<std::string> children = {}) {
    return {clip, frame, std::move(children), {{frame, action}}};
}

}  // namespace

const std::vector<ScriptedClip>& scriptedClips() {
    static const std::vector<ScriptedClip> clips = {
        locking("m37", 49, Input::Free, {"mc"}),  // puzzle 37's dials, d0 to d7 inside mc
        locking("m49", 89, Input::Free, {"db", "mc"}),                // puzzle 49's hexagram
        // Puzzle 8's taps; the water key's spot mc1 is built with the last frame, so the items
        // are drawn again there.
        {"m8", 50, {"mc", "mc1"}, {{1, A::Stop}, {2, A::Input, Input::Blocked}, {49, A::Input, Input::Free},
                                   {50, A::Stop}, {50, A::ShowItems}}},
        locking("暗格", 49, Input::Free, {"mc1"}),                     // puzzle 10's compartment
        locking("砖墙mc", 109, Input::Free, {}),                       // puzzle 31's brick wall
        locking("谜题25_", 49, Input::CloseUp, {"mc1"}),                  // inside a close-up: back to it
        locking("谜题26挂画", 49, Input::CloseUp, {"mc"}),                // inside a close-up too
        nested("MC2", 233, A::PlayParent),
        nested("MC4", 130, A::PlayParent, {"mc"}),
        nested("MC5", 30, A::PlayParent),
        nested("回忆1", 40, A::NextParent),
        nested("回忆4", 130, A::NextParent),
        nested("小琪登场1", 80, A::NextParent),
        nested("小琪登场2", 80, A::PlayParent),
        nested("电幕触碰", 45, A::ParentToFirst),
        // The story panel: frame 1 off, frame 2 on (the room title goes while it is up).
        {"剧情", 2, {"black", "hk", "pic", "rec", "rw", "wrw"}, {{1, A::Stop}, {2, A::HideRoomTitle}}},
        {"提交积分", 1, {}, {{1, A::HideOnAndroid}}},  // the score-submission button
    };
    return clips;
}

namespace {

rt::Clip* containingClip(rt::Clip& clip) {
    for (rt::Container* p = clip.parent(); p; p = p->parent())
        if (auto* c = dynamic_cast<rt::Clip*>(p)) return c;
    return nullptr;
}

void run(const FrameScript& row, rt::Clip& clip) {
    switch (row.action) {
        case A::Stop: clip.stop(); break;
        case A::Input: setInputState(row.value); break;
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
            if (auto title = Screen::child(ui::kViewTitle)) title->alpha = 0;
            break;
        case A::ShowItems: Miti::showItem(); break;
        case A::HideOnAndroid:
            if (GameFlags::AND) clip.visible = false;
            break;
    }
}

}  // namespace

void installFrameScripts(rt::Library& lib) {
    for (const ScriptedClip& c : scriptedClips()) {
        std::map<int, std::vector<const FrameScript*>> byFrame;
        for (const FrameScript& row : c.scripts) byFrame[row.frame].push_back(&row);
        rt::SymbolDef& def = lib.define(c.clip);
        for (const auto& [frame, rows] : byFrame)
            def.script(frame, [rows](rt::Clip& clip) {
                for (const FrameScript* row : rows) run(*row, clip);
            });
    }
}

}  // namespace veskora
