/*
 * Handles the laboratory beakers while one is open in the inspect view. A click on the picture
 * fills the beaker from the held bottle or pours in a held beaker, and a click on the split button
 * empties it. The content lives in the item's zt and mix, goes through pour() as Liquid copies and
 * is then shown by the state clips. A failed mix sets gameover, which anyBeakerExploded looks for.
 */
#include "game/item/beaker.h"

#include "game/common/click.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/item/chemistry.h"
#include "game/item/items.h"
#include "game/item/wpl.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr int kBeakers[] = {17, 18, 21};

Liquid liquidOf(const Item& beaker) {
    Liquid l{beaker.zt, {}};
    for (const rt::Value& n : beaker.mix.arr()) l.mix.push_back(n.asInt());
    return l;
}

void setLiquid(Item& beaker, const Liquid& l) {
    beaker.zt = l.zt;
    beaker.mix = rt::Value::array();
    for (int n : l.mix) beaker.mix.push(n);
}

void showState(const Item& beaker) {
    if (rt::Clip* state = Wpl::cellState(beaker.index)) state->gotoAndStop(beaker.zt);
}

}  // namespace

// The base constructor has already copied p from the row, so p[0], the room, is kept and only the
// spot is replaced. Without a Runtime there is no draw and the row's own spot stays.
Beaker::Beaker(const ItemRow& row) : Item(row) {
    // Beaker 17 lies on one of four spots of the laboratory, drawn for every game.
    if (index == 17 && rt::Runtime::exists())
        p = rt::Value::Array{p[0], kBeakerSpots[int(rt::Runtime::current().random() * 4)]};
}

bool anyBeakerExploded() {
    for (int id : kBeakers)
        if (auto* b = dynamic_cast<Beaker*>(item(id)); b && b->gameover) return true;
    return false;
}

void Beaker::special(const Click& click) {
    if (Wpl::inspecting(index)) {
        rt::Clip* state = Wpl::inspectState();
        if (state) state->gotoAndStop(zt);
        if (Screen::hits(ui::kInspectPicture, click.x, click.y)) {
            const int bottle = reagentOfBottle(Wpl::now_item);
            if (bottle && zt != 0) {
                Screen::showMessage(textAt(tips, 0));
                Wpl::sub_now_item();
            } else if (bottle) {
                zt = bottle;
                if (state) state->gotoAndStop(zt);
                Screen::showMessage(infoNow());
                Sounds::f_sound("on");
                Wpl::sub_now_item();  // the bottle stays in the bar
                showState(*this);
            }
            // Looked up anew, since the bottle branches above call sub_now_item() first.
            Item* held = item(Wpl::now_item);
            // Both beakers must be filled, as pour() expects.
            if (held && held != this && zt != 0 && held->link == link && held->zt != 0) pourFrom(*held);
        }
        auto* fj = Screen::text(ui::kInspectSplit);
        // Comes after the fill, so the label appears on the same click that filled the beaker.
        if (zt != 0 && fj) fj->setText("清空");
        if (zt != 0 && Screen::hits(ui::kInspectSplit, click.x, click.y, false)) {
            setLiquid(*this, Liquid{});
            Wpl::sub_now_item();
            if (state) state->gotoAndStop(zt);
            if (fj) fj->setText("");
            Screen::showMessage("烧杯已清空。");
            Sounds::f_sound("on");
        }
    }
    showState(*this);
}

void Beaker::pourFrom(Item& held) {
    Wpl::sub_now_item();
    // Both contents are written back on every outcome, because pour() empties the held one even
    // when the mix fails.
    Liquid into = liquidOf(*this), from = liquidOf(held);
    const Pour result = pour(into, from);
    setLiquid(*this, into);
    setLiquid(held, from);
    if (result == Pour::Same) {
        Screen::showMessage(textAt(tips, 1));
    } else if (result == Pour::Explosion) {
        gameover = true;
    } else {
        Screen::showMessage(infoNow());
        if (rt::Clip* state = Wpl::inspectState()) state->gotoAndStop(zt);
        Sounds::f_sound("on");
    }
    showState(*this);
    showState(held);
}

}  // namespace veskora
