#include "game/juqing/events/_1_Zhen.h"

#include "game/juqing/line.h"
#include "game/world/room.h"

namespace veskora {
namespace {

constexpr int kSelf = 1;
constexpr int kPool = 17, kOuterWalk = 83;

bool poolView() { return Room::room == kPool && Room::cam >= 1 && Room::cam <= 3; }

}  // namespace

// The story-line test comes last in each test: it appends the successors when it holds.
int _1_Zhen::trigger(const PlotContext&) {
    if (Line::got({4}) && Room::room == kOuterWalk && Room::cam == 3 && Line::f(kSelf)) return 4;
    if (poolView() && Line::f(kSelf)) return Line::got({3}) ? 3 : inParty(7) ? 2 : 1;
    return 0;
}

}  // namespace veskora
