#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veskora {
namespace rt {
class Clip;
}
class ShowText;

// Plays one cut-scene clip over the in-game screen: blocks the input, holds the clip at each
// line label until a click, and at the clip's last frame hands control back to the running
// story event, to free play (clock, autosave), or ends the game at "gameover". It lives from
// the cut-scene's creation to that last frame; its two handlers on the in-game screen are
// the only way to reach it.
class PlayMoviePlot {
public:
    // Starts at once. `ended` runs once, at the end, after the handlers are gone.
    PlayMoviePlot(const std::vector<std::string>& arr, std::shared_ptr<rt::Clip> mc, bool haveMovie,
                  std::function<void()> ended);
    ~PlayMoviePlot();
    PlayMoviePlot(const PlayMoviePlot&) = delete;
    PlayMoviePlot& operator=(const PlayMoviePlot&) = delete;

    // Whether a click now plays the clip on.
    bool waiting() const;
    // The dialogue line shown for the line label taken last; none between lines.
    std::optional<std::string> line() const;

private:
    void f();        // per frame
    void mouseUp();  // every mouse-up on the in-game screen
    void end();
    void clearTexts();

    std::optional<std::string> label;  // the line label taken last
    const std::vector<std::string>& arr;  // the line table, the cut-scene's
    std::string str;                      // the line taken last
    std::shared_ptr<rt::Clip> mc;
    std::unique_ptr<ShowText> showText;
    bool haveMovie;
    std::shared_ptr<rt::Clip> screen_;  // the in-game screen the handlers sit on
    std::function<void()> ended_;
};

}  // namespace veskora
