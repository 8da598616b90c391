#pragma once
#include <string>
#include <vector>

namespace veskora {

// The ten cards of the credits, in order: the congratulation, the title with the game's
// design, one heading each with its names, and the thanks. Plain text.
std::vector<std::string> staffCards(const std::string& player, const std::string& ending);

}  // namespace veskora
