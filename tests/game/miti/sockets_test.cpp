#include <gtest/gtest.h>

#include "game/item/item.h"
#include "game/item/items.h"
#include "game/miti/sockets.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

struct TakesCase {
    int miti;
    int item;
    int state;
    bool takes;
};

void PrintTo(const TakesCase& c, std::ostream* os) {
    *os << "puzzle " << c.miti << " item " << c.item << " state " << c.state;
}

class SocketTakesTest : public ::testing::TestWithParam<TakesCase> {
protected:
    rt::Runtime runtime;  // the catalogue draws a few set-ups
    ItemArray items;
    SocketTakesTest() { createItems(items); }
};

TEST_P(SocketTakesTest, TakesOnlyWhatItsRowSays) {
    const TakesCase& c = GetParam();
    Item& held = *items.at(c.item);
    held.zt = c.state;
    ASSERT_TRUE(socketRow(c.miti));
    EXPECT_EQ(socketTakes(*socketRow(c.miti), held), c.takes) << c.miti << " " << c.item << "/" << c.state;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SocketTakesTest,
    ::testing::Values(TakesCase{61, 47, 1, true}, TakesCase{61, 44, 1, false},  // its own block only
                      TakesCase{62, 51, 1, true}, TakesCase{51, 45, 1, true},
                      TakesCase{51, 45, 2, false}, TakesCase{34, 45, 3, false},  // assembled blocks never
                      TakesCase{34, 44, 1, true}, TakesCase{34, 55, 1, true},
                      TakesCase{34, 71, 1, false},                               // a coin is no block
                      TakesCase{54, 71, 1, true}, TakesCase{56, 72, 1, true}, TakesCase{54, 45, 1, false},
                      TakesCase{55, 73, 1, true}, TakesCase{55, 71, 1, false}));

}  // namespace
}  // namespace veskora
