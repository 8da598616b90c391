#pragma once
#include <array>
#include <string>

#include "game/miti/miti.h"

namespace veskora {

// Five wheels beside the climbing wall: the digits the wall's clue shows enlarged. Works only
// while Aquarius is unlit.
class Miti0 : public Miti {
public:
    Miti0();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    std::string code() const;  // empty while the wall never showed its clue
};

// A nine-key pad: which of two patterns was entered is all it records.
class Miti3 : public Miti {
public:
    static constexpr int kKeys = 9, kEnter = 10;
    using Pattern = std::array<int, kKeys>;
    static constexpr Pattern note_1 = {1, 0, 1, 0, 0, 0, 1, 0, 1};  // the four corners
    static constexpr Pattern note_2 = {0, 1, 0, 1, 1, 1, 0, 1, 0};  // the cross through the middle
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
    void mouseMove(double x, double y) override;

private:
    Pattern note{};  // the marked keys, 1 to 9; cleared whenever the pad is shown
};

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

// Three wheels on clue picture 5 (after story event 3's fourth passage), then the jigsaw piece.
class _48_Password : public Miti {
public:
    static constexpr char pw[] = "573";
    _48_Password();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

// Two block sockets and five wheels on doors 65/66; the code is on the paper hidden in the
// metal plate, which hot water uncovers.
class _50_BlockAndNumber : public Miti {
public:
    static constexpr char pw[] = "39175";
    static constexpr int total = 2;  // sockets
    _50_BlockAndNumber();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void showSockets(rt::DisplayObject* clip) const;
    void takeBlock(rt::DisplayObject* lock, const Click& click);
};

// The panel of room 31 that lowers three electric screens, each with its code and its
// condition.
class _35_DoorControlSystem : public Miti {
public:
    static constexpr int kScreens = 3;
    static constexpr std::array<int, kScreens> d = {139, 163, 57};  // the door behind each screen
    // Where each of those doors stands: floor, room, view.
    static constexpr std::array<std::array<int, 3>, kScreens> p = {{{1, 18, 1}, {2, 56, 1}, {2, 21, 2}}};
    _35_DoorControlSystem();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    bool allowed(int screen) const;
    void confirm(rt::DisplayObject* pad);
    void touchScreen(const Click& click);
    int s = -1;                   // the screen whose pad is open
    rt::Value arr = rt::Value::array();  // its four digits
};

}  // namespace veskora
