#pragma once
#include <string>

#include "game/item/item.h"

namespace veskora {

// The code box: a keypad in the inspect view; the right nine digits and `ok` open it, and its
// content is the diamond key.
class _24_Box : public Item {
public:
    explicit _24_Box(const ItemRow& row);
    void mouseDown(double x, double y) override;
    void special(const Click& click) override;

    std::string mm;  // digits typed since the keypad was opened or reset
};

// The book: opened in the inspect view, it holds block 55 until that is taken once.
class _64_Book : public Item {
public:
    using Item::Item;
    void special(const Click& click) override;
};

// The magnetic card: every click on it turns it; its back shows two characters of the card lock.
class _39_Card : public Item {
public:
    using Item::Item;
    void special(const Click& click) override;
};

// Tile 14: a click on it shows its back, a clue.
class _14_Block : public Item {
public:
    using Item::Item;
    void special(const Click& click) override;
};

// The note that soaking changes: soaked, its picture tells how many decimals the pi keypad wants.
class _31_YuanZhouLv : public Item {
public:
    using Item::Item;
    void special(const Click& click) override;
};

// The coordinate note: its text is the grid lock's rectangle, drawn the first time the note is
// drawn anywhere (the world, the bar or the inspect view).
class _41_DiLi : public Item {
public:
    using Item::Item;
    void special(const Click& click) override;
};

// The picture piece: one of three pictures, drawn for every game.
class _28_Pazzle : public Item {
public:
    explicit _28_Pazzle(const ItemRow& row);
    void special(const Click& click) override;
};

// The lighter lies in whichever of rooms 65 and 66 the player stands in first.
class _67_Lighter : public Item {
public:
    using Item::Item;
    void special(const Click& click) override;
};

// The twelve blocks draw their assemblies themselves.
class AssemblyBlock : public Item {
public:
    using Item::Item;
    void special(const Click&) override { showBlock(); }
};

}  // namespace veskora
