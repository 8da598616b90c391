#pragma once
#include <functional>
#include <memory>

#include "runtime/clip.h"

namespace veskora {

// A character's card: three portraits, the full name and the facts. In play it blocks the
// input while it stands; on the ending gallery its opener keeps the title state.
class RenWuJianJie : public rt::Clip {
public:
    using rt::Clip::Clip;
    ~RenWuJianJie() override;

    // Shows the card of character c (1 to 10) at y 50 of `screen`, taking its own clicks;
    // `back` runs when its back button closes it.
    static std::shared_ptr<RenWuJianJie> open(int c, rt::Container& screen, std::function<void()> back = {});

    inline static std::weak_ptr<RenWuJianJie> last;  // the card opened last

    int character() const { return c_; }
    bool shown() const { return parent() != nullptr; }
    // Takes the card off its screen with its handler.
    void close();

private:
    void add();
    void mouseUp(const rt::Event& e);

    int c_ = 0;
    bool inPlay_ = false;
    std::function<void()> back_;
};

}  // namespace veskora
