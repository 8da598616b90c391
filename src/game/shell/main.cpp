#include "game/shell/main.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/services.h"
#include "game/common/sounds.h"
#include "game/common/state_writer.h"
#include "game/common/states.h"
#include "game/camera/album.h"
#include "game/camera/take_pic.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/common/get_tips.h"
#include "game/juqing/common/kuai_jin.h"
#include "game/juqing/common/new_mission.h"
#include "game/juqing/common/ren_wu_jian_jie.h"
#include "game/juqing/common/tips_box.h"
#include "game/juqing/line.h"
#include "game/juqing/movie/movie.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/shell/click_mc.h"
#include "game/shell/game.h"
#include "game/shell/new_object.h"
#include "game/shell/option.h"
#include "game/shell/staff.h"
#include "game/shell/shuangji.h"
#include "game/common/sounds.h"
#include "game/shell/time.h"
#include "game/shell/waiting.h"
#include "game/sl/auto_save.h"
#include "game/sl/sl.h"
#include "game/world/aim.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "game/world/map.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {

bool& Main::begin = GameFlags::begin;
Game* Main::ROOT = nullptr;
std::shared_ptr<rt::Clip>& Main::MC = Screen::MC;
bool Main::mouse_down = false;
bool& Main::keepItem = GameFlags::keepItem;
std::shared_ptr<Album>& Main::album = Album::shown;
std::shared_ptr<Waiting> Main::waiting;
double& Main::zt = GameFlags::input;
std::string& Main::ending = GameFlags::ending;
int& Main::t_t = GameFlags::t_t;
Main::Openers Main::open = {
    Album::open,
    [] {
        if (Album::p.size() < size_t(Album::totalPic)) TakePic::open();
        else Screen::showMessage("相机内存已满");
    },
    [] { Ckgl::open(); },
    [] { Option::open(); },
};

namespace {

std::optional<std::string> screenText(const std::string& name) {
    auto* field = Screen::text(name);
    return field ? std::optional(field->text()) : std::nullopt;
}

void snapshot(StateWriter& state) {
    state.key("input");
    if (GameObjects::_item)
        state.number(Main::zt);
    else
        state.null();
    state.field("begin", Main::begin);
    state.field("message", screenText(ui::kMessage));
    state.field("dialogue", screenText(ui::kDialogue));
    state.key("choices").beginArray();
    for (int k = 1; k <= ui::kChoices; ++k) state.value(screenText(ui::choice(k)));
    state.endArray();
    state.field("waiting", Main::waiting != nullptr);
    auto count = [](const auto& array) { return uint64_t(array ? array->size() : 0); };
    state.key("counts")
        .beginObject()
        .field("items", count(GameObjects::_item))
        .field("puzzles", count(GameObjects::_miti))
        .field("events", count(GameObjects::_plot))
        .endObject();
}

// The screen, the root and the popups' openers live for the run; the rest for one game.
const bool registered =
    GameState::add({"Main", Lifetime::Game, {},
                    {transient(Main::begin), transient(Main::mouse_down), transient(Main::keepItem),
                     transient(Main::album), transient(Main::waiting), transient(Main::zt),
                     transient(Main::ending), transient(Main::t_t)},
                    snapshot}) &&
    GameState::add({"Main.screen", Lifetime::Run, {},
                    {transient(Main::ROOT), transient(Main::MC), transient(Main::open)}, {}});

bool holding() { return Wpl::now_item != -1; }

std::vector<std::string> messageLinePaths() {
    std::vector<std::string> paths{ui::kMessage};
    for (int k = 1; k <= ui::kChoices; ++k) paths.push_back(ui::choice(k));
    return paths;
}

// The message line and the four choice lines; almost every click clears them.
void clearMessageLines() {
    static KeptParts lines(messageLinePaths());
    for (size_t i = 0; i < lines.size(); ++i)
        if (auto* field = dynamic_cast<rt::TextField*>(lines.get(i))) field->setText("");
}

bool hasText(const std::string& path) {
    auto* field = Screen::text(path);
    return field && !field->text().empty();
}

bool hits(const std::string& path, const Click& click) { return Screen::hits(path, click.x, click.y); }

// Whether the click fell on a popup over the play (a dialog, a character card), even one it closed.
bool onPopup(const Click& click) {
    for (const rt::DisplayObject* at = click.target; at; at = at->parent())
        if (dynamic_cast<const Dialog*>(at) || dynamic_cast<const RenWuJianJie*>(at)) return true;
    return false;
}

template <class T, class F>
void forEach(const std::shared_ptr<ObjectArray<T>>& array, F fn) {
    if (!array) return;
    for (const auto& obj : *array) fn(*obj);
}

// The puzzles with a clip named prefix<id> on the view layer, for one of the prefixes given:
// the layer is read once, and again whenever a child list changed since, as a puzzle's answer
// to an event may redraw the view. The layer is the one shown at each read, or, for a pass that
// took it once at its start, that one.
class OnViewLayer {
public:
    explicit OnViewLayer(std::initializer_list<const char*> prefixes) : prefixes_(prefixes) {}
    OnViewLayer(std::initializer_list<const char*> prefixes, const rt::Clip* layer)
        : prefixes_(prefixes), fixed_(true), layer_(layer) {}
    bool holds(int id) {
        if (!read_ || readAt_ != rt::childListChanges()) read();
        return ids_.contains(id);
    }

private:
    void read() {
        read_ = true;
        readAt_ = rt::childListChanges();
        ids_.clear();
        if (const rt::Clip* layer = fixed_ ? layer_ : Screen::viewLayer())
            for (const char* prefix : prefixes_)
                for (const auto& [id, clip] : numberedChildren(*layer, prefix, 0, std::numeric_limits<int>::max()))
                    ids_.insert(id);
    }

