#include "game/shell/main.h"

#include <algorithm>
#include <string>

#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/shell/click_mc.h"
#include "game/shell/game.h"
#include "game/shell/shuangji.h"
#include "game/shell/sounds.h"
#include "game/shell/time.h"
#include "game/shell/waiting.h"
#include "game/sl/sl.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {

bool Main::begin = false;
Game* Main::ROOT = nullptr;
std::shared_ptr<rt::Clip> Main::MC;
bool Main::mouse_down = false;
bool Main::keepItem = false;
std::shared_ptr<Album> Main::album;
std::shared_ptr<Waiting> Main::waiting;
double Main::zt = 1;
std::string Main::ending;
std::string Main::world = "一般";
int Main::t_t = 0;
Main::Openers Main::open;

namespace {

rt::Ptr screenChild(const std::string& path) { return Main::MC ? Main::MC->find(path) : nullptr; }

rt::Clip* screenClip(const std::string& path) { return dynamic_cast<rt::Clip*>(screenChild(path).get()); }

rt::TextField* screenText(const std::string& path) {
    return dynamic_cast<rt::TextField*>(screenChild(path).get());
}

bool hits(const std::string& path, double x, double y, bool shape = true) {
    auto obj = screenChild(path);
    return obj && obj->hitTestPoint(x, y, shape);
}

void setText(const std::string& path, const std::string& text) {
    if (auto* field = screenText(path)) field->setText(text);
}

bool holding() { return Wpl::now_item != -1; }

// The message line and the four choice lines.
void clearMessageLines() {
    setText("tt", "");
    for (int k = 1; k <= 4; ++k) setText("s" + std::to_string(k), "");
}

bool hasText(const std::string& path) {
    auto* field = screenText(path);
    return field && !field->text().empty();
}

template <class T, class F>
void forEach(const std::shared_ptr<ObjectArray<T>>& array, F fn) {
    if (!array) return;
    for (const auto& obj : *array) fn(*obj);
}

// The ids whose scene clip m<id> stands in the current view layer.
template <class F>
void forMitisInView(F fn) {
    auto view = screenChild("mc.r");
    auto* layer = view ? view->asContainer() : nullptr;
    forEach(Main::_miti, [&](Miti& m) {
        if (layer && layer->child("m" + std::to_string(m.index))) fn(m);
    });
}

// The item shown in the inspect view: the frame of `mc` of `ck`, minus 2.
Item* inspectedItem() {
    auto* pic = screenClip("ck.mc");
    return pic && Main::_item ? Main::_item->at(pic->currentFrame() - 2) : nullptr;
}

}  // namespace

Main::Main() {
    init();
    for (const char* name : {"gt_btn", "t_gt", "ck_btn", "time_mc"})
        if (auto obj = screenChild(name)) obj->visible = false;
}

Main::~Main() {
    removeHandlers();
    // What this game put into the class-wide fields goes with it.
    waiting.reset();
    album.reset();
    begin = false;
    _item.reset();
    _miti.reset();
    _plot.reset();
}

bool Main::onRoomView(double x, double y) { return hits("mc", x, y); }

void Main::init() {
    MC = Game::MC ? Game::MC->child<rt::Clip>("mc") : nullptr;
    screen_ = MC;
    if (Game::MC)
        for (const auto& entry : Game::MC->listeners()) topListenersBefore_.emplace_back(int(entry.type), entry.key);
    zt = 1;
    Room::room = 32;
    Room::floor = 2;
    Room::cam = 1;
    _item = std::make_shared<ItemArray>();
    _miti = std::make_shared<MitiArray>();
    _plot = std::make_shared<PlotArray>();
    _door = std::make_shared<Door>();
    _map = std::make_shared<Map>();
    _room = std::make_shared<Room>(_item, _miti, _plot, _door, _map);
    Wpl::init();
    _room->f_lift(3);
    // Items, puzzles and story events share these fields with the controller (GameObjects).
    NewObject{*_item, *_miti, *_plot};
    // The hint buttons, the map's references, the autosave's references, the tips boxes, the
    // album and the fast-forward button join the build with their own code.
    Wpl::rw_get.assign(10, {});
    mouse_down = false;
    _room->turn();
    if (auto* xz = screenClip("wpl.xz")) xz->gotoAndStop(1);
    applyModeStart(Game::gameMode);
    Line::init();
    SL::s0_init_2(*_plot);
    t_t = 1;
    clearMessageLines();
    installHandlers();
    Time{std::dynamic_pointer_cast<rt::Container>(screenChild("time_mc"))};
    Time::s = 0;
    showWaiting();
}

