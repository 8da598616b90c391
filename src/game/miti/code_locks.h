#pragma once
#include <string>

#include "game/miti/miti.h"

namespace veskora {

// The keypad of room 26: the digits of pi to as many decimals as the soaked note says.
class _18_YuanZhouLv : public Miti {
public:
    static constexpr char note[] = "3.1415926535897932384";
    static constexpr size_t kLongest = 23;  // the entry's room
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    std::string t;  // the typed entry; emptied whenever the keypad is shown
};

// Three wheels on clue picture 2 in room 36; its child m37 confirms.
class _57_Password : public Miti {
public:
    static constexpr char pw[] = "748";
    _57_Password();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

// Four wheels on doors 81/82, known from story event 4's first passage.
class _60_Password : public Miti {
public:
    static constexpr char pw[] = "0531";
    _60_Password();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

}  // namespace veskora
