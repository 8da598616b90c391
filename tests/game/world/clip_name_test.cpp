/*
 * Checks that one pass over a container's children finds the same numbered clips as a separate
 * name lookup for each number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/world/clip_name.h"

namespace veskora {
namespace {

// The numbered children are those a lookup of clipName(prefix, n) for each n would find.
TEST(NumberedChildren, FindTheFirstOfEachNameInTheOrderOfItsNumber) {
    rt::Container holder;
    std::vector<rt::Ptr> made;
    // Only d3, d12 and d299 qualify: d03, d-1 and d7x are not names clipName makes, d0 lies below
    // the range, and d300 is its excluded end.
    for (const char* name : {"d12", "d3", "dm4", "d", "d03", "d-1", "d7x", "d300", "d3", "d0", "x5", "d299"}) {
        made.push_back(std::make_shared<rt::DisplayObject>());
        made.back()->name = name;
        holder.addChild(made.back());
    }
    const auto found = numberedChildren(holder, "d", 1, 300);
    std::vector<int> numbers;
    for (const auto& [n, child] : found) {
        numbers.push_back(n);
        // Comparing pointers matters for d3, which is there twice.
        EXPECT_EQ(child, holder.child(clipName("d", n)).get()) << n;
    }
    EXPECT_EQ(numbers, (std::vector<int>{3, 12, 299}));
    auto holds = [&](int n) { return std::any_of(found.begin(), found.end(), [&](const auto& f) { return f.first == n; }); };
    for (int n = 1; n < 300; ++n) EXPECT_EQ(holds(n), holder.child(clipName("d", n)) != nullptr) << n;
    EXPECT_EQ(numberedChildren(holder, "dm", 0, 300).size(), 1u);
}

}  // namespace
}  // namespace veskora
