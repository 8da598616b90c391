#pragma once
#include <memory>

namespace veskora {
namespace rt {
class Clip;
class Container;
}  // namespace rt
struct Click;

// The hint buttons. After every click of play it decides which of the two buttons the next
// click may take: the puzzle hint button (door help with character 1, or the replay of a hint
// the party gave about what was just clicked) and the story hint button (the replay of two
// scenes). The story events take a click on a shown button in the next click's dispatch.
class GetTips {
public:
    static constexpr double kMitiX = 520, kMitiY = 390;
    static constexpr double kPlotX = 30, kPlotY = 390;

    static std::shared_ptr<rt::Clip> mitiTips;  // the puzzle hint button shown last, or none
    static std::shared_ptr<rt::Clip> plotTips;  // the story hint button now shown, or none
    static int index;  // the hint passage the puzzle hint button replays

    // For the game built on the in-game screen `mc`.
    explicit GetTips(std::shared_ptr<rt::Container> mc);

    // At the end of every mouse-up in play: the buttons of the last click go, new ones may come.
    void show(const Click& click);
    // Whether the click falls on a button that stands on the screen.
    static bool onMitiTips(const Click& click);
    static bool onPlotTips(const Click& click);

private:
    std::shared_ptr<rt::Clip> button(const char* symbol, double x, double y);
    std::weak_ptr<rt::Container> mc_;
};

}  // namespace veskora
