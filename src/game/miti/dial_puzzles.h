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

// Five taps in room 55; each becomes usable with a washroom visited, and an open tap runs the
// faucet of its code digit in every washroom.
class _8_WaterTap : public Miti {
public:
    static constexpr int kTaps = 5;
    static constexpr std::array<int, 6> room = {14, 15, 33, 34, 52, 53};  // the washrooms, in order
    _8_WaterTap();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void drawCode();
    void showPanel(rt::DisplayObject* clip);
    void runFaucets(const ViewDraw& drawing) const;
    bool usable() const;  // all five taps
    rt::Value arr = rt::Value::array();  // the entry: the code's first digit, then four wheels
};

// Five paintings of room 12 put in order one move at a time; the portrait then opens.
class _17_LiShiHua : public Miti {
public:
    static constexpr int kPictures = 5;
    _17_LiShiHua();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void showPictures(rt::DisplayObject* clip) const;
    bool inOrder() const;
    int pic_num = -1;  // the position picked by the last click on a picture
};

}  // namespace veskora
