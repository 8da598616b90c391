#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/common/catalogue.h"
#include "runtime/value.h"

namespace veskora {
namespace rt {
class Clip;
}
struct Click;
struct ItemRow;

// The got message: "得到“" + the name in green + "”。".
std::string gotMessage(const std::string& name);

class Item;
// Draws a block or an assembly on a state clip: one block picture, or the filled slots.
void drawBlock(rt::Clip& state, const Item& block);

// Base of the 76 items; one object per id, built by the catalogue for every game from its row.
// It knows where it lies, draws itself into the view, decides whether a click takes it, joins
// the bar when taken or given, and combines in the inspect view.
class Item {
public:
    explicit Item(const ItemRow& row);
    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    int index = -1;    // the id, 0..75: the position in the item array
    int get = 0;       // 0 not taken; 1 taken (in the bar, used up, or gone without entering it)
    std::string link;  // family word ("组合方块", "钱币" …): one family combines and fits alike; "" none
    int zt = 1;        // state: picks the entry of name and info and the frame of the state clip
    int chance = 1;    // uses left
    std::optional<std::pair<int, int>> zuhe;  // combination recipe [result id, level], or none
    int zuheIndex = -1;          // -1, or for the blocks the id of the first block
    std::string world = "一般";  // drawn only while it equals the game's world, "一般"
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

    // The class the catalogue lists the item under ("_24_Box", "Item7" …).
    const char* className() const { return className_; }
    // Name and description for the current state; safe across the gaps some tables have.
    const std::string& nameNow() const;
    const std::string& infoNow() const;

    // The spot clip the placement names in the view shown, or null.
    std::shared_ptr<rt::Clip> getPath(bool useCopy = true) const;
    // Draws the item at its placement in the view shown.
    void showItem();
    // Takes the item when this click takes it.
    void getItem(const Click& click);
    // Gives the item to the player.
    void gt();
    // Marks it taken and puts it into the bar; false (with a message) when the bar is full,
    // and the item stays where it was.
    bool get_init();

    // Combines the held item into this one, shown in the inspect view.
    void f_zuhe();
    // Whether this block can take the held block or assembly.
    bool canZuhe(const Item& held) const;
    // Draws this block or assembly in the world, the inspect view and the bar.
    void showBlock();

    // The per-call hook: every click, every redraw (with the screen's position for a point),
    // the bar's page, the inspect view opening, a load.
    virtual void special(const Click& click) {}
    virtual void mouseMove(double x, double y) {}
    virtual void mouseDown(double x, double y) {}

private:
    void add_zt(const Item& held);
    void drawAt(rt::Clip& spot) const;
    const char* className_;
};

}  // namespace veskora
