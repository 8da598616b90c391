// The ownership table of src/game/README.md against the groups registered with GameState.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "game/common/game_state.h"

namespace veskora {
namespace {

// The catalogue's own classes (`_7_MitiPlot`) have one row for all of them.
const char kCatalogueClasses[] = "_<id>_<Name>";

// The owners the table's first column names in backticks.
std::set<std::string> tableOwners() {
    std::ifstream in(std::string(VESKORA_SOURCE_DIR) + "/src/game/README.md");
    std::set<std::string> owners;
    bool inTable = false;
    const std::regex name("`([A-Za-z_]+|_<id>_<Name>)`");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| Owner |", 0) == 0) inTable = true;
        else if (inTable && line.rfind("|", 0) != 0) break;
        if (!inTable || line.rfind("| Owner |", 0) == 0 || line.rfind("|---", 0) == 0) continue;
        const std::string first = line.substr(1, line.find('|', 1) - 1);
        for (std::sregex_iterator m(first.begin(), first.end(), name), end; m != end; ++m) owners.insert((*m)[1]);
    }
    return owners;
}

TEST(Ownership, TheReadmeTableNamesEveryRegisteredOwnerAndNoOther) {
    std::set<std::string> registered;
    const std::regex catalogueClass("_[0-9]+_[A-Za-z_]+");
    for (const StateGroup& group : GameState::groups()) {
        const std::string owner = group.owner.substr(0, group.owner.find('.'));
        registered.insert(std::regex_match(owner, catalogueClass) ? kCatalogueClasses : owner);
    }
    const std::set<std::string> table = tableOwners();
    ASSERT_FALSE(table.empty()) << "no ownership table in src/game/README.md";
    for (const std::string& owner : registered) EXPECT_TRUE(table.count(owner)) << owner << " is missing from the table";
    for (const std::string& owner : table) EXPECT_TRUE(registered.count(owner)) << owner << " registers nothing";
}

}  // namespace
}  // namespace veskora
