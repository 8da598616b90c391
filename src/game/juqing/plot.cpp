/*
 * Runs the story events one at a time: the trigger test and start, the step on a click, the end,
 * and the record of what a step still waits for. f_plot starts an event when its gate is open and
 * its trigger picks a passage, then steps it; playPlot moves num on by one and hands over to
 * showNote. The shared state zt ties this together: a step runs only at WaitsForClick, busy()
 * moves zt to an activity's own state, and settle() brings it back when the last activity ends.
 * zt, now_plot and the pending list are static, so all events share them, while note, num and
 * index belong to one event object.
 */
#include "game/juqing/plot.h"

#include <algorithm>

#include "game/common/autosave.h"
#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/services.h"
#include "game/common/sounds.h"
#include "game/common/state_writer.h"
#include "game/common/states.h"
#include "game/juqing/common/show_text.h"
#include "game/juqing/story_tables.h"
#include "game/shell/time.h"
#include "game/sl/sl.h"
#include "game/world/door.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "runtime/timer.h"

namespace veskora {

bool Plot::showSelect = false;
bool Plot::auto_ = false;
int Plot::susu_room = 0;
int Plot::now_plot = -1;
double Plot::zt = Story::Idle;
std::vector<int> Plot::arr_man;
std::vector<std::string> Plot::name = characterNames();
std::vector<int> Plot::knowName;
std::vector<int> Plot::ranks;
// Kept in the order the activities began; the last entry's state is the one zt falls back to.
std::vector<Plot::Pending> Plot::pending_;
bool Plot::autoSave = true;
std::vector<int> Plot::keepMan;
int Plot::speaker_ = -1;
std::unique_ptr<rt::Timer> Plot::_timer;
std::unique_ptr<ShowText> Plot::typing_;
std::unique_ptr<Shake> Plot::shake_;
std::unique_ptr<rt::Timer> Plot::crossWait_;
const Plot* Plot::owner_ = nullptr;

// The runner's view of the story: who plays what, the party, the portraits and the picture.
struct PlotSnapshot {
    static void add(StateWriter& state) {
        const Plot* running = plot(Plot::now_plot);
        state.key("story")
            .beginObject()
            .field("event", Plot::now_plot)
            .key("state")
            .number(Plot::zt)
            .field("passage", running ? running->index : -1)
            .field("step", running ? running->num : -1)
            .field("auto", Plot::auto_)
            .endObject();
        state.field("party", Plot::ranks);
        state.field("knowName", Plot::knowName);
        state.key("portraits").beginArray();
        for (size_t k = 0; k < Plot::arr_man.size(); ++k) {
            // Empty slots are left out, so a position in the written array is not a slot number:
            // {3, -1, 5} gives two objects.
            if (Plot::arr_man[k] < 0) continue;
            rt::Clip* slot = Plot::slotClip(int(k) + 1);
            auto face = slot ? slot->child<rt::Clip>("mc") : nullptr;
            state.beginObject()
                .field("character", Plot::arr_man[k])
                .field("expression", face ? face->currentLabel() : std::string())
                .endObject();
        }
        state.endArray();
        const std::string picture = Plot::pictureShown();
        state.field("picture", picture.empty() ? std::nullopt : std::optional(picture));
        state.field("speaker", Plot::speaker_ < 0 ? std::nullopt : std::optional(Plot::speaker_));
    }
};

namespace {

constexpr int kEpilogue = 40;  // its end ends the game instead

// The speakers' names live for the run: the player's own (entry 0) is filled in from the
// profile at every game build.
const bool registered =
    GameState::add({"Plot", Lifetime::Game,
                    {saved("susu_room", Plot::susu_room), saved("plot_ranks", Plot::ranks),
                     saved("plot_knowName", Plot::knowName),
                     perObject("plot_done", GameObjects::_plot, [](const Plot& p) { return toValue(p.done); },
                               [](Plot& p, const rt::Value& v) { fromValue(v, p.done); })},
                    {transient(Plot::showSelect), transient(Plot::auto_), transient(Plot::now_plot),
                     transient(Plot::zt), transient(Plot::arr_man), [] { Plot::newStory(); }},
                    PlotSnapshot::add}) &&
    GameState::add({"Plot.name", Lifetime::Run, {}, {transient(Plot::name)}, {}});

// A table by character number, long enough for every character (saves of old versions hold 12).
void setEntry(std::vector<int>& table, int c, int value) {
    if (c < 0 || c >= kCharacters) return;
    // Growing keeps the old entries and fills the new ones with 0, which reads as not in the party
    // or name not known.
    if (table.size() < size_t(kCharacters)) table.resize(size_t(kCharacters), 0);
    table[size_t(c)] = value;
}

}  // namespace

// Destroying an event that does not own the running fade leaves the activities alone, since
// cancelActivities would stop them for whichever event is playing.
Plot::~Plot() {
    // Timers of this event's fades must not outlive it.
    if (owner_ == this) cancelActivities();
}

// Unlike cancelActivities this destroys the timers, so it must not be called from one of their
// ticks.
void Plot::newStory() {
    cancelActivities();
    _timer.reset();
    typing_.reset();
    shake_.reset();
    crossWait_.reset();
    autoSave = true;
    keepMan.clear();
    speaker_ = -1;
}

// A number outside the table reads as 0, so a short table from a save needs no resizing before it
// is read.
int Plot::inParty(int character) {
    return character >= 0 && size_t(character) < ranks.size() ? ranks[size_t(character)] : 0;
}

bool Plot::knowsName(int character) {
    return character >= 0 && size_t(character) < knowName.size() && knowName[size_t(character)] == 1;
}

void Plot::setParty(int character, bool in) { setEntry(ranks, character, in ? 1 : 0); }

void Plot::learnName(int character) {
    setEntry(knowName, character, 1);
    // The range is tested again because setEntry drops a bad number silently, and a negative one
    // would become a huge index in the cast.
    if (character >= 0 && character < kCharacters && SL::store(0)) SL::profile()["knowName"][size_t(character)] = 1;
}

int Plot::doneCount(int k) const { return k >= 0 && size_t(k) < done.size() ? done[size_t(k)] : 0; }

void Plot::initDone(int total) {
    m_total = total;
    // One entry more than the total lets a passage number index directly: a total of 3 gives
    // entries 0 to 3. Earlier counts are lost.
    done.assign(size_t(total) + 1, 0);
}

int Plot::seenCount(int event, int passage) {
    if (!SL::store(0)) return 0;
    const rt::Value& row = std::as_const(SL::profile())["plot_done"][event];
    return passage >= 1 ? row[passage].asInt() : 0;
}

void Plot::countSeen(int passage) const {
    if (!SL::store(0) || passage < 1 || passage > m_total) return;  // a passage past the slots has no counter
    rt::Value& profile = SL::profile();
    // A counter the profile does not hold is not created here; the play simply goes uncounted.
    if (std::as_const(profile)["plot_done"][plot_index][passage].isAbsent()) return;
    rt::Value& counter = profile["plot_done"][size_t(plot_index)][size_t(passage)];
    counter = counter.asInt() + 1;
    if (counter.asInt() == 1) SL::saveProfile();  // first seen: a crash must not lose it
}

// Puts all places back to frame 1, then fills them from the first without gaps. With characters 2
// and 4 in the party, mc1 shows frame 3, mc2 shows frame 5 and the rest stay on frame 1. Character
// 0 is never shown.
void Plot::showRanks() {
    for (int k = 1; k <= ranks_total; ++k)
        if (auto* place = Screen::clip(std::string(ui::kRanks) + ".mc" + std::to_string(k))) place->gotoAndStop(1);
    int next = 1;
    for (int c = 1; c < int(ranks.size()) && next <= ranks_total; ++c)
        if (ranks[size_t(c)] == 1)
            if (auto* place = Screen::clip(std::string(ui::kRanks) + ".mc" + std::to_string(next++))) place->gotoAndStop(c + 1);
}

void Plot::s_mouseClick(const Click& click) {
    if (!showSelect) return;
    for (int k = 1; k <= ui::kChoices; ++k) {
        auto* line = Screen::text(ui::choice(k));
        if (!line || line->text().empty() || !line->hitTestPoint(click.x, click.y, true)) continue;
        showSelect = false;
        select = k;
        // Empties every line, the picked one included, so no old option is left for a later click
        // to hit.
        for (int j = 1; j <= ui::kChoices; ++j)
            if (auto* other = Screen::text(ui::choice(j))) other->setText("");
        line->background = false;
        line->textColor = 0x999999;
        // Through settle() the step stays blocked if another activity is still pending; the choice
        // alone does not force WaitsForClick.
        if (pending(Activity::Choice)) settle(Activity::Choice);
        else zt = Story::WaitsForClick;  // a choice put up by other means
        return;
    }
}

bool Plot::atChoice() const {
    auto command = commandOf(entryAt(num));
    return command && *command == Command::Select;
}

// The reference may point into note, so it must not be held across a start, a jump or a call of
// module, which change that vector.
const NoteEntry& Plot::entryAt(int k) const {
    return k >= 0 && size_t(k) < note.size() ? note[size_t(k)] : rt::Value::absent();
}

// Passages count from 1 but are stored from 0: passage 3 is passages[2]. Entries are appended, so
// the caller clears or cuts note first; an unknown passage adds nothing.
void Plot::module(int passage) {
    if (!script || passage < 1 || size_t(passage) > script->passages.size()) return;
    const Passage& entries = script->passages[size_t(passage) - 1];
    note.insert(note.end(), entries.begin(), entries.end());
}

bool Plot::gateOpen() const {
    if (zt != Story::Idle) return false;
    const double in = inputState();
    switch (rules.gate) {
        case Gate::Free: return in == Input::Free;
        // This also accepts the state that end() leaves behind, so such an event can start right
        // after another has ended, while a Free one has to wait.
        case Gate::FreeOrSoon: return in == Input::Free || in == Input::FreeNextFrame;
        case Gate::Inspect: return in == Input::Inspect;
    }
    return false;
}

void Plot::f_plot(const PlotContext& context) {
    if (gateOpen())
        if (const int passage = trigger(context)) start(passage);
    // A start just above already set now_plot and WaitsForClick, so the same call can show the
    // first entry. In fast-forward the steps come once per frame instead, except at a choice,
    // where clicks count again.
    if (now_plot == plot_index && (!auto_ || atChoice())) playPlot(context.click.x, context.click.y);
}

void Plot::countStart(int passage, bool setsOne) {
    if (passage < 1 || size_t(passage) >= done.size()) return;  // no slot: nothing to count
    int& count = done[size_t(passage)];
    // A count of 3 becomes 4, or 1 with setsOne.
    count = setsOne ? 1 : count + 1;
}

void Plot::start(int passage) {
    now_plot = plot_index;
    setInputState(Input::Blocked);
    zt = Story::WaitsForClick;
    note.clear();
    // One before the first entry, because playPlot adds one before it reads.
    num = -1;
    s_index = -1;
    index = passage;
    // Must come before replayLabel, which reads the count with this start already in it.
    countStart(passage, rules.startSetsOne);
    module(passage);
    if (auto arrows = Screen::child(ui::kArrows)) arrows->alpha = 0;
    if (auto* panel = Screen::clip(ui::kStory)) panel->gotoAndStop(2);
    replayLabel();
    started();
}

void Plot::replayLabel() {
    const bool marks = rules.replay == -1 || (rules.replay > 0 && rules.replay == index);
    // The current start is counted already, so the label first appears at a count of 2. Under
    // startSetsOne the count is 1 here and no label shows.
    if (!marks || doneCount(index) <= 1) return;
    if (auto* td = Screen::text(ui::kDialogue)) {
        td->textColor = 0xFFFF00;
        td->setText("情节回放");
    }
    if (auto mark = Screen::child(std::string(ui::kStory) + ".rec")) mark->alpha = 1;
}

void Plot::playPlot(double x, double y) {
    // A step waits until the text box has opened (content without the opening never waits).
    auto* opening = Screen::clip(std::string(ui::kStory) + ".hk");
    // A call that comes too early is dropped, not queued: num stays put and the same entry is
    // tried next time.
    if (zt != Story::WaitsForClick || (opening && opening->currentFrame() != opening->totalFrames())) return;
    ++num;
    if (entryKind(entryAt(num)) == EntryKind::Jump) {
        const int next = jump();
        if (next != index) {
            // Cuts what followed the jump, so the new passage comes right after it. With the jump
            // at num 4, entries 0 to 4 stay, the passage begins at 5 and the increment below lands
            // there. If jump() keeps the index, the old entries after the jump play on.
            note.resize(size_t(num) + 1);
            index = next;
            countStart(next, rules.jumpSetsOne);
            module(next);
        }
        ++num;
    }
    showNote(x, y);
}

void Plot::end() {
    cancelActivities();
    // Returns before zt goes back to Idle, so the seen count, the autosave and the release of the
    // input are all skipped.
    if (plot_index == kEpilogue) {
        GameFlags::begin = false;
        auto_ = false;
        return;
    }
    zt = Story::Idle;
    for (const char* part : {ui::kMessage, ui::kDialogue})
        if (auto* field = Screen::text(part)) {
            field->textColor = 0xFFFFFF;
            field->setText("");
        }
    // This call and countSeen need the passage just played, so both come before index is reset.
    if (Services::newAim) Services::newAim(plot_index, index);
    countSeen(index);
    now_plot = -1;
    if (Door* doors = gameDoors()) doors->door = -1;
    index = s_index = num = -1;
    setInputState(Input::FreeNextFrame);
    arr_man.clear();
    speaker_ = -1;
    if (auto* panel = Screen::clip(ui::kStory)) panel->gotoAndStop(1);
    for (const char* part : {ui::kArrows, ui::kViewTitle})
        if (auto shown = Screen::child(part)) shown->alpha = 1;
    if (auto* fade = Screen::clip(ui::kFade)) fade->gotoAndStop(1);
    auto_ = false;
    // Clearing autoSave holds for one end only: that end skips the save and sets the flag again.
    if (autoSave) requestAutoSave();
    else autoSave = true;
    if (Room* room = gameRoom()) room->bgm();
    Time::startTime();
    if (SL::store(0)) SL::saveProfile();  // what was reached survives a crash
}

void Plot::f_movie(const std::string& movie) {
    // Comes first so that a fade or typing still under way cannot change zt during the movie.
    cancelActivities();
    flashHideMan();
    arr_man.clear();
    windowsEmpty();
    if (auto* picture = Screen::clip(std::string(ui::kStory) + ".pic")) picture->gotoAndStop(1);
    Screen::setText(ui::kMessage, "");
    Screen::setText(ui::kDialogue, "");
    // Set directly, not through busy(), so it belongs to no pending activity and a late settle()
    // cannot lift it.
    zt = Story::Busy;
    const MovieRow* row = movieRow(movie);
    if (row && Services::movie && Services::movie(row->cutScene)) return;
    // No cut-scene to play: the story goes on at the next click.
    rt::debugLog("no cut-scene for the movie entry \"" + movie + "\"");
    zt = Story::WaitsForClick;
}

// --- what is pending in a step ---

void Plot::busy(Activity activity, double state) {
    // An activity is listed once at most: starting it again moves it to the end with its new
    // state, so a single settle() removes it.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [activity](const Pending& p) { return p.activity == activity; }),
                   pending_.end());
    pending_.push_back({activity, state});
    zt = state;
}

