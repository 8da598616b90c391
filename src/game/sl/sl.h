#pragma once
#include <string>

#include "game/common/catalogue.h"

namespace veskora {
namespace rt {
class Store;
class Value;
}  // namespace rt

// The persistent stores: the profile (s0) and the eight save slots (s1..s8), opened together
// and held for the run. Every part of the game reads and writes the profile record in place.
class SL {
public:
    inline static rt::Store* s0 = nullptr;  // "veskora0", the profile
    inline static rt::Store* s1 = nullptr;  // "veskora1" .. "veskora8", the slots
    inline static rt::Store* s2 = nullptr;
    inline static rt::Store* s3 = nullptr;
    inline static rt::Store* s4 = nullptr;
    inline static rt::Store* s5 = nullptr;
    inline static rt::Store* s6 = nullptr;
    inline static rt::Store* s7 = nullptr;
    inline static rt::Store* s8 = nullptr;
    inline static int sl_mode = 0;  // the save/load dialog's mode: 1 save, 2 load

    // Opens the nine stores of the current runtime (once per run, at start-up).
    static void open();
    // The live profile record.
    static rt::Value& profile();

    // First defaults, while the profile was never completed (no `saved`).
    static void s0_init();
    // Completes the profile on the first game build: seen passages per story event, and the
    // per-ending tables. Needs the catalogue and the endings table.
    static void s0_init_2(const PlotArray& plots);

    // Writes the profile to disk; called after the game changes it, so that a crash loses
    // no ending, name or result. The flush the notice asks for stays the only size request.
    static void saveProfile();
};

// The player's name (the profile's `ID`), escaped for markup: a typed name shows as typed.
std::string playerNameMarkup();

}  // namespace veskora
