/*
 * Builds symbol definitions and turns them into display objects. Definitions grow through chained
 * calls and stay in the library under their name. Objects come from make, which picks the class by
 * the symbol's kind, while a placement with inline text bypasses it. Clips get init last, once the
 * object is set up.
 */
#include "runtime/library.h"

#include <algorithm>
#include <cassert>

#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace veskora::rt {

FrameDef& SymbolDef::frame(int n) {
    assert(n >= 1);
    // Asking for frame 4 of a new symbol grows it from 1 frame to 4, with 2 and 3 empty. Growth
    // may move the frames, so a reference returned earlier can dangle.
    if (size_t(n) > frames.size()) frames.resize(size_t(n));
    return frames[size_t(n - 1)];
}

SymbolDef& SymbolDef::place(int from, int to, Placement p) {
    for (int f = from; f <= to; ++f) frame(f).children.push_back(p);
    return *this;
}

SymbolDef& SymbolDef::label(int n, std::string text) {
    frame(n).label = std::move(text);
    return *this;
}

SymbolDef& SymbolDef::script(int n, FrameScript fn) {
    // Makes the timeline reach frame n, since scripts are kept apart from the frames. A later
    // script for n, stopAt included, replaces the earlier one.
    frame(n);
    scripts[n] = std::move(fn);
    return *this;
}

SymbolDef& SymbolDef::stopAt(int n) {
    return script(n, [](Clip& c) { c.stop(); });
}

SymbolDef& Library::define(const std::string& name) {
    auto& slot = symbols_[name];
    if (!slot) {
        // Held by pointer, so a definition keeps its address as the table grows.
        slot = std::make_unique<SymbolDef>();
        slot->name = name;
    }
    return *slot;
}

const SymbolDef* Library::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

Ptr Library::make(const std::string& name) const {
    const SymbolDef* def = find(name);
    Ptr obj;
    if (!def) {
        debugLog("no symbol '" + name + "' in the library");
        obj = std::make_shared<Clip>();
    } else if (def->kind == SymbolKind::Clip) {
        obj = std::make_shared<Clip>(def);  // draws def->drawing itself
    } else {
        if (def->kind == SymbolKind::Text)
            obj = std::make_shared<TextField>(def->text.value_or(TextSpec{}));
        else
            obj = std::make_shared<CheckBox>(def->caption);
        obj->drawing = def->drawing;
    }
    obj->symbol = name;
    return obj;
}

Ptr Library::create(const std::string& name) const {
    Ptr obj = make(name);
    if (auto* clip = dynamic_cast<Clip*>(obj.get())) clip->init();
    return obj;
}

Ptr Library::instantiate(const Placement& p, Container* into, int depth, int spanStart) const {
    Ptr obj;
    if (p.text) {
        obj = std::make_shared<TextField>(*p.text);
        obj->symbol = p.symbol;
    } else {
        obj = make(p.symbol);
    }
    // Set before insertion and init, so both find the name, position and depth in place.
    obj->name = obj->placedName = p.name;
    obj->x = p.x, obj->y = p.y, obj->scaleX = p.scaleX, obj->scaleY = p.scaleY;
    obj->rotation = p.rotation, obj->alpha = p.alpha, obj->visible = p.visible;
    obj->fromTimeline = true;
    obj->depth = depth;
    obj->spanStart = spanStart;
    if (into) into->insertTimelineChild(obj);
    if (auto* clip = dynamic_cast<Clip*>(obj.get())) clip->init();
    return obj;
}

}  // namespace veskora::rt
