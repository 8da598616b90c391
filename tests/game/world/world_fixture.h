#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/builders.h"
#include "content/world_content.h"
#include "game/common/click.h"
#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/shell/game.h"
#include "game/shell/main.h"
#include "game/shell/new_object.h"
#include "game/common/sounds.h"
#include "game/world/clip_name.h"
#include "game/world/door.h"
#include "game/world/gd.h"
#include "game/world/map.h"
#include "game/world/move_ai.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora::testing {

// A fresh game world on a bare in-game screen: the scene, the arrows, the message line and
// the catalogue's objects, with the player at `room`, `floor`, `view`.
class WorldTest : public ::testing::Test {
protected:
    rt::Runtime runtime;
    std::shared_ptr<rt::Clip> screen;

    WorldTest() {
        GameState::newRun();
        GameState::newGame();
        auto& lib = runtime.library();
        buildWorldContent(lib);
        Room::f_tt();
        rt::SymbolDef& s = lib.define("WorldTestScreen");
        rt::Box background;
        background.rect = rt::Rect::of(0, 0, 850, 500);
        s.drawing.push_back(background);
        s.place(1, 1, content::at("mc", "RoomView", 0, 50));
        s.place(1, 1, content::at("fx", "Arrows", 0, 50));
        rt::Placement tt = content::at("tt", "", 0, 0);
        tt.text.emplace();
        tt.text->html = true;
        s.place(1, 1, tt);
        screen = lib.create<rt::Clip>("WorldTestScreen");
        runtime.stage().addChild(screen);
        Main::MC = screen;
        Sounds::f_bgm("m_bgm");  // playing already, so that redraws ask for nothing new
        GameObjects::_item = std::make_shared<ItemArray>();
        GameObjects::_miti = std::make_shared<MitiArray>();
        GameObjects::_plot = std::make_shared<PlotArray>();
        NewObject(*GameObjects::_item, *GameObjects::_miti, *GameObjects::_plot);
        place(32, 2, 1);
        GameObjects::_door = std::make_shared<Door>();
        GameObjects::_map = std::make_shared<Map>();
        GameObjects::_room = std::make_shared<Room>();
        GameObjects::_room->f_lift(3);
        room().turn();
    }
    ~WorldTest() override { GameState::newRun(); }

    Room& room() { return *GameObjects::_room; }
    Door& doors() { return *GameObjects::_door; }
    Item& item(int id) { return *GameObjects::_item->at(id); }

    // Puts the player somewhere and redraws.
    void place(int r, int f, int view, int back = 1) {
        Room::room = r;
        Room::floor = f;
        Room::cam = view;
        Room::s_cam = back;
        if (GameObjects::_room) room().turn();
    }

    rt::Clip* scene() { return screen->child<rt::Clip>("mc").get(); }
    rt::Clip* view() { return dynamic_cast<rt::Clip*>(screen->find("mc.r").get()); }
    rt::Clip* arrow(int n) { return dynamic_cast<rt::Clip*>(screen->find("fx.f" + std::to_string(n)).get()); }
    std::shared_ptr<rt::DisplayObject> inView(const std::string& name) { return view() ? view()->child(name) : nullptr; }

    // A click at the centre of `obj` (stage coordinates), the pointer moved there.
    Click pointAt(const rt::DisplayObject& obj) {
        rt::Rect b = obj.bounds();
        runtime.mouseMove(b.x + b.w / 2, b.y + b.h / 2);
        return {b.x + b.w / 2, b.y + b.h / 2, &obj};
    }
    void clickArrow(int n) { room().camTurn(pointAt(*arrow(n))); }
    // A click on a view-layer clip as the controller makes it in free play: arrows and
    // hotspots first, then the doors when the view did not change.
    void clickInView(const std::string& name) {
        const int before = Room::cam;
        const Click click = pointAt(*inView(name));
        room().camTurn(click);
        if (Room::cam == before) room().roomTurn(click);
    }
    void clickDoor(int side) { clickInView(clipName("d", side)); }

    std::string message() { return screen->child<rt::TextField>("tt")->text(); }
    const rt::TextField& messageField() { return *screen->child<rt::TextField>("tt"); }
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& p : dynamic_cast<rt::RecordingAudio&>(runtime.audio()).log) out.push_back(p.symbol);
        return out;
    }
    void clearSounds() { dynamic_cast<rt::RecordingAudio&>(runtime.audio()).log.clear(); }
    // Gives item `id` to the bar (first free slot) and marks it taken.
    void carry(int id) {
        item(id).get = 1;
        for (int& slot : Wpl::get)
            if (slot == Wpl::kEmpty) {
                slot = id;
                break;
            }
    }
    bool inBar(int id) { return std::find(Wpl::get.begin(), Wpl::get.end(), id) != Wpl::get.end(); }
};

}  // namespace veskora::testing
