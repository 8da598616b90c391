#include "game/juqing/events/_25_ChuanSong.h"

#include "game/common/services.h"
#include "game/miti/miti.h"

namespace veskora {
namespace {

constexpr int kEyes = 13;        // the eye sockets of room 32
constexpr double kPictured = 3;  // a picture chosen, or the pictures left

}  // namespace

int _25_ChuanSong::trigger(const PlotContext& context) {
    const Miti* eyes = context.mitis.at(kEyes);
    return eyes && eyes->zt == kPictured && doneCount(1) == 0 ? 1 : 0;
}

void _25_ChuanSong::started() {
    if (Services::movie) Services::movie("ChuanSong");
}

}  // namespace veskora
