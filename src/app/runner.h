#pragma once
#include <istream>
#include <ostream>
#include <string>

#include "app/game_hooks.h"
#include "app/launch.h"
#include "app/session.h"

namespace veskora {

// The headless runner: boots the game and plays the commands read from `commands`
// (see README.md for the commands and what they print). Returns the exit status:
// 0 at the end of the commands or when the game asks to exit, 2 on a bad command.
// Without a data directory in `opts` the run gets a fresh temporary one, removed at the end.
int runHeadless(const LaunchOptions& opts, const GameHooks& hooks, std::istream& commands, std::ostream& out,
                std::ostream& err);
// Plays the commands on a session already booted; the same exit status.
int playCommands(Session& session, const GameHooks& hooks, std::istream& commands, std::ostream& out,
                 std::ostream& err);

// The runner's commands, one a line, for --help.
std::string commandHelp();

}  // namespace veskora
