/*
 * Runs the small windows that stand over the title screens and the game. A static open() builds a
 * dialog, fills its texts and calls show(), which attaches it and starts a mouse-up listener;
 * click() then tests the buttons by name, and close() undoes both steps. Control returns through
 * Game's static state: a handler restores Game::zt or starts a game around its close().
 */
#include "game/shell/dialogs.h"

#include <utility>

#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/shell/game.h"
#include "game/shell/main.h"
#include "game/shell/time.h"
#include "game/sl/sl.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {

const std::vector<std::string>& titleDialogSymbols() {
    static const std::vector<std::string> symbols = {"FirstTime", "ID", "TipsForHouRiTan", "ExitGame", "SL"};
    return symbols;
}

Dialog::~Dialog() {
    // The listener captures `this`, so it must go before the object does; the weak pointer covers
    // a target that died first.
    if (auto on = listenOn_.lock()) on->removeListener(rt::EventType::MouseUp, this);
}

void Dialog::show(rt::Container& parent, rt::DisplayObject& listenOn) {
    parent.addChild(self());
    listenOn_ = listenOn.self();
    listenOn.addListener(rt::EventType::MouseUp, this, [this](const rt::Event& e) {
        auto keep = self();  // a click may close the dialog under us
        click(e.stageX, e.stageY);
    });
}

void Dialog::close() {
    if (auto on = listenOn_.lock()) on->removeListener(rt::EventType::MouseUp, this);
    // Once reset, a second close() finds no target and no parent and does nothing.
    listenOn_.reset();
    if (parent()) parent()->removeChild(this);
}

bool Dialog::hit(const std::string& name, double x, double y, bool shape) const {
    auto obj = this->child(name);
    return obj && obj->hitTestPoint(x, y, shape);
}

// --- first play ---

std::shared_ptr<FirstTime> FirstTime::open() {
    auto dialog = Dialog::make<FirstTime>("FirstTime");
    setText(*dialog, "note", "您是初次进入游戏，建议先从简单玩起，挑战“新手试炼”。");
    setText(*dialog, "yes", "好的，开始“新手试炼”");
    setText(*dialog, "no", "不了，开始“正式游戏”");
    dialog->show(*Game::MC, *Game::MC);
    return dialog;
}

void FirstTime::click(double x, double y) {
    if (hit("yes", x, y, true)) {
        choose(0);
    } else if (hit("no", x, y, true)) {
        choose(1);
    } else if (hit("back", x, y, true)) {
        Game::zt = Title::Menu;
        Game::gameMode = Mode::None;
        close();
    }
}

void FirstTime::choose(int gameMode) {
    Game::gameMode = gameMode;
    // With a portal service the name dialog is skipped; otherwise ID::open() stacks it on the same
    // clip before this one closes.
    if (Game::serviceHold) Game::startGame();
    else ID::open();
    close();
}

// --- player name ---

std::shared_ptr<ID> ID::open() {
    auto dialog = Dialog::make<ID>("ID");
    if (auto field = dialog->child<rt::TextField>("t")) {
        field->maxChars = kMaxChars;
        const rt::Value& profile = SL::profile();
        field->setText(profile["ID"].asText());
    }
    dialog->show(*Game::MC, *Game::MC);
    return dialog;
}

void ID::click(double x, double y) {
    auto field = child<rt::TextField>("t");
    // An empty name fails this test, so OK does nothing and the dialog stays open.
    if (hit("ok", x, y, true) && field && !field->text().empty()) {
        // Stored before startGame(), which copies the name into Plot::name and saves the profile.
        SL::profile()["ID"] = field->text();
        Game::startGame();
        close();
    } else if (hit("back", x, y, true)) {
        Game::zt = Title::Menu;
        Game::gameMode = Mode::None;
        close();
    }
}

// --- epilogue locked ---

std::shared_ptr<TipsForHouRiTan> TipsForHouRiTan::open() {
    auto dialog = Dialog::make<TipsForHouRiTan>("TipsForHouRiTan");
    setText(*dialog, "note", "通关三个主线结局后可开启“后日谈”。");
    dialog->show(*Game::MC, *Game::MC);
    return dialog;
}

void TipsForHouRiTan::click(double x, double y) {
    if (!hit("back", x, y, true)) return;
    Game::zt = Title::Menu;
    close();
}

// --- exit ---

std::shared_ptr<ExitGame> ExitGame::open(int frame) {
    auto dialog = Dialog::make<ExitGame>("ExitGame");
    dialog->show(*Main::ROOT, *dialog);
    dialog->gotoAndStop(frame);
    // Outside play the title state is set aside so that the screen beneath ignores clicks; during
    // play keptTitle_ stays empty and f_back() merely closes.
    if (frame == 2 && !Main::begin) {
        dialog->keptTitle_ = Game::zt;
        Game::zt = Title::Dialog;
    }
    return dialog;
}

void ExitGame::f_back() {
    if (currentFrame() == 1) {
        setInputState(Input::FreeNextFrame);
        Time::startTime();
    } else if (keptTitle_) {
        Game::zt = *keptTitle_;
    }
    close();
}

void ExitGame::click(double x, double y) {
    if (hit("t_back", x, y, false)) {
        f_back();
    } else if (hit("t_exit", x, y, true)) {
        // Frame 1 ends the running game through Main::begin; frame 2 asks the host to quit.
        if (currentFrame() == 1) Main::begin = false;
        else rt::Runtime::current().host().exit();
        close();
    }
}

}  // namespace veskora