void Main::applyModeStart(int gameMode) {
    const std::vector<int> someNames = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    switch (gameMode) {
        case 0: {  // tutorial
            ItemArray& items = *_item;
            items.at(69)->p = rt::Value::array();
            items.at(26)->zt = 1;
            items.at(26)->p = rt::Value::Array{32, 1};
            items.at(27)->p = rt::Value::Array{32, 2};
            for (int side : {33, 34}) _door->setState(side, kLocked);
            for (int side : {59, 60}) _door->setState(side, kOpen);
            _door->letter[12].active = 1;
            items.at(21)->get = 1;
            items.at(55)->get = 1;
            Plot::ranks.assign(12, 0);
            Plot::showRanks();
            Plot::knowName = someNames;
            break;
        }
        case 1:  // main game
            Plot::ranks.assign(12, 0);
            Plot::ranks[1] = 1;
            Plot::showRanks();
            Plot::knowName = someNames;
            Line::arr.clear();
            break;
        case 2:  // epilogue
            Plot::ranks.assign(12, 0);
            Plot::showRanks();
            Plot::knowName.assign(12, 1);
            break;
        default:  // a load brings the whole state
            break;
    }
}

void Main::installHandlers() {
    if (!screen_) return;
    screen_->addListener(rt::EventType::MouseUp, &keys_.mouseUp, [this](const rt::Event& e) { MouseUp(e); });
    screen_->addListener(rt::EventType::MouseDown, &keys_.mouseDown, [this](const rt::Event& e) { mouseD(e); });
    screen_->addListener(rt::EventType::MouseMove, &keys_.mouseMove, [this](const rt::Event& e) { mouseM(e); });
    screen_->addListener(rt::EventType::MouseDown, &keys_.changePage, [](const rt::Event& e) { Wpl::changePage(e); });
    screen_->addFrameListener(&keys_.enterFrame, [this] { EnterFrame(); });
    Miti::resetAutoSave();
    screen_->addFrameListener(&keys_.autoSave, [] { Miti::autoSave(); });
}

void Main::removeHandlers() {
    if (!screen_ || !rt::Runtime::exists()) return;
    screen_->removeListener(rt::EventType::MouseUp, &keys_.mouseUp);
    screen_->removeListener(rt::EventType::MouseDown, &keys_.mouseDown);
    screen_->removeListener(rt::EventType::MouseMove, &keys_.mouseMove);
    screen_->removeListener(rt::EventType::MouseDown, &keys_.changePage);
    screen_->removeFrameListener(&keys_.enterFrame);
    screen_->removeFrameListener(&keys_.autoSave);
}

// Everything the game installed goes with it, whoever installed it: on the in-game screen all
// handlers, on the top clip those added since the game was built.
void Main::removeGameHandlers() {
    removeHandlers();
    if (!rt::Runtime::exists()) return;
    if (screen_) {
        const auto entries = screen_->listeners();
        for (const auto& entry : entries) screen_->removeListener(entry.type, entry.key);
        rt::Runtime::current().forgetObject(screen_.get());
    }
    if (!Game::MC) return;
    const auto entries = Game::MC->listeners();
    for (const auto& entry : entries) {
        const std::pair<int, const void*> id{int(entry.type), entry.key};
        if (std::find(topListenersBefore_.begin(), topListenersBefore_.end(), id) == topListenersBefore_.end())
            Game::MC->removeListener(entry.type, entry.key);
    }
}

