/*
 * Runs the credits as one object held by g_staff and driven by a frame listener on the screen
 * clip. The constructor prepares the card texts and shows the first; onFrame waits through the
 * still opening, starts the music and pictures, and from then on calls roll and skipWatcher. When
 * Game::zt becomes CreditsSkipped, skipWatcher gives up the object and moves on to the score
 * screen.
 */
#include "game/shell/staff.h"

#include <nlohmann/json.hpp>

#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/common/states.h"
#include "game/juqing/line.h"
#include "game/shell/game.h"
#include "game/shell/staff_cards.h"
#include "game/sl/sl.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr int kStill = 50;           // frames before the roll begins
constexpr double kCardStart = 550;   // a card rises from below the stage
constexpr double kCardGone = -180;   // to above it, and the next one comes
constexpr double kLastCardRest = 200;
constexpr int kPictureFrames = 1000; // a new picture of the strip after this many frames

std::unique_ptr<Staff> g_staff;

// Within the two credits states the field is a boolean; in other states it is null.
const bool registered =
    GameState::add({"Staff", Lifetime::Run, {}, {[] { g_staff.reset(); }}, [](StateWriter& state) {
                        state.field("credits", Game::zt == Title::Credits || Game::zt == Title::CreditsSkipped
                                                   ? nlohmann::json(Staff::rolling())
                                                   : nlohmann::json());
                    }});

rt::Clip* child(rt::Clip* in, const std::string& name) { return in ? in->child<rt::Clip>(name).get() : nullptr; }

}  // namespace

// The new roll is fully built before reset destroys the old one.
void Staff::start() { g_staff.reset(new Staff()); }

bool Staff::rolling() { return g_staff && g_staff->rolling_; }

Staff::Staff() : screen_(Screen::MC) {
    const int index = Game::getEndingIndex();
    // A negative index becomes a huge size_t, so this one test covers both ends of the range; out
    // of range, the ending's name stays empty.
    const std::string ending = size_t(index) < Line::ending.size() ? Line::ending[size_t(index)].name : "";
    cards_ = staffCards(std::as_const(SL::profile())["ID"].asText(), ending);
    if (!screen_) return;
    if (rt::Clip* card = child(screen_.get(), "mc")) {
        card->y = kCardStart;
        if (auto t = card->child<rt::TextField>("t")) t->setText(cards_[0]);
    }
    if (auto skip = screen_->child("t_skip")) skip->alpha = 0;
    screen_->addFrameListener(this, [this] { onFrame(); });
}

// The listener captures this, so it must be removed before the object is gone.
Staff::~Staff() {
    if (screen_ && rt::Runtime::exists()) screen_->removeFrameListener(this);
}

// The roll and the skip watcher run from the frame after the one that starts them.
void Staff::onFrame() {
    // Calls 1 to 50 only count; call 51 starts the roll, and from call 52 on this block is passed
    // over.
    if (frames_ <= kStill) {
        if (++frames_ <= kStill) return;
        Sounds::f_bgm("m_片尾曲");
        if (rt::Clip* first = child(child(screen_.get(), "pic"), "p1")) first->play();
        if (auto skip = screen_->child("t_skip")) skip->alpha = 1;
        rolling_ = true;
        return;
    }
    if (rolling_) roll();
    // Runs after the last card has come to rest too. A skip asked for during the still opening
    // takes effect once that opening is over.
    skipWatcher();
}

void Staff::roll() {
    rt::Clip* card = child(screen_.get(), "mc");
    if (!card) return;
    card->y -= 1;
    // Tested before the change of card, so card_ cannot run past the end of cards_. At one unit a
    // frame, a full pass from 550 to -180 takes 730 frames.
    if (card_ + 1 == cards_.size() && card->y <= kLastCardRest) {
        card->y = kLastCardRest;
        rolling_ = false;  // the last card stays until the player skips
        return;
    }
    if (card->y <= kCardGone) {
        card->y = kCardStart;
        ++card_;
        if (auto t = card->child<rt::TextField>("t")) t->setText(cards_[card_]);
    }
    if (++counter_ > kPictureFrames) {
        counter_ = 0;
        ++picture_;
        // If the strip has no clip of that number, nothing is started and the roll goes on.
        if (rt::Clip* next = child(child(screen_.get(), "pic"), "p" + std::to_string(picture_))) next->play();
    }
}

void Staff::skipWatcher() {
    if (Game::zt != Title::CreditsSkipped) return;
    Game::zt = Title::Score;
    Sounds::f_bgm("clear");
    rolling_ = false;
    // Moving the pointer out makes g_staff null at once, while the local keeps this object alive
    // through the two calls below; its destructor then removes the listener.
    auto self = std::move(g_staff);  // this roll ends with the call
    Game::showScreen(6);
    Game::showScore();
}

}  // namespace veskora
