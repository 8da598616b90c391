#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace veskora {

// The note script: what a story event plays, one step per click. Every entry is a plain value
// (a number, a text or an array), so that scripts are tables of data.
using Passage = rt::Value::Array;  // the entries one passage appends to the note

// The passages of one story event as data, and where its branch rule may lead.
struct Script {
    std::vector<Passage> passages;  // passage k is passages[k - 1]
    struct Jump {
        int from;                 // the passage holding the "jump"
        std::vector<int> to;      // the passages the rule may pick (the passage itself: it plays on)
    };
    std::vector<Jump> jumps;
};

// The forms an entry takes.
enum class EntryKind {
    End,        // nothing: past the end of the note; the event ends
    Item,       // n: the player receives item n
    Jump,       // "jump": the branch point, taken by the step before the interpreter
    Cross,      // "crossTheDoor": crosses the selected door
    Narration,  // any other text
    Line,       // [c, text] or [c, text, marker]: a dialogue line
    Command,    // [name, fields…]
    Layout,     // [[c, expression] or [], …]: a portrait layout of 1 to 3 slots
    Clear,      // []: takes away portraits, window portraits, the picture or the screen
};

EntryKind entryKind(const rt::Value& entry);

// The commands, pre-commands first in the order a step consumes them.
enum class Command {
    SetValue,      // ["setValue"] / ["setValue", v]: the event's own value hook
    NoFastForward, // ["取消快进"]
    KnowName,      // ["知道名字", c…]
    Music,         // ["bgm", name]
    Sound,         // ["sound", name]: only when no music entry came before it in the step
    NarrationOn,   // ["不停顿的旁白", text]: a narration the step goes on after
    NoAutoSave,    // ["不自动存档"]
    Shake,         // ["shake", clip, turns, dir, bottom, top, speed, ms]
    Movie,         // ["movie", name]
    Pic,           // ["pic", label] / ["pic", label, mode]
    Move,          // ["move", floor, room, view] / [..., caption]
    CrossDoor,     // ["crossTheDoor", side]
    Unlock,        // ["unlock"]
    SubItem,       // ["subItem", id]
    AddMan,        // ["addMan", c…]
    SubMan,        // ["subMan", c…]
    Select,        // ["select", o1, o2, o3, o4]
    Window,        // ["window", c…]
    Tips,          // ["tips", state] / ["tips", state, text]
};

struct CommandForm {
    Command command;
    const char* name;
    int minFields, maxFields;  // after the name
    int preOrder;              // its place among the pre-commands of a step, 0 for a shown command
};

// One row per command.
const std::vector<CommandForm>& commandForms();
const CommandForm* commandForm(const rt::Value& entry);  // null unless a known command
std::optional<Command> commandOf(const rt::Value& entry);

// The place of a pre-command in a step (1 to 7), 0 for an entry that is shown. A dialogue
// line counts as a pre-command (6) only with its third element: then the next entry shows too.
int preOrder(const rt::Value& entry);
constexpr int kLineOrder = 6;

// A number written as text ("0" for floor 0, a frame label "12"): its whole value; 0 for any
// other text ("开始").
int labelNumber(std::string_view text);

// Builders for script tables.
namespace note {

rt::Value say(int speaker, std::string text);    // a dialogue line
rt::Value sayOn(int speaker, std::string text);  // a dialogue line that lets the next entry show with it
template <class... Fields>
rt::Value cmd(const char* name, Fields... fields) {
    return rt::Value::Array{rt::Value(name), rt::Value(fields)...};
}
struct Slot {
    int character = -1;  // -1: an empty slot
    const char* expression = "一般";
};
rt::Value layout(std::initializer_list<Slot> slots);
rt::Value clear();
rt::Value option(std::string text, int character);  // a choice option shown only with c in the party
// The entries of the parts in order: a passage told in parts that other passages share.
Passage joined(std::initializer_list<Passage> parts);
inline constexpr const char* kJump = "jump";

}  // namespace note

}  // namespace veskora
