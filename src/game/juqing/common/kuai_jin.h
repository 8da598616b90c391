#pragma once
#include <memory>

namespace veskora {
namespace rt {
class Clip;
struct Event;
}  // namespace rt

// The fast-forward button on the top clip: it offers itself while a passage plays that the
// player has seen in some play (never in event 5), and a click on it turns fast-forward on.
// Being on the top clip, its click is no story click. One per game: the end of the game takes
// its handlers with every other handler the game put on the top clip, and the next game's
// build takes the button away.
class KuaiJin {
public:
    static constexpr double kX = 550, kY = 420;
    static constexpr int kNoOffer = 5;  // the zodiac-door question is never skipped

    explicit KuaiJin(std::shared_ptr<rt::Clip> top);
    ~KuaiJin();
    KuaiJin(const KuaiJin&) = delete;
    KuaiJin& operator=(const KuaiJin&) = delete;

private:
    void mouseUp(const rt::Event& e);
    void f();  // every frame
    void remove();
    bool idle() const;

    std::weak_ptr<rt::Clip> top_;
    std::shared_ptr<rt::Clip> mc;
};

}  // namespace veskora
