#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/catalogue.h"
#include "game/common/click.h"
#include "game/juqing/note.h"
#include "runtime/value.h"

namespace veskora {
namespace rt {
class Clip;
class Timer;
}  // namespace rt
class ShowText;
class Shake;

// One entry of a note script, as the interpreter reads it: a narration text, an item id to
// give, or a list whose first element names its kind (a dialogue line [character, text],
// ["select", …], ["bgm", name], ["move", …] …).
using NoteEntry = rt::Value;

// What the controller hands every story event twice a click: the catalogue, the world
// objects and the click.
struct PlotContext {
    PlotArray& plots;
    ItemArray& items;
    MitiArray& mitis;
    Room* room;
    Door* door;
    Map* map;
    Click click;
};

// When an event may start: the input state its gate needs (the story state must be idle).
enum class Gate {
    Free,          // free exploration
    FreeOrSoon,    // free, or free from the next frame (a close-up or inspect view just closed)
    Inspect,       // the inspect view open
};

// How an event counts and marks its passages: its columns of the catalogue.
struct PlotRules {
    bool startSetsOne = false;  // a start sets done[k] to 1 instead of adding 1
    bool jumpSetsOne = false;   // so does a jump to passage k
    int replay = 0;             // the replay label: 0 never, -1 after every start, k after a start of k
    Gate gate = Gate::Free;
};

// Base of the 44 story events. Class-wide story state: one event plays at a time. The base runs
// the whole protocol: the trigger test and start, the step with the jump, the note-script
// interpreter, the end with its effects; an event class fills the hooks below.
class Plot {
public:
    Plot() = default;
    virtual ~Plot();

    static bool showSelect;  // a story choice is shown
    static bool auto_;       // fast-forward on
    static int susu_room;    // the room character 6 waits in
    static int now_plot;     // the running event, -1 for none
    static double zt;        // story state (legend in Story)
    static std::vector<int> arr_man;  // the character in each portrait slot now, -1 for an empty slot
    static constexpr int ranks_total = 5;   // party portrait slots
    static constexpr int window_total = 6;  // window portrait slots
    static std::vector<std::string> name;  // display names by character number, 13
    static std::vector<int> knowName;      // 1: the name is known, by character
    static std::vector<int> ranks;         // 1: the character is in the party

    // Bounds-safe reads and writes of the class-wide tables.
    static int inParty(int character);
    static bool knowsName(int character);
    static void setParty(int character, bool in);
    static void learnName(int character);  // in the game and in the profile
    // The profile's count of plays of passage `passage` of event `event`; 0 without a counter.
    static int seenCount(int event, int passage);
    // No story playing: every activity stopped (each game build).
    static void newStory();
    // The label of the picture or screen the story panel shows, "" for none.
    static std::string pictureShown();

    int m_total = 0;          // passage slots: done[1..m_total]
    int plot_index = -1;      // the id, 0..43: the position in the event array
    std::vector<NoteEntry> note;  // the note script of the running passage
    int num = -1;             // position in note of the entry shown last, -1 before the first step
    int index = -1;           // the passage playing, -1 while idle
    int select = 0;           // the option 1..4 picked at the last choice, 0 for none
    std::string info;         // a caption of the event
    std::vector<int> done;    // starts per passage in this game, entry 0 unused
    PlotRules rules;          // from the catalogue
    const Script* script = nullptr;  // its passages, from the catalogue

    // Starts of passage k in this game; 0 past the end.
    int doneCount(int k) const;
    // done[1..m_total] := 0.
    void initDone(int total);

    static void showRanks();
    // The click on a shown choice: the first line s1..s4 under the point with text.
    void s_mouseClick(const Click& click);

    // The trigger test, the start when it holds, and the step of the running event; offered
    // by the controller twice a click, in id order.
    virtual void f_plot(const PlotContext& context);
    // One step, with the event's branch rule at a "jump"; also one per frame in fast-forward.
    virtual void playPlot(double x, double y);
    // The value hook of a "setValue" entry: reads the entry at `num`.
    virtual void setValue() {}

