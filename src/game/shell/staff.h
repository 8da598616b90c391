#pragma once
#include <memory>
#include <string>
#include <vector>

namespace veskora {
namespace rt {
class Clip;
}

// The credits roll on the credits screen: cards rising one after another over a strip of
// pictures, until the player skips to the score screen.
class Staff {
public:
    // Starts the roll on the credits screen shown.
    static void start();
    // Whether the cards are rolling now (false before the roll and once it stopped).
    static bool rolling();

    ~Staff();

private:
    Staff();
    void onFrame();
    void roll();
    void skipWatcher();

    std::shared_ptr<rt::Clip> screen_;
    std::vector<std::string> cards_;
    size_t card_ = 0;
    int frames_ = 0;   // frames since the start
    int counter_ = 0;  // frames since the last picture started
    int picture_ = 1;  // the picture playing
    bool rolling_ = false;
};

}  // namespace veskora