    std::vector<const char*> prefixes_;
    bool fixed_ = false;
    const rt::Clip* layer_ = nullptr;
    bool read_ = false;
    uint64_t readAt_ = 0;
    std::set<int> ids_;
};

// The puzzles whose scene clip m<id> stands in the view layer shown when the pass begins.
template <class F>
void forMitisInView(F fn) {
    OnViewLayer inView({"m"}, Screen::viewLayer());
    forEach(GameObjects::_miti, [&](Miti& m) {
        if (inView.holds(m.index)) fn(m);
    });
}

// The item shown in the inspect view: the frame of `mc` of `ck`, minus 2.
Item* inspectedItem() {
    auto* pic = Screen::clip(ui::kInspectPicture);
    return pic ? item(pic->currentFrame() - 2) : nullptr;
}

// What a new game of each mode starts from, after the catalogue is built.
struct ItemStart {
    int id;
    std::optional<int> zt;
    std::optional<rt::Value> p;  // placement
    std::optional<int> get;
};
struct ModeStart {
    int mode;
    std::vector<ItemStart> items;
    std::vector<std::pair<int, DoorState>> doors;
    std::vector<int> signs;  // active from the start
    std::vector<int> ranks;  // the party, by character
    std::vector<int> knowName;
    bool clearLine;  // the story line starts empty
};

// By character 0 to 12.
const std::vector<int> kSomeNames = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0};
const std::vector<int> kNobody(13, 0);

const std::vector<ModeStart> kModeStarts = {
    // The tutorial: item 69 is nowhere, parts 26 and 27 lie in room 32, beaker 21 and block 55
    // are out of the world; doors 33/34 locked, 59/60 open, sign 12 lit; nobody in the party.
    // Its story line (node 100) was set when it was started from the menu.
    {Mode::Tutorial,
     {{69, {}, rt::Value::array(), {}},
      {26, 1, rt::Value::Array{32, 1}, {}},
      {27, {}, rt::Value::Array{32, 2}, {}},
      {21, {}, {}, 1},
      {55, {}, {}, 1}},
     {{33, kLocked}, {34, kLocked}, {59, kOpen}, {60, kOpen}},
     {12},
     kNobody,
     kSomeNames,
     false},
    // The main game: character 1 in the party, the story line empty.
    {Mode::MainGame, {}, {}, {}, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, kSomeNames, true},
    // The epilogue: nobody in the party, every name known.
    {Mode::Epilogue, {}, {}, {}, kNobody, std::vector<int>(13, 1), false},
};

