#pragma once
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/display.h"

namespace veskora {

// Instance names such as "d14", "h3", "l7", "f2".
inline std::string clipName(const char* prefix, int n) {
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

// n when `name` is clipName(prefix, n) for some n >= 0 (no sign, no leading zero, nothing after
// the number), else -1.
inline int numberIn(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return -1;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.size() > 1 && digits[0] == '0') return -1;
    int n = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return error == std::errc{} && end == digits.data() + digits.size() && n >= 0 ? n : -1;
}

// The children of `holder` named clipName(prefix, n) for n in [from, below), the first of each
// name, in the order of n: one pass over the children instead of a lookup for every n. A sorted
// list, since the map's clicks ask for it every time and a tree's nodes cost more than the pass.
using NumberedChildren = std::vector<std::pair<int, rt::DisplayObject*>>;
inline NumberedChildren numberedChildren(const rt::Container& holder, const char* prefix, int from, int below) {
    NumberedChildren found;
    for (const rt::Ptr& c : holder.children())
        if (const int n = numberIn(c->name, prefix); n >= from && n < below) found.emplace_back(n, c.get());
    auto byNumber = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(found.begin(), found.end(), byNumber);
    auto sameNumber = [](const auto& a, const auto& b) { return a.first == b.first; };
    found.erase(std::unique(found.begin(), found.end(), sameNumber), found.end());  // keeps the first of each
    return found;
}

// Such children as a table by number, `below` long: entry n is the child numbered n, or null.
inline std::vector<rt::DisplayObject*> byNumber(const NumberedChildren& children, int below) {
    std::vector<rt::DisplayObject*> table(size_t(std::max(below, 0)), nullptr);
    for (const auto& [n, child] : children)
        if (n >= 0 && n < below) table[size_t(n)] = child;
    return table;
}

}  // namespace veskora
