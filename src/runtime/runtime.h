#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/bitmap.h"
#include "runtime/display.h"
#include "runtime/host.h"
#include "runtime/library.h"
#include "runtime/sound.h"
#include "runtime/store.h"

namespace veskora::rt {

class Clip;
class Timer;
class TextField;

constexpr int kStageWidth = 850;
constexpr int kStageHeight = 500;
constexpr int kFramesPerSecond = 30;
// Virtual time counts thirds of a millisecond, so that frame k falls at exactly 100·k.
constexpr int64_t kTicksPerMs = 3;
constexpr int64_t kFramePeriod = 1000 * kTicksPerMs / kFramesPerSecond;  // 100
constexpr int64_t kMinTimerPeriod = 1000 * kTicksPerMs / 60;             // 50

enum class Cursor { Arrow, Button };

struct DateTime {
    int year, month, day, hours, minutes, seconds, milliseconds;  // month 1..12
};

// Everything the game asks of the platform, wired by the app (or a test).
struct Services {
    std::shared_ptr<StoreBackend> stores = std::make_shared<MemoryStoreBackend>();
    std::shared_ptr<AudioBackend> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<Graphics> graphics;  // null: bitmaps stay blank, JPEG unavailable
    uint64_t seed = 1;
    int64_t startDateMs = 0;  // the date at virtual time 0, ms since 1970 (naive local time)
};

// The one runtime of a run: stage, virtual time, frame tick, timers, pointer, stores,
// sound, host. One exists at a time; objects find it through current().
class Runtime {
public:
    explicit Runtime(Services services = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    static Runtime& current();
    static bool exists();

    Container& stage() { return *stage_; }
    std::shared_ptr<Container> stagePtr() { return stage_; }
    // Whether `obj` is the stage; false once the stage is gone, while the runtime is torn down.
    bool isStage(const DisplayObject* obj) const { return obj && obj == stage_.get(); }
    Library& library() { return library_; }
    Host& host() { return host_; }

    // --- time ---
    int64_t now() const { return now_; }  // thirds of a millisecond
    double nowMs() const { return double(now_) / kTicksPerMs; }
    uint64_t tickCount() const { return ticks_; }

    // Counts the changes to what the stage shows, so that the window draws only when it moved.
    // Children, frames and text count where they change; properties, which the game sets as
    // plain fields, count when this call finds them different from the last call.
    uint64_t changes();
    void noteChange() { ++changes_; }
    // The clips that play on the display list changed: a clip was added, removed, moved, played
    // or stopped. The tick lists them again before it advances them.
    void notePlayingClips() { playingStale_ = true; }
    void runFrames(int n);       // n frame ticks, with the timers due before each
    void advanceMs(double ms);   // frames and timers inside the interval, in time order
    void tick();                 // one frame tick at the current time (see runtime.cpp)
    DateTime date() const;       // startDateMs + virtual time

    // --- mouse ---
    Point pointer() const { return pointer_; }
    void mouseMove(double x, double y);
    void mouseDown(double x, double y);
    void mouseUp(double x, double y);
    // Topmost visible, mouse-enabled object whose shape holds the point (alpha ignored).
    DisplayObject* targetAt(double x, double y);
    Cursor cursor = Cursor::Arrow;

    // --- text input ---
    TextField* focus() const;    // the input field last clicked, while it is shown
    TextField* shownInput();     // the focused field, else the first visible input field
    void typeText(const std::string& text);  // into shownInput()

    // --- services ---
    double random();  // [0, 1), the one seeded source
    std::shared_ptr<SoundChannel> playSound(const std::string& symbol, double startMs, int repeats,
                                            double volume);
    AudioBackend& audio() { return *services_.audio; }
    Graphics* graphics() { return services_.graphics.get(); }
    Store& store(const std::string& name);
    Store* loadedStore(const std::string& name);  // null until store(name) loaded it
    void writeAllStores();        // at exit: every store that changed since it was loaded or written
    bool flushPending = false;    // test switch: flush answers Pending
    StoreBackend& storeBackend() { return *services_.stores; }
    PortalService* portal = nullptr;

    // --- bookkeeping used by display objects and timers ---
    void addFrameListener(DisplayObject* owner, const void* key, FrameListener fn);
    void removeFrameListener(DisplayObject* owner, const void* key);
    void forgetObject(DisplayObject* obj);  // its frame listeners, drag, focus
    void addTimer(Timer* t);
    void removeTimer(Timer* t);
    uint64_t nextTimerOrder() { return ++timerOrder_; }
    void startDrag(DisplayObject* obj, bool lockCenter);
    void stopDrag(DisplayObject* obj);
    // Dispatches a mouse event from `target` up to the stage (listener snapshots per object).
    void dispatch(EventType type, DisplayObject* target, Point stagePoint);
    void objectAdded(DisplayObject* obj);  // sends AddedToStage when it joined the stage

private:
    void fireDueTimers(int64_t upTo);  // inclusive
    Timer* nextDueTimer(int64_t upTo) const;
    void pointTo(double x, double y);  // the pointer moves; a dragged object follows
    void followDrag();
    void runFrameListeners();
    void frameAt(int64_t time);  // the timers due before `time`, then the tick at `time`

    static Runtime* current_;
    Services services_;
    std::shared_ptr<Container> stage_;
    Library library_;
    Host host_;
    int64_t now_ = 0;
    int64_t nextFrameAt_ = kFramePeriod;
    uint64_t ticks_ = 0;
    uint64_t changes_ = 0;
    uint64_t drawnHash_ = 0;  // of the properties, at the last changes()
    std::vector<std::weak_ptr<Clip>> playing_;  // the playing clips on the display list, in pre-order
    bool playingStale_ = true;
    Point pointer_;
    std::mt19937_64 rng_;

    struct FrameEntry {
        uint64_t order;
        DisplayObject* owner;
        const void* key;
        std::shared_ptr<FrameListener> fn;
    };
    std::vector<FrameEntry> frameListeners_;
    uint64_t frameOrder_ = 0;
    std::vector<Timer*> timers_;
    uint64_t timerOrder_ = 0;
    std::map<std::string, std::unique_ptr<Store>> stores_;
    DisplayObject* dragged_ = nullptr;
    Point dragOffset_;
    std::weak_ptr<DisplayObject> focus_;
    std::weak_ptr<DisplayObject> pressTarget_;  // where the last press went (check boxes)
};

// Debug-build trace for soft content failures (missing clip, unknown label, index past the end).
void debugLog(const std::string& message);

}  // namespace veskora::rt
