#pragma once
#include <array>
#include <vector>

#include "game/miti/miti.h"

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

// What the seven close-ups share: their row and the release of their doors.
// A multi-slot socket keeps the item id of each slot in `re_arr` (0 for empty).
class SocketLock : public Miti {
protected:
    explicit SocketLock(int id);
    const SocketRow& socket() const { return *row_; }
    // Solved: "门锁解除。", the door pair open, the close-up shut, free exploration again.
    void release();
    void redraw();
    int slot(int k) const { return re_arr[size_t(k)].asInt(); }

private:
    const SocketRow* row_;
};

// One socket `mc` in the close-up, for one block; the block can be taken out again at any time,
// the doors staying open.
class SingleBlockSocket : public SocketLock {
public:
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;

protected:
    using SocketLock::SocketLock;
};

class _51_SingleBlock : public SingleBlockSocket {
public:
    _51_SingleBlock() : SingleBlockSocket(51) {}
};
class _61_SingleBlock : public SingleBlockSocket {
public:
    _61_SingleBlock() : SingleBlockSocket(61) {}
};
class _62_SingleBlock : public SingleBlockSocket {
public:
    _62_SingleBlock() : SingleBlockSocket(62) {}
};

// Two grooves ge0, ge1 for any single blocks; `zt` counts the filled ones. While not both are
// filled, every redraw of its clips locks door 45 and bolts door 46 from its own side.
class _34_DoubleBlock : public SocketLock {
public:
    _34_DoubleBlock();
    void showMiti(const ViewDraw& drawing) override;
    void solve(const Click& click, bool third = true) override;
};

// Coin slots mc0.. drawn in the close-up and its scene object; opened by the scene object's box.
class CoinSocket : public SocketLock {
public:
    void showMiti(const ViewDraw& drawing) override;

protected:
    using SocketLock::SocketLock;
    // A click with nothing held in the box of the scene object, in free exploration.
    bool onSceneObject(const Click& click) const;
    void open();
    // The first slot whose box holds the click gives its coin back and takes the held coin;
    // false when the click hit no slot.
    bool slotClick(const Click& click);
    bool full() const;
};

// Three coins, any: once solved, the close-up stays shut and keeps them.
class _54_Coin : public CoinSocket {
public:
    _54_Coin() : CoinSocket(54) {}
    void solve(const Click& click, bool third = true) override;
};

// The gold coin only; nothing but the doors and the coin in the slot remembers it was solved.
class _55_Coin : public CoinSocket {
public:
    _55_Coin() : CoinSocket(55) {}
    void solve(const Click& click, bool third = true) override;
};

// Two coins, any; a story event breaks it (`zt` 1).
class _56_Coin : public CoinSocket {
public:
    _56_Coin() : CoinSocket(56) {}
    void solve(const Click& click, bool third = true) override;
};

}  // namespace veskora
