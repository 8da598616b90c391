#include "game/miti/sockets.h"

#include "game/item/item.h"

namespace veskora {
namespace {

constexpr int kSingle = 1;  // the state of a block standing alone
constexpr int kGold = 73;

const std::vector<SocketRow> kSockets = {
    {34, 2, SocketTakes::AnySingleBlock, -1, {45, 46}},  // two grooves, outside room 17
    {51, 1, SocketTakes::TheBlock, 45, {63, 64}},        // room 23
    {54, 3, SocketTakes::AnyCoin, -1, {151, 152}},       // room 79, three coins
    {55, 1, SocketTakes::GoldCoin, -1, {273, 274}},      // the gold coin, rooms 80/81
    {56, 2, SocketTakes::AnyCoin, -1, {153, 154}},       // room 79, two coins
    {61, 1, SocketTakes::TheBlock, 47, {37, 38}},        // rooms 2/16
    {62, 1, SocketTakes::TheBlock, 51, {45, 46}},        // room 17
};

bool singleBlock(const Item& held) { return held.link == "组合方块" && held.zt == kSingle; }

}  // namespace

const std::vector<SocketRow>& socketRows() { return kSockets; }

const SocketRow* socketRow(int miti) {
    for (const SocketRow& row : kSockets)
        if (row.miti == miti) return &row;
    return nullptr;
}

bool socketTakes(const SocketRow& row, const Item& held) {
    switch (row.takes) {
        case SocketTakes::TheBlock:
            return held.index == row.block && singleBlock(held);
        case SocketTakes::AnySingleBlock:
            return singleBlock(held);
        case SocketTakes::AnyCoin:
            return held.link == "钱币";
        case SocketTakes::GoldCoin:
            return held.index == kGold;
    }
    return false;
}

}  // namespace veskora
