#pragma once
#include <string>
#include <vector>

namespace veskora {
namespace rt {
class Library;
}

// What a frame script of an editor clip does.
enum class FrameAction {
    Stop,           // the clip stops on this frame
    Input,          // the input state becomes `value`
    PlayParent,     // the containing clip plays on
    NextParent,     // the containing clip shows its next frame
    ParentToFirst,  // the containing clip shows frame 1 and stops
    HideRoomTitle,  // the room title becomes fully transparent
    HideOnAndroid,  // on Android the clip hides itself
    ShowItems,      // every item is drawn again (a spot built on this frame shows its item)
};

struct FrameScript {
    int frame;
    FrameAction action;
    double value = 0;
};

// A clip that carries scripts: its length, the children the code finds in it, its scripts (those
// of one frame run in their order).
struct ScriptedClip {
    const char* clip;
    int frames;
    std::vector<std::string> children;
    std::vector<FrameScript> scripts;
};

// The seventeen clips, one row each.
const std::vector<ScriptedClip>& scriptedClips();

// Adds the table's scripts to the library's symbols (defining those not there yet).
void installFrameScripts(rt::Library& lib);

}  // namespace veskora
