#pragma once
#include <string>

#include "game/common/catalogue.h"
#include "game/common/states.h"
#include "game/item/item.h"
#include "game/item/wpl.h"
#include "game/shell/shuangji.h"
#include "game/world/room.h"
#include "support/main_fixture.h"

namespace veskora::testing {

// A main game in free exploration, with helpers to move, carry, hold and click items.
class ItemsInPlay : public InGame {
protected:
    void SetUp() override {
        start(1);
        play();
    }
    Item& it(int id) { return *item(id); }
    void goTo(int room, int floor, int view) {
        Room::room = room;
        Room::floor = floor;
        Room::cam = view;
        gameRoom()->turn();
    }
    // Into the bar as a story event would give it.
    void carry(int id) { it(id).gt(); }
    std::string cellOf(int id) {
        for (int s = 0; s < Wpl::kSlots; ++s)
            if (Wpl::get[size_t(s)] == id) return "wpl.mc" + std::to_string(s % Wpl::gz_total);
        return "";
    }
    bool inBar(int id) { return !cellOf(id).empty(); }
    // Selects a carried item with a click on its cell, then lets the double-click window close.
    void hold(int id) {
        Wpl::showItem(page(id));
        clickOn(cellOf(id));
        settle();
        ASSERT_EQ(Wpl::now_item, id);
    }
    int page(int id) {
        for (int s = 0; s < Wpl::kSlots; ++s)
            if (Wpl::get[size_t(s)] == id) return s / Wpl::gz_total + 1;
        return 1;
    }
    // Opens the inspect view on a carried item with a double click on its cell.
    void inspect(int id) {
        Wpl::showItem(page(id));
        clickOn(cellOf(id));
        clickOn(cellOf(id));
        settle();
        ASSERT_EQ(Wpl::ck_item, id);
    }
    // Past the double-click window.
    void settle() { rt().advanceMs(400); }
    // A click on the spot an item lies on in the view shown.
    void clickItem(int id) {
        auto spot = it(id).getPath(false);
        ASSERT_TRUE(spot) << id;
        const rt::Rect b = spot->bounds();
        clickAt(b.x + b.w / 2, b.y + b.h / 2);
    }
    // A press on `from`, a small move inside it, then a move and the release on `to`.
    void drag(const std::string& from, const std::string& to) {
        const rt::Rect a = screen(from).bounds(), b = screen(to).bounds();
        rt().mouseDown(a.x + a.w / 2, a.y + a.h / 2);
        rt().mouseMove(a.x + a.w / 2 + 2, a.y + a.h / 2 + 2);
        rt().mouseMove(b.x + b.w / 2, b.y + b.h / 2);
        rt().mouseUp(b.x + b.w / 2, b.y + b.h / 2);
    }
    std::string message() { return text("tt").text(); }
    std::string html() { return text("tt").htmlText(); }
};

}  // namespace veskora::testing
