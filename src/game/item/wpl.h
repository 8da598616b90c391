#pragma once
#include <array>
#include <memory>
#include <vector>

namespace veskora {
namespace rt {
class Clip;
class DisplayObject;
struct Event;
}  // namespace rt
struct Click;

// The inventory bar: the carried items in 50 slots (5 pages of 10 cells), the held item and
// the inspected item, with the inspect view. All class-wide; every game starts from the values
// declared here.
class Wpl {
public:
    static constexpr int gz_total = 10;  // cells per page
    static constexpr int gz_line = 2;    // cells per row
    static constexpr int t_page = 5;     // pages
    static constexpr int kSlots = t_page * gz_total;
    static constexpr int kEmpty = -1;    // a slot holding no item
    static constexpr double kCellStep = 55;  // cells stand this far apart

    inline static bool haveGet = false;  // this click took an item from the world
    inline static std::shared_ptr<rt::DisplayObject> itemTips;  // the drag icon, or none
    inline static int s_page = 0;        // the page shown when the drag began
    inline static std::array<int, kSlots> get = [] {
        std::array<int, kSlots> a;
        a.fill(kEmpty);
        return a;
    }();
    inline static std::vector<std::vector<int>> rw_get = std::vector<std::vector<int>>(10);  // kept in the slot record
    inline static int total = 0;   // items added minus items removed
    inline static int top = 0;     // kept in the slot record; nothing else uses it
    inline static int bottom = gz_total - 1;  // likewise
    inline static int now_item = -1;        // the held item, -1 for none
    inline static int now_item_index = -1;  // its slot
    inline static int s_now_item = -1;      // the item held before the last selection
    inline static int ck_item = -1;         // the inspected item, -1 for none
    inline static int page = 1;             // 1..t_page
    inline static const char changePageKey = 0;  // the drag's per-frame page switching

    // A click (`held` false, the mouse-up) or a drag start (`held` true, a pointer move with
    // the button down) on a bar cell: select, drop, inspect, swap or start dragging.
    static void getItem(double x, double y, bool held);
    // The end of a drag on cell `c` of the page shown.
    static void f_change(int c);
    // Page switching on mouse-down, and on every frame while a drag lasts.
    static void changePage(double x, double y);
    static void changePage(const rt::Event& e);
    // Puts item `id` into the first free slot (in the inspect view, from the page shown on);
    // false when every slot is taken.
    static bool addItem(int id);
    static void showItem(int page = 1);
    // Opens the inspect view on the held item, turns it to another held item, or closes it.
    static void f_ck();
    // Spends one use of item `id`; at its last use the item leaves the bar, unless `remove`
    // is false (doors and the unlock command keep keys in the bar that way).
    static void subItem(int id, bool remove = true);
    // Takes item `id` out of the bar now (its first slot), then drops the held item.
    static void subItemAtOnce(int id);
    // Lets go of the held item; `say`: tells the player it had no effect.
    static void sub_now_item(bool say = false);
    // The inspect view's split and back buttons, served on every mouse-up.
    static void fj_btn(int id, const Click& click);
    static void back_btn(const Click& click);
    // Places `clip` over the cell that holds item `id`, turning to its page.
    static void DingWei(rt::DisplayObject& clip, int id);

    // --- what the items' hooks draw into ---
    static int freeSlots();
    // Whether item `id` is shown in the open inspect view.
    static bool inspecting(int id);
    // The state clip of the inspect picture, or null.
    static rt::Clip* inspectState();
    // The state clip of the first cell of the page shown that holds item `id`, or null.
    static rt::Clip* cellState(int id);
    // The bar's message for an item that finds no slot.
    static constexpr const char* kFull = "物品栏已满，拿不下了。";

private:
    static void startDrag();
};

}  // namespace veskora
