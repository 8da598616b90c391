/*
 * Runs one cut-scene on the in-game screen. The constructor blocks input and places the clip; from
 * then on `f` runs each frame, stops the clip at a numbered label and shows that line, and
 * `mouseUp` sets it going again once the line is whole. `label` remembers the line being shown
 * between the two. On the last frame `end` hands control to an event, the player or the ending,
 * drops both listeners and calls `ended_`.
 */
#include "game/juqing/movie/play_movie_plot.h"

#include "game/common/autosave.h"
#include "game/common/catalogue.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/juqing/common/show_text.h"
#include "game/juqing/movie/movie_table.h"
#include "game/juqing/plot.h"
#include "game/shell/time.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr double kClipY = 50;  // level with the room view
constexpr int kSeenAtItsEnding = 23;  // the event whose passage counts as seen when its ending plays
// Must match the label that the ending scenes carry on their last step in the scene table.
constexpr char kGameOver[] = "gameover";

void setAlpha(const char* path, double alpha) {
    if (auto part = Screen::child(path)) part->alpha = alpha;
}

}  // namespace

// Without a screen or a clip it returns before adding a listener, so `ended` is not called.
PlayMoviePlot::PlayMoviePlot(const std::vector<std::string>& table, std::shared_ptr<rt::Clip> clip, bool movie,
                             std::function<void()> ended)
    : arr(table), mc(std::move(clip)), haveMovie(movie), screen_(Screen::MC), ended_(std::move(ended)) {
    setInputState(Input::Blocked);
    Plot::zt = Story::Busy;
    if (!screen_ || !mc) return;
    screen_->addChild(mc);
    mc->y = kClipY;
    for (const char* part : {ui::kClock, ui::kViewTitle, ui::kArrows}) setAlpha(part, 0);
    screen_->toTop(mc.get());
    // Raised after the clip, since each `toTop` covers what was raised before; in the other order
    // the clip would hide the texts and choices.
    std::vector<std::string> above = {ui::kDialogue, ui::kMessage};
    for (int k = 1; k <= ui::kChoices; ++k) above.push_back(ui::choice(k));
    for (const std::string& name : above)
        if (auto part = screen_->child(name)) screen_->toTop(part.get());
    // The marker says that a line is whole; one left from before would let the first click
    // through before any line is shown.
    setAlpha(ui::kTextEnd, 0);
    screen_->addFrameListener(this, [this] { f(); });
    screen_->addListener(rt::EventType::MouseUp, this, [this](const rt::Event&) { mouseUp(); });
}

// Both listeners capture `this`, so they must not outlive the object when it goes before `end` has
// run.
PlayMoviePlot::~PlayMoviePlot() {
    if (!screen_ || !rt::Runtime::exists()) return;
    screen_->removeFrameListener(this);
    screen_->removeListener(rt::EventType::MouseUp, this);
}

bool PlayMoviePlot::waiting() const {
    if (Plot::auto_ || !mc) return false;
    auto end = Screen::child(ui::kTextEnd);
    if (!end || end->alpha != 1) return false;
    // A line with an inner `movie` takes no click until that has played out; where no such child
    // is placed, the whole text is enough.
    auto movie = haveMovie ? mc->child<rt::Clip>("movie") : nullptr;
    return !movie || movie->currentFrame() == movie->totalFrames();
}

// No value means no line is up, while an empty string is a line without text.
std::optional<std::string> PlayMoviePlot::line() const {
    if (!label) return std::nullopt;
    auto* td = Screen::text(ui::kDialogue);
    return td ? td->text() : std::string();
}

void PlayMoviePlot::clearTexts() {
    Screen::setText(ui::kMessage, "");
    Screen::setText(ui::kDialogue, "");
}

void PlayMoviePlot::f() {
    if (Plot::auto_) {
        // The clearing comes before the label is read, or it would wipe the line set further down
        // in the same call.
        mc->play();
        clearTexts();
        label.reset();
    }
    const std::string frameLabel = mc->currentLabel();
    // While the clip stands on a line its label stays the same; without the second test the text
    // would start afresh each frame.
    if (const int n = lineNumber(frameLabel); n != 0 && frameLabel != label) {
        label = frameLabel;
        // A number the table has no line for shows nothing and waits, as an empty line does.
        str = n > 0 && size_t(n) < arr.size() ? arr[size_t(n)] : std::string();
        if (!Plot::auto_) {
            mc->stop();
            ShowText::Fields fields{std::dynamic_pointer_cast<rt::TextField>(Screen::child(ui::kDialogue)),
                                    Screen::child(ui::kTextEnd),
                                    std::dynamic_pointer_cast<rt::TextField>(Screen::child(ui::kMessage))};
            showText = std::make_unique<ShowText>(str, fields, nullptr, nullptr);
        } else {
            Screen::setText(ui::kDialogue, str);
        }
    }
    // Kept last, because `ended_` may destroy this object.
    if (mc->currentFrame() == mc->totalFrames()) end();
}

void PlayMoviePlot::mouseUp() {
    if (!waiting()) return;
    // Lowered at once, so that a second click can't skip the next line before it is whole.
    setAlpha(ui::kTextEnd, 0);
    showText.reset();
    mc->play();
    clearTexts();
    label.reset();
}

void PlayMoviePlot::end() {
    if (mc->currentLabel() == kGameOver) {
        // The clip stays, showing its last frame, until the controller leaves the screen.
        GameFlags::begin = false;
        GameFlags::ending = "结局达成";
        if (Plot::now_plot == kSeenAtItsEnding)
            if (Plot* event = plot(kSeenAtItsEnding)) event->countSeen(event->index);
    } else {
        // -1 means no event is running; only then are input, clock, title and arrows given back
        // here.
        if (Plot::now_plot != -1) {
            Plot::zt = Story::WaitsForClick;  // the event takes the next click as its next step
        } else {
            Plot::zt = Story::Idle;
            setInputState(Input::Free);
            setAlpha(ui::kArrows, 1);
            Time::startTime();
            requestAutoSave();
            setAlpha(ui::kClock, 1);
            setAlpha(ui::kViewTitle, 1);
        }
        screen_->removeChild(mc.get());
    }
    clearTexts();
    screen_->removeFrameListener(this);
    screen_->removeListener(rt::EventType::MouseUp, this);
    // Moved into a local first, so the callback outlives this object if it destroys it.
    if (auto ended = std::move(ended_)) ended();
}

}  // namespace veskora
