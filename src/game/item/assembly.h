#pragma once
#include <array>

#include "runtime/value.h"

namespace veskora {

// The twelve blocks 44 to 55 join side by side into assemblies of up to three: blocks 44-47
// sit in slot 0, 48-51 in slot 1, 52-55 in slot 2.
constexpr int kFirstBlock = 44;
constexpr int kLastBlock = 55;
constexpr int kNoBlock = -1;
using Slots = std::array<int, 3>;  // the block id in each slot, or kNoBlock

bool isBlock(int id);
int blockSlot(int id);     // 0 to 2, or -1 for an item that is no block
int blockPicture(int id);  // 1 to 12: the block's picture in every block picture clip

// A saved list of slots (absent or null entries are empty) and back.
Slots slotsOf(const rt::Value& zuheArr);
rt::Value slotsValue(const Slots& slots);

// Whether an assembly of `count` blocks can take the blocks of `held`: it has room, no slot is
// filled twice, and a filled slot of each stands next to a filled slot of the other.
bool canJoin(const Slots& inspected, int count, const Slots& held);
// Copies the filled slots of `held` into `inspected`; answers how many blocks came in.
int absorb(Slots& inspected, const Slots& held);

}  // namespace veskora
