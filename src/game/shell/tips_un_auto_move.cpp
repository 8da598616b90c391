/*
 * Shows a notice on the top clip and removes it at the next mouse press there. dismiss and the
 * destructor both detach the listener, whichever comes first.
 */
#include "game/shell/tips_un_auto_move.h"

#include "game/shell/game.h"
#include "runtime/runtime.h"

namespace veskora {

std::shared_ptr<TipsUnAutoMove> TipsUnAutoMove::open() {
    auto notice = std::make_shared<TipsUnAutoMove>(rt::Runtime::current().library().find("TipsUnAutoMove"));
    notice->name = notice->symbol = "TipsUnAutoMove";
    notice->init();
    if (!Game::MC) return notice;
    notice->x = 250;
    notice->y = 180;
    Game::MC->addChild(notice);
    notice->top_ = Game::MC;
    TipsUnAutoMove* raw = notice.get();
    // Captures a raw pointer so that the listener does not keep the notice alive.
    Game::MC->addListener(rt::EventType::MouseDown, raw, [raw](const rt::Event&) { raw->dismiss(); });
    return notice;
}

TipsUnAutoMove::~TipsUnAutoMove() {
    if (auto top = top_.lock(); top && rt::Runtime::exists()) top->removeListener(rt::EventType::MouseDown, this);
}

void TipsUnAutoMove::dismiss() {
    // Keeps the notice alive while its parent lets go of it.
    auto keep = self();
    if (auto top = top_.lock()) top->removeListener(rt::EventType::MouseDown, this);
    top_.reset();
    if (parent()) parent()->removeChild(this);
}

}  // namespace veskora
