/*
 * Puts tips boxes on the in-game screen and carries out what the tips rules decide. On a frame or
 * a mouse release, a box gathers the game's state into a TipsSees, passes it with its own state
 * number to the rules, then moves, changes state and redraws by the TipsStep it gets back.
 * `mc_arr` keeps boxes alive even while they are off the screen. The screen's handlers hold raw
 * pointers, so they have to be removed before a box dies.
 */
#include "game/juqing/common/tips_box.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/camera/album.h"
#include "game/common/catalogue.h"
#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/miti/miti.h"
#include "game/sl/sl.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {

std::vector<std::shared_ptr<TipsBox>> TipsBox::mc_arr;

namespace {

constexpr int kPart = 26, kOtherPart = 27;
constexpr double kTextSize = 15;
constexpr int kEyeMechanism = 13, kKeyDoor = 82;

bool switchOn() { return !SL::store(0) || std::as_const(SL::profile())["showTipsBox"].asBool(true); }

bool onFrame(const char* path, int frame) {
    rt::Clip* clip = Screen::clip(path);
    return clip && clip->currentFrame() == frame;
}

// The big map's marker of a visited room other than the player's under the point.
bool visitedRoomAt(double x, double y) {
    Map* map = gameMap();
    auto plan = Screen::child(std::string(ui::kBigMap) + ".mc");
    auto* rooms = plan ? plan->asContainer() : nullptr;
    // Rooms count from 1. Without a map or a plan the loop does not run and the answer is false.
    for (int r = 1; map && rooms && r <= Room::total; ++r) {
        auto marker = rooms->child(clipName("m", r));
        if (marker && r != Room::room && map->room[size_t(r)] && marker->hitTestPoint(x, y, true)) return true;
    }
    return false;
}

// f() hides a box either by alpha 0 or by taking it off the screen, so visible here means neither
// is in force.
nlohmann::json snapshot() {
    nlohmann::json boxes = nlohmann::json::array();
    for (const auto& box : TipsBox::mc_arr)
        boxes.push_back({{"state", box->state()},
                         {"text", box->text()},
                         {"visible", box->parent() != nullptr && box->alpha == 1}});
    return boxes;
}

// A new game starts with no box; the last game's have left with it.
const bool registered = GameState::add({"TipsBox", Lifetime::Game, {}, {[] { TipsBox::clearAll(); }},
                                        [](StateWriter& state) { state.field("tips", snapshot()); }});

}  // namespace

std::shared_ptr<TipsBox> TipsBox::open(int zt) {
    auto box = std::make_shared<TipsBox>(rt::Runtime::current().library().find("TipsBox"));
    box->name = box->symbol = "TipsBox";
    box->init();
    box->zt = zt;
    box->refresh();
    auto screen = Screen::MC;
    // Without a screen the box gets no handlers and no place in `mc_arr`; the caller holds the
    // only reference.
    if (!screen) return box;
    box->screen_ = screen;
    screen->addChild(box);
    if (zt == 6) box->place(TipsSpot::Part26);
    if (zt == 10) box->place(TipsSpot::UsePart);
    // The handlers take a raw pointer because a shared one would let the screen keep the box
    // alive. close() and the destructor both remove them, keyed by this same pointer.
    TipsBox* raw = box.get();
    screen->addListener(rt::EventType::MouseUp, raw, [raw](const rt::Event& e) { raw->mouseUp(e); });
    screen->addFrameListener(raw, [raw] { raw->f(); });
    mc_arr.push_back(box);
    return box;
}

void TipsBox::clearAll() {
    // The list is moved out first because close() erases from `mc_arr`, which would upset a loop
    // over it. The local copy also keeps the boxes alive until the loop ends.
    const auto boxes = std::move(mc_arr);
    mc_arr.clear();
    for (const auto& box : boxes) box->close();
}

// Covers a box that dies without close(). If it never had a screen, or the screen or the runtime
// has gone, there is nothing to remove.
TipsBox::~TipsBox() {
    auto screen = screen_.lock();
    if (!screen || !rt::Runtime::exists()) return;
    screen->removeListener(rt::EventType::MouseUp, this);
    screen->removeFrameListener(this);
}

