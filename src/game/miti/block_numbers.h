#pragma once
#include <vector>

#include "game/miti/miti.h"

namespace veskora {

// The music lock of doors 123/124: four grooves for single blocks, each under a note button.
// Its first drawing deals the twelve blocks their hidden numbers 1 to 16; a placed block's
// number points into the tune, whose note its button must show.
class _36_XiaoXingXing : public Miti {
public:
    static constexpr int kGrooves = 4;
    static constexpr int tune[16] = {5, 7, 6, 2, 5, 6, 7, 5, 7, 5, 6, 2, 2, 6, 7, 5};
    static const char* const names[7];  // "do" .. "si"

    _36_XiaoXingXing();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void deal();
    void grooveClick(int k);
    bool buttonClick(rt::DisplayObject* m, const Click& click);
    bool tuned() const;
};

// The nine-button lock of room 76: three grooves for three-block assemblies; its buttons
// `b0`..`b8` stand for the hidden numbers of the nine blocks, pressed in ascending order.
class _41_Block : public Miti {
public:
    static constexpr int kGrooves = 3;

    _41_Block();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    std::vector<int> entered;  // the numbers pressed so far; not saved
    void press(rt::DisplayObject* m, const Click& click);
    void takeAllBack();
    void place(int k);
    void clearEntry();
};

}  // namespace veskora
