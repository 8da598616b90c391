/*
 * Turns the command line into one run of the game and an exit status. Options are parsed first;
 * help ends with 0, a bad option or unreadable script with 2, and an exception that escapes the
 * run with 1. Otherwise the window or the headless runner takes over and its result becomes the
 * status.
 */
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/game_hooks.h"
#include "app/runner.h"
#include "app/window.h"

namespace {

int run(int argc, char** argv) {
    using namespace veskora;
    ParsedOptions parsed = parseLaunchOptions(argc, argv);
    if (std::holds_alternative<HelpRequested>(parsed)) {
        std::cout << kUsage << kOptionHelp << commandHelp();
        return 0;
    }
    if (auto* bad = std::get_if<UsageError>(&parsed)) {
        std::cerr << "veskora: " << bad->message << '\n' << kUsage;
        return 2;
    }
    const auto& opts = std::get<LaunchOptions>(parsed);
    if (!opts.headless) return runWindow(opts, gameHooks(), std::cout, std::cerr);
    if (!opts.script || *opts.script == "-") return runHeadless(opts, gameHooks(), std::cin, std::cout, std::cerr);
    // The error code keeps a missing path from throwing here, so it falls through to the open
    // below, which reports it.
    std::error_code ec;
    if (std::filesystem::is_directory(*opts.script, ec)) {
        std::cerr << "veskora: script '" << *opts.script << "' is a directory\n";
        return 2;
    }
    std::ifstream script(*opts.script);
    if (!script) {
        std::cerr << "veskora: cannot read script '" << *opts.script << "'\n";
        return 2;
    }
    return runHeadless(opts, gameHooks(), script, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    // What cannot start at all (no font, say) ends here with its reason.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "veskora: " << e.what() << std::endl;
        return 1;
    }
}
