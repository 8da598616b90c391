#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/builders.h"
#include "content/world_content.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/miti/miti.h"
#include "game/shell/game.h"
#include "game/shell/main.h"
#include "game/shell/new_object.h"
#include "game/shell/sounds.h"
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
        Main::zt = 1;
        Sounds::reset();
        Sounds::f_bgm("m_bgm");  // playing already, so that redraws ask for nothing new
        Plot::now_plot = -1;
        Plot::zt = 0;
        Move_Ai::zt = 0;
        Gd::zt = 0;
        Line::arr.clear();
        Wpl::init();
        Main::_item = std::make_shared<ItemArray>();
        Main::_miti = std::make_shared<MitiArray>();
        Main::_plot = std::make_shared<PlotArray>();
        NewObject(*Main::_item, *Main::_miti, *Main::_plot);
        place(32, 2, 1);
        Main::_door = std::make_shared<Door>();
        Main::_map = std::make_shared<Map>();
        Main::_room = std::make_shared<Room>(Main::_item, Main::_miti, Main::_plot, Main::_door, Main::_map);
        Main::_room->f_lift(3);
        room().turn();
    }
    ~WorldTest() override {
        Main::_room.reset();
        Main::_map.reset();
        Main::_door.reset();
        Main::_item.reset();
        Main::_miti.reset();
        Main::_plot.reset();
        Main::MC.reset();
    }

    Room& room() { return *Main::_room; }
    Door& doors() { return *Main::_door; }
    Item& item(int id) { return *Main::_item->at(id); }

    // Puts the player somewhere and redraws.
    void place(int r, int f, int view, int back = 1) {
        Room::room = r;
        Room::floor = f;
        Room::cam = view;
        Room::s_cam = back;
        if (Main::_room) room().turn();
    }

    rt::Clip* scene() { return screen->child<rt::Clip>("mc").get(); }
    rt::Clip* view() { return dynamic_cast<rt::Clip*>(screen->find("mc.r").get()); }
    rt::Clip* arrow(int n) { return dynamic_cast<rt::Clip*>(screen->find("fx.f" + std::to_string(n)).get()); }
    std::shared_ptr<rt::DisplayObject> inView(const std::string& name) { return view() ? view()->child(name) : nullptr; }

    // Points at the centre of `obj` (stage coordinates).
    void pointAt(const rt::DisplayObject& obj) {
        rt::Rect b = obj.bounds();
        runtime.mouseMove(b.x + b.w / 2, b.y + b.h / 2);
    }
    void clickArrow(int n) {
        pointAt(*arrow(n));
        room().camTurn();
    }
    // A click on a view-layer clip as the controller makes it in free play: arrows and
    // hotspots first, then the doors when the view did not change.
    void clickInView(const std::string& name) {
        const int before = Room::cam;
        pointAt(*inView(name));
        room().camTurn();
        if (Room::cam == before) room().roomTurn();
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
