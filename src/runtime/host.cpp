/*
 * Keeps keyed listeners for activation, deactivation and keys, and calls them in the order they
 * were added. A key already in a list keeps its first function.
 */
#include "runtime/host.h"

#include <algorithm>

namespace veskora::rt {

namespace {

template <class List, class F>
void add(List& list, const void* key, F fn) {
    if (std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.key == key; })) return;
    list.push_back({key, std::make_shared<F>(std::move(fn))});
}

// Calls a snapshot of the list; a listener removed before its turn does not run.
template <class List, class... Args>
void send(const List& list, Args&... args) {
    // The copy keeps a listener's function alive even when it removes itself. Survival is judged
    // by the function pointer, not the key, so one removed and added again during a send waits for
    // the next event.
    auto snapshot = list;
    for (const auto& e : snapshot) {
        bool live = std::any_of(list.begin(), list.end(), [&](const auto& l) { return l.fn == e.fn; });
        if (live) (*e.fn)(args...);
    }
}

}  // namespace

void Host::onActivate(const void* key, std::function<void()> fn) { add(activate_, key, std::move(fn)); }
void Host::onDeactivate(const void* key, std::function<void()> fn) { add(deactivate_, key, std::move(fn)); }
void Host::onKey(const void* key, std::function<void(KeyEvent&)> fn) { add(keys_, key, std::move(fn)); }

void Host::removeAll(const void* key) {
    auto same = [&](const auto& e) { return e.key == key; };
    std::erase_if(activate_, same);
    std::erase_if(deactivate_, same);
    std::erase_if(keys_, same);
}

void Host::activate() { send(activate_); }
void Host::deactivate() { send(deactivate_); }

void Host::keyDown(HostKey key) {
    // One event goes to the listeners in turn, so a later one sees what an earlier one changed in
    // it.
    KeyEvent event{key};
    send(keys_, event);
}

}  // namespace veskora::rt
