/*
 * Fills the score screen and the ending gallery from the finished play and the stored profile.
 * showScore() rates the play, merges it into the profile's best results and saves; showEnding(),
 * showRw() and showBest() read those records back. Texts go to named fields in the content of
 * Screen::MC, so a screen has to be up before its function runs. One index links an ending's row
 * in Line::ending, its gallery tile and its entries in the profile's lists.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/juqing/common/jian_jie.h"
#include "game/juqing/common/ren_wu_jian_jie.h"
#include "game/juqing/line.h"
#include "game/shell/game.h"
#include "game/shell/score.h"
#include "game/shell/time.h"
#include "game/sl/sl.h"
#include "game/world/map.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

const char* const kNone = "--";
const char* const kNoTime = "--：--：--";
const char* const kGrades[] = {"D", "C", "B", "A", "S", "SS", "SSS"};  // badge frames 1 to 7

// What the score screen showed last, for the runner's snapshot while it stands.
struct Shown {
    int score;
    std::string grade;
    int total;
    bool best;  // kept as the ending's best result
};
std::optional<Shown> g_score;

// An index outside the table falls back to row 0, and null comes back for an empty table alone, so
// callers still check the result.
const Line::Ending* endingRow(int index) {
    if (index >= 0 && size_t(index) < Line::ending.size()) return &Line::ending[size_t(index)];
    return Line::ending.empty() ? nullptr : &Line::ending[0];
}

std::string textOf(rt::Container* in, const char* name) {
    auto field = in ? in->child<rt::TextField>(name) : nullptr;
    return field ? field->text() : std::string();
}

rt::Container* screenPart(const char* name) {
    return Screen::MC ? Screen::MC->child<rt::Container>(name).get() : nullptr;
}

// Goes through const access, so that looking up a missing key cannot write to the profile.
const rt::Value& profileRead() { return std::as_const(SL::profile()); }

// The gallery's panel with no ending's best record in it.
void blankBest(rt::Container* info) {
    for (const char* field : {"t_ending", "t_player", "t_score", "t_level"}) setText(info, field, kNone);
    setText(info, "t_time", kNoTime);
}

void snapshot(StateWriter& state) {
    // Null unless the title state is Score, even if an earlier play's result is still held in
    // g_score.
    state.field("score", g_score && Game::zt == Title::Score
                         ? nlohmann::json{{"score", g_score->score}, {"grade", g_score->grade},
                                          {"total", g_score->total}, {"best", g_score->best}}
                         : nlohmann::json());
    nlohmann::json uncovered = nlohmann::json::array();
    auto* list = screenPart("endingList");
    for (size_t i = 0; list && i < Line::ending.size(); ++i) {
        auto cover = std::dynamic_pointer_cast<rt::Clip>(list->find("m" + std::to_string(i) + ".mc"));
        // A cover counts as open when it is transparent, or when its opening animation is running
        // or has reached the last frame.
        if (cover && (cover->alpha == 0 || cover->isPlaying() || cover->currentFrame() == cover->totalFrames()))
            uncovered.push_back(i);
    }
    // Null means that no gallery is on screen; an empty array means a gallery with no ending
    // uncovered.
    state.field("gallery", list ? uncovered : nlohmann::json());
}

const bool registered = GameState::add({"Game.end", Lifetime::Run, {}, {transient(g_score)}, snapshot});

}  // namespace

// A path that ends on no ending's node counts as the first ending's.
int Game::getEndingIndex() { return std::max(Line::endingIndex(), 0); }
int Game::getEndingClass() { return Line::endingClass(); }

// Writes the play's figures to the screen first, then updates the profile, and takes the total
// from the updated profile. With no score list on screen the result is still rated and saved.
void Game::showScore() {
    rt::Container* list = screenPart("scoreList");
    const rt::Value& profile = profileRead();
    const int index = getEndingIndex();
    const Line::Ending* ending = endingRow(index);
    const std::string player = profile["ID"].asText();
    const std::string moves = std::to_string(Map::autoMove);
    setText(list, "t_player", player);
    setText(list, "t_ending", ending ? ending->name : "");
    setText(list, "t_autoMove", moves);
    rt::Container* clock = list ? list->child<rt::Container>("time_mc").get() : nullptr;
    // Must come before `time` is built below, because that string is read back from the h, m and s
    // fields of this clock.
    Time::showTime(clock);
    const PlayScore play = scorePlay(Time::s, Map::autoMove, ending ? ending->bonus : 0, Line::last() == 100);
    setText(list, "t_score", std::to_string(play.score));
    setText(list, "t_level", play.grade);
    const std::string time = textOf(clock, "h") + "：" + textOf(clock, "m") + "：" + textOf(clock, "s");
    // The same profile that `profile` views read-only, so changes made through `record` show up in
    // the total read below.
    rt::Value& record = SL::profile();
    // Best result first, then the sums: sumBest() has to see a record this play has just improved.
    const bool best = keepBest(record, size_t(index), {play, player, moves, time, Time::s});
    sumBest(record, Line::ending.size());
    const int total = profile["total"].asInt();
    setText(list, "t_total", std::to_string(total));
    g_score = Shown{play.score, play.grade, total, best};
    SL::saveProfile();
}

void Game::showEnding() {
    Line::init();
    const rt::Value& profile = profileRead();
    if (rt::Container* info = screenPart("info_mc")) {
        setText(info, "t_total", std::to_string(profile["total"].asInt()));
        setText(info, "t_finish", std::to_string(completion(profile["endingGot"], Line::ending)) + "%");
        blankBest(info);
    }
    rt::Container* list = screenPart("endingList");
    for (size_t i = 0; list && i < Line::ending.size(); ++i) {
        const std::string n = std::to_string(i);
        auto tile = list->child<rt::Clip>("m" + n);
        if (!tile) continue;
        // Tile frames count from 1, so ending 0 shows frame 1 and ending 4 shows frame 5.
        tile->gotoAndStop(int(i) + 1);
        // An ending not reached yet keeps its cover and gets no grade badge.
        if (profile["endingGot"][i].asNumber() <= 0) continue;
        if (auto cover = tile->child<rt::Clip>("mc")) {
            cover->alpha = 0;
            // The ending just reached opens its cover before the player's eyes.
            if (Line::ending[i].node == Line::last()) {
                // Overrides the transparency set just above, so the opening animation can be seen.
                cover->alpha = 1;
                cover->play();
            }
        }
        const std::string grade = profile["level"][i].asText();
        auto badge = list->child<rt::Clip>("x" + n);
        // The position in kGrades plus one is the badge frame: "A" is at 3 and gives frame 4. A
        // text that matches no grade leaves the badge as it is.
        for (int g = 0; badge && g < int(std::size(kGrades)); ++g)
            if (grade == kGrades[g]) badge->gotoAndStop(g + 1);
    }
    // Cleared after the loop, whose test for the ending just reached still asks for Line::last().
    Line::arr.clear();
}

void Game::showRw() {
    rt::Container* rw = screenPart("rw");
    const rt::Value& known = profileRead()["knowName"];
    // Starts at 1, leaving out entry 0; known character k shows frame k + 1, so character 1 is on
    // frame 2.
    for (size_t k = 1; rw && k < known.size(); ++k)
        if (known[k].asNumber() == 1)
            if (auto portrait = rw->child<rt::Clip>("mc" + std::to_string(k))) portrait->gotoAndStop(int(k) + 1);
}

// On the gallery, in whatever title state: a known character's portrait closes the card open,
// or opens its own while the gallery takes clicks.
void Game::galleryCard(double x, double y) {
    rt::Container* rw = MC && MC->currentLabel() == "end" ? screenPart("rw") : nullptr;
    const rt::Value& known = profileRead()["knowName"];
    for (int k = jianjie::kFirst; rw && k <= jianjie::kLast; ++k) {
        auto portrait = rw->child("mc" + std::to_string(k));
        if (known[k].asNumber() != 1 || !portrait || !portrait->hitTestPoint(x, y, true)) continue;
        // An open card is closed by a click on any known portrait, not just its own, and that
        // click opens no other card.
        if (card_ && card_->shown()) {
            card_->close();
            card_.reset();
            zt = Title::Gallery;
        } else if (zt == Title::Gallery && Screen::MC) {
            // The callback gives the gallery its clicks back when the card closes by itself; until
            // then the Dialog state below holds them off.
            card_ = RenWuJianJie::open(k, *Screen::MC, [] { zt = Title::Gallery; });
            zt = Title::Dialog;
        }
        // The first portrait hit takes the click, so overlapping ones do not act as well.
        return;
    }
}

void Game::showBest(int index) {
    rt::Container* info = screenPart("info_mc");
    const rt::Value& profile = profileRead();
    const Line::Ending* ending = endingRow(index);
    const rt::Value& player = profile["player"][size_t(index)];
    if (!info || !ending) return;
    // No stored player means this ending has no best record; the blanks also clear what an earlier
    // tile left in the panel.
    if (player.isAbsent() || player.isNull()) return blankBest(info);
    setText(info, "t_ending", ending->name);
    setText(info, "t_player", player.asText());
    // Score, grade and time are shown for kinds 1 and 2 and for node 100; other endings show just
    // their name and player.
    if (ending->kind == 1 || ending->kind == 2 || ending->node == 100) {
        setText(info, "t_score", std::to_string(profile["score"][size_t(index)].asInt()));
        setText(info, "t_level", profile["level"][size_t(index)].asText());
        setText(info, "t_time", profile["time"][size_t(index)].asText());
    } else {
        setText(info, "t_score", kNone);
        setText(info, "t_level", kNone);
        setText(info, "t_time", kNoTime);
    }
}

}  // namespace veskora