const ModeStart* modeStart(int mode) {
    for (const ModeStart& row : kModeStarts)
        if (row.mode == mode) return &row;
    return nullptr;
}

}  // namespace

void wireServices() {
    Services::movie = [](const std::string& cutScene) { return Movie::play(cutScene); };
    Services::tips = [](int state) { TipsBox::open(state); };
    // Every story event's end but the epilogue's may choose the running game's objective.
    Services::newAim = [](int event, int passage) {
        if (Map* map = gameMap()) map->aim->f_newAim(event, passage);
    };
    Services::doorControl = [](int floor, int room, int view, int door) {
        Movie::play("DoorControlSystem", {.place = {floor, room, view}, .side = door});
    };
    Services::moveTips = [] { TipsBox::open(13); };
    Services::aimNotice = [] { NewMission::open(); };
    Services::autoSave = [] { AutoSave::create(); };
    Services::topScreen = [] { return Game::MC; };
    Services::buildGame = [] { Game::buildGame(); };
    Services::titleResumes = [] { return Game::resumeTitle(); };
}

Main::Main() {
    init();
    for (const char* name : {ui::kGtButton, ui::kGtText, ui::kCkButton, ui::kClock})
        if (auto obj = Screen::child(name)) obj->visible = false;
}

Main::~Main() {
    removeHandlers();
    // What this game built goes with it.
    waiting.reset();
    album.reset();
    begin = false;
    GameObjects::release();
}

bool Main::onRoomView(double x, double y) { return Screen::hits(ui::kView, x, y); }

// Every per-game field starts from where the game declares it (GameState); then the build
// sets what a new game sets.
void Main::init() {
    GameState::newGame();
    if (SL::store(0)) Plot::name[0] = SL::profile()["ID"].asText();  // the player, in every mode
    MC = Game::MC ? Game::MC->child<rt::Clip>(ui::kView) : nullptr;
    screen_ = MC;
    if (Game::MC)
        for (const auto& entry : Game::MC->listeners()) topListenersBefore_.emplace_back(int(entry.type), entry.key);
    setInputState(Input::Free);
    Room::goTo(2, 32, 1);
    GameObjects::_item = std::make_shared<ItemArray>();
    GameObjects::_miti = std::make_shared<MitiArray>();
    GameObjects::_plot = std::make_shared<PlotArray>();
    GameObjects::_door = std::make_shared<Door>();
    GameObjects::_map = std::make_shared<Map>();
    GameObjects::_room = std::make_shared<Room>();
    Room& room = *GameObjects::_room;
    room.f_lift(3);
    NewObject{*GameObjects::_item, *GameObjects::_miti, *GameObjects::_plot};
    getTips_ = std::make_unique<GetTips>(MC);
    // The map's references, the autosave's references, the album and the fast-forward button
    // join the build with their own code.
    room.turn();
    if (auto* xz = Screen::clip(ui::kBarMark)) xz->gotoAndStop(1);
    applyModeStart(Game::gameMode);
    Line::init();
    SL::s0_init_2(*GameObjects::_plot);
    t_t = 1;
    clearMessageLines();
    installHandlers();
    kuaiJin_ = std::make_unique<KuaiJin>(Game::MC);
    Time{std::dynamic_pointer_cast<rt::Container>(Screen::child(ui::kClock))};
    showWaiting();
}