void Main::mouseD(const rt::Event& e) {
    mouse_down = true;
    if (zt != 2) {
        forMitisInView([&](Miti& m) { m.mouseDown(e.stageX, e.stageY); });
    } else if (Item* item = inspectedItem()) {
        item->mouseDown(e.stageX, e.stageY);
    }
}

void Main::mouseM(const rt::Event& e) {
    const double x = e.stageX, y = e.stageY;
    if (mouse_down && !Wpl::itemTips && (zt == 1 || zt == 2 || zt == 4)) Wpl::getItem(x, y);
    if (Plot::showSelect || Miti::showSelect) {
        s_mouseMove(x, y);
    } else if (zt != 2) {
        forMitisInView([&](Miti& m) { m.mouseMove(x, y); });
    } else if (Item* item = inspectedItem()) {
        item->mouseMove(x, y);
    }
}

void Main::s_mouseMove(double x, double y) {
    for (int k = 1; k <= 4; ++k) {
        auto* line = screenText("s" + std::to_string(k));
        if (!line || line->text().empty()) continue;
        const bool over = line->hitTestPoint(x, y, true);
        line->background = over;
        line->backgroundColor = 0x00FFFF;
        line->textColor = over ? 0x000000 : 0x999999;
    }
}

// Each button tests the state afresh: a popup opened by one changes what the next may do.
void Main::screenButtons(double x, double y) {
    auto idle = [] { return !holding() && !album; };
    if ((zt == 1 || zt == 4) && idle() && hits("b_showPic", x, y) && open.album) open.album();
    if ((zt == 1 || zt == 4) && idle() && hits("b_takePic", x, y) && open.camera) open.camera();
    if (Game::AND && zt == 1 && idle() && hits("b_ckgl", x, y) && open.guide) open.guide();
    if (zt == 1 && idle() && hits("b_option", x, y) && open.options) open.options();
}

void Main::MouseUp(const rt::Event& e) {
    if (!begin) return;
    const double x = e.stageX, y = e.stageY;

    // 1. A drag's page switching ends with the click.
    if (screen_) screen_->removeFrameListener(&Wpl::changePageKey);
    keepItem = false;

    // 2. Free play: the ripple, and the message lines cleared unless marked to survive.
    if (zt == 1) {
        if (Game::AND && onRoomView(x, y)) Click_mc::show();
        if (t_t == 0) clearMessageLines();
        else t_t = 0;
    }

    // 3-6. Album, camera, guide panel, options. 7, the party portraits, comes with the cards.
    screenButtons(x, y);

    // 8. The inspect view's split and back buttons.
    mouse_down = false;
    Wpl::fj_btn(Wpl::ck_item);
    Wpl::back_btn();

    // 9. Combining in the inspect view, then the bar.
    if (zt == 1 || zt == 2 || zt == 4) {
        if (zt == 2 && hits("ck.mc", x, y))
            if (Item* item = _item ? _item->at(Wpl::ck_item) : nullptr) item->f_zuhe();
        Wpl::getItem(x, y);
    }

    // 10. First story pass.
    if (!holding()) {
        if (Plot::showSelect)
            if (Plot* running = _plot ? _plot->at(Plot::now_plot) : nullptr) running->s_mouseClick(x, y);
        offerToPlots(x, y);
    }

    // 11. Where the player stands before the world takes the click.
    const int cam = Room::cam, room = Room::room;
    auto samePlace = [&] { return Room::cam == cam && Room::room == room; };

    // 12. Pick-up.
    if (zt == 1 || zt == 4) {
        Wpl::haveGet = false;
        forEach(_item, [&](Item& item) { item.getItem(x, y); });
    }

    // 13. Arrows, hotspots, doors.
    if (zt == 1) {
        if (_door) _door->door = -1;
        if (!Wpl::haveGet) {
            if (!holding() && _room) _room->camTurn();
            if (Room::cam == cam && _room) _room->roomTurn();
        }
    }

    // 14. Puzzles.
    Miti::now_miti = -1;
    auto* ck = screenClip("ck");
    if (zt != 0 && !(ck && ck->currentFrame() == 2) && samePlace() && onRoomView(x, y)) offerToMitis(x, y);

    // 15. Items' own handling of the click.
    forEach(_item, [&](Item& item) {
        if (begin) item.special(x, y);
    });

    // 16. Second story pass.
    if (!holding() && Plot::now_plot == -1 && samePlace()) offerToPlots(x, y);

    // 17-18. The new-objective notice and the hint buttons come with their own Parts.

    // 19. The double-click window.
    if (ShuangJi::zt == 0 && (hits("wpl", x, y) || hits("s_map", x, y))) ShuangJi::open();

    // 20. Drop what nothing used.
    if (holding() && (ShuangJi::zt == 0 || Wpl::itemTips) && (zt == 1 || zt == 2 || zt == 4) &&
        (!keepItem || hits("fx", x, y)))
        Wpl::sub_now_item(zt != 2 && onRoomView(x, y));

    // 21.
    if (ShuangJi::zt == 2) ShuangJi::zt = 0;
}

