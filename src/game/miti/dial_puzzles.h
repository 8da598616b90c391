#pragma once
#include <array>

#include "game/miti/miti.h"

namespace veskora {

// Eight dials matched against clue pictures spread over the building; doors 267/268.
class _37_Picture : public Miti {
public:
    static constexpr int total = 8;
    static constexpr std::array<int, 4> otherPic = {1, 3, 6, 4};  // what the decoys show
    _37_Picture();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

// Eight direction dials of room 88, matched against clues in eight rooms; doors 213/214.
class _42_FangWei : public Miti {
public:
    static constexpr int total = 8;
    static constexpr std::array<int, total> room = {55, 51, 82, 17, 88, 18, 31, 83};  // the clues' cyclic order
    _42_FangWei();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

}  // namespace veskora