void Main::applyModeStart(int gameMode) {
    const ModeStart* row = modeStart(gameMode);
    if (!row) return;  // a load brings the whole state
    for (const ItemStart& it : row->items) {
        Item* obj = item(it.id);
        if (!obj) continue;
        if (it.zt) obj->zt = *it.zt;
        if (it.p) obj->p = *it.p;
        if (it.get) obj->get = *it.get;
    }
    Door& doors = *GameObjects::_door;
    for (auto [side, state] : row->doors) doors.setState(side, state);
    for (int sign : row->signs) doors.letter[size_t(sign)].active = 1;
    Plot::ranks = row->ranks;
    Plot::showRanks();
    Plot::knowName = row->knowName;
    if (row->clearLine) Line::arr.clear();
}

void Main::installHandlers() {
    if (!screen_) return;
    screen_->addListener(rt::EventType::MouseUp, &keys_.mouseUp, [this](const rt::Event& e) { MouseUp(e); });
    screen_->addListener(rt::EventType::MouseDown, &keys_.mouseDown, [this](const rt::Event& e) { mouseD(e); });
    screen_->addListener(rt::EventType::MouseMove, &keys_.mouseMove, [this](const rt::Event& e) { mouseM(e); });
    screen_->addListener(rt::EventType::MouseDown, &keys_.changePage, [](const rt::Event& e) { Wpl::changePage(e); });
    screen_->addFrameListener(&keys_.enterFrame, [this] { EnterFrame(); });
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
    if (album && album->covers(e.stageX, e.stageY)) return;
    if (zt != Input::Inspect) {
        forMitisInView([&](Miti& m) { m.mouseDown(e.stageX, e.stageY); });
    } else if (Item* item = inspectedItem()) {
        item->mouseDown(e.stageX, e.stageY);
    }
}

void Main::mouseM(const rt::Event& e) {
    const double x = e.stageX, y = e.stageY;
    if (mouse_down && !Wpl::itemTips && (zt == Input::Free || zt == Input::Inspect || zt == Input::CloseUp))
        Wpl::getItem(x, y, true);
    if (Plot::showSelect || Miti::showSelect) {
        s_mouseMove(x, y);
    } else if (zt != Input::Inspect) {
        forMitisInView([&](Miti& m) { m.mouseMove(x, y); });
    } else if (Item* item = inspectedItem()) {
        item->mouseMove(x, y);
    }
}

void Main::s_mouseMove(double x, double y) {
    for (int k = 1; k <= ui::kChoices; ++k) {
        auto* line = Screen::text(ui::choice(k));
        if (!line || line->text().empty()) continue;
        const bool over = line->hitTestPoint(x, y, true);
        line->background = over;
        line->backgroundColor = 0x00FFFF;
        line->textColor = over ? 0x000000 : 0x999999;
    }
}

// Each button tests the state afresh: a popup opened by one changes what the next may do.
void Main::screenButtons(const Click& click) {
    auto idle = [] { return !holding() && !album; };
    auto freeOrCloseUp = [] { return zt == Input::Free || zt == Input::CloseUp; };
    if (freeOrCloseUp() && idle() && hits(ui::kAlbumButton, click) && open.album) open.album();
    if (freeOrCloseUp() && idle() && TakePic::zt == 0 && hits(ui::kCameraButton, click) && open.camera) open.camera();
    if (GameFlags::AND && zt == Input::Free && idle() && hits(ui::kGuideButton, click) && open.guide) open.guide();
    if (zt == Input::Free && idle() && hits(ui::kOptionsButton, click) && open.options) open.options();
}

// A click on a shown portrait closes the card open, whosever it is, or opens this one's.
void Main::partyPortraits(const Click& click) {
    if (album || holding()) return;
    static KeptParts places(std::string(ui::kRanks) + ".mc", Plot::ranks_total);
    for (size_t k = 0; k < places.size(); ++k) {
        auto* place = dynamic_cast<rt::Clip*>(places.get(k));
        if (!place || place->currentFrame() == 1 || !place->hitTestPoint(click.x, click.y, true)) continue;
        if (card_ && card_->shown()) {
            card_->close();
            card_.reset();
            setInputState(Input::Free);
            Sounds::f_sound("off");
        } else if (zt == Input::Free && MC) {
            card_ = RenWuJianJie::open(place->currentFrame() - 1, *MC);
        }
        return;
    }
}

