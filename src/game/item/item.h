#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/game_objects.h"
#include "runtime/value.h"

namespace veskora {

// Base of the 76 items.
class Item : public GameObjects {
public:
    Item() = default;
    virtual ~Item() = default;

    int index = -1;
    int get = 0;       // 1 once taken
    std::string link;  // family word, "" for none
    int zt = 1;
    int chance = 1;
    std::optional<std::pair<int, int>> zuhe;  // [result id, level]
    int zuheIndex = -1;
    std::string world = "一般";
    int getNeedOther = -1;
    rt::Value re;
    std::vector<std::string> name;  // by state
    std::vector<std::string> info;
    std::vector<std::string> tips;
    std::vector<std::string> zuheInfo;
    rt::Value zuheArr = rt::Value::array();
    rt::Value p = rt::Value::array();  // placement
    rt::Value mix = rt::Value::array();
    rt::Value re_arr = rt::Value::array();

    // Name for the current state; "" past the end.
    std::string nameNow() const;

    void showItem();
    void getItem(double x, double y);
    void gt();
    // Combines the held item into this one, shown in the inspect view.
    void f_zuhe();

    virtual void special(double x, double y) {}
    virtual void mouseMove(double x, double y) {}
    virtual void mouseDown(double x, double y) {}
};

}  // namespace veskora
