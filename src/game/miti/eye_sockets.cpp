/*
 * Drives a face with two eye sockets and the four pictures that follow from it, with `zt` as the
 * shared stage. placeEye() decides from the stage, the held item and the clicked spot what an eye
 * does; sockets() carries that out. Stage 2 lets a click choose a picture and leads to 3, and at 3
 * the piece can be fitted into a picture, which leads to 4. `re` remembers a picture looked at but
 * not yet chosen.
 */
#include "game/miti/eye_sockets.h"

#include <string>
#include <utility>

#include "game/common/click.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/juqing/line.h"
#include "game/miti/parts.h"
#include "game/world/clip_name.h"
#include "game/world/room.h"
#include "runtime/clip.h"

namespace veskora {
namespace {

constexpr int kWhole = 2;  // an eye's state once whole
constexpr int kSmallEye = 69, kBigEyeParts[] = {26, 27};
constexpr int kRoom = 32, kFaceView = 4, kFirstPictureView = 5, kPassingView = 2, kPictures = 4;
constexpr int kPiece = 28, kWoodKey = 60;
constexpr int kTutorialNode = 100, kAfterCut = 10, kPieceNode = 11;

std::string picture(int k) { return clipName("m13_", k); }

}  // namespace

// The rules are tried in order and only a whole eye passes. On an empty face (`zt` 0) the item
// decides, not the spot: item 69 gives stage 2, item 26 or 27 gives stage 1 if `tutorial` holds.
// Later, a click on the bright socket gives stage 5.
std::optional<EyePlacement> placeEye(double zt, const Item& held, bool tutorial, bool onBright) {
    if (held.link != "眼球" || held.zt != kWhole) return std::nullopt;
    if (zt == 0 && held.index == kSmallEye) return EyePlacement{2, false};
    if (zt == 0 && tutorial && (held.index == kBigEyeParts[0] || held.index == kBigEyeParts[1]))
        return EyePlacement{1, true};
    if (zt != 0 && onBright) return EyePlacement{5, true};
    return std::nullopt;
}

_13_Eyes::_13_Eyes() {
    re = 0;
    // Pictures count from 1, so slots 1 to 4 hold their done marks.
    re_arr = rt::Value::Array{"", 0, 0, 0, 0};
}

void _13_Eyes::showMiti(const ViewDraw& drawing) {
    // Only the face is restricted to the views it stands in; the pictures draw wherever they are.
    if (drawing.cam == 1 || drawing.cam == kFaceView) {
        rt::DisplayObject* face = firstDrawn(drawing);
        showFrame(face, int(zt) + 1);
        // Either socket clip is hidden once its stage is reached: at `zt` 2 only `yin` is hidden,
        // at 5 both are.
        const std::pair<const char*, bool> sockets[] = {{"yang", zt == 1 || zt == 5}, {"yin", zt >= 2}};
        for (auto [name, hidden] : sockets) {
            rt::Clip* socket = partOf(face, name);
            if (!socket) continue;
            // Back to the first frame, because sockets() may have left the clip playing or further
            // on.
            socket->gotoAndStop(1);
            showFrame(partOf(socket, "mc.mc"), 1);
            socket->visible = !hidden;
        }
    }
    for (int k = 1; k <= kPictures; ++k) {
        auto* p = dynamic_cast<rt::Clip*>(onDrawn(drawing, picture(k)));
        if (!p) continue;
        // Merely showing a picture view at stage 2 is noted here; solve() uses it to tell that the
        // player has been there and left.
        if (drawing.cam >= kFirstPictureView && zt == 2) re = k;
        const bool done = re_arr[size_t(k)].asInt() == 1;
        p->gotoAndStop(done ? 2 : 1);
        showFrame(partOf(p, "mc.pic"), k);
        showStartOrEnd(partOf(p, "mc"), done);
    }
}

void _13_Eyes::solve(const Click& click, bool) {
    if (inputState() != Input::Free) return;
    sockets(click);
    pictures(click);
    // Walking back to the classroom without choosing a picture leads nowhere but line 5.
    if (re.asInt() != 0 && Room::cam == kPassingView) {
        zt = 3;
        re = 0;
        Wpl::sub_now_item();
    }
}

void _13_Eyes::sockets(const Click& click) {
    auto* face = dynamic_cast<rt::Clip*>(viewClip("m"));
    const Item* eye = heldItem();
    if (!face || !eye || Room::room != kRoom || Room::cam != kFaceView || !hit(face, click, true)) return;
    const bool onBright = hit(partOf(face, "yang.mc.mc"), click, true);
    const auto placed = placeEye(zt, *eye, Line::got({kTutorialNode}), onBright);
    if (!placed) return;
    zt = placed->zt;
    Wpl::subItem(eye->index);
    face->gotoAndStop(int(zt) + 1);
    // The socket is looked up after the face has moved to its new frame, so the clip that plays
    // belongs to that frame.
    if (rt::Clip* socket = partOf(face, placed->bright ? "yang" : "yin")) {
        showFrame(partOf(socket, "mc.mc"), 2);
        socket->play();
    }
    Miti::showItem();
    Sounds::f_sound("on");
}

void _13_Eyes::pictures(const Click& click) {
    if (Room::room != kRoom || Room::cam < kFirstPictureView) return;
    for (int k = 1; k <= kPictures; ++k) {
        auto* p = dynamic_cast<rt::Clip*>(onView(picture(k)));
        if (!hit(p, click, true)) continue;
        if (zt == 2) {
            zt = 3;
            re_arr[size_t(k)] = 1;
            re = 0;
            Wpl::sub_now_item();
        } else if (zt == 3 && Wpl::now_item == kPiece && hit(partOf(p, "pazzle"), click, true)) {
            zt = 4;
            // The story node is added only if node 10 was reached before; the puzzle itself moves
            // on either way.
            if (Line::got({kAfterCut})) Line::add(kPieceNode);
            re_arr[size_t(k)] = 1;
            Wpl::subItem(kPiece);
            p->gotoAndStop(2);
            // Ties the wood key to the picture just completed, by that picture's clip name.
            if (Item* key = item(kWoodKey)) key->p = rt::Value::Array{picture(k), 1};
            Miti::showItem();
            if (rt::Clip* inner = partOf(p, "mc")) inner->play();
            Sounds::f_sound("on");
        }
        // The first picture hit takes the click, even when the stage or the held item lets nothing
        // happen.
        return;
    }
}

}  // namespace veskora
