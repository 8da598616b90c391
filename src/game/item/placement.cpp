/*
 * Walks a placement value down the display tree to one spot clip, starting at the view layer for a
 * room number and at a named child for a text. It keeps no state, so each call reads the tree as
 * it stands, and a wrong shape or a missing clip ends in null.
 */
#include "game/item/placement.h"

#include <optional>

#include "runtime/clip.h"

namespace veskora {

std::string spotName(int n) { return "mc" + std::to_string(n); }

namespace {

std::shared_ptr<rt::Clip> spotIn(const rt::Container* parent, const rt::Value& n) {
    if (!parent || !n.isNumber()) return nullptr;
    return parent->child<rt::Clip>(spotName(n.asInt()));
}

// The spot below `top` along the children named between the first and the last entry of `p`;
// none when an intermediate clip is missing.
std::optional<std::shared_ptr<rt::Clip>> along(const rt::Value& p, const rt::Container* top) {
    const rt::Container* at = top;
    for (size_t k = 1; k + 1 < p.size(); ++k) {
        auto next = at->child(p[k].asText());
        at = next ? next->asContainer() : nullptr;
        // No value means the path broke; a null pointer means the path held but has no such spot.
        // resolvePlacement relies on the difference.
        if (!at) return std::nullopt;
    }
    return spotIn(at, p[p.size() - 1]);
}

const rt::Container* namedClip(const rt::Container* view, const std::string& name) {
    auto clip = view->child(name);
    return clip ? clip->asContainer() : nullptr;
}

}  // namespace

std::shared_ptr<rt::Clip> resolvePlacement(const rt::Value& p, const rt::Container* view, int room, bool useCopy) {
    if (!view || p.size() < 2 || p.size() > 4) return nullptr;
    if (p[0].isNumber()) return p.size() == 2 && p[0].asInt() == room ? spotIn(view, p[1]) : nullptr;
    if (!p[0].isText()) return nullptr;
    std::shared_ptr<rt::Clip> spot;
    if (const rt::Container* named = namedClip(view, p[0].asText())) spot = along(p, named).value_or(nullptr);
    // The copy overrides only when its intermediate clips exist, and then even a null spot
    // replaces the one found above.
    if (useCopy)
        if (const rt::Container* copy = namedClip(view, "s_" + p[0].asText()))
            if (auto inCopy = along(p, copy)) spot = *inCopy;
    return spot;
}

}  // namespace veskora
