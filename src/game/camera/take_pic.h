#pragma once
#include <memory>

namespace veskora {
namespace rt {
class Clip;
}

// The camera: over two frames of the in-game screen it shows its clip and photographs the
// room view into the album; the input is blocked until its clip has played.
class TakePic {
public:
    inline static int zt = 0;  // 0 idle, 1 starting, 2 taking the photo and playing its clip

    // Takes a photo (held until its clip has played).
    static void open();
    // A photo under way goes with the game it was taken in.
    static void cancel();
    ~TakePic();

private:
    TakePic();
    void onFrame();
    void finish();

    inline static std::shared_ptr<TakePic> current_;
    std::shared_ptr<rt::Clip> clip_;
    std::shared_ptr<rt::Clip> screen_;  // the screen the handler sits on
    double before_ = 1;                 // the input state before the photo
};

}  // namespace veskora
