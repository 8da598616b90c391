/*
 * Shows a character card and closes it through its back button. open() builds the card, fills it
 * through add(), puts it on the given screen and remembers it in last. A card opened during play
 * blocks input until it closes; one opened elsewhere leaves input and sounds alone.
 */
#include "game/juqing/common/ren_wu_jian_jie.h"

#include <nlohmann/json.hpp>

#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/juqing/common/jian_jie.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr double kY = 50;  // below the top row of buttons
const char* const kPortraits[] = {"rw", "s_rw", "ss_rw"};

nlohmann::json snapshot() {
    auto card = RenWuJianJie::last.lock();
    return card && card->shown() ? nlohmann::json(card->character()) : nlohmann::json(nullptr);
}

// Cards open on the gallery as well as in play.
const bool registered = GameState::add({"RenWuJianJie", Lifetime::Run, {}, {transient(RenWuJianJie::last)},
                                        [](StateWriter& state) { state.field("card", snapshot()); }});

}  // namespace

std::shared_ptr<RenWuJianJie> RenWuJianJie::open(int c, rt::Container& screen, std::function<void()> back) {
    auto card = std::make_shared<RenWuJianJie>(rt::Runtime::current().library().find("RenWuJianJie"));
    card->name = card->symbol = "RenWuJianJie";
    card->init();
    card->c_ = c;
    card->back_ = std::move(back);
    card->y = kY;
    RenWuJianJie* raw = card.get();
    card->addListener(rt::EventType::MouseUp, raw, [raw](const rt::Event& e) { raw->mouseUp(e); });
    card->add();
    screen.addChild(card);
    last = card;
    return card;
}

RenWuJianJie::~RenWuJianJie() {
    if (rt::Runtime::exists()) removeListener(rt::EventType::MouseUp, this);
}

void RenWuJianJie::add() {
    // Remembered at opening, so that mouseUp() undoes the block only if this card set it.
    inPlay_ = GameFlags::begin;
    if (inPlay_) {
        setInputState(Input::Blocked);
        Sounds::f_sound("on");
    }
    for (const char* name : kPortraits) {
        auto portrait = child<rt::Clip>(name);
        if (!portrait) continue;
        // Frames are one ahead of character numbers: character 3 stands on frame 4. The nested
        // clips have timelines of their own and are stopped separately.
        portrait->gotoAndStop(c_ + 1);
        auto inner = portrait->child<rt::Clip>("mc");
        if (!inner) continue;
        inner->stop();
        if (auto innermost = inner->child<rt::Clip>("mc")) innermost->stop();
    }
    const bool known = c_ >= jianjie::kFirst && c_ <= jianjie::kLast;
    if (auto t = child<rt::TextField>("t_name")) t->setText(known ? jianjie::xm()[size_t(c_)].name : "");
    if (auto t = child<rt::TextField>("t_info")) t->setText(jianjie::info(c_));
}

void RenWuJianJie::close() {
    auto keep = self();
    removeListener(rt::EventType::MouseUp, this);
    if (parent()) parent()->removeChild(this);
}

void RenWuJianJie::mouseUp(const rt::Event& e) {
    auto back = child("back");
    if (!back || !back->hitTestPoint(e.stageX, e.stageY, false)) return;
    // Keeps the card, and with it the back_ callback, alive until the callback returns, although
    // close() takes it off the screen first.
    auto keep = self();
    // Input does not become Free at once, so code running later in this same click does not yet
    // see free play.
    if (inPlay_) setInputState(Input::FreeNextFrame);
    close();
    if (inPlay_) Sounds::f_sound("off");
    if (back_) back_();
}

}  // namespace veskora
