#include "game/miti/eye_sockets.h"

#include "game/item/item.h"

namespace veskora {
namespace {

constexpr int kWhole = 2;  // an eye's state once whole
constexpr int kSmallEye = 69, kBigEyeParts[] = {26, 27};

}  // namespace

std::optional<EyePlacement> placeEye(double zt, const Item& held, bool tutorial, bool onBright) {
    if (held.link != "眼球" || held.zt != kWhole) return std::nullopt;
    if (zt == 0 && held.index == kSmallEye) return EyePlacement{2, false};
    if (zt == 0 && tutorial && (held.index == kBigEyeParts[0] || held.index == kBigEyeParts[1]))
        return EyePlacement{1, true};
    if (zt != 0 && onBright) return EyePlacement{5, true};
    return std::nullopt;
}

}  // namespace veskora
