#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace veskora {

// What the command line asks for.
struct LaunchOptions {
    bool headless = false;
    std::optional<std::string> script;   // headless commands; standard input when none or "-"
    std::optional<std::string> dataDir;  // where stores live
    bool dataDirDisposable = false;      // removed when the run ends: its saves are not synced to disk
    uint64_t seed = 1;
    std::optional<int64_t> dateMs;  // the clock at start, ms since 1970 read as naive local time
    bool android = false;
    bool portal = false;
};

// The date the headless runner starts at unless told otherwise, so runs repeat exactly.
constexpr const char* kHeadlessDefaultDate = "2026-01-01 00:00:00";

struct UsageError {
    std::string message;
};
struct HelpRequested {};
using ParsedOptions = std::variant<LaunchOptions, UsageError, HelpRequested>;

ParsedOptions parseLaunchOptions(int argc, const char* const* argv);
extern const char* const kUsage;       // the usage lines, printed after a bad option too
extern const char* const kOptionHelp;  // one line per option

// "YYYY-MM-DD HH:MM:SS" as ms since 1970, the civil time taken as if it were UTC.
std::optional<int64_t> parseCivilDate(const std::string& text);
// The current local civil time, in the same naive form.
int64_t localNowMs();

}  // namespace veskora
