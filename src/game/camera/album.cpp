/*
 * Shows the game's photos as a paged overlay, with its state in static members so that saving, the
 * snapshot and the camera can reach it while no album is open. Opening picks the page, draws it
 * and puts a frame listener on the album; clicks then turn pages, delete or enlarge a photo, or
 * close it. zt decides how a click is read, and the input state decides whether the album may stay
 * open. Drawing and clicking share one index rule, page * pagePic + i, so both must change
 * together.
 */
#include "game/camera/album.h"

#include <nlohmann/json.hpp>

#include "game/camera/photo.h"
#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "runtime/bitmap.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

bool freeOrCloseUp() { return inputState() == Input::Free || inputState() == Input::CloseUp; }

// Only the number of photos is written, not their bytes; album is null while closed.
void snapshot(StateWriter& state) {
    state.field("photos", Album::p.size());
    state.field("album", Album::zt == 0 ? nlohmann::json() : nlohmann::json{{"page", Album::page}, {"zt", Album::zt}});
}

// The photos belong to the game and are kept in the slot record as JPEG bytes; the page shown
// is kept for the run.
const bool registered =
    GameState::add({"Album", Lifetime::Game,
                    {{"p", [] { Album::p.clear(); },
                      [] {
                          rt::Value photos = rt::Value::array();
                          for (const Album::Photo& photo : Album::p) photos.push(rt::Value::Bytes(photo));
                          return photos;
                      },
                      [](const rt::Value& photos) {
                          // A record without a photo array leaves the present photos as they are.
                          if (!photos.isArray()) return;
                          Album::p.clear();
                          for (const rt::Value& photo : photos.arr()) Album::p.push_back(photo.bytes());
                      }}},
                    {transient(Album::addPic), transient(Album::zt), transient(Album::shown)},
                    snapshot}) &&
    GameState::add({"Album.page", Lifetime::Run, {}, {transient(Album::page)}, {}});

}  // namespace

void Album::open() {
    auto album = Dialog::make<Album>("Album");
    zt = 1;
    if (p.empty()) {
        page = 0;
    } else if (addPic) {
        // The flag is used up here, so later openings keep the page last shown. With 13 photos the
        // page is 12 / 6 = 2, the one holding the newest.
        addPic = false;
        page = int(p.size() - 1) / pagePic;
    }
    album->show(*Screen::MC, *album);
    album->drawPage();
    Sounds::f_sound("on");
    // The listener captures a plain pointer, so it does not keep the album alive by itself; shut
    // removes it before closing.
    album->addFrameListener(album.get(), [raw = album.get()] { raw->onFrame(); });
    shown = std::move(album);
}

bool Album::covers(double x, double y) const { return onStage() && hitTestPoint(x, y, true); }

void Album::drawPage() {
    auto pageClip = child<rt::Container>("mc");
    if (!pageClip) return;
    for (int i = 0; i < pagePic; ++i) {
        // The page clip's children are found by position: 0 to 5 hold the thumbnails, 6 to 11 are
        // their badges in the same order.
        auto holder = pageClip->childAt(size_t(i));
        auto badge = pageClip->childAt(size_t(i + pagePic));
        if (!holder || !badge || !holder->asContainer()) continue;
        rt::Container& into = *holder->asContainer();
        // Old thumbnails are removed from the back, so a removal does not shift the indices still
        // to be visited.
        for (size_t k = into.numChildren(); k-- > 0;)
            if (dynamic_cast<rt::BitmapView*>(into.childAt(k).get())) into.removeChildAt(k);
        badge->alpha = 0;
        const size_t index = size_t(page * pagePic + i);
        if (index >= p.size()) continue;
        if (auto picture = rt::Bitmap::decodeJpeg(p[index], kPhotoWidth, kPhotoHeight)) {
            auto thumb = std::make_shared<rt::BitmapView>(std::make_shared<rt::Bitmap>(std::move(*picture)));
            // 600 × 400 becomes 75 × 50.
            thumb->scaleX = thumb->scaleY = 1.0 / 8;
            into.addChild(thumb);
        }
        // The badge shows even when the JPEG could not be decoded, so such a photo can still be
        // deleted.
        badge->alpha = 1;
    }
    if (auto up = child("up")) up->alpha = page == 0 ? 0 : 1;
    // lastPage is 24 / 6 - 1 = 3 whatever the number of photos, so empty pages can be turned to.
    if (auto down = child("down")) down->alpha = page == lastPage ? 0 : 1;
}

void Album::click(double x, double y) {
    if (zt == 2) return shrink();
    if (zt != 1) return;
    if (hit("back", x, y, true) && freeOrCloseUp()) return shut(true);
    if (hit("up", x, y, true) && page != 0) {
        --page;
        drawPage();
        Sounds::f_sound("select");
    } else if (hit("down", x, y, true) && page != lastPage) {
        ++page;
        drawPage();
        Sounds::f_sound("select");
    }
    auto pageClip = child<rt::Container>("mc");
    if (!pageClip) return;
    for (int i = 0; i < pagePic; ++i) {
        const size_t index = size_t(page * pagePic + i);
        auto holder = pageClip->childAt(size_t(i));
        auto badge = pageClip->childAt(size_t(i + pagePic));
        // A transparent badge still takes the click: on an empty place it deletes nothing.
        if (badge && badge->hitTestPoint(x, y, true)) {
            // Later photos move down one place: deleting index 7 of 10 puts the old 8 there. The
            // page is redrawn and the click ends, since index now means another photo.
            if (index < p.size()) p.erase(p.begin() + long(index));
            drawPage();
            Sounds::f_sound("on");
            return;
        }
        if (index < p.size() && holder && holder->hitTestPoint(x, y, true)) return enlarge(index);
    }
}

void Album::enlarge(size_t index) {
    auto picture = rt::Bitmap::decodeJpeg(p[index], kPhotoWidth, kPhotoHeight);
    // Nothing has been changed yet, so a photo that fails to decode leaves the page usable.
    if (!picture) return;
    big_ = std::make_shared<rt::BitmapView>(std::make_shared<rt::Bitmap>(std::move(*picture)));
    big_->y = 25;
    addChild(big_);
    // Remembered before the state is overwritten, because shrink needs it to choose what to give
    // back.
    before_ = inputState();
    setInputState(Input::Photo);
    zt = 2;
    if (auto black = child("black")) black->alpha = 0.8;
}

void Album::shrink() {
    zt = 1;
    if (before_ == Input::Free) setInputState(Input::FreeNextFrame);
    else if (before_ == Input::CloseUp) setInputState(Input::CloseUpNextFrame);
    if (auto black = child("black")) black->alpha = 0;
    if (big_) removeChild(big_.get());
    big_.reset();
}

void Album::shut(bool sound) {
    // Resetting shown may drop the last other owner; this reference keeps the album alive until
    // close has returned.
    auto keep = std::static_pointer_cast<Album>(self());
    zt = 0;
    if (shown.get() == this) shown.reset();
    if (sound) Sounds::f_sound("off");
    removeFrameListener(this);
    close();
}

// A story event, a cut-scene or a dialog taking the input closes the album at once.
void Album::onFrame() {
    // Input::Photo is let through because enlarge sets it itself; without that test, enlarging a
    // photo would close the album.
    if (onStage() && !freeOrCloseUp() && inputState() != Input::Photo) shut(false);
}

}  // namespace veskora
