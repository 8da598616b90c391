/*
 * Holds what the puzzles share: saved state, clip lookup, close-ups and two kinds of prompt. The
 * input state steers it: Free lets a scene object open its close-up, CloseUp sends clicks to the
 * open one, and PuzzleQuestion holds the input while a question waits. The stepper prompt goes
 * through startPrompt and then one f_plot per step; the direct one goes through ask and then
 * takeChoice. The choice lines and `showSelect` are common to all puzzles, so clearSelect has to
 * empty them before the next question.
 */
#include "game/miti/miti.h"

#include <cstring>
#include <optional>

#include "game/common/autosave.h"
#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/miti/autosave_memory.h"
#include "game/miti/mitis.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {

bool Miti::showSelect = false;
int Miti::now_miti = -1;

namespace {

AutoSaveMemory memory;

constexpr uint32_t kChoiceGrey = 0x999999;
constexpr char kChoiceStep[] = "showSelect";

void snapshot(StateWriter& state) {
    state.key("puzzle")
        .beginObject()
        .field("selected", Miti::now_miti)
        .field("memory", memory.value())
        .field("open", Miti::openCloseUp())
        .endObject();
    state.key("puzzles").beginArray();
    if (GameObjects::_miti)
        for (const auto& m : *GameObjects::_miti)
            state.beginObject().key("zt").number(m->zt).field("re", m->re).field("re_arr", m->re_arr).endObject();
    state.endArray();
}

// `re_arr` is kept three array levels deep at most, so a copy of the value is a copy of
// every level; entries never set stay unset.
const bool registered = GameState::add(
    {"Miti",
     Lifetime::Game,
     {perObject(
          "m_zt", GameObjects::_miti, [](const Miti& m) { return rt::Value(m.zt); },
          [](Miti& m, const rt::Value& v) { m.zt = v.asNumber(m.zt); }),
      perObject(
          "m_re", GameObjects::_miti, [](const Miti& m) { return m.re; }, [](Miti& m, const rt::Value& v) { m.re = v; }),
      perObject(
          "m_re_arr", GameObjects::_miti, [](const Miti& m) { return m.re_arr; },
          [](Miti& m, const rt::Value& v) { m.re_arr = v.isArray() ? v : rt::Value::array(); })},
     {transient(Miti::showSelect), transient(Miti::now_miti), [] { memory.reset(); }},
     snapshot});

rt::Clip* viewLayer() { return Screen::viewLayer(); }

rt::DisplayObject* childOf(rt::Container* layer, const std::string& name) {
    return layer ? layer->child(name).get() : nullptr;
}

bool holding() { return Wpl::now_item != -1; }

}  // namespace

void Miti::clearSelect(bool keepText) {
    showSelect = false;
    // The hand is emptied here too, so a caller that still needs the held item's id must read it
    // first.
    Wpl::now_item = -1;
    if (!keepText) Screen::showMessage("");
    for (int k = 1; k <= ui::kChoices; ++k) {
        auto* line = Screen::text(ui::choice(k));
        if (!line) continue;
        line->setText("");
        line->background = false;
        line->textColor = kChoiceGrey;
    }
}

void Miti::showItem() {
    if (!GameObjects::_item || !Screen::MC) return;
    const Click at{Screen::MC->x, Screen::MC->y, nullptr};
    for (const auto& it : *GameObjects::_item) {
        it->showItem();
        it->special(at);
    }
}

void Miti::autoSave() {
    const Miti* selected = miti(now_miti);
    // With no puzzle selected the state is passed as unset, which the memory can tell from a real
    // state of 0.
    const auto zt = selected ? std::optional<double>(selected->zt) : std::nullopt;
    if (memory.frame(zt, inputState() == Input::Free)) requestAutoSave();
}

int Miti::autoSaveMemory() { return memory.value(); }

int Miti::openCloseUp() {
    if (!GameObjects::_miti) return -1;
    for (const auto& m : *GameObjects::_miti) {
        auto* closeUp = m->viewClip("m");
        // A clip `m` alone does not count as a close-up; its scene object `s_m` must stand on the
        // same view, and alpha must be exactly 1, as closeUp sets it.
        if (closeUp && closeUp->alpha == 1 && m->viewClip("s_m")) return m->index;
    }
    return -1;
}

const MitiRow* Miti::row() const { return mitiRow(index); }

std::string Miti::named(const char* prefix) const { return prefix + std::to_string(index); }

rt::DisplayObject* Miti::viewClip(const char* prefix) const {
    static constexpr const char* kPrefixes[] = {"m", "s_m", "t_m", "b_t_m"};
    rt::Clip* layer = viewLayer();
    // The position in kPrefixes picks the entry in keptClips_, so the two must stay the same
    // length. A lookup that found nothing is kept as well, as null, until the mark no longer
    // holds. The name contains `index`, so the id must be set before the first lookup.
    for (size_t k = 0; k < keptClips_.size(); ++k) {
        if (std::strcmp(prefix, kPrefixes[k]) != 0) continue;
        KeptClip& kept = keptClips_[k];
        if (!kept.mark.holds(layer)) {
            kept.mark.set(layer);
            kept.clip = childOf(layer, named(prefix));
        }
        return kept.clip;
    }
    return childOf(layer, named(prefix));
}

rt::DisplayObject* Miti::drawnClip(const ViewDraw& drawing, const char* prefix) const {
    return childOf(viewLayerOf(drawing.screen), named(prefix));
}

