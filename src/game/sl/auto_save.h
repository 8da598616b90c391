#pragma once
#include <memory>
#include <vector>

namespace veskora {
namespace rt {
class Clip;
class Timer;
}  // namespace rt

// The autosave: writes the running game into slot 1 at once, puts it on disk, and shows a
// small notice that slides in at the top left and fades out. It asks nothing, plays no
// sound, and leaves the input and the clock as they are.
class AutoSave {
public:
    // Saves now and shows a notice of its own, in place of one still shown. Called at the end of a story event (unless its
    // script turned the autosave off), at the end of a cut-scene outside a story event, and
    // by the puzzle check when the selected puzzle's state changed in free play.
    static void create();
    ~AutoSave();

    // Notices on the screen now, for tests and the snapshot.
    static size_t notices();

private:
    AutoSave();
    void tick();
    void finish();

    std::shared_ptr<rt::Clip> notice_;
    std::unique_ptr<rt::Timer> timer_;
    int count_ = 0;  // ticks at full slide-in
};

}  // namespace veskora
