/*
 * Works out how blocks fill the three slots of an assembly and which assemblies may join. A saved
 * list is turned into Slots, the pair is tested with canJoin, copied with absorb and turned back
 * with slotsValue. absorb overwrites a slot without looking, so canJoin has to be asked first.
 */
#include "game/item/assembly.h"

#include <cstdlib>

namespace veskora {

bool isBlock(int id) { return id >= kFirstBlock && id <= kLastBlock; }

// Four consecutive ids share a slot: 50 gives (50 - 44) / 4 = 1.
int blockSlot(int id) { return isBlock(id) ? (id - kFirstBlock) / 4 : -1; }

int blockPicture(int id) { return id - kFirstBlock + 1; }

Slots slotsOf(const rt::Value& zuheArr) {
    Slots slots;
    for (size_t k = 0; k < slots.size(); ++k) slots[k] = zuheArr[k].isNumber() ? zuheArr[k].asInt() : kNoBlock;
    return slots;
}

// An empty slot is an entry never written, as a saved game reads it back.
rt::Value slotsValue(const Slots& slots) {
    rt::Value out = rt::Value::array();
    for (int id : slots) out.push(id == kNoBlock ? rt::Value() : rt::Value(id));
    return out;
}

bool canJoin(const Slots& inspected, int count, const Slots& held) {
    if (count >= int(inspected.size())) return false;
    bool neighbours = false;
    for (size_t i = 0; i < inspected.size(); ++i) {
        if (inspected[i] == kNoBlock) continue;
        for (size_t h = 0; h < held.size(); ++h) {
            if (held[h] == kNoBlock) continue;
            // A shared slot ends the whole test, even if neighbours were already found.
            if (h == i) return false;
            if (std::abs(int(h) - int(i)) == 1) neighbours = true;
        }
    }
    return neighbours;
}

int absorb(Slots& inspected, const Slots& held) {
    int added = 0;
    for (size_t k = 0; k < held.size(); ++k) {
        if (held[k] == kNoBlock) continue;
        inspected[k] = held[k];
        ++added;
    }
    return added;
}

}  // namespace veskora
