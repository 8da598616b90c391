#pragma once
#include <string>
#include <vector>

#include "game/juqing/note.h"

namespace veskora {

// What is wrong with the script of story event `event` with `slots` passage slots, one message
// a fault, each naming the event, the passage and the entry ("event 3, passage 2, entry 5:
// unknown command "mvoe""). Empty for a sound script.
std::vector<std::string> checkScript(int event, int slots, const Script& script);

}  // namespace veskora
