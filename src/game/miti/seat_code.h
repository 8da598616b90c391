#pragma once
#include <array>

#include "game/miti/miti.h"

namespace veskora {

// Five wheels in room 41 whose code is written on the seats of the auditorium, room 44, in two
// stages. Only seats 1 to 39 show their digit; the second stage's seats lie beyond, and the
// player works their digits out from the saw-tooth the readable seats run through.
class _9_Chair : public Miti {
public:
    static constexpr int kSeats = 78, kReadable = 39, kCodeLength = 5;
    static constexpr std::array<int, 9> sx = {1, 4, 7, 2, 5, 8, 3, 6, 9};  // the digit of a wheel's frames 1 to 9
    _9_Chair();
    // The digits of seats 1 to 78 at indices 1 to 78: from 1 up by `step`, back to 1 past 9.
    static rt::Value seatDigits(double step);
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

private:
    void drawCode(int firstSeat, int lastSeat);
    void showCompartments(rt::DisplayObject* clip) const;
    void showSeat(const ViewDraw& drawing) const;
    void inHall(const Click& click);
    void atPanel(const Click& click);
    bool codeEntered() const;
    std::array<int, kCodeLength> arr{};  // the five panel digits entered
};

}  // namespace veskora