void Plot::settle(Activity activity) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [activity](const Pending& p) { return p.activity == activity; });
    if (it == pending_.end()) return;  // not pending (any more): a late completion changes nothing
    pending_.erase(it);
    // If typing and then a shake began, ending the shake first returns zt to the typing's state;
    // ending the typing first leaves the shake's. Only when both are over does the next click step
    // on.
    zt = pending_.empty() ? Story::WaitsForClick : pending_.back().state;
}

bool Plot::pending(Activity activity) {
    return std::any_of(pending_.begin(), pending_.end(), [activity](const Pending& p) { return p.activity == activity; });
}

bool Plot::crossing() { return pending(Activity::Crossing); }

void Plot::crossingEnded() { settle(Activity::Crossing); }

// Stops every timer the story runs; none is destroyed, so a timer may cancel from its own tick.
void Plot::cancelActivities() {
    // Drops the list without touching zt; end() and f_movie set it themselves afterwards.
    pending_.clear();
    if (_timer) _timer->stop();
    if (typing_) typing_->stop();
    if (shake_) shake_->stop();
    if (crossWait_) crossWait_->stop();
    owner_ = nullptr;
}

// The tick returns true when the fade is over, which stops the timer. Playing out an older fade
// calls its ticks back to back without waiting, at most 100 of them, before its timer is replaced.
void Plot::startFade(double ms, std::function<bool()> tick) {
    // One fade at a time: one still running is first played out, so its end is never lost.
    for (int guard = 0; _timer && _timer->running() && guard < 100; ++guard) _timer->onTick();
    // Lets the destructor recognise its own fade, whose tick may use this object.
    owner_ = this;
    _timer = std::make_unique<rt::Timer>(ms);
    _timer->onTick = [tick = std::move(tick)] {
        if (tick()) _timer->stop();
    };
    _timer->start();
}

}  // namespace veskora
