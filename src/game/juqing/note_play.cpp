// The note-script interpreter: one step of the running event's note script.
#include <string>

#include "game/common/screen.h"
#include "game/common/services.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/common/show_text.h"
#include "game/juqing/plot.h"
#include "game/sl/sl.h"
#include "game/world/door.h"
#include "game/world/gd.h"
#include "game/world/room.h"
#include "game/world/room_table.h"
#include "runtime/clip.h"
#include "runtime/text.h"
#include "runtime/timer.h"

namespace veskora {
namespace {

std::string green(const std::string& markup) { return "<font color='#00ff00'>" + markup + "</font>"; }

// A character's name in markup: the player's own as typed, whatever it holds.
std::string nameMarkup(int c) {
    if (c == 0) return playerNameMarkup();
    return c > 0 && size_t(c) < Plot::name.size() ? rt::escapeMarkup(Plot::name[size_t(c)]) : "";
}

// "" and 0 keep the value; a text is read as its number ("0" for floor 0).
void moveField(const NoteEntry& field, int& value) {
    if (field.isText()) {
        if (!field.asText().empty()) value = labelNumber(field.asText());
    } else if (field.asInt() != 0) {
        value = field.asInt();
    }
}

bool holds(const NoteEntry& entry, Command command) {
    auto found = commandOf(entry);
    return found && *found == command;
}

}  // namespace

void Plot::showNote(double x, double y) {
    seenPassages();
    speaker_ = -1;
    if (!entryAt(num).isAbsent()) flashShowMan();
    for (int k = 1; k <= int(arr_man.size()); ++k)
        if (rt::Clip* slot = slotClip(k))
            if (auto mark = slot->child("jt")) mark->visible = false;
    if (auto marker = Screen::child(ui::kTextEnd)) marker->alpha = 0;
    preCommands();
    if (entryKind(entryAt(num)) == EntryKind::Line) dialogue(entryAt(num));
    if (holds(entryAt(num), Command::NoAutoSave)) {
        autoSave = false;
        ++num;
    }
    showEntry(entryAt(num));
}

// The profile counts a passage as seen when the step moves on from it; fast-forward stops at
// the first passage never seen in any play.
void Plot::seenPassages() {
    if (s_index == -1) {
        s_index = index;
        return;
    }
    if (index == s_index) return;
    countSeen(s_index);
    s_index = index;
    if (auto_ && seenCount(plot_index, index) == 0) auto_ = false;
}

// At most one of each, in their order, before the entry the step shows.
void Plot::preCommands() {
    if (holds(entryAt(num), Command::SetValue)) {
        setValue();
        ++num;
    }
    if (holds(entryAt(num), Command::NoFastForward)) {
        auto_ = false;
        ++num;
    }
    if (holds(entryAt(num), Command::KnowName)) {
        const NoteEntry& entry = entryAt(num);
        for (size_t k = 1; k < entry.size(); ++k) learnName(entry[k].asInt());
        ++num;
    }
    if (holds(entryAt(num), Command::Music)) {
        // From its beginning, also when it plays already; "clear" leaves both stopped.
        Sounds::f_bgm("clear");
        Sounds::f_bgm(entryAt(num)[1].asText());
        ++num;
    } else if (holds(entryAt(num), Command::Sound)) {
        Sounds::f_sound(entryAt(num)[1].asText());
        ++num;
    }
    if (holds(entryAt(num), Command::NarrationOn)) {
        Screen::showMessage(entryAt(num)[1].asText());
        ++num;
    }
}

void Plot::dialogue(const NoteEntry& entry) {
    Screen::setText(ui::kMessage, "");
    const int c = entry[0].asInt();
    const std::string speaker = knowsName(c) && size_t(c) < name.size() ? name[size_t(c)] : "???";
    const std::string line = speaker + "：" + entry[1].asText();
    if (auto_) {
        Screen::setText(ui::kDialogue, line);
    } else {
        busy(Activity::Typing, Story::Idle);
        auto wait = std::make_shared<AnimationWait>([] { return Screen::child(std::string(ui::kStory) + ".pic.mc"); });
        ShowText::Fields fields{std::dynamic_pointer_cast<rt::TextField>(Screen::child(ui::kDialogue)),
                                Screen::child(ui::kTextEnd),
                                std::dynamic_pointer_cast<rt::TextField>(Screen::child(ui::kMessage))};
        typing_ = std::make_unique<ShowText>(line, fields, [wait] { return wait->settled(); },
                                             [] { settle(Activity::Typing); });
    }
    for (int k = 1; k <= int(arr_man.size()); ++k) {
        if (arr_man[size_t(k) - 1] != c) continue;
        if (rt::Clip* slot = slotClip(k))
            if (auto mark = slot->child("jt")) mark->visible = true;
        break;
    }
    speaker_ = c;
    if (entry.size() > 2) ++num;  // "不停顿": the next entry shows while the line types
}

void Plot::showEntry(const NoteEntry& entry) {
    // A line shown in this step stays in the dialogue line under what shows with it.
    auto clearDialogue = [this] {
        if (speaker_ < 0) Screen::setText(ui::kDialogue, "");
    };
    switch (entryKind(entry)) {
        case EntryKind::End: end(); break;
        case EntryKind::Cross:
            Screen::setText(ui::kMessage, "");
            clearDialogue();
            crossDoor();
            break;
        case EntryKind::Jump:
        case EntryKind::Narration:
            Screen::setText(ui::kMessage, "");
            clearDialogue();
            Screen::showMessage(entry.asText());
            break;
        case EntryKind::Item:
            clearDialogue();
            giveItem(entry.asInt());
            break;
        case EntryKind::Line: break;
        case EntryKind::Command:
            clearDialogue();
            command(entry);
            break;
        case EntryKind::Layout:
            clearDialogue();
            busy(Activity::Fade, Story::Busy);
            Screen::setText(ui::kMessage, "");
            showMan(entry);
            break;
        case EntryKind::Clear:
            clearDialogue();
            clear();
            break;
    }
}

void Plot::command(const NoteEntry& entry) {
    auto found = commandOf(entry);
    if (!found) return;
    switch (*found) {
        case Command::Shake: shake(entry); break;
        case Command::Movie: f_movie(entry[1].asText()); break;
        case Command::Pic: showPic(entry); break;
        case Command::Move: move(entry); break;
        case Command::CrossDoor:
            if (Door* doors = gameDoors()) doors->door = entry[1].asInt();
            crossDoor();
            break;
        case Command::Unlock: unlock(); break;
        case Command::SubItem: {
            const int id = entry[1].asInt();
            Wpl::subItem(id);
            const Item* given = item(id);
            Screen::showMessage("交出“" + green(given ? given->nameNow() : "") + "”。");
            Sounds::f_sound("on");
            break;
        }
        case Command::AddMan: party(entry, true); break;
        case Command::SubMan: party(entry, false); break;
        case Command::Select: choice(entry); break;
        case Command::Window: showWindowMan(entry); break;
        case Command::Tips: tips(entry); break;
        default: break;  // a pre-command out of its place shows nothing
    }
}

void Plot::giveItem(int id) {
    Item* given = item(id);
    if (!given || given->get == 1) return;  // taken already (an item of the floor and of a story)
    given->gt();
    Screen::showMessage(gotMessage(given->nameNow()));  // the name in its state once given
}

void Plot::move(const NoteEntry& entry) {
    Screen::showMessage(".");
    moveField(entry[1], Room::floor);
    moveField(entry[2], Room::room);
    const int shown = Room::cam;
    moveField(entry[3], Room::cam);
    // A view the room does not have (the lift halls below ground have two) keeps the one shown.
    const int views = roomViewCount(Room::room);
    if (views > 0 && Room::cam > views) Room::cam = shown;
    if (entry.size() > 4) Screen::showMessage("【" + entry[4].asText() + "】");
    if (Room* room = gameRoom()) room->turn();
}

// The crossing of a story step always ends: it zooms to the view's centre when the door's clip
// is not in the view, and waits for a crossing already under way.
void Plot::crossDoor() {
    Door* doors = gameDoors();
    if (!doors || !gameRoom() || !doors->side(doors->door).exists) return;  // no door selected
    if (doors->redLetter(doors->door)) doors->f_letter(true);
    busy(Activity::Crossing, Story::Crossing);
    auto cross = [] {
        if (Room* room = gameRoom()) room->crossTheDoor(-1, true);
        if (Gd::zt == 0) settle(Activity::Crossing);  // nothing to cross into: the story goes on
    };
    if (Gd::zt == 0) return cross();
    crossWait_ = std::make_unique<rt::Timer>(1);
    crossWait_->onTick = [cross] {
        if (Gd::zt != 0) return;
        crossWait_->stop();
        cross();
    };
    crossWait_->start();
}

void Plot::unlock() {
    Door* doors = gameDoors();
    if (!doors || !doors->side(doors->door).exists) return;  // no door selected
    Screen::showMessage("门锁解除。");
    Sounds::f_sound("unlock");
    const int side = doors->door;
    doors->setState(side, kOpen);
    doors->setState(Door::partner(side), kOpen);
    if (const int key = doors->side(side).key; key != -1) Wpl::subItem(key, false);
    if (Room* room = gameRoom()) room->turn();
}

// "珍弓、素素和雪儿加入了队伍。": the names in green.
void Plot::party(const NoteEntry& entry, bool join) {
    Screen::setText(ui::kMessage, "");
    const size_t count = entry.size() - 1;
    std::string message;
    for (size_t k = 1; k <= count; ++k) {
        const int c = entry[k].asInt();
        setParty(c, join);
        message += green(nameMarkup(c));
        if (k + 1 < count) message += "、";
        else if (k + 1 == count) message += "和";
    }
    Screen::showMessage(message + (join ? "加入了队伍。" : "离开了队伍。"));
    showRanks();
    Sounds::f_sound("on");
}

void Plot::choice(const NoteEntry& entry) {
    showSelect = true;
    busy(Activity::Choice, Story::Busy);
    Screen::setText(ui::kMessage, "");
    bool any = false;
    for (int k = 1; k <= ui::kChoices; ++k) {
        const NoteEntry& option = entry[k];
        // [text, c] is offered only while character c is in the party.
        const std::string text = option.isArray() ? (inParty(option[1].asInt()) ? option[0].asText() : "") : option.asText();
        if (auto* line = Screen::text(ui::choice(k))) {
            line->setText(text);
            line->background = false;
            line->textColor = 0x999999;
        }
        any = any || !text.empty();
    }
    if (any) return;
    // Every option hidden by the party: nothing to pick, the branch rule reads no choice.
    showSelect = false;
    select = 0;
    settle(Activity::Choice);
}

void Plot::shake(const NoteEntry& entry) {
    Screen::setText(ui::kMessage, "");
    busy(Activity::Shake, Story::Busy);
    shake_ = std::make_unique<Shake>(Screen::child(entry[1].asText()), entry[2].asInt(), entry[3].asInt(),
                                     entry[4].asInt(), entry[5].asInt(), entry[6].asInt(), entry[7].asNumber(),
                                     [] { settle(Activity::Shake); });
}

void Plot::tips(const NoteEntry& entry) {
    if (Services::tips) Services::tips(entry[1].asInt());
    Sounds::f_sound("on");
    if (entry.size() > 2) Screen::showMessage(green(entry[2].asText()));
}

}  // namespace veskora