void Main::offerToPlots(double x, double y) {
    if (!_plot) return;
    for (const auto& plot : *_plot)
        plot->f_plot(*_plot, *_item, *_miti, _room.get(), _door.get(), _map.get(), x, y);
}

void Main::offerToMitis(double x, double y) {
    forEach(_miti, [&](Miti& m) {
        m.getMiti();
        m.solve(x, y);
    });
}

void Main::EnterFrame() {
    auto* tt = screenText("tt");
    auto* td = screenText("td");
    if (tt) tt->background = false;
    if (td) td->background = false;
    const bool anyText = hasText("tt") || hasText("s1") || hasText("s2") || hasText("s3") || hasText("s4");
    if (Plot::now_plot == -1 && anyText && tt) {
        tt->background = true;
        tt->backgroundColor = 0x000000;
        tt->alpha = 0.75;
    } else if (Plot::now_plot != -1 && td) {
        td->background = true;
        td->backgroundColor = 0x000000;
        td->alpha = 0.75;
    }

    if (begin) {
        if (auto* black = screenClip("black")) {
            if (black->currentFrame() == black->totalFrames()) {
                zt = 1;
                if (auto title = screenChild("mc.t_room")) title->alpha = 1;
            } else if (black->currentFrame() == 2) {
                zt = 0;
            }
        }
        if (Plot::now_plot != -1) {
            Time::stopTime();
            Plot* running = _plot ? _plot->at(Plot::now_plot) : nullptr;
            if (Plot::zt == 1 && running && running->plot_index == Plot::now_plot && Plot::auto_ &&
                !running->atChoice()) {
                const rt::Point at = rt::Runtime::current().pointer();
                running->playPlot(at.x, at.y);
            }
        }
        if (zt == 0.9) zt = 1;
        else if (zt == 3.9) zt = 4;
    } else if (!waiting && !over_) {
        gameOver();
    }
}

void Main::gameOver() {
    over_ = true;
    begin = false;
    Game::gameMode = -1;
    zt = 0;
    Wpl::now_item = -1;
    Miti::now_miti = -1;
    Plot::now_plot = -1;
    Plot::zt = 0;
    Time::endTime();
    removeGameHandlers();
    Sounds::f_bgm("clear");
    Sounds::f_sound("clear");

    rt::Value& profile = SL::profile();
    if (!ending.empty()) {
        profile["huimu"] = profile["huimu"].asInt() + 1;
        if (profile["huimu"].asInt() == 2) profile["showTipsBox"] = false;
        const int kind = Line::endingClass();
        if (kind != 3) {
            Game::zt = 3;
        } else if (Line::last() == 100) {
            Game::zt = 4;
        } else {
            Game::zt = 2;
            profile["player"][Line::endingIndex()] = profile["ID"];
        }
        SL::saveProfile();  // a crash later must not lose the playthrough
    } else {
        Line::arr.clear();
        Game::zt = 0;
    }
    Game::showScreen(int(Game::zt) + 2);
    ending = "";
    if (Game::zt != 2) showWaiting();
}

}  // namespace veskora
