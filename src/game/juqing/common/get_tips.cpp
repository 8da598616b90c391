/*
 * Works out which hint buttons the next click may take. After a click, show() clears the buttons
 * left by the previous one, gathers the game's state into a HintSees, lets hintOffer() decide, and
 * puts the offered buttons on the in-game screen. The statics hold the buttons and the passage to
 * replay. A button counts as standing only while it has a parent, because a removed clip can stay
 * in its pointer.
 */
#include "game/juqing/common/get_tips.h"

#include <nlohmann/json.hpp>

#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/juqing/common/hint_rule.h"
#include "game/juqing/events/_7_MitiPlot.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {

std::shared_ptr<rt::Clip> GetTips::mitiTips;
std::shared_ptr<rt::Clip> GetTips::plotTips;
int GetTips::index = -1;

namespace {

constexpr int kDoorScene = 9, kTutorialGuide = 36;  // the story events the story button replays
constexpr int kPlate = 9, kTutorialPuzzle = 39;

bool standing(const std::shared_ptr<rt::Clip>& button) { return button && button->parent(); }

void takeAway(const std::shared_ptr<rt::Clip>& button) {
    if (!standing(button)) return;
    button->removeFrameListener(button.get());
    button->parent()->removeChild(button.get());
}

nlohmann::json snapshot() {
    const bool miti = standing(GetTips::mitiTips), story = standing(GetTips::plotTips);
    if (miti && story) return "both";
    if (miti) return "miti";
    if (story) return "plot";
    return nullptr;
}

const bool registered =
    GameState::add({"GetTips", Lifetime::Game, {},
                    {transient(GetTips::mitiTips), transient(GetTips::plotTips), transient(GetTips::index)},
                    [](StateWriter& state) { state.field("hint", snapshot()); }});

// Fields keep their HintSees defaults when their source is absent. With no door selected, for
// example, door and doorState both stay -1, so neither the locked-door help nor the story-door
// rule can match.
HintSees seesAfter(const Click& click) {
    HintSees s;
    s.input = inputState();
    s.companion1 = Plot::inParty(1) == 1;
    if (const Door* doors = gameDoors(); doors && doors->door != -1) {
        s.door = doors->door;
        s.doorState = doors->state(doors->door);
    }
    if (const _7_MitiPlot* hints = hintEvent()) {
        // Points into the event's own list without copying it, so the result must be used before
        // that list changes.
        s.records = &hints->arr;
        s.closedItem = hints->ck_item;
        if (const Item* closed = item(hints->ck_item)) s.closedItemState = closed->zt;
    }
    s.puzzle = Miti::now_miti;
    if (const Miti* selected = miti(Miti::now_miti)) s.puzzleState = selected->zt;
    if (const Miti* plate = miti(kPlate)) s.puzzle9Re = plate->re.asNumber();
    s.room = Room::room;
    s.cam = Room::cam;
    if (const Plot* scene = plot(kDoorScene)) s.event9Started = scene->doneCount(1) != 0 || scene->doneCount(2) != 0;
    if (const Plot* guide = plot(kTutorialGuide)) s.event36Passage7 = guide->doneCount(7) != 0;
    s.clickOnM39 = Screen::hits(std::string(ui::kViewLayer) + ".m" + std::to_string(kTutorialPuzzle), click.x, click.y);
    s.tutorialLine = Line::got({100});
    if (const Miti* tutorial = miti(kTutorialPuzzle)) s.puzzle39State = tutorial->zt;
    return s;
}

}  // namespace

GetTips::GetTips(std::shared_ptr<rt::Container> mc) : mc_(mc) {}

bool GetTips::onMitiTips(const Click& click) {
    return standing(mitiTips) && mitiTips->hitTestPoint(click.x, click.y, true);
}

bool GetTips::onPlotTips(const Click& click) {
    return standing(plotTips) && plotTips->hitTestPoint(click.x, click.y, true);
}

// Returns null once the in-game screen is gone; standing() accepts such an empty pointer.
std::shared_ptr<rt::Clip> GetTips::button(const char* symbol, double x, double y) {
    auto mc = mc_.lock();
    if (!mc) return nullptr;
    auto b = rt::Runtime::current().library().create<rt::Clip>(symbol);
    b->name = symbol;
    b->x = x;
    b->y = y;
    mc->addChild(b);
    // Runs after the controller's frame step, which frees a 0.9 input first: a button offered
    // as the inspect view closes stays.
    rt::Clip* raw = b.get();
    // The clip is its own listener key and the lambda holds a plain pointer; a shared_ptr captured
    // here would make the clip keep itself alive.
    b->addFrameListener(raw, [raw] {
        if (!raw->parent()) return raw->removeFrameListener(raw);
        if (inputState() == Input::Free) return;
        raw->alpha = 0;  // until the next click takes it away
        raw->removeFrameListener(raw);
    });
    return b;
}

// The order matters: with a puzzle button standing, ck_item is cleared before seesAfter() reads
// it, so that click cannot match an item hint.
void GetTips::show(const Click& click) {
    _7_MitiPlot* hints = hintEvent();
    if (standing(mitiTips)) {
        takeAway(mitiTips);
        if (hints) hints->ck_item = -1;
    }
    if (standing(plotTips)) {
        takeAway(plotTips);
        plotTips.reset();
    }
    const HintOffer offer = hintOffer(seesAfter(click));
    if (offer.miti) {
        mitiTips = button("MitiTips", kMitiX, kMitiY);
        // Door help arrives with index -1 and leaves the stored passage alone: if index was 4, it
        // is still 4 after a locked door brings up the button.
        if (offer.index != -1) index = offer.index;
    }
    if (offer.plot) plotTips = button("PlotTips", kPlotX, kPlotY);
    // Cleared on every path, so a closed item counts for one click only.
    if (hints) hints->ck_item = -1;
}

}  // namespace veskora
