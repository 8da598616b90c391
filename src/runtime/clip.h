#pragma once
#include <string>

#include "runtime/library.h"

namespace veskora::rt {

// A timeline clip. Frames are 1..totalFrames(). A timeline child lives over its span of
// frames; a goto from code has built the new frame and run its script when it returns.
class Clip : public Container {
public:
    // Builds frame 1 (children, then the frame-1 script). A null def is a 1-frame empty clip.
    explicit Clip(const SymbolDef* def = nullptr);
    // Call once the clip is owned by a shared_ptr; Library::create does it.
    void init();

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    bool isPlaying() const { return playing_; }
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);  // unknown label: no change
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();  // one frame on, then stop
    void prevFrame();

    int currentFrame() const { return frame_; }
    std::string currentLabel() const;  // label on exactly this frame, or ""
    int totalFrames() const;
    int frameOfLabel(const std::string& label) const;  // 0 when unknown
    std::string labelOf(int frame) const;

    const SymbolDef* def() const { return def_; }
    void ownShapes(std::vector<Rect>& out) const override;
    const std::vector<Box>& frameDrawing() const;  // this frame's extra drawing

    // Tick step 1: moves one frame when playing (wrapping); false when no frame was entered
    // or a script run by the move already sent the clip elsewhere.
    bool advance();
    // Counts the frames entered so far: a change tells that the clip left the frame it was on.
    unsigned entries() const { return entries_; }
    // Runs the script of the frame shown, if any.
    void runFrameScript();

private:
    // Shows `frame`: rebuilds timeline children; runs its script when `runScript`.
    void enterFrame(int frame, bool runScript);
    void syncChildren();
    void setPlaying(bool playing);

    const SymbolDef* def_;
    int frame_ = 1;
    bool playing_ = true;
    bool initialised_ = false;
    unsigned entries_ = 0;
};

}  // namespace veskora::rt
