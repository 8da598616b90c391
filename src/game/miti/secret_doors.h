#pragma once
#include "game/miti/miti.h"

namespace veskora {

// The secret door of room 20: the joined handle fitted, then pulled, opens door 211/212.
class _12_AnMen : public Miti {
public:
    _12_AnMen();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

// The glass pane of room 34: the hammer breaks it and opens door 231/232; the hammer stays.
class _20_ChuiZi : public Miti {
public:
    _20_ChuiZi();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

}  // namespace veskora
