/*
 * Checks a story script without playing it and gathers faults as messages instead of stopping at
 * the first. checkScript makes a Checker, whose run walks the passages entry by entry and then the
 * branch rules. The walk keeps the current passage and entry in fields, from which the field
 * checks further down build the place in their messages. The rules mirror how Plot consumes a
 * step: pre-commands in rising order, then one shown entry.
 */
#include "game/juqing/note_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "game/juqing/story_tables.h"
#include "game/world/door_table.h"
#include "game/world/room_table.h"

namespace veskora {
namespace {

constexpr int kLowestFloor = -3, kHighestFloor = 4;
constexpr int kMaxLayoutSlots = 3, kWindowPlaces = 6;

// Infinity equals its own trunc, so it needs the finite test; 3.0 passes and 3.5 fails.
bool isInt(const rt::Value& v) { return v.isNumber() && std::isfinite(v.asNumber()) && v.asNumber() == std::trunc(v.asNumber()); }

// Parses as labelNumber does, but keeps "0" apart from text that is no number, which labelNumber
// also turns into 0.
bool isIntText(const std::string& s) {
    int n;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool doorExists(int side) {
    const auto& rows = doorTable();
    return std::any_of(rows.begin(), rows.end(), [side](const DoorRow& r) { return r.side == side; });
}

std::string shown(const rt::Value& v) {
    if (v.isText()) return "\"" + v.asText() + "\"";
    if (v.isNumber()) return std::to_string(v.asInt());
    return v.isArray() ? "an array" : "nothing";
}

// Serves one run: it holds the script by reference, so the script must outlive it, and run moves
// the fault list out.
class Checker {
public:
    Checker(int event, int slots, const Script& script) : event_(event), slots_(slots), script_(script) {}

    std::vector<std::string> run() {
        if (int(script_.passages.size()) > slots_)
            fault("", std::to_string(script_.passages.size()) + " passages for " + std::to_string(slots_) + " slots");
        for (size_t p = 0; p < script_.passages.size(); ++p) passage(int(p) + 1, script_.passages[p]);
        for (const Script::Jump& jump : script_.jumps) jumpRow(jump);
        return std::move(faults_);
    }

private:
    void fault(const std::string& where, const std::string& what) {
        faults_.push_back("event " + std::to_string(event_) + where + ": " + what);
    }
    // Takes the place from passage_ and entry_, so it is for checks made during the passage walk;
    // jumpRow, which has no entry, passes its own place.
    void fault(const std::string& what) {
        fault(", passage " + std::to_string(passage_) + ", entry " + std::to_string(entry_), what);
    }

    void passage(int number, const Passage& entries) {
        passage_ = number;
        // It is 0 at the start of a step and rises with each pre-command. A "bgm" (4) followed by
        // "知道名字" (3) is out of order, and so is "bgm" followed by "sound", since 4 is not above 4.
        // An entry of order 0 closes the step.
        int lastPre = 0;  // the place of the last pre-command in the step being read
        for (size_t i = 0; i < entries.size(); ++i) {
            entry_ = int(i) + 1;
            const rt::Value& e = entries[i];
            const EntryKind kind = entryKind(e);
            if (kind == EntryKind::Jump) {
                // The step has by then moved num past the pre-command, and showEntry prints a
                // "jump" it meets as plain text instead of branching.
                if (lastPre) fault("a jump after a pre-command: the step would show it as a narration");
                if (!hasJumpRow(number)) fault("a jump in a passage without a branch rule");
                lastPre = 0;
                continue;
            }
            if (const CommandForm* form = commandForm(e); form && form->command == Command::Select) {
                // A select that ends its passage gets the absent value here, which reads as End
                // and so is reported too.
                const rt::Value& next = i + 1 < entries.size() ? entries[i + 1] : rt::Value::absent();
                if (entryKind(next) != EntryKind::Jump) fault("a select not followed by a jump");
            }
            const int order = preOrder(e);
            if (order) {
                if (order <= lastPre) fault("pre-command " + shown(e[0]) + " out of its order");
                lastPre = order;
            } else {
                // A line of order 0 after place 6 or 7 would reach showEntry, which shows nothing
                // for a Line; Plot::showNote calls dialogue only before it tests for NoAutoSave.
                if (kind == EntryKind::Line && lastPre >= kLineOrder) fault("two dialogue lines in one step");
                lastPre = 0;
            }
            check(e, kind);
        }
    }

    // Looks from the jump to its row; jumpRow looks the other way, so the two have to come in
    // pairs.
    bool hasJumpRow(int from) const {
        return std::any_of(script_.jumps.begin(), script_.jumps.end(), [from](const Script::Jump& j) { return j.from == from; });
    }

    void jumpRow(const Script::Jump& jump) {
        passage_ = jump.from;
        const std::string where = ", passage " + std::to_string(jump.from);
        const bool exists = jump.from >= 1 && jump.from <= int(script_.passages.size());
        // Passages count from 1, so passage 3 is element 2. A from outside the list leaves the
        // pointer null, which the next test reports like a missing jump.
        const Passage* from = exists ? &script_.passages[size_t(jump.from - 1)] : nullptr;
        if (!from || std::none_of(from->begin(), from->end(), [](const rt::Value& e) { return entryKind(e) == EntryKind::Jump; }))
            fault(where, "a branch rule for a passage without a jump");
        for (int to : jump.to)
            if (to < 1 || to > slots_ || to > int(script_.passages.size()))
                fault(where, "a jump to passage " + std::to_string(to) + ", which the event does not have");
    }

    void character(const rt::Value& v) {
        // isInt comes first, so fractions and texts are refused before asInt is compared.
        // Character 0, the player, is valid.
        if (!isInt(v) || v.asInt() < 0 || v.asInt() >= kCharacters) fault("character " + shown(v) + " out of range");
    }
    void item(const rt::Value& v) {
        if (!isInt(v) || v.asInt() < 0 || v.asInt() >= kItems) fault("item " + shown(v) + " out of range");
    }
    void text(const rt::Value& v, const char* what) {
        if (!v.isText()) fault(std::string(what) + " " + shown(v) + " is not a text");
    }

    void check(const rt::Value& e, EntryKind kind) {
        switch (kind) {
            case EntryKind::Item: item(e); break;
            case EntryKind::Line:
                if (e.size() > 3) fault("a dialogue line of " + std::to_string(e.size()) + " elements");
                character(e[0]);
                text(e[1], "line");
                // Plot::dialogue looks only at the size, so the marker's wording is left open.
                if (e.size() > 2) text(e[2], "marker");
                break;
            case EntryKind::Layout: layout(e); break;
            case EntryKind::Command: command(e); break;
            default: break;
        }
    }

    void layout(const rt::Value& e) {
        if (e.size() > size_t(kMaxLayoutSlots)) fault("a layout of " + std::to_string(e.size()) + " slots");
        if (e[0].size() == 0) fault("a layout whose first slot is empty");
        for (const rt::Value& slot : e.arr()) {
            if (!slot.isArray()) {
                fault("a layout slot that is not an array");
            } else if (slot.size() != 0) {
                if (slot.size() != 2) fault("a layout slot of " + std::to_string(slot.size()) + " elements");
                character(slot[0]);
                if (!isExpression(slot[1].asText())) fault("expression " + shown(slot[1]) + " unknown");
            }
        }
    }

    void command(const rt::Value& e) {
        const CommandForm* form = commandForm(e);
        if (!form) return fault("unknown command " + shown(e[0]));
        const int fields = int(e.size()) - 1;
        // Leaving here on a wrong count is what lets the cases below index up to minFields: a
        // shake with 6 fields returns before e[7] is read.
        if (fields < form->minFields || fields > form->maxFields)
            return fault(std::string(form->name) + " with " + std::to_string(fields) + " fields");
        switch (form->command) {
            case Command::KnowName:
            case Command::AddMan:
            case Command::SubMan:
                for (size_t k = 1; k < e.size(); ++k) character(e[k]);
                break;
            case Command::Music:
            case Command::Sound: text(e[1], "name"); break;
            case Command::NarrationOn: text(e[1], "narration"); break;
            case Command::Shake:
                text(e[1], "clip");
                for (size_t k = 2; k < e.size(); ++k)
                    if (!isInt(e[k])) fault("shake field " + shown(e[k]) + " is not a whole number");
                if (e[7].asNumber() <= 0) fault("a shake ticking every " + shown(e[7]) + " ms");
                break;
            case Command::Movie:
                if (!movieRow(e[1].asText())) fault("movie " + shown(e[1]) + " unknown");
                break;
            case Command::Pic: pic(e); break;
            case Command::Move: move(e); break;
            case Command::CrossDoor:
                if (!isInt(e[1]) || !doorExists(e[1].asInt())) fault("door " + shown(e[1]) + " unknown");
                break;
            case Command::SubItem: item(e[1]); break;
            case Command::Select: select(e); break;
            case Command::Window:
                for (size_t k = 1; k < e.size(); ++k)
                    if (!(e[k].isText() && e[k].asText().empty())) character(e[k]);
                if (fields > kWindowPlaces) fault("more than 6 window portraits");
                break;
            case Command::Tips:
                if (!isInt(e[1]) || e[1].asInt() < kFirstTipsState || e[1].asInt() > kLastTipsState)
                    fault("tips state " + shown(e[1]) + " out of range");
                if (e.size() > 2) text(e[2], "tips text");
                break;
            default: break;
        }
    }

    void pic(const rt::Value& e) {
        const rt::Value& label = e[1];
        // A number is a frame and counts from 1; a text has to be one of the two plain screens or
        // a known story picture.
        const bool frame = isInt(label) && label.asInt() >= 1;
        if (!frame && label.asText() != kBlackScreen && label.asText() != kWhiteScreen && !isStoryPicture(label.asText()))
            fault("picture " + shown(label) + " unknown");
        if (e.size() > 2 && !(isInt(e[2]) && (e[2].asInt() == 1 || e[2].asInt() == 2)))
            fault("picture mode " + shown(e[2]) + " is neither 1 nor 2");
    }

    // A field that is "" or 0 keeps the current value.
    static bool keeps(const rt::Value& v) { return (v.isText() && v.asText().empty()) || (v.isNumber() && v.asNumber() == 0); }

    // Follows moveField, where "" and the number 0 keep the current value. That is why the floor
    // may also be a text: "0" names floor 0, which the number 0 cannot. Room and view are accepted
    // as numbers only, unless they are kept.
    void move(const rt::Value& e) {
        const rt::Value &floor = e[1], &room = e[2], &view = e[3];
        // Stays empty when the floor is kept or unreadable; the range test and the match with the
        // room's floor are then skipped, as the floor in force is not known from the script.
        std::optional<int> floorNumber;
        if (floor.isText() && !floor.asText().empty()) {
            if (isIntText(floor.asText())) floorNumber = labelNumber(floor.asText());
            else fault("floor " + shown(floor) + " is not a number");
        } else if (!keeps(floor)) {
            if (isInt(floor)) floorNumber = floor.asInt();
            else fault("floor " + shown(floor) + " is not a number");
        }
        if (floorNumber && (*floorNumber < kLowestFloor || *floorNumber > kHighestFloor))
            fault("floor " + shown(floor) + " out of range");
        const RoomInfo* info = nullptr;
        if (!keeps(room)) {
            info = isInt(room) ? roomInfo(room.asInt()) : nullptr;
            if (!info) fault("room " + shown(room) + " unknown");
            else if (floorNumber && *floorNumber != info->floor) fault("room " + shown(room) + " is not on floor " + shown(floor));
        }
        if (!keeps(view)) {
            // With the room kept or unknown, no view count is at hand and the view is tested just
            // for being a whole number of at least 1. Otherwise a room with 2 views refuses view
            // 3, which Plot::move would drop for the one shown.
            const int most = info ? roomViewCount(info->room) : std::numeric_limits<int>::max();
            if (!isInt(view) || view.asInt() < 1 || view.asInt() > most) fault("view " + shown(view) + " out of range");
        }
        if (e.size() > 4) text(e[4], "caption");
    }

    void select(const rt::Value& e) {
        bool any = false;
        for (size_t k = 1; k < e.size(); ++k) {
            const rt::Value& option = e[k];
            if (option.isText()) {
                any = any || !option.asText().empty();
            } else if (option.isArray() && option.size() == 2 && option[0].isText()) {
                character(option[1]);
                // Counts as an option although the party may hide it in play; Plot::choice settles
                // the step itself when nothing is left to pick.
                any = true;
            } else {
                fault("choice option " + std::to_string(k) + " is neither a text nor [text, character]");
            }
        }
        if (!any) fault("a select without options");
    }

    int event_, slots_;
    const Script& script_;
    int passage_ = 0, entry_ = 0;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> checkScript(int event, int slots, const Script& script) {
    return Checker(event, slots, script).run();
}

}  // namespace veskora