std::vector<rt::DisplayObject*> Miti::drawnClips(const ViewDraw& drawing) const {
    std::vector<rt::DisplayObject*> clips;
    for (const char* prefix : {"m", "s_m"})
        if (rt::DisplayObject* clip = drawnClip(drawing, prefix)) clips.push_back(clip);
    return clips;
}

rt::DisplayObject* Miti::firstDrawn(const ViewDraw& drawing) const {
    const auto clips = drawnClips(drawing);
    return clips.empty() ? nullptr : clips.front();
}

void Miti::getMiti(const Click& click) {
    auto* m = viewClip("m");
    if (inputState() == Input::Free) {
        auto* t = viewClip("t_m");
        // `m` is tested by its shape and must be fully shown, while `t_m` is tested by its box.
        // Nothing checks for an earlier claim, so of several puzzles under the click the last one
        // asked wins.
        if ((m && m->alpha == 1 && m->hitTestPoint(click.x, click.y, true)) ||
            (t && t->hitTestPoint(click.x, click.y, false)))
            now_miti = index;
    } else if (inputState() == Input::CloseUp) {
        // The click's position does not matter here: a click beside the open close-up has to reach
        // its puzzle too, or it could not close it.
        if (m && m->alpha == 1 && viewClip("s_m")) now_miti = index;
    }
}

void Miti::useItem() {
    if (obj.empty() || !holding()) return;
    const int held = Wpl::now_item;
    // The first match ends the loop, so one click spends one item and raises the state by one,
    // even if `obj` lists the id twice.
    for (int id : obj)
        if (id == held) {
            zt += 1;
            Wpl::subItem(held);
            return;
        }
}

void Miti::f_plot() {
    if (!viewClip("m")) return;
    // With `note_total` 2, the calls at steps 0 and 1 show something and the call at 2 ends the
    // prompt. Input is freed only from the question state, so a prompt inside a close-up leaves
    // the close-up open.
    if (note_num == -1 || note_num >= note_total) {
        note_num = -1;
        if (inputState() == Input::PuzzleQuestion) setInputState(Input::Free);
        return;
    }
    const size_t step = size_t(note_num);
    // A step beyond `info` shows an empty message instead of reading past the end.
    const std::string text = step < info.size() ? info[step] : "";
    if (text == kChoiceStep) {
        Screen::showMessage("");
        // Choice k goes to line k + 1 even when an earlier one is empty, so the line numbers a
        // puzzle compares with stay fixed.
        for (size_t k = 0; k < note_arr.size() && k < size_t(ui::kChoices); ++k)
            if (auto* line = Screen::text(ui::choice(int(k) + 1)); line && !note_arr[k].empty())
                line->setText(note_arr[k]);
        showSelect = true;
    } else {
        Screen::showMessage(text);
    }
    note_num += 1;
}

void Miti::solve(const Click& click, bool) {
    const MitiRow* own = row();
    if (own && own->form == MitiForm::CloseUp) closeUp(click);
}

CloseUpClick Miti::closeUp(const Click& click) {
    auto* m = viewClip("m");
    auto* s = viewClip("s_m");
    if (!m || !s) return CloseUpClick::None;
    // Opening needs an empty hand; with an item held, the click leaves the close-up shut and
    // returns None.
    if (inputState() == Input::Free && !holding() && s->hitTestPoint(click.x, click.y, true)) {
        m->alpha = 1;
        setInputState(Input::CloseUp);
        return CloseUpClick::Opened;
    }
    if (inputState() != Input::CloseUp || m->alpha != 1) return CloseUpClick::None;
    if (m->hitTestPoint(click.x, click.y, true)) return CloseUpClick::Inside;
    // The clip is only made transparent and stays on the view, so the tests for an open close-up
    // go by alpha, not by presence.
    m->alpha = 0;
    // Closing to 0.9 keeps the rest of this click from acting as free exploration.
    const MitiRow* own = row();
    setInputState(own && own->closesToFree ? Input::Free : Input::FreeNextFrame);
    Screen::showMessage("");
    return CloseUpClick::Closed;
}

void Miti::startPrompt() {
    // This shows nothing yet: the caller follows it with f_plot, which puts up step 0.
    note_num = 0;
    const MitiRow* own = row();
    // A close-up keeps its own input state, since closeUp would neither report inside clicks nor
    // close in the question state.
    if (!own || own->form != MitiForm::CloseUp) setInputState(Input::PuzzleQuestion);
}

void Miti::ask(const std::string& question, const std::string& choice3, const std::string& choice4) {
    Screen::showMessage(question);
    if (auto* line = Screen::text(ui::choice(3))) line->setText(choice3);
    if (auto* line = Screen::text(ui::choice(4))) line->setText(choice4);
    showSelect = true;
    setInputState(Input::PuzzleQuestion);
}

int Miti::takeChoice(const Click& click) {
    setInputState(Input::Free);
    // The hit is read before clearSelect, because an emptied line no longer counts as a choice.
    // Any click ends the question; one that misses gives 0.
    const int taken = choiceAt(click, false);
    clearSelect();
    return taken;
}

int Miti::choiceAt(const Click& click, bool shape) {
    for (int k = 1; k <= ui::kChoices; ++k) {
        auto* line = Screen::text(ui::choice(k));
        // Lines without text are skipped, so an unused line cannot be chosen; where lines overlap,
        // the lowest number wins.
        if (line && !line->text().empty() && line->hitTestPoint(click.x, click.y, shape)) return k;
    }
    return 0;
}

}  // namespace veskora
