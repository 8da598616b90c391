#pragma once
namespace veskora {

// The autosave into slot 1, asked for at the set points of play: a story event's end, a
// cut-scene's end outside an event, a puzzle's change of state; the writer is the service
// slot `Services::autoSave`. `requests` counts the autosaves asked for in this game (the
// runner's `autosaves`).
struct AutoSaveHook {
    static int requests;
};

void requestAutoSave();

}  // namespace veskora
