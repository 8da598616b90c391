/*
 * Puzzle cut-scenes act when their clip reaches a cue: "change" shows the altered place and "end"
 * settles where the player is. Change moves Room's own position and restores it, so its "end"
 * relies on the values saved at "change"; DoorControlSystem moves only screen clips and lets a
 * redraw undo them.
 */
#include "game/juqing/movie/puzzle_movies.h"

#include <string>

#include "game/common/catalogue.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/world/clip_name.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

bool is(const Cue& c, const char* label) { return std::string(c.label) == label; }

// The place drawn again without marking the room visited or redrawing the small map.
void redrawUnmarked() {
    if (Room* r = gameRoom()) r->turn(false, nullptr, -1, -1, false);
}

}  // namespace

void Change::cue(const Cue& c) {
    if (is(c, "change")) {
        room = Room::room;
        cam = Room::cam;
        // The row is looked up while Room::room is still the player's room, so this and the two
        // saves have to come before goTo. A row room of 0 means a change in the same room.
        const ChangeRow& row = changeRow(index, Room::room);
        Room::goTo(Room::floor, row.room ? row.room : Room::room, row.view);
        Screen::showMessage(row.message);
        Sounds::f_sound(row.effect);
        redrawUnmarked();
    } else if (is(c, "end")) {
        Room::goTo(Room::floor, room, cam);
        redrawUnmarked();
    }
}

// The place shown is only drawn: the player's own place and everything else of it stay.
void DoorControlSystem::cue(const Cue& c) {
    if (is(c, "change")) {
        if (rt::Clip* view = Screen::clip(ui::kView)) view->gotoAndStop(p[1]);
        rt::Clip* layer = Screen::clip(ui::kViewLayer);
        if (layer) layer->gotoAndStop(p[2]);
        if (auto title = Screen::child(ui::kViewTitle)) title->alpha = 0;
        if (auto screen = layer ? layer->child<rt::Clip>(clipName("dm", d)) : nullptr) {
            screen->alpha = 1;
            screen->gotoAndStop(3);
        }
    } else if (is(c, "end")) {
        // Room was left alone, so a plain turn draws the player's place again.
        if (Room* r = gameRoom()) r->turn();
        if (auto title = Screen::child(ui::kViewTitle)) title->alpha = 1;
    }
}

void Ladder::cue(const Cue& c) {
    const auto to = ladderTo(scene.name);
    if (is(c, "end") && to) moveTo(*to);
}

void Water::cue(const Cue& c) {
    if (!is(c, "change")) return;
    Sounds::f_sound("pool");
    if (water) water->alpha = std::string(scene.name) == "WaterDown" ? 0 : 1;
}

}  // namespace veskora
