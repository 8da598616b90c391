#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/common/catalogue.h"
#include "runtime/value.h"

namespace veskora {

struct Click;

// Base of the 76 items; one object per id, built by the catalogue for every game.
class Item {
public:
    Item() = default;
    virtual ~Item() = default;

    int index = -1;    // the id, 0..75: the position in the item array
    int get = 0;       // 0 not taken; 1 taken (in the bar, used up, or gone without entering it)
    std::string link;  // family word ("组合方块", "钱币" …): one family combines and fits alike; "" none
    int zt = 1;        // state: picks the entry of name and info and the frame of the state clip
    int chance = 1;    // uses left
    std::optional<std::pair<int, int>> zuhe;  // combination recipe [result id, level], or none
    int zuheIndex = -1;          // -1, or for the blocks the id of the first block
    std::string world = "一般";  // drawn only while it equals Main::world
    int getNeedOther = -1;       // pick-up hand rule: -1 empty hand, N while item N is held, 999 never
    rt::Value re;                // one value the item's class or a puzzle keeps with it
    std::vector<std::string> name;      // display name by state
    std::vector<std::string> info;      // description by state, shown while inspected
    std::vector<std::string> tips;      // messages of its own
    std::vector<std::string> zuheInfo;  // message by state after a combination
    rt::Value zuheArr = rt::Value::array();  // the slots of a block assembly
    rt::Value p = rt::Value::array();        // placement in the world
    rt::Value mix = rt::Value::array();      // beakers: the two reagents mixed in last
    rt::Value re_arr = rt::Value::array();   // a list the item's class or a puzzle keeps with it

    // Name for the current state; "" past the end.
    std::string nameNow() const;

    void showItem();
    // Takes the item when this click takes it.
    void getItem(const Click& click);
    void gt();
    // Combines the held item into this one, shown in the inspect view.
    void f_zuhe();

    // The per-click hook, also called at redraws (with the screen's position for a point).
    virtual void special(const Click& click) {}
    virtual void mouseMove(double x, double y) {}
    virtual void mouseDown(double x, double y) {}
};

}  // namespace veskora
