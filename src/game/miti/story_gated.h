#pragma once
#include "game/miti/miti.h"

namespace veskora {

// The whiteboard of room 30: while sign 5 is lit a click opens the way behind it (227/228);
// only its closing part shuts it again.
class _14_BaiBanMen : public Miti {
public:
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

// The classroom trap of room 29, view 4: the first click there while sign 11 is unlit springs
// it (the story plays the trap); the sprung trap turns the view to 3.
class _15_XianJing : public Miti {
public:
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

// The lamps beside the Morse doors: lit while the door is open; a dark one only beeps.
class _38_Morse : public Miti {
public:
    _38_Morse();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

// The nail bed: shown in room 18 only; nothing changes it.
class _40_Nail : public Miti {
public:
    void showMiti(const ViewDraw& drawing) override;
};

// The chain of room 89; the story takes it.
class _44_GetChain : public Miti {
public:
    void showMiti(const ViewDraw& drawing) override;
};

// The trapdoor of the lift halls down the shaft (265/266): one state for every hall; it
// answers only once the story has found it.
class _45_LiftAnMen : public Miti {
public:
    _45_LiftAnMen();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

// The switch of the electric screen 139/140 in room 71; it follows the door, whoever set it.
class _53_DoorControl : public Miti {
public:
    _53_DoorControl();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

// The statue of room 26 that blocks doors 67/68 until the party has moved it together.
class _59_DiaoXiang : public Miti {
public:
    _59_DiaoXiang();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

}  // namespace veskora
