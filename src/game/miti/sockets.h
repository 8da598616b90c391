#pragma once
#include <array>
#include <vector>

namespace veskora {

class Item;

// What a socket takes.
enum class SocketTakes {
    TheBlock,        // one given single block
    AnySingleBlock,  // any block of family "组合方块" not joined to another
    AnyCoin,         // any coin of family "钱币"
    GoldCoin,        // the gold coin only
};

// One of the seven locks that open a door pair when the right items sit in their sockets.
struct SocketRow {
    int miti;
    int slots;  // 1 for a single-block socket; the grooves or coin slots otherwise
    SocketTakes takes;
    int block;  // the block a single-block socket takes, -1 for the others
    std::array<int, 2> sides;  // the door pair it opens
};

// The seven rows, by puzzle id.
const std::vector<SocketRow>& socketRows();
const SocketRow* socketRow(int miti);

// Whether the socket takes the held item.
bool socketTakes(const SocketRow& row, const Item& held);

}  // namespace veskora
