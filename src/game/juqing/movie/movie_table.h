#pragma once
#include <optional>
#include <string>
#include <vector>

namespace veskora {

// What a cue of a cut-scene does when the clip shows the frame that carries its label. The
// class's own cues (`Scene`) are its code; the others act the same in every scene.
enum class CueAct {
    Music,           // music, or the stop "clear" (`text`)
    Effect,          // an effect (`text`)
    Message,         // the message line shows `text`
    Window,          // window portrait mc<a> of the clip's `wrw` shows frame b
    HideWindows,     // window portraits mc1 to mc<b> show frame 1 (empty)
    FastForwardOff,  // fast-forward off
    QuakeStart,      // the quake runs from this frame on
    QuakeStronger,   // the quake's amplitude doubles
    QuakeStop,       // the quake stops and the room view is back at its rest
    StopLooking,     // no cue is looked at any more
    Scene,           // the class's own cue
};

// Whether a cue changes more when it runs again: such a cue must stand only where the clip
// plays through, never where it rests (a stop, a line waiting for its click, the last frame).
bool lasting(CueAct act);

struct Cue {
    const char* label;
    CueAct act;
    const char* text = "";
    int a = 0, b = 0;
};

// How a stretch of a cut-scene looks.
enum class Look {
    Keep,     // as the step before
    Picture,  // the clip's own picture covers the room view
    Band,     // only a caption band: the room view beneath shows (it shakes, or changes)
    Black,    // a black screen
};

// One stretch of a cut-scene's timeline, from `frame` to the frame before the next step.
struct MovieStep {
    int frame;
    const char* label;    // on `frame`: a line number, a cue, or "" for none
    const char* caption;  // what these frames show; "" keeps the caption before
    Look look = Look::Keep;
};

// A clip or text field that the timeline places, on frames `from` to `to`.
struct MovieChild {
    const char* name;
    const char* symbol;  // "" for a text field
    int from, to;
    double x = 0, y = 0;
    const char* text = "";  // a text field's first text
};

// One cut-scene: its clip (library symbol = class name) and the cues of its class.
struct MovieScene {
    const char* name;
    const char* title;  // named in every caption
    int frames;
    std::vector<int> stops;  // frames the clip stops itself on
    std::vector<MovieStep> steps;
    std::vector<MovieChild> children;
    std::vector<Cue> cues;
};

// The 24 cut-scenes: the 16 of the story, then the 8 that puzzles start.
const std::vector<MovieScene>& movieScenes();
const MovieScene* movieScene(const std::string& name);

// The frame label's whole-number value when it is not 0 (a line label: "1" to "23"); 0 for
// a cue ("开始", "end", "0") or no label.
int lineNumber(const std::string& label);

// A cut-scene's line table `t`, index = line number (entry 0 unused). `DiZhen` has three
// variants; the ending line of an ending scene is filled at its creation.
const std::vector<std::string>& movieLines(const std::string& scene, int variant = 0);
int lineVariants(const std::string& scene);
// The line of an ending scene that names the ending reached (0 for the others).
int endingLine(const std::string& scene);

// Where `Change` turns the view at its "change" cue: the first row for the puzzle (-1: any)
// and the room it is played in (0: any).
struct ChangeRow {
    int puzzle;
    int inRoom;
    int room;  // the room shown, 0: the same room (the floor never changes)
    int view;
    const char* message;
    const char* effect;
};
const ChangeRow& changeRow(int puzzle, int room);

// Where a ladder leads.
struct Place {
    int floor, room, view;
};
std::optional<Place> ladderTo(const std::string& scene);

// `ChuanSong`'s landing by puzzle 13's picture marks (entries 1 to 4 of its `re_arr`; `mark`
// 0: none is 1). The first node is the story line it starts.
struct Landing {
    int mark;
    int node;
    Place place;
    bool keyInRoom16;  // item 63 moves to spot 1 of room 16, free to pick up by hand
};
const Landing& landing(int mark);

// The earthquake: each frame the shaken clip swings by half the amplitude towards its
// farthest point above or below its rest, and turns there.
struct Quake {
    int zt = 1;  // 1 moving up, 2 moving down
    int p = 30;  // amplitude
    bool dz = false;
    // The clip's next position from `y`, about the rest `r`.
    double step(double y, double r);
};

}  // namespace veskora
