/*
 * Drives the title screens as a state machine on Game::zt. onMouseUp() sends a click to the
 * handler of the current state, which may change zt, swap the screen with showScreen() or open a
 * dialog. onFrame() takes the steps that wait for a frame: leaving the finished notice, and
 * building a game once zt is StartsNextFrame. create() comes first, as it makes the root whose
 * arrival on the stage runs initTavrix() and so registers the listeners. Game::MC is the top clip
 * and Main::MC its current content; they have to be renewed together when a frame changes.
 */
#include "game/shell/game.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/shell/dialogs.h"
#include "game/shell/main.h"
#include "game/shell/portal_settings.h"
#include "game/common/sounds.h"
#include "game/shell/time.h"
#include "game/sl/sl.h"
#include "game/world/room.h"
#include "runtime/runtime.h"
#include "runtime/store.h"
#include "runtime/text.h"

namespace veskora {

double Game::zt = Title::Language;
std::shared_ptr<rt::Clip> Game::MC;
const std::string Game::_Tavrix_function_score_id{portal_settings::kScoreId};
const std::string Game::_Tavrix_function_gameList_id{portal_settings::kGameListId};
const std::string Game::_Tavrix_function_store_id{portal_settings::kStoreId};
rt::PortalService* Game::serviceHold = nullptr;
// This and AND are references into GameFlags, so either name reads and writes the same variable.
int& Game::gameMode = GameFlags::gameMode;
bool& Game::AND = GameFlags::AND;

namespace {

// The symbol of the title dialog open on the root or the top clip, if any.
nlohmann::json openDialog() {
    // Looks at the direct children of the root, the top clip and its content, in that order, and
    // reports the first match; with no dialog open the result is null.
    const auto& symbols = titleDialogSymbols();
    for (rt::Container* layer : {static_cast<rt::Container*>(Main::ROOT), static_cast<rt::Container*>(Game::MC.get()),
                                 static_cast<rt::Container*>(Main::MC.get())}) {
        if (!layer) continue;
        for (const auto& obj : layer->children())
            if (std::find(symbols.begin(), symbols.end(), obj->symbol) != symbols.end()) return obj->symbol;
    }
    return nullptr;
}

void snapshot(StateWriter& state) {
    const bool live = rt::Runtime::exists();
    state.key("title").number(Game::zt);
    state.field("gameMode", Game::gameMode);
    state.field("cursor", live && rt::Runtime::current().cursor == rt::Cursor::Button ? "button" : "arrow");
    state.field("dialog", openDialog());
}

// The root screen lives for the run; the game mode is also kept in the slot record.
const bool registered = GameState::add({"Game", Lifetime::Run, {saved("gameMode", Game::gameMode)},
                                        {transient(Game::zt), transient(Game::MC), transient(Game::serviceHold),
                                         transient(Game::AND)},
                                        snapshot});

// What the profile store is asked to make room for at the notice's OK.
constexpr double kProfileRoomBytes = 99999999;

const char* const kNoticeTitle = "友情提示";
const char* const kNoticeLines[] = {
    "1.本游戏需要较大的存储空间，若点击“OK”按钮时弹出提示窗，请点击“允许”按钮；",
    "2.本游戏中部分谜题需要辨别颜色，色盲或色弱玩家可能需要其他人、工具或软件（例如色盲助手）的帮助；",
    "3.本游戏在特定情况下可自动保存游戏进度，但强烈建议玩家手动保存游戏进度，不要过于依赖“自动保存”功能。",
};

// Added to the notice when this run keeps some store from being written (stderr says why):
// every store, for another instance or a directory that cannot be written, or those that could
// not be read, by name.
const char* const kSharedLine = "4.存档正被另一个游戏窗口使用：本次游戏不会写入存档，进度不会保存。";
const char* const kUnwritableLine = "4.存档目录无法写入：本次游戏不会写入存档，进度不会保存。";

bool writesWithheld() { return rt::Runtime::current().storeBackend().writesWithheld(); }

// A store by the name the player knows: the profile, or a slot.
std::string storeTitle(const std::string& name) {
    // Cuts off as many characters as "veskora" has, so "veskora0" gives "0", the profile, and
    // "veskora3" gives slot 3. The min() matters for shorter names, since substr() throws when it
    // starts past the end.
    const std::string slot = name.substr(std::min(name.size(), std::strlen("veskora")));
    return slot == "0" ? "玩家资料" : "档案" + slot;
}

// The causes are tested from widest to narrowest: a lock held elsewhere, then a directory that
// cannot be written, which is assumed when no store is named, and last the list of single stores.
std::string withheldLine() {
    const rt::StoreBackend& stores = rt::Runtime::current().storeBackend();
    if (stores.lockedElsewhere()) return kSharedLine;
    if (stores.heldStores().empty()) return kUnwritableLine;
    std::string names;
    for (const std::string& name : stores.heldStores()) names += (names.empty() ? "" : "、") + storeTitle(name);
    return "4." + names + "无法读取：本次游戏不会写入，其余进度照常保存。";
}

std::string noticeNote() {
    std::string note;
    for (const char* line : kNoticeLines) note += (note.empty() ? "" : "\n\n") + std::string(line);
    if (writesWithheld()) note += "\n\n" + withheldLine();
    return note;
}

// The menu's buttons in the order they are tested; only the first one hit acts.
struct MenuButton {
    const char* name;
    bool shape;  // shape test, else box test
    void (Game::*act)();
};

bool profileFlag(const char* key) {
    const rt::Value& p = SL::profile();
    return p[key].asBool();
}

// The notice clip: the content of the top clip's notice screen.
rt::Clip* noticeClip() {
    if (!Game::MC) return nullptr;
    return dynamic_cast<rt::Clip*>(Game::MC->find("mc.mc").get());
}

// Whether the click fell on a title dialog. Such a click is the dialog's alone: one that
// closes the dialog and puts back the menu's state must not also press the menu button
// beneath it.
bool onDialog(const rt::DisplayObject* target) {
    // Climbs from the clicked object to the root, since the target is often a button or text deep
    // inside the dialog.
    for (const rt::DisplayObject* at = target; at; at = at->parent())
        if (dynamic_cast<const Dialog*>(at)) return true;
    return false;
}

}  // namespace

Game::Game(const rt::SymbolDef* def) : rt::Clip(def) {}

Game::~Game() {
    // Cleared only if it still points here, so a newer root that has already taken the place is
    // left alone.
    if (Main::ROOT == this) Main::ROOT = nullptr;
    MC.reset();
    Main::MC.reset();
}

std::shared_ptr<Game> Game::create(const rt::Library& library) {
    auto root = std::make_shared<Game>(library.find("Game"));
    root->symbol = "Game";
    root->init();
    // Holds the root on frame 1, the language screen, until languageClick() moves it on.
    root->stop();
    rt::Runtime::current().host().setContextMenu(false);
    GameState::newRun();
    wireServices();
    Game* raw = root.get();
    root->addListener(rt::EventType::AddedToStage, raw, [raw](const rt::Event& e) {
        // Skips events that concern a descendant instead of the root itself.
        if (e.target != raw) return;
        raw->perspective = rt::Perspective{70.739154, {275, 200}};
        raw->initTavrix();
    });
    return root;
}

void Game::setHold(rt::PortalService* service) { serviceHold = service; }

void Game::initTavrix() {
    // Being added to the stage again would otherwise register every listener a second time.
    if (started_) return;
    started_ = true;
    auto& host = rt::Runtime::current().host();
    // The platform is told by "AND" in the host's version string; activation, deactivation and key
    // events are listened to on Android alone.
    AND = host.version().find("AND") != std::string::npos;
    if (AND) {
        host.onActivate(this, [] { Time::startTime(); });
        host.onDeactivate(this, [this] { onDeactivate(); });
        host.onKey(this, [this](rt::KeyEvent& e) { onKey(e); });
    }
    Main::ROOT = this;
    zt = Title::Language;
    MC = child<rt::Clip>("mc");
    Room::f_tt();
    addListener(rt::EventType::MouseUp, this, [this](const rt::Event& e) { onMouseUp(e); });
    addFrameListener(this, [this] { onFrame(); });
}

// The content is looked up after the frame change, because the new frame brings its own "mc"; a
// pointer kept from before would still name the old screen's content.
void Game::showScreen(int frame) {
    MC->gotoAndStop(frame);
    Main::MC = MC->child<rt::Clip>("mc");
}

void Game::showScreen(const std::string& label) {
    MC->gotoAndStop(label);
    Main::MC = MC->child<rt::Clip>("mc");
}

void Game::startGame() {
    // Nothing is built here: onFrame() sees this state and calls buildGame(), so the current click
    // or dialog handler can finish first.
    zt = Title::StartsNextFrame;
    rt::Value& profile = SL::profile();
    profile["firstTime"] = false;
    // Entry 0 holds the player's name and must exist before it is assigned.
    if (Plot::name.empty()) Plot::name.resize(1);
    Plot::name[0] = std::as_const(profile)["ID"].asText();
    // A tutorial starts with node 100 as its whole story line; the score screen looks for this
    // node too.
    if (gameMode == Mode::Tutorial) Line::arr = {100};
    Sounds::f_bgm("clear");
    // Saved last, so that the cleared firstTime flag and a name just entered are both written.
    SL::saveProfile();
}

void Game::onMouseUp(const rt::Event& e) {
    // Dialog clicks stop here because the dialog has its own listener, which may already have
    // changed zt.
    if (Main::waiting || onDialog(e.target)) return;
    // One else-if chain, so a handler that changes zt does not pass the same click to the next
    // state's handler.
    if (zt == Title::Language) languageClick(e.stageX, e.stageY);
    else if (zt == Title::Notice) noticeClick(e.stageX, e.stageY);
    else if (zt == Title::Menu) menuClick(e.stageX, e.stageY);
    else if (zt == Title::Gallery) galleryClick(e.stageX, e.stageY);
    else if (zt == Title::Credits) creditsClick(e.stageX, e.stageY);
    else if (zt == Title::Score) scoreClick(e.stageX, e.stageY);
    // Runs in any state, because an open card sets zt to Dialog and a portrait click must still be
    // able to close it.
    galleryCard(e.stageX, e.stageY);
}

void Game::languageClick(double x, double y) {
    auto chinese = MC ? MC->child("t_chinese") : nullptr;
    if (!chinese || !chinese->visible || !chinese->hitTestPoint(x, y, true)) return;
    zt = Title::Notice;
    SL::s0_init();
    gotoAndStop(2);
    // Frame 2 of the root has a different "mc", so both clip pointers are fetched again after the
    // jump.
    MC = child<rt::Clip>("mc");
    Main::MC = MC->child<rt::Clip>("mc");
    Sounds::f_bgm("m_声明");
}

// Goes by the label of the screen on show, since zt says only Dialog at this point.
bool Game::resumeTitle() {
    const std::string screen = MC ? MC->currentLabel() : "";
    if (screen == "menu") zt = Title::Menu;
    else if (screen == "end") zt = Title::Gallery;
    else return false;
    return true;
}

void Game::noticeClick(double x, double y) {
    rt::Clip* notice = noticeClip();
    auto ok = notice ? notice->child("ok") : nullptr;
    // A box test, so a click between the strokes of the button counts as well.
    if (!ok || !ok->hitTestPoint(x, y, false)) return;
    // Pending or refused: the notice waits, and OK may be clicked again, and a refusal says why;
    // but a store kept from being written for the run will not take a later click either, and
    // the notice says so.
    rt::Store& profile = *SL::store(0);
    if (profile.flush(kProfileRoomBytes) != rt::FlushResult::Written && !writesWithheld()) {
        if (const std::string why = profile.saveError(); !why.empty()) setText(*notice, "err", "无法写入存档：" + why);
        return;
    }
    // Only starts the closing animation; onFrame() opens the menu when it reaches the last frame.
    notice->play();
    Sounds::f_bgm("m_menu");
}

void Game::menuClick(double x, double y) {
    static const MenuButton kMenu[] = {
        {"t_newGame", true, &Game::newGame},    // new game
        {"t_loadGame", true, &Game::loadGame},  // load a slot
        {"t_finish", true, &Game::finish},      // the ending gallery
        {"t_test", true, &Game::test},          // the tutorial
        {"t_hrt", true, &Game::hrt},            // the epilogue
        {"showChart", false, &Game::showChart}, // the portal's leaderboard
        {"moreGame", false, &Game::moreGame},   // the portal's game list
    };
    if (!Main::MC) return;
    for (const auto& button : kMenu) {
        auto clip = Main::MC->child(button.name);
        if (clip && clip->hitTestPoint(x, y, button.shape)) {
            (this->*button.act)();
            // Stops at the first hit: the action may have replaced the screen whose buttons are
            // being tested.
            return;
        }
    }
}

void Game::galleryClick(double x, double y) {
    if (!Main::MC) return;
    auto list = Main::MC->child<rt::Container>("endingList");
    for (size_t i = 0; list && i < Line::ending.size(); ++i) {
        auto tile = list->child("m" + std::to_string(i));
        if (tile && tile->hitTestPoint(x, y, true)) {
            showBest(int(i));
            break;
        }
    }
    auto load = Main::MC->child("t_load");
    auto menu = Main::MC->child("t_menu");
    if (load && load->hitTestPoint(x, y, true)) {
        SL::sl_mode = 2;
        // Set before the dialog opens, so the gallery's tiles and buttons take no clicks beneath
        // it; resumeTitle() can restore the state afterwards.
        zt = Title::Dialog;
        SL::openDialog();
    } else if (menu && menu->hitTestPoint(x, y, true)) {
        zt = Title::Menu;
        showScreen(2);
        Sounds::f_bgm("m_menu");
    }
}

// The skip button takes clicks once it is opaque.
void Game::creditsClick(double x, double y) {
    auto skip = Main::MC ? Main::MC->child("t_skip") : nullptr;
    if (skip && skip->alpha == 1 && skip->hitTestPoint(x, y, true)) zt = Title::CreditsSkipped;
}

void Game::scoreClick(double x, double y) {
    auto hits = [&](const char* name, bool shape) {
        auto button = Main::MC ? Main::MC->child(name) : nullptr;
        return button && button->hitTestPoint(x, y, shape);
    };
    if (hits("back", true)) {
        zt = Title::Gallery;
        // The gallery screen has to be up before showEnding() and showRw(), which look for its
        // parts by name.
        showScreen(4);
        showEnding();
        showRw();
    } else if (hits("addScore", false)) {
        if (serviceHold) serviceHold->showRefer(std::as_const(SL::profile())["total"].asNumber());
    } else if (hits("showChart", false)) {
        if (serviceHold) serviceHold->showSort();
    }
}

void Game::newGame() {
    // Three ways in: a first play is offered the tutorial and picks its mode there, a portal
    // player starts at once, and anyone else is asked for a name first.
    if (profileFlag("firstTime")) {
        zt = Title::Dialog;
        FirstTime::open();
    } else if (serviceHold) {
        gameMode = Mode::MainGame;
        startGame();
    } else {
        zt = Title::Dialog;
        gameMode = Mode::MainGame;
        ID::open();
    }
}

void Game::loadGame() {
    SL::sl_mode = 2;
    zt = Title::Dialog;
    SL::openDialog();
}

void Game::finish() {
    zt = Title::Gallery;
    showScreen("end");
    showEnding();
    showRw();
}

void Game::test() {
    if (serviceHold) {
        gameMode = Mode::Tutorial;
        startGame();
    } else {
        zt = Title::Dialog;
        gameMode = Mode::Tutorial;
        ID::open();
    }
}

void Game::hrt() {
    const rt::Value& profile = SL::profile();
    const rt::Value& got = profile["endingGot"];
    // The first three endings must all have been reached: counts of 1, 0, 2 keep the epilogue
    // locked. The absent test comes first, for a profile that has no list yet.
    bool locked = got.isAbsent() || got[0].asNumber() == 0 || got[1].asNumber() == 0 || got[2].asNumber() == 0;
    if (locked) {
        zt = Title::Dialog;
        TipsForHouRiTan::open();
    } else {
        // Goes directly to the building state, without the name and save steps of startGame().
        zt = Title::StartsNextFrame;
        gameMode = Mode::Epilogue;
    }
}

void Game::showChart() {
    if (serviceHold) serviceHold->showSort();
}

void Game::moreGame() {
    if (serviceHold) serviceHold->showGameList();
}

void Game::onFrame() {
    if (zt == Title::Notice) {
        rt::Clip* notice = noticeClip();
        if (notice && notice->currentFrame() == notice->totalFrames()) {
            zt = Title::Menu;
            showScreen("menu");
        } else if (auto tips = notice ? notice->child<rt::Container>("tips") : nullptr) {
            // Set again on each frame while the notice plays, so the texts are filled in whenever
            // its "tips" part appears.
            setText(*tips, "title", kNoticeTitle);
            setText(*tips, "note", noticeNote());
        }
    }
    if (zt == Title::StartsNextFrame) buildGame();
}

void Game::buildGame() {
    // Set first, so that the next frame does not build another game.
    zt = Title::InGame;
    showScreen(3);
    if (!Main::ROOT) return;
    // The old controller is destroyed before the new one is constructed; assignment alone would
    // construct the new one first and leave both alive for a moment.
    Main::ROOT->main_.reset();
    Main::ROOT->main_ = std::make_unique<Main>();
}

void Game::onDeactivate() {
    Time::stopTime();
    Sounds::f_bgm("clear");
    Sounds::f_sound("clear");
}

void Game::onKey(rt::KeyEvent& e) {
    if (e.key != rt::HostKey::Back) return;
    // Keeps the host from its own reaction to the Back key, as the exit dialog handles it.
    e.preventDefault();
    // Back works as a toggle: the first press opens the dialog on frame 2, and a press while it is
    // on the stage acts as its back button. A closed dialog may still be held here, hence the
    // onStage() test.
    if (!exitGame_ || !exitGame_->onStage()) exitGame_ = ExitGame::open(2);
    else exitGame_->f_back();
}

}  // namespace veskora
