#pragma once
#include <memory>
#include <vector>

#include "game/miti/miti.h"

namespace veskora {

// One row of the puzzle catalogue, in id order. A puzzle with behaviour of its own has a
// class and its factory, which receives the complete item array; every other puzzle is a
// plain Miti.
struct MitiRow {
    int id;
    const char* className;
    std::unique_ptr<Miti> (*make)(ItemArray& items) = nullptr;
};

// The 63 rows, index = id.
const std::vector<MitiRow>& mitiRows();

// The cabinet paintings: hides the items waiting for the cabinet puzzle (22 to 24) in three
// cabinets drawn at random.
class _11_Butterfly : public Miti {
public:
    explicit _11_Butterfly(ItemArray& items);
};

// Appends the 63 puzzles to `mitis`, in id order; `items` is already complete.
void createMitis(MitiArray& mitis, ItemArray& items);

}  // namespace veskora
