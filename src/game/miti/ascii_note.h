#pragma once
#include <string>
#include <vector>

namespace veskora {

// The card lock's clue rows: the two characters on the back of the magnetic card and the code
// they lead to (the ASCII codes of the three letters below that key, top row first). The lock
// draws one row for every game, kept in its `re`.
struct AsciiRow {
    const char* characters;
    const char* code;
};
const std::vector<AsciiRow>& asciiNote();

}  // namespace veskora