void Main::MouseUp(const rt::Event& e) {
    if (!begin) return;
    const Click click{e.stageX, e.stageY, e.target};
    auto barTakes = [] { return zt == Input::Free || zt == Input::Inspect || zt == Input::CloseUp; };

    // 1. A drag's page switching ends with the click, and so does every puzzle's stroke.
    if (screen_) screen_->removeFrameListener(&Wpl::changePageKey);
    keepItem = false;
    forMitisInView([&](Miti& m) { m.mouseUp(click.x, click.y); });
    // A click on the open album is the album's alone.
    if (album && album->covers(click.x, click.y)) return;

    // 2. Free play: the ripple, and the message lines cleared unless marked to survive.
    if (zt == Input::Free) {
        if (GameFlags::AND && onRoomView(click.x, click.y)) Click_mc::show();
        if (t_t == 0) clearMessageLines();
        else t_t = 0;
    }

    // 3-7. Album, camera, guide panel, options, the party portraits.
    screenButtons(click);
    partyPortraits(click);

    mouse_down = false;
    // A click that a popup took (a dialog, a character card, even one the click closed) goes no
    // further: nothing beneath takes it too, and it opens no double-click window on the bar.
    if (onPopup(click)) return;

    // 8. The inspect view's split and back buttons.
    Wpl::fj_btn(Wpl::ck_item, click);
    Wpl::back_btn(click);

    // 9. Combining in the inspect view, then the bar.
    if (barTakes()) {
        if (zt == Input::Inspect && hits(ui::kInspectPicture, click))
            if (Item* inspected = item(Wpl::ck_item)) inspected->f_zuhe();
        Wpl::getItem(click.x, click.y, false);
    }

    // 10. First story pass.
    if (!holding()) {
        if (Plot::showSelect)
            if (Plot* running = plot(Plot::now_plot)) running->s_mouseClick(click);
        offerToPlots(click);
    }

    // 11. Where the player stands before the world takes the click.
    const int cam = Room::cam, room = Room::room;
    auto samePlace = [&] { return Room::cam == cam && Room::room == room; };

    // 12. Pick-up.
    if (zt == Input::Free || zt == Input::CloseUp) {
        Wpl::haveGet = false;
        forEach(GameObjects::_item, [&](Item& it) { it.getItem(click); });
    }

    // 13. Arrows, hotspots, doors.
    if (zt == Input::Free) {
        if (Door* doors = gameDoors()) doors->door = -1;
        if (!Wpl::haveGet) {
            if (!holding() && gameRoom()) gameRoom()->camTurn(click);
            if (Room::cam == cam && gameRoom()) gameRoom()->roomTurn(click);
        }
    }

    // 14. Puzzles.
    Miti::now_miti = -1;
    auto* ck = Screen::clip(ui::kInspect);
    if (zt != Input::Blocked && !(ck && ck->currentFrame() == 2) && samePlace() && onRoomView(click.x, click.y))
        offerToMitis(click);

    // 15. Items' own handling of the click.
    forEach(GameObjects::_item, [&](Item& it) {
        if (begin) it.special(click);
    });

    // 16. Second story pass.
    if (!holding() && Plot::now_plot == -1 && samePlace()) offerToPlots(click);

    // 17. The new-objective notice opens the map.
    if (zt == Input::Free && NewMission::clicked(click.x, click.y) && gameMap() && gameDoors() && gameRoom()) {
        gameMap()->f_map(Screen::clip(ui::kBigMap), *gameDoors(), *gameRoom());
        NewMission::zt = 0;
    }

    // 18. The hint buttons.
    if (getTips_) getTips_->show(click);

    // 19. The double-click window.
    if (ShuangJi::zt == 0 && (hits(ui::kBar, click) || hits(ui::kSmallMap, click))) ShuangJi::open();

    // 20. Drop what nothing used.
    if (holding() && (ShuangJi::zt == 0 || Wpl::itemTips) && barTakes() && (!keepItem || hits(ui::kArrows, click)))
        Wpl::sub_now_item(zt != Input::Inspect && onRoomView(click.x, click.y));

    // 21.
    if (ShuangJi::zt == 2) ShuangJi::zt = 0;
}

