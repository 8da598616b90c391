#pragma once
#include <memory>
#include <string>

#include "runtime/value.h"

namespace veskora {
namespace rt {
class Clip;
class Container;
}  // namespace rt

// The spot clip `mc` + n that placement `p` names in the view layer `view` while the player is
// in `room`, or null:
//   [room, n]           spot n of the view layer, in that room
//   [name, n]           spot n inside the named clip of the view layer
//   [name, a, n]        ... inside its child a
//   [name, a, b, n]     ... inside child b of child a
// With `useCopy`, a clip "s_" + name on the view layer that holds the intermediate clips
// answers in place of the named clip, with its own spot or none.
std::shared_ptr<rt::Clip> resolvePlacement(const rt::Value& p, const rt::Container* view, int room, bool useCopy);

// The instance name of spot n.
std::string spotName(int n);

}  // namespace veskora
