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

// The inventory bar: the carried items in 50 slots (5 pages of 10 cells), the held item and
// the inspected item. All class-wide; every game starts from the values declared here.
class Wpl {
public:
    static constexpr int gz_total = 10;  // cells per page
    static constexpr int gz_line = 2;    // cells per row
    static constexpr int t_page = 5;     // pages
    static constexpr int kSlots = t_page * gz_total;
    static constexpr int kEmpty = -1;    // a slot holding no item

    inline static bool haveGet = false;  // this click took an item from the world
    inline static std::shared_ptr<rt::DisplayObject> itemTips;  // the drag icon, or none
    inline static int s_page = 0;
    inline static std::array<int, kSlots> get = [] {
        std::array<int, kSlots> a;
        a.fill(kEmpty);
        return a;
    }();
    inline static int total = 0;  // items added minus items removed
    inline static int now_item = -1;        // the held item, -1 for none
    inline static int now_item_index = -1;  // its slot
    inline static int s_now_item = -1;      // the item held before the last selection
    inline static int ck_item = -1;         // the inspected item, -1 for none
    inline static int page = 1;             // 1..t_page

    // Spends one use of item `id`; at its last use the item leaves the bar, unless `remove`
    // is false (doors and the unlock command keep keys in the bar that way).
    static void subItem(int id, bool remove = true);
    // Takes item `id` out of the bar now (its first slot), then drops the held item.
    static void subItemAtOnce(int id);
    // Lets go of the held item; `say`: tells the player it had no effect.
    static void sub_now_item(bool say = false);

    // Defined with the bar itself.
    static void showItem(int page = 1);
    static void f_ck();
    static void DingWei(rt::DisplayObject& clip, int id);

    // --- what the in-game controller calls on the bar every game and every click ---
    inline static std::vector<std::vector<int>> rw_get = std::vector<std::vector<int>>(10);  // ten lists, kept in the slot record
    inline static const char changePageKey = 0;  // the drag's per-frame page switching
    static void getItem(double x, double y);  // a click or drag on a bar cell
    static void changePage(const rt::Event& e);  // mouse-down page switching
    static void fj_btn(int id);  // the inspect view's split button
    static void back_btn();      // the inspect view's back button

private:
    static rt::Clip* child(const char* path);  // a clip of the in-game screen, or null
};

}  // namespace veskora
