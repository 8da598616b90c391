#pragma once
#include <string>

#include "game/common/catalogue.h"
#include "game/shell/dialogs.h"

namespace veskora {
namespace rt {
class Store;
class Value;
}  // namespace rt

// The persistent stores: the profile (s0) and the eight save slots (s1..s8), opened together
// in the current runtime and gone with it. Every part of the game reads and writes the profile
// record in place.
// An SL object is the save/load dialog: eight slot buttons, a confirmation box, help pages.
class SL : public Dialog {
public:
    static constexpr int kSlots = 8;
    // Store n of the current runtime (0 "veskora0" the profile, 1..8 "veskora1".. the slots),
    // or null when no runtime runs or it did not open the stores.
    static rt::Store* store(int n);
    inline static int sl_mode = 0;  // the save/load dialog's mode: 1 save, 2 load
    inline static int select = 0;   // the slot clicked last in the dialog

    // The store of slot n (1..8), or null.
    static rt::Store* slot(int n);
    // Whether slot n holds a record that cannot be loaded: a file that could not be read, or
    // a saved game of another shape than this game writes.
    static bool damaged(int n);

    using Dialog::Dialog;
    // Opens the dialog in mode `sl_mode` on the screen shown.
    static std::shared_ptr<SL> openDialog();

    // Opens the nine stores of the current runtime and takes the autosaves into slot 1 (once
    // per run, at start-up).
    static void open();
    // The live profile record (the stores must be open).
    static rt::Value& profile();

    // First defaults, while the profile was never completed (no `saved`).
    static void s0_init();
    // Completes the profile on the first game build: seen passages per story event, and the
    // per-ending tables. Needs the catalogue and the endings table.
    static void s0_init_2(const PlotArray& plots);

    // Writes the profile to disk; called after the game changes it, so that a crash loses
    // no ending, name or result. The flush the notice asks for stays the only size request.
    static void saveProfile();

private:
    void click(double x, double y) override;
    void onFrame();
    void showSlot(int n);
    void choose(int n);
    void confirm();
    void help(double x, double y);
    void loadSlot(const rt::Value& record);
    void shut();

    bool ignoreFirst_ = false;  // in play: the click on the options dialog that opened this one
    std::weak_ptr<rt::DisplayObject> screen_;  // where the frame handler sits
};

// The player's name (the profile's `ID`), escaped for markup: a typed name shows as typed.
std::string playerNameMarkup();

}  // namespace veskora
