/*
 * Counts each autosave request, even with no writer installed, then calls the writer if there is
 * one; the count restarts with a new game and appears in the snapshot.
 */
#include "game/common/autosave.h"

#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/services.h"

namespace veskora {

int AutoSaveHook::requests = 0;

namespace {

const bool registered = GameState::add({"AutoSave", Lifetime::Game, {}, {transient(AutoSaveHook::requests)},
                                        [](StateWriter& state) { state.field("autosaves", AutoSaveHook::requests); }});

}  // namespace

void requestAutoSave() {
    ++AutoSaveHook::requests;
    if (Services::autoSave) Services::autoSave();
}

}  // namespace veskora
