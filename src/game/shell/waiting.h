#pragma once
#include <memory>

namespace veskora {
namespace rt {
class Clip;
}

// The waiting screen: 60 frames over everything, input blocked, one of nine pictures.
class Waiting {
public:
    static constexpr int kPictures = 9;

    Waiting();  // shows itself on the top clip and sets Main::waiting
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    std::shared_ptr<rt::Clip> clip;

private:
    void onFrame();
};

// Shows a new waiting screen (held by Main::waiting).
void showWaiting();

}  // namespace veskora