    // Starts passage `passage` as a trigger does (also the constructor start of a mode's first event).
    void start(int passage);
    // Called once the catalogue has set the event up (id, counts, rules, script): the first
    // event of a game mode starts itself here.
    virtual void built() {}
    // Whether the entry at `num` of the note script is a choice.
    bool atChoice() const;
    // The entry at position k of the note, absent outside it.
    const NoteEntry& entryAt(int k) const;

    // A door crossing that a story step started has ended (the crossing calls it).
    static void crossingEnded();
    // Whether a story step is waiting for a crossing.
    static bool crossing();
    // The profile's seen counter of passage `passage` of this event goes up by one.
    void countSeen(int passage) const;

protected:
    // --- what an event class fills ---
    // The passage its trigger picks in this click, 0 for none (the gate is already open).
    virtual int trigger(const PlotContext& context) { return 0; }
    // Its branch rule at a "jump": the passage to play on with (index itself to keep it).
    virtual int jump() { return index; }
    // Its own additions right after a start.
    virtual void started() {}

    // The passage's entries appended to the note (module_N).
    void module(int passage);

private:
    // --- lifecycle (plot.cpp) ---
    bool gateOpen() const;
    void countStart(int passage, bool setsOne);
    void replayLabel();
    void end();
    void f_movie(const std::string& movie);

    // --- the interpreter (note_play.cpp) ---
    void showNote(double x, double y);
    void seenPassages();
    void preCommands();
    void dialogue(const NoteEntry& entry);
    void showEntry(const NoteEntry& entry);
    void command(const NoteEntry& entry);
    void giveItem(int id);
    void move(const NoteEntry& entry);
    void crossDoor();
    void unlock();
    void party(const NoteEntry& entry, bool join);
    void choice(const NoteEntry& entry);
    void shake(const NoteEntry& entry);
    void tips(const NoteEntry& entry);

    // --- the presentation (story_show.cpp) ---
    static rt::Clip* slotClip(int k);  // slot k (from 1) of the current layout
    static void flashShowMan();
    static void flashHideMan();
    void showMan(const NoteEntry& layout);
    bool f_time(bool fadeIn);  // one tick of a portrait fade; true when it is over
    void showPic(const NoteEntry& entry);
    void hidePic();
    void showBlack(bool white, bool atOnce);
    void hideBlack();
    void showWindowMan(const NoteEntry& entry);
    void clear();
    void fadeOutMan(const NoteEntry* mask);
    void endAfterFade();
    static void windowsEmpty();

    // --- what is pending in the step: each activity hands the step back when the last ends ---
    enum class Activity { Typing, Fade, Shake, Crossing, Choice };
    static void busy(Activity activity, double state);
    static void settle(Activity activity);
    static bool pending(Activity activity);
    static void cancelActivities();
    void startFade(double ms, std::function<bool()> tick);  // a fade of the one fade timer

    struct Pending {
        Activity activity;
        double state;
    };
    static std::vector<Pending> pending_;
    static bool autoSave;             // false: the next end does not autosave
    static std::vector<int> keepMan;  // per slot of a mask: 1 stays while the others fade
    static int speaker_;              // the character of the line shown in this step, -1 for none
    static std::unique_ptr<rt::Timer> _timer;  // the portrait, picture or screen fade now running
    static std::unique_ptr<ShowText> typing_;
    static std::unique_ptr<::veskora::Shake> shake_;
    static std::unique_ptr<rt::Timer> crossWait_;  // waits for a crossing already under way
    static const Plot* owner_;  // the event whose fade timer runs

    int picMode = 0;   // the mode of the last story picture shown
    int s_index = -1;  // the passage shown at the previous step

    friend struct PlotSnapshot;
};

}  // namespace veskora
