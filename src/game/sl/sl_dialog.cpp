/*
 * Runs the save/load dialog from opening to closing. The current frame of `tips` decides where a
 * click goes: to the slots and the back button, to the confirmation, or to the help pages.
 * choose() only asks or refuses; confirm() then writes or loads the slot remembered in `select`.
 * `sl_mode` must be set before openDialog(), as it picks the dialog's frame and what both methods
 * do. A load ends in shut(), while a save leaves the dialog open with its slot redrawn.
 */
#include <string>

#include "game/common/screen.h"
#include "game/common/services.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/shell/option.h"
#include "game/shell/waiting.h"
#include "game/sl/sl.h"
#include "game/sl/sl_data.h"
#include "game/sl/slot_record.h"
#include "game/world/room.h"
#include "runtime/runtime.h"
#include "runtime/store.h"
#include "runtime/text.h"

namespace veskora {
namespace {

// What the slot's store is asked to make room for before a save or a load.
constexpr double kSlotRoomBytes = 99999999;

// Frame numbers of the `tips` clip, used both to switch it and to read its state, so they must
// match the clip.
enum TipsFrame { kNothing = 1, kConfirm = 2, kHelpSave = 3, kHelpLoad = 4 };

// The number comes from a record: one below 0 or past the end of Room::tt gives an empty name
// instead of an outside read.
std::string roomName(int room) {
    return room >= 0 && size_t(room) < Room::tt.size() ? Room::tt[size_t(room)] : std::string();
}

bool filled(const rt::Store& store) { return std::as_const(store.data)["saved"].asNumber() == 1; }

// A message for the player in the screen's message line; screens without one show nothing.
void tell(const std::string& text) {
    auto* tt = Screen::text(ui::kMessage);
    if (!tt) return;
    GameFlags::t_t = 1;
    tt->setText(text);
}

}  // namespace

rt::Store* SL::slot(int n) {
    return n >= 1 ? store(n) : nullptr;
}

// An empty slot is not damaged: without `saved` at 1 the record is never checked. With `saved` at
// 1 and, say, text under `room`, fits() fails and the slot counts as damaged.
bool SL::damaged(int n) {
    const rt::Store* store = slot(n);
    return store && (store->damaged || (filled(*store) && !SL_data::fits(*store)));
}

std::shared_ptr<SL> SL::openDialog() {
    auto dialog = Dialog::make<SL>("SL");
    if (!Screen::MC) return dialog;
    dialog->show(*Screen::MC, *Screen::MC);
    dialog->gotoAndStop(sl_mode);
    for (int n = 1; n <= kSlots; ++n) dialog->showSlot(n);
    if (!std::as_const(profile()).has("showTips")) profile()["showTips"] = 0;
    dialog->ignoreFirst_ = GameFlags::begin;
    // Remembered because Screen::MC may be another screen by the time shut() removes the handler.
    // The handler holds the dialog weakly, so it does not keep it alive.
    dialog->screen_ = Screen::MC;
    std::weak_ptr<SL> weak = dialog;
    Screen::MC->addFrameListener(dialog.get(), [weak] {
        if (auto d = weak.lock()) d->onFrame();
    });
    return dialog;
}

void SL::showSlot(int n) {
    auto button = child<rt::Container>("b" + std::to_string(n));
    const rt::Store* store = slot(n);
    if (!button || !store) return;
    const rt::Value& record = std::as_const(store->data);
    setText(button.get(), "num", std::to_string(n));
    if (damaged(n)) {
        setText(button.get(), "m", "档案已损坏");
        setText(button.get(), "d", "");
        setText(button.get(), "l", "");
    } else if (filled(*store)) {
        setText(button.get(), "m", roomName(record["room"].asInt()));
        setText(button.get(), "d", record["b_d"].asText());
        setText(button.get(), "l", slotLetter(record));
    } else {
        setText(button.get(), "m", "Local:");
        setText(button.get(), "d", "Date:");
        setText(button.get(), "l", "");
    }
}

void SL::onFrame() {
    auto tips = child<rt::Clip>("tips");
    if (!tips) return;
    if (tips->currentFrame() == kNothing) {
        const rt::Point at = rt::Runtime::current().pointer();
        // Saving starts at slot 2, since choose() refuses slot 1 in that mode; its frame is then
        // left as it is.
        for (int n = sl_mode == 1 ? 2 : 1; n <= kSlots; ++n) {
            auto button = child<rt::Container>("b" + std::to_string(n));
            auto kuang = button ? button->child("kuang") : nullptr;
            if (kuang) kuang->alpha = button->hitTestPoint(at.x, at.y, false) ? 1 : 0.5;
        }
    } else if (tips->currentFrame() == kHelpSave || tips->currentFrame() == kHelpLoad) {
        auto page = tips->child<rt::Container>("mc");
        if (auto skip = page ? page->child("skip") : nullptr)
            skip->visible = std::as_const(profile())["showTips"].asNumber() != 0;
    }
}

void SL::click(double x, double y) {
    if (auto* tt = Screen::text(ui::kMessage)) tt->setText("");
    if (ignoreFirst_) {
        ignoreFirst_ = false;
        return;
    }
    auto tips = child<rt::Clip>("tips");
    if (!tips) return;
    const int frame = tips->currentFrame();
    if (frame == kNothing && hit("back_btn", x, y, false)) {
        const bool inPlay = GameFlags::begin;
        shut();
        if (inPlay) Option::open();
    } else if (frame == kConfirm) {
        // A click that meets neither button leaves the question open.
        auto box = tips->asContainer();
        if (auto yes = box->child("yes"); yes && yes->hitTestPoint(x, y, false)) confirm();
        else if (auto no = box->child("no"); no && no->hitTestPoint(x, y, false)) tips->gotoAndStop(kNothing);
    } else if (frame == kHelpSave || frame == kHelpLoad) {
        help(x, y);
    } else if (frame == kNothing) {
        for (int n = 1; n <= kSlots; ++n)
            if (hit("b" + std::to_string(n), x, y, false)) return choose(n);
    }
}

void SL::choose(int n) {
    select = n;
    const std::string slotNumber = std::to_string(n);
    auto tips = child<rt::Clip>("tips");
    auto ask = [&](const std::string& question) {
        tips->gotoAndStop(kConfirm);
        setText(tips.get(), "tt", question);
    };
    if (sl_mode == 1) {
        if (n == 1) return;  // the autosave's own
        // damaged() is not asked when saving, so a slot whose record does not fit can still be
        // written over; with `saved` at 1 it gets the overwrite question.
        ask(filled(*slot(n)) ? "档案" + slotNumber + "已有内容，\n确定覆盖？" : "确定存档到档案" + slotNumber + "？");
    } else if (damaged(n)) {
        tell("\n\n档案" + slotNumber + "已损坏，无法读取");
    } else if (filled(*slot(n))) {
        ask("确定读取档案" + slotNumber + "?");
    } else {
        tell("\n\n该位置无档案");
    }
}

// The record is written first and then put on disk, so the disk holds the save just made;
// storage that is not granted keeps the slot as it was and the question open.
void SL::confirm() {
    rt::Store* store = slot(select);
    auto tips = child<rt::Clip>("tips");
    if (!store || !tips) return;
    if (sl_mode == 1) {
        // write() replaces the slot's record before the flush is known to succeed, so the old one
        // is kept for putting back.
        rt::Value before = store->data;
        SL_data::write(*store);
        if (store->flush(kSlotRoomBytes) != rt::FlushResult::Written) {
            store->data = std::move(before);
            // With a reason given, it takes the place of the question; without one the question
            // stays. Either way the frame is still kConfirm, so "yes" tries again.
            if (const std::string why = store->saveError(); !why.empty())
                setText(tips.get(), "tt", "档案" + std::to_string(select) + "保存失败：\n" + why);
            return;
        }
        tips->gotoAndStop(kNothing);
        showSlot(select);
    } else if (store->flush(kSlotRoomBytes) == rt::FlushResult::Written) {
        loadSlot(store->data);
    }
}

void SL::loadSlot(const rt::Value& record) {
    // Holds the dialog until the end of the method, since shut() closes it and may release its
    // last other owner.
    auto keep = self();
    if (GameFlags::begin) {
        SL_data::load(record);
        showWaiting();
    } else {
        // From the menu or the gallery: a new game that no mode starts, then the record.
        GameFlags::gameMode = Mode::None;
        if (Services::buildGame) Services::buildGame();
        Sounds::f_bgm("clear");
        SL_data::load(record);
    }
    shut();
}

void SL::help(double x, double y) {
    auto tips = child<rt::Clip>("tips");
    auto page = tips->child<rt::Clip>("mc");
    if (!page) return;
    auto hits = [&](const char* name) {
        auto button = page->child(name);
        return button && button->hitTestPoint(x, y, false);
    };
    rt::Value& p = profile();
    const double showTips = std::as_const(p)["showTips"].asNumber();
    if (hits("go")) {
        page->nextFrame();
    } else if (hits("back")) {
        page->prevFrame();
    } else if (hits("skip") && showTips != 0) {
        // hits() tests position only, not visibility, so the condition on `showTips` is repeated
        // here to keep a hidden button from working.
        p["showTips"] = 2;
        tips->gotoAndStop(kNothing);
    } else if (hits("ok")) {
        if (showTips < 1) p["showTips"] = 1;
        tips->gotoAndStop(kNothing);
    }
}

void SL::shut() {
    auto keep = self();
    close();
    if (!Services::titleResumes || !Services::titleResumes()) {
        setInputState(Input::Free);
        GameFlags::t_t = 0;
    }
    rt::Value& p = profile();
    // `showTips` starts at 0, which hides "skip". "ok" makes it 1 and closing turns that into 0.5,
    // so at the next opening "skip" shows, and "ok" raises 0.5 to 1 again. After "skip" it is 2,
    // which neither "ok" nor closing changes.
    if (std::as_const(p)["showTips"].asNumber() == 1) p["showTips"] = 0.5;
    if (auto on = screen_.lock()) on->removeFrameListener(this);
}

}  // namespace veskora
