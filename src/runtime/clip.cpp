/*
 * Moves a clip along its timeline and keeps its timeline children in step with the frame shown.
 * Gotos and ticks both pass through enterFrame, which switches the frame, lets syncChildren remove
 * and create children and, for gotos, runs the frame's script. Creating a child can run a script
 * that sends this same clip elsewhere, so entries_ works as a ticket: a call remembers its value
 * and stops its remaining work once a nested entry has raised it. The constructor builds nothing;
 * init has to follow.
 */
#include "runtime/clip.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "runtime/runtime.h"

namespace veskora::rt {

namespace {

bool placesOn(const FrameDef& frame, const Placement& p) {
    return std::any_of(frame.children.begin(), frame.children.end(),
                       [&](const Placement& q) { return q.name == p.name && q.symbol == p.symbol; });
}

}  // namespace

Clip::Clip(const SymbolDef* def) : def_(def) {}

void Clip::init() {
    if (initialised_) return;
    initialised_ = true;
    enterFrame(1, true);
}

void Clip::setPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    if (Runtime::exists()) Runtime::current().notePlayingClips();
}

void Clip::gotoAndStop(int frame) {
    setPlaying(false);
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != frame_) enterFrame(frame, true);
}

void Clip::gotoAndPlay(int frame) {
    // Set before the frame is entered, so that a stop() in the new frame's script has the last
    // word.
    setPlaying(true);
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != frame_) enterFrame(frame, true);
}

void Clip::gotoAndStop(const std::string& label) {
    if (int f = frameOfLabel(label)) return gotoAndStop(f);
    debugLog("unknown label '" + label + "' in " + symbol);
}

void Clip::gotoAndPlay(const std::string& label) {
    if (int f = frameOfLabel(label)) return gotoAndPlay(f);
    debugLog("unknown label '" + label + "' in " + symbol);
}

void Clip::nextFrame() { gotoAndStop(frame_ + 1); }
void Clip::prevFrame() { gotoAndStop(frame_ - 1); }

std::string Clip::currentLabel() const { return labelOf(frame_); }

int Clip::totalFrames() const { return def_ ? std::max(1, def_->totalFrames()) : 1; }

// Frames count from 1, which leaves 0 free for not found. A label on frames 3 and 7 gives 3.
int Clip::frameOfLabel(const std::string& label) const {
    if (!def_ || label.empty()) return 0;
    for (int i = 0; i < def_->totalFrames(); ++i)
        if (def_->frames[size_t(i)].label == label) return i + 1;
    return 0;
}

std::string Clip::labelOf(int frame) const {
    if (!def_ || frame < 1 || frame > def_->totalFrames()) return {};
    return def_->frames[size_t(frame - 1)].label;
}

void Clip::ownShapes(std::vector<Rect>& out) const {
    DisplayObject::ownShapes(out);
    if (def_)
        for (const Box& b : def_->drawing) out.push_back(b.rect);
    for (const Box& b : frameDrawing()) out.push_back(b.rect);
}

const std::vector<Box>& Clip::frameDrawing() const {
    static const std::vector<Box> none;
    if (!def_ || frame_ > def_->totalFrames()) return none;
    return def_->frames[size_t(frame_ - 1)].drawing;
}

bool Clip::advance() {
    // A one-frame clip has nowhere to go: it never re-enters its frame.
    if (!playing_ || totalFrames() == 1) return false;
    // The value entries_ has if this move stays the only entry. From 7 it becomes 8; a goto by a
    // new child's script makes it 9, and the result is false.
    unsigned entry = entries_ + 1;
    enterFrame(frame_ == totalFrames() ? 1 : frame_ + 1, false);
    return entry == entries_;
}

void Clip::runFrameScript() {
    if (!def_) return;
    auto it = def_->scripts.find(frame_);
    if (it != def_->scripts.end() && it->second) it->second(*this);
}

void Clip::enterFrame(int frame, bool runScript) {
    unsigned entry = ++entries_;
    // Only the frame's own drawing can change the picture here; its children tell their own changes.
    const std::vector<Box>& drawn = frameDrawing();
    // drawn still refers to the old frame's list, which is why it is fetched before frame_
    // changes.
    const int left = std::exchange(frame_, frame);
    if (frame != left && frameDrawing() != drawn) noteChangeIn(*this);
    syncChildren();
    // A child's frame-1 script may already have sent this clip elsewhere; that goto ran its own script.
    if (runScript && entry == entries_) runFrameScript();
}

// Keeps the timeline children whose span goes on, removes those whose span ended and
// creates those whose span begins, in authored order.
void Clip::syncChildren() {
    const unsigned entry = entries_;
    static const std::vector<Placement> nothing;
    const std::vector<Placement>& wanted =
        def_ && frame_ <= def_->totalFrames() ? def_->frames[size_t(frame_ - 1)].children : nothing;

    std::vector<Ptr> shown;
    for (const Ptr& c : children_)
        if (c->fromTimeline) shown.push_back(c);
    std::vector<bool> kept(shown.size(), false);
    std::vector<int> spans(wanted.size());
    std::vector<bool> exists(wanted.size(), false);
    for (size_t i = 0; i < wanted.size(); ++i) {
        const Placement& p = wanted[i];
        // Walks back to the first frame of the unbroken run. A child placed on frames 3 to 6, seen
        // from 5, steps to 4 and 3 and stops because frame 2 lacks it.
        int span = frame_;
        while (span > 1 && placesOn(def_->frames[size_t(span - 2)], p)) --span;
        spans[i] = span;
        for (size_t j = 0; j < shown.size() && !exists[i]; ++j) {
            const DisplayObject& c = *shown[j];
            // The same name and symbol after a gap is a new child, hence the test of spanStart;
            // kept[j] stops one child from serving two equal placements.
            if (kept[j] || c.placedName != p.name || c.symbol != p.symbol || c.spanStart != span) continue;
            kept[j] = exists[i] = true;
            shown[j]->depth = int(i);
        }
    }
    for (size_t j = 0; j < shown.size(); ++j)
        if (!kept[j]) removeChild(shown[j].get());
    const Library& library = Runtime::current().library();
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (exists[i]) continue;
        library.instantiate(wanted[i], this, int(i), spans[i]);
        // The nested entry has already built its own frame's children, so going on would add this
        // frame's to them.
        if (entry != entries_) return;  // its frame-1 script moved this clip on
    }
}

}  // namespace veskora::rt
