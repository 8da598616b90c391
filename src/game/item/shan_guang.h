#pragma once
#include <memory>
#include <vector>

namespace veskora {
namespace rt {
class Clip;
class DisplayObject;
}  // namespace rt

// The sparkle over an untaken item in the view. It goes when play stops, when the player's
// place changes, when the item is taken (checked every frame) or when the item's placement no
// longer resolves (checked on every mouse-up).
class ShanGuang {
public:
    // A sparkle over `spot` for item `id`, unless the spot has one already: redraws never pile
    // sparkles up.
    static void place(rt::Clip& spot, int id);
    static size_t count();  // sparkles shown
    static void clear();    // every sparkle goes (a new game)

    ShanGuang(rt::Clip& spot, int id);
    ~ShanGuang();
    ShanGuang(const ShanGuang&) = delete;
    ShanGuang& operator=(const ShanGuang&) = delete;

private:
    void onFrame();
    void onMouseUp();
    void remove();

    inline static std::vector<std::unique_ptr<ShanGuang>> live_;
    std::weak_ptr<rt::Clip> spot_;
    std::weak_ptr<rt::Clip> screen_;  // where its listeners sit
    std::shared_ptr<rt::DisplayObject> clip_;
    int item_, room_, cam_;
    bool gone_ = false;
};

}  // namespace veskora