std::string TipsBox::text() const {
    auto t = child<rt::TextField>("t");
    return t ? t->text() : "";
}

// On a frame `click` is null and the two hit tests and albumOpen stay false; only the click rules
// read them.
TipsSees TipsBox::sees(const rt::Event* click) const {
    TipsSees s;
    s.switchOn = switchOn();
    s.input = inputState();
    s.bigMapOpen = onFrame(ui::kBigMap, 2);
    s.inspectOpen = onFrame(ui::kInspect, 2);
    s.inspected = Wpl::ck_item;
    if (const Item* shown = item(Wpl::ck_item)) s.inspectedState = shown->zt;
    s.held = Wpl::now_item;
    s.dragging = Wpl::itemTips != nullptr;
    if (const Item* part = item(kPart)) {
        s.part26State = part->zt;
        s.part26Taken = part->get != 0;
    }
    if (const Miti* eyes = miti(kEyeMechanism)) s.puzzle13 = eyes->zt;
    if (const Door* doors = gameDoors()) s.door82Open = doors->state(kKeyDoor) == kOpen;
    s.room = Room::room;
    s.cam = Room::cam;
    if (click) {
        s.visitedRoomHit = visitedRoomAt(click->stageX, click->stageY);
        s.cameraHit = Screen::hits(ui::kCameraButton, click->stageX, click->stageY);
        s.albumOpen = Album::shown && Album::shown->parent();
    }
    return s;
}

void TipsBox::place(TipsSpot spot) {
    if (spot == TipsSpot::Stay) return;
    // Handled before the switch test, so a box that is switched off still returns to its frame's
    // own place.
    if (spot == TipsSpot::Origin) {
        x = y = 0;
        return;
    }
    if (!switchOn()) return;  // an invisible box never turns the bar's pages
    const Item* part = item(kPart);
    int id = kPart;
    if (spot == TipsSpot::OtherPart) id = Wpl::ck_item == kPart ? kOtherPart : kPart;
    if (spot == TipsSpot::UsePart) id = part && part->zt == 2 ? kPart : kOtherPart;
    Wpl::DingWei(*this, id);
}

// The order matters, as the last spot that moves the box wins: going from state 7 to 8 on a click
// is OtherPart, then Origin, so the box ends at (0, 0).
void TipsBox::apply(const TipsStep& step) {
    place(step.first);
    place(step.then);
    zt = step.zt;
}

void TipsBox::refresh() {
    gotoAndStop(zt);
    if (auto t = child<rt::TextField>("t")) {
        t->size = kTextSize;
        t->setText(tipsText(zt));
    }
}

// Drawing and standing are judged by the state the box came in with; a state entered by the frame
// rule is judged on the next frame. The listener sits on the screen, not on the box, so a box
// taken off still gets its frames and can come back.
void TipsBox::f() {
    auto keep = self();
    auto screen = screen_.lock();
    const TipsSees s = sees(nullptr);
    alpha = tipsVisible(zt, s) ? 1 : 0;
    const bool stands = tipsOnScreen(zt, s);
    if (screen && stands && !parent()) screen->addChild(self());
    if (screen && !stands && parent() == screen.get()) screen->removeChild(this);
    apply(tipsFrame(zt, s));
    refresh();
}

void TipsBox::mouseUp(const rt::Event& e) {
    // close() below drops the list's reference, which may be the last one.
    auto keep = self();
    apply(tipsClick(zt, sees(&e)));
    refresh();
    if (zt == kTipsClosed) close();
}

// Setting the state to 0 tells anyone still holding the box that it is done. `keep` holds it until
// the erase at the end has finished; when clearAll() calls, the list is already empty and the
// erase finds nothing.
void TipsBox::close() {
    auto keep = self();
    zt = kTipsClosed;
    if (parent()) parent()->removeChild(this);
    if (auto screen = screen_.lock(); screen && rt::Runtime::exists()) {
        screen->removeListener(rt::EventType::MouseUp, this);
        screen->removeFrameListener(this);
    }
    std::erase_if(mc_arr, [this](const auto& box) { return box.get() == this; });
}

}  // namespace veskora
