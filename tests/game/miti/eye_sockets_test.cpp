#include <gtest/gtest.h>

#include "game/item/item.h"
#include "game/item/items.h"
#include "game/miti/eye_sockets.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

struct EyeCase {
    double zt;
    int eye, state;
    bool tutorial, onBright;
    double after;  // -1: the eye does not go in
    bool bright;
};

void PrintTo(const EyeCase& c, std::ostream* os) {
    *os << "sockets " << c.zt << " item " << c.eye << " state " << c.state << (c.tutorial ? " tutorial" : " main")
        << (c.onBright ? " on bright" : "");
}

class EyeRule : public ::testing::TestWithParam<EyeCase> {
protected:
    rt::Runtime runtime;
    ItemArray items;
    EyeRule() { createItems(items); }
};

TEST_P(EyeRule, PlacesTheEyeOrRefusesIt) {
    const EyeCase& c = GetParam();
    Item& eye = *items.at(c.eye);
    eye.zt = c.state;
    const auto placed = placeEye(c.zt, eye, c.tutorial, c.onBright);
    ASSERT_EQ(placed.has_value(), c.after != -1);
    if (!placed) return;
    EXPECT_EQ(placed->zt, c.after);
    EXPECT_EQ(placed->bright, c.bright);
}

INSTANTIATE_TEST_SUITE_P(
    Eyes, EyeRule,
    ::testing::Values(EyeCase{0, 69, 2, false, false, 2, false},  // the main game starts
                      EyeCase{0, 26, 2, false, true, -1, false},  // the big eye at empty sockets: main game no
                      EyeCase{0, 26, 2, true, true, 1, true},     // tutorial yes, whichever part it was
                      EyeCase{0, 27, 2, true, false, 1, true},
                      EyeCase{0, 27, 1, true, true, -1, false},   // half an eye fits nowhere
                      EyeCase{2, 26, 2, false, true, 5, true},    // the last eye, onto the bright socket
                      EyeCase{2, 26, 2, false, false, -1, false},
                      EyeCase{3, 69, 2, false, false, -1, false},
                      EyeCase{0, 28, 1, false, false, -1, false}));  // no eye at all

}  // namespace
}  // namespace veskora
