/*
 * Reads note entries by shape alone, for the interpreter and the checker alike. entryKind sorts an
 * entry by its type and first element; the command lookups build on it and find the name in one
 * table, and preOrder turns the result into a place in the step. The builders at the end make
 * values of these same shapes.
 */
#include "game/juqing/note.h"

#include <charconv>

namespace veskora {

EntryKind entryKind(const rt::Value& entry) {
    if (entry.isAbsent()) return EntryKind::End;
    if (entry.isNumber()) return EntryKind::Item;
    if (entry.isText()) {
        const std::string& text = entry.asText();
        return text == note::kJump ? EntryKind::Jump : text == "crossTheDoor" ? EntryKind::Cross : EntryKind::Narration;
    }
    // Testing the size first keeps entry[0] off an empty array. [3, "Hi"] then reads as a Line,
    // ["bgm", "x"] as a Command and [[3, "一般"], []] as a Layout.
    if (!entry.isArray() || entry.size() == 0) return EntryKind::Clear;
    const rt::Value& first = entry[0];
    if (first.isNumber()) return EntryKind::Line;
    if (first.isText()) return EntryKind::Command;
    return EntryKind::Layout;
}

const std::vector<CommandForm>& commandForms() {
    using C = Command;
    // Static, so the row pointers commandForm hands out stay valid. The non-zero preOrder values
    // follow the sequence in which Plot::showNote tests for them; a changed number must be matched
    // there.
    static const std::vector<CommandForm> forms = {
        {C::SetValue, "setValue", 0, 1, 1},
        {C::NoFastForward, "取消快进", 0, 0, 2},
        {C::KnowName, "知道名字", 1, 12, 3},
        {C::Music, "bgm", 1, 1, 4},
        {C::Sound, "sound", 1, 1, 4},  // shares the music's place: one of the two a step
        {C::NarrationOn, "不停顿的旁白", 1, 1, 5},
        // 6 is a dialogue line with a third element
        {C::NoAutoSave, "不自动存档", 0, 0, 7},
        {C::Shake, "shake", 7, 7, 0},
        {C::Movie, "movie", 1, 2, 0},  // a third element is ignored
        {C::Pic, "pic", 1, 2, 0},
        {C::Move, "move", 3, 4, 0},
        {C::CrossDoor, "crossTheDoor", 1, 1, 0},
        {C::Unlock, "unlock", 0, 0, 0},
        {C::SubItem, "subItem", 1, 1, 0},
        {C::AddMan, "addMan", 1, 12, 0},
        {C::SubMan, "subMan", 1, 12, 0},
        {C::Select, "select", 4, 4, 0},
        {C::Window, "window", 1, 6, 0},
        {C::Tips, "tips", 1, 2, 0},
    };
    return forms;
}

const CommandForm* commandForm(const rt::Value& entry) {
    if (entryKind(entry) != EntryKind::Command) return nullptr;
    const std::string& name = entry[0].asText();
    for (const CommandForm& form : commandForms())
        if (name == form.name) return &form;
    return nullptr;
}

std::optional<Command> commandOf(const rt::Value& entry) {
    const CommandForm* form = commandForm(entry);
    return form ? std::optional<Command>(form->command) : std::nullopt;
}

int preOrder(const rt::Value& entry) {
    if (entryKind(entry) == EntryKind::Line) return entry.size() > 2 ? kLineOrder : 0;
    const CommandForm* form = commandForm(entry);
    return form ? form->preOrder : 0;
}

int labelNumber(std::string_view text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // "12" gives 12 and "-1" gives -1, but "12a" stops early and gives 0, as does a number too
    // large for int. A caller that must tell "0" from a failure has to test the text itself.
    return ec == std::errc() && end == text.data() + text.size() ? n : 0;
}

namespace note {

rt::Value say(int speaker, std::string text) { return rt::Value::Array{speaker, std::move(text)}; }

// The third element works by its presence: preOrder and Plot::dialogue test the size, not the
// wording.
rt::Value sayOn(int speaker, std::string text) { return rt::Value::Array{speaker, std::move(text), "不停顿"}; }

rt::Value layout(std::initializer_list<Slot> slots) {
    rt::Value::Array out;
    for (const Slot& s : slots)
        out.push_back(s.character < 0 ? rt::Value::array() : rt::Value(rt::Value::Array{s.character, s.expression}));
    return out;
}

rt::Value clear() { return rt::Value::array(); }

rt::Value option(std::string text, int character) { return rt::Value::Array{std::move(text), character}; }

Passage joined(std::initializer_list<Passage> parts) {
    Passage out;
    for (const Passage& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace note

}  // namespace veskora
