/*
 * Holds the shared flags with their start-up values: input free, no game mode, every switch off.
 */
#include "game/common/states.h"

namespace veskora {

double GameFlags::input = Input::Free;
int GameFlags::gameMode = Mode::None;
bool GameFlags::AND = false;
bool GameFlags::begin = false;
bool GameFlags::keepItem = false;
int GameFlags::t_t = 0;
std::string GameFlags::ending;

double inputState() { return GameFlags::input; }
void setInputState(double state) { GameFlags::input = state; }

}  // namespace veskora
