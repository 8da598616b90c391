#pragma once
#include <charconv>
#include <map>
#include <string>
#include <string_view>

#include "runtime/display.h"

namespace veskora {

// Instance names such as "d14", "h3", "l7", "f2".
inline std::string clipName(const char* prefix, int n) {
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

// The children of `holder` named clipName(prefix, n) for n in [from, below), the first of each
// name, in the order of n: one pass over the children instead of a lookup for every n.
inline std::map<int, rt::DisplayObject*> numberedChildren(const rt::Container& holder, const char* prefix, int from,
                                                          int below) {
    std::map<int, rt::DisplayObject*> found;
    const std::string_view head = prefix;
    for (const rt::Ptr& c : holder.children()) {
        const std::string_view name = c->name;
        if (name.size() <= head.size() || name.substr(0, head.size()) != head) continue;
        const std::string_view digits = name.substr(head.size());
        int n = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // Only the names clipName makes: no sign, no leading zero, nothing after the number.
        if (error != std::errc{} || end != digits.data() + digits.size() || std::to_string(n) != digits) continue;
        if (n >= from && n < below) found.emplace(n, c.get());
    }
    return found;
}

}  // namespace veskora
