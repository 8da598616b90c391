/*
 * Turns the command line into launch options and handles the dates they need. parseLaunchOptions
 * returns one of three things: the options, a request for help, or a usage error with its message.
 * Dates are milliseconds from 1970-01-01 on the local wall clock, with no time zone applied, and
 * both parseCivilDate and localNowMs make them through civilMs, so their results compare directly.
 */
#include "app/launch.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace veskora {

const char* const kUsage =
    "usage: veskora [--data-dir DIR] [--seed N] [--date \"YYYY-MM-DD HH:MM:SS\"] [--android] [--portal]\n"
    "       veskora --headless [--script FILE|-] [same options]\n";

const char* const kOptionHelp =
    "options:\n"
    "  --headless                no window: plays runner commands on virtual time\n"
    "  --script FILE|-           with --headless: the commands of FILE, or of standard input for - (the default)\n"
    "  --data-dir DIR            the saves (default $XDG_DATA_HOME/veskora, else ~/.local/share/veskora;"
    " headless: a fresh temporary directory, removed at the end)\n"
    "  --seed N                  the random seed (default 1)\n"
    "  --date \"Y-M-D H:M:S\"      the clock at start, local time (default now; headless 2026-01-01 00:00:00)\n"
    "  --android                 behave as the Android build\n"
    "  --portal                  run as if hosted by the game portal, printing its calls\n"
    "  --help                    this text\n";

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the year before, which puts the leap day last in
    // its year.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first: -1 becomes -400 / 400
    // = era -1, and yoe stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months run from March = 0 to February = 11. For 1970-01-01 the month is 10, so doy = 1532 /
    // 5 = 306; with era 4 and yoe 369, doe is 135080 and the result 584388 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

int64_t civilMs(int year, int month, int day, int h, int m, int s) {
    return ((daysFromCivil(year, unsigned(month), unsigned(day)) * 24 + h) * 60 + m) * 60000 + int64_t(s) * 1000;
}

// The month must be 1 to 12, since it indexes the table unchecked.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Refuses signs, trailing characters and numbers too large for 64 bits. For "12x" out already
// holds 12 when false is returned, so callers must drop it.
bool parseUnsigned(const std::string& text, uint64_t& out) {
    auto end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && p == end;
}

}  // namespace

std::optional<int64_t> parseCivilDate(const std::string& text) {
    int y, mo, d, h, mi, s, used = 0;
    // %n stores how many characters were read and is not counted in the 6, so used shows that the
    // text was read to its end. The length check makes leading zeros necessary: "2026-1-1
    // 00:00:00" has 17 characters.
    if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
        used != 19)
        return std::nullopt;
    // The month is tested before daysInMonth is called with it. The negative tests are needed
    // because %2d also reads a sign, as in "-5".
    if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    return civilMs(y, mo, d, h, mi, s);
}

int64_t localNowMs() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // The local fields go in as they stand, so at two hours ahead of UTC the result is 7200000
    // more than Unix time. A tm holds whole seconds, hence the milliseconds added back.
    return civilMs(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec) + ms;
}

ParsedOptions parseLaunchOptions(int argc, const char* const* argv) {
    LaunchOptions opts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the value, so the loop does not read it as an option. It takes whatever
        // comes next, even text that starts with dashes.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        // Returns at once, so later arguments go unread, but an error in an earlier one has
        // already been returned.
        if (arg == "--help" || arg == "-h") return HelpRequested{};
        if (arg == "--headless") {
            opts.headless = true;
        } else if (arg == "--android") {
            opts.android = true;
        } else if (arg == "--portal") {
            opts.portal = true;
        } else if (arg == "--script" || arg == "--data-dir" || arg == "--seed" || arg == "--date") {
            auto v = value();
            if (!v) return UsageError{arg + " needs a value"};
            if (arg == "--script") {
                opts.script = *v;
            } else if (arg == "--data-dir") {
                if (v->empty()) return UsageError{"--data-dir needs a directory, not an empty value"};
                opts.dataDir = *v;
            } else if (arg == "--seed") {
                if (!parseUnsigned(*v, opts.seed)) return UsageError{"--seed needs a whole number, not '" + *v + "'"};
            } else {
                opts.dateMs = parseCivilDate(*v);
                if (!opts.dateMs) return UsageError{"--date needs \"YYYY-MM-DD HH:MM:SS\", not '" + *v + "'"};
            }
        } else {
            return UsageError{"unknown option '" + arg + "'"};
        }
    }
    // Checked after the loop so that --script may come before --headless.
    if (opts.script && !opts.headless) return UsageError{"--script needs --headless"};
    return opts;
}

}  // namespace veskora
