#include "game/juqing/movie/story_movies.h"

#include <string>

#include "game/common/catalogue.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/juqing/line.h"
#include "game/miti/miti.h"
#include "game/sl/sl.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

rt::Clip* childClip(rt::Container* in, const std::string& name) {
    return in ? in->child<rt::Clip>(name).get() : nullptr;
}

// Picture k of puzzle 13 shows its own picture: `pic` inside its `mc` at frame k.
void showPicture(rt::Clip* view, int k) {
    rt::Clip* picture = childClip(view, "m13_" + std::to_string(k));
    if (rt::Clip* pic = childClip(childClip(picture, "mc"), "pic")) pic->gotoAndStop(k);
}

// Each picture the view holds shows what it is.
void showPictures(rt::Clip* view) {
    for (int k = 1; k <= 4; ++k) showPicture(view, k);
}

}  // namespace

// --- the opening ---

void KaiChangBai::beforePlayer() {
    setInputState(Input::Blocked);
    Sounds::f_bgm("clear");
    if (auto skip = mc->child<rt::TextField>("skip")) skip->setText("");  // there is no skipping it
}

void KaiChangBai::cue(const Cue& c) {
    if (std::string(c.label) == "end") SL::profile()["seekaichangbai"] = 1;
}

// The view is dressed as it appears and at each turn, which places that view's clips anew:
// the sign by the door is not lit yet; the pictures show what each is.
void KaiChangBai::everyFrame() {
    struct Turn {
        int frame, view;
    };
    // The door as it appears, the back, the pictures, the door.
    static constexpr Turn kTurns[] = {{255, 1}, {294, 3}, {324, 2}, {354, 1}};
    rt::Clip* view = childClip(mc.get(), "mc");
    for (const Turn& turn : kTurns) {
        if (!view || mc->currentFrame() != turn.frame) continue;
        view->gotoAndStop(turn.view);
        if (rt::Clip* sign = childClip(view, "l9")) sign->gotoAndStop(2);
        showPictures(view);
    }
}

// --- the quake ---

void QuakeMovie::cue(const Cue& c) {
    switch (c.act) {
        case CueAct::QuakeStart: quake.dz = true; break;
        case CueAct::QuakeStronger: quake.p *= 2; break;
        case CueAct::QuakeStop:
            quake.dz = false;
            if (auto clip = shaken()) clip->y = rest();
            break;
        default: break;
    }
}

void QuakeMovie::everyFrame() {
    if (!quake.dz) return;
    if (auto clip = shaken()) clip->y = quake.step(clip->y, rest());
}

// --- the teleport ---

std::shared_ptr<rt::DisplayObject> ChuanSong::shaken() const { return mc->child("mc"); }

void ChuanSong::cue(const Cue& c) {
    const std::string label = c.label;
    rt::Clip* view = childClip(mc.get(), "mc");
    if (c.act != CueAct::Scene) {
        QuakeMovie::cue(c);
    } else if (label == "开始" && view) {
        // Where the player stands: back at view 2, or before the picture chosen at 5 to 8.
        const bool atPicture = Room::cam >= 5 && Room::cam <= 8;
        // The turn places the view's pictures anew: they are dressed as the opening does.
        view->gotoAndStop(atPicture ? Room::cam : 2);
        showPictures(view);
    } else if (label == "转向" && view) {
        view->gotoAndStop(2);
        showPictures(view);
    } else if (label == "黑屏") {
        land();
    }
}

// The first of the picture marks that is set decides where the player lands.
void ChuanSong::land() {
    Miti* eyes = miti(13);
    int mark = 0;
    for (int k = 1; k <= 4 && !mark; ++k)
        if (eyes && eyes->re_arr[k].asInt() == 1) mark = k;
    const Landing& to = landing(mark);
    if (mark) eyes->re_arr[size_t(mark)] = 0;
    if (Line::arr.empty()) Line::add(to.node);
    else Line::arr[0] = to.node;
    if (Item* key = item(63); key && to.keyInRoom16) {
        key->p = rt::Value::Array{16, 1};
        key->getNeedOther = -1;
    }
    moveTo(to.place);
}

// --- the earthquake ---

void DiZhen::init() {
    const int variant = Line::got({4}) ? 0 : Line::got({1}) || Line::got({2}) ? 1 : 2;
    t = movieLines(scene.name, variant);
}

std::shared_ptr<rt::DisplayObject> DiZhen::shaken() const { return Screen::child(ui::kView); }

double DiZhen::rest() const { return 50; }  // the room view's place on the screen

// --- the trap fall ---

void XianJing::afterPlayer() {
    Sounds::f_bgm("m_危险1");
    if (Door* doors = gameDoors()) {
        doors->setState(229, kOpen);
        doors->setState(230, kOpen);
    }
    moveTo({1, 10, 2});
}

void XuerLeave::afterPlayer() {
    if (Room* room = gameRoom()) room->turn();
}

}  // namespace veskora