void Main::offerToPlots(const Click& click) {
    if (!GameObjects::_plot) return;
    const PlotContext context{*GameObjects::_plot, *GameObjects::_item, *GameObjects::_miti,
                              gameRoom(),          gameDoors(),         gameMap(),
                              click};
    for (const auto& event : *GameObjects::_plot) event->f_plot(context);
}

void Main::offerToMitis(const Click& click) {
    // Only a puzzle with its close-up m<id> or its clue t_m<id> in view can be the one clicked.
    OnViewLayer pickable{"m", "t_m"};
    forEach(GameObjects::_miti, [&](Miti& m) {
        if (pickable.holds(m.index)) m.getMiti(click);
        m.solve(click);
    });
}

void Main::EnterFrame() {
    auto* tt = Screen::text(ui::kMessage);
    auto* td = Screen::text(ui::kDialogue);
    if (tt) tt->background = false;
    if (td) td->background = false;
    bool anyText = hasText(ui::kMessage);
    for (int k = 1; k <= ui::kChoices; ++k) anyText = anyText || hasText(ui::choice(k));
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
        if (auto* black = Screen::clip(ui::kFade)) {
            if (black->currentFrame() == black->totalFrames()) {
                setInputState(Input::Free);
                if (auto title = Screen::child(ui::kViewTitle)) title->alpha = 1;
            } else if (black->currentFrame() == 2) {
                setInputState(Input::Blocked);
            }
        }
        if (Plot::now_plot != -1) {
            Time::stopTime();
            Plot* running = plot(Plot::now_plot);
            if (Plot::zt == Story::WaitsForClick && running && running->plot_index == Plot::now_plot && Plot::auto_ &&
                !running->atChoice()) {
                const rt::Point at = rt::Runtime::current().pointer();
                running->playPlot(at.x, at.y);
            }
        }
        if (zt == Input::FreeNextFrame) setInputState(Input::Free);
        else if (zt == Input::CloseUpNextFrame) setInputState(Input::CloseUp);
    } else if (!waiting && !over_) {
        gameOver();
    }
}

void Main::gameOver() {
    over_ = true;
    begin = false;
    Game::gameMode = Mode::None;
    setInputState(Input::Blocked);
    Wpl::now_item = -1;
    Miti::now_miti = -1;
    Plot::now_plot = -1;
    Plot::zt = Story::Idle;
    Time::endTime();
    TipsBox::clearAll();
    removeGameHandlers();
    Sounds::f_bgm("clear");
    Sounds::f_sound("clear");

    rt::Value& profile = SL::profile();
    // An ending cut-scene on a path whose last node is no ending's records nothing.
    const int row = Line::endingIndex();
    const bool recorded = !ending.empty() && row >= 0;
    if (recorded) {
        profile["huimu"] = profile["huimu"].asInt() + 1;
        if (profile["huimu"].asInt() == 2) profile["showTipsBox"] = false;
        const int kind = Game::getEndingClass();
        if (kind != 3) {
            Game::zt = Title::Credits;
        } else if (Line::last() == 100) {
            Game::zt = Title::Score;
        } else {
            Game::zt = Title::Gallery;
            profile["player"][size_t(row)] = profile["ID"];
        }
    } else {
        Line::arr.clear();
        Game::zt = Title::Menu;
    }
    Game::showScreen(int(Game::zt) + 2);
    if (Game::zt == Title::Gallery) {
        Game::showEnding();
        Game::showRw();
    } else if (Game::zt == Title::Score) {
        Game::showScore();
    } else if (Game::zt == Title::Credits) {
        Staff::start();
    }
    // A crash later must not lose the playthrough; written once the score screen has added
    // its result, so the score path costs one write.
    if (recorded) SL::saveProfile();
    ending = "";
    if (Game::zt != Title::Gallery) showWaiting();
}

}  // namespace veskora
