// Seeded random input, each run in a child process of its own, so that a crash, a sanitizer
// report or a hang fails that run and names the seed that plays it again.
// VESKORA_RANDOM_RUNS: runs per case (default 1). VESKORA_RANDOM_SEED: play that one seed.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "support/title_harness.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace veskora::testing {
namespace {

constexpr unsigned kSecondsPerRun = 60;  // a run takes well under a second, even sanitized

enum class Start { Language, Menu, FirstTime, ID, TipsForHouRiTan, ExitGame, Tutorial, Story };

const char* nameOf(Start s) {
    switch (s) {
        case Start::Language: return "Language";
        case Start::Menu: return "Menu";
        case Start::FirstTime: return "FirstTime";
        case Start::ID: return "ID";
        case Start::TipsForHouRiTan: return "TipsForHouRiTan";
        case Start::ExitGame: return "ExitGame";
        case Start::Tutorial: return "Tutorial";
        case Start::Story: return "Story";
    }
    return "?";
}

// Where the random input begins. The portal starts a game without the name dialog, and only
// Android has the exit dialog: there these start on what the same clicks lead to.
std::string startScript(Start s, Flags flags) {
    // Tutorial and Story add clicks and frames after the menu, so that random input begins once
    // those have been played. Such a click must match something on the stage, since a path that
    // finds nothing ends the run with status 2.
    const std::string menu = kToMenu;
    const std::string named = flags.portal ? "" : "click ID.ok\n";
    switch (s) {
        case Start::Language: return "";
        case Start::Menu: return menu;
        case Start::FirstTime: return menu + "click t_newGame\n";
        case Start::ID: return menu + "click t_test\n";
        case Start::TipsForHouRiTan: return menu + "click t_hrt\n";
        case Start::ExitGame: return menu + "key back\n";
        case Start::Tutorial: return menu + "click t_test\n" + named + "frames 62\n";
        case Start::Story: return menu + "click t_newGame\nclick no\n" + named + "frames 62\n";
    }
    return "";
}

// Picks the hooks in EndsCleanly: these two starts are played with freePlayHooks, the others with
// gameHooks.
bool freePlay(Start s) { return s == Start::Tutorial || s == Start::Story; }

// Clicks, presses, moves, releases, drags, frames, waits, host keys and focus changes.
std::string randomScript(uint64_t seed) {
    // Everything random in the script comes from this one generator, which is why a seed gives the
    // same script again. Adding, removing or reordering a draw changes the script of every seed,
    // so seeds noted before such a change no longer replay the same run.
    std::mt19937_64 rng(seed);
    auto below = [&](uint64_t n) { return std::to_string(rng() % n); };
    // Coordinates run from 0 to one less than the stage's width or height, so a point is always on
    // the stage.
    auto point = [&] { return below(rt::kStageWidth) + " " + below(rt::kStageHeight) + "\n"; };
    std::string script;
    // Between 40 and 119 steps. A drag is one step but adds three to five lines.
    for (uint64_t n = 40 + rng() % 80; n > 0; --n) {
        // The number of case labels is the weight: of 20 equal chances, clicks have 6, moves and
        // frames 3 each, lone presses 2, and the others 1 each. Lone presses and releases need not
        // pair up, so the game also meets a second press without a release between.
        switch (rng() % 20) {
            case 0: case 1: case 2: case 3: case 4: case 5: script += "click " + point(); break;
            case 6: case 7: script += "press " + point(); break;
            case 8: case 9: case 10: script += "move " + point(); break;
            case 11: script += "release " + point(); break;
            // A drag: one press, one to three moves and a release, each at a point of its own.
            case 12:
                script += "press " + point();
                for (uint64_t moves = 1 + rng() % 3; moves > 0; --moves) script += "move " + point();
                script += "release " + point();
                break;
            case 13: case 14: case 15: script += "frames " + below(45) + "\n"; break;
            case 16: script += "wait " + below(3000) + "\n"; break;
            case 17: script += rng() % 2 ? "key back\n" : "key menu\n"; break;
            case 18: script += rng() % 2 ? "app background\n" : "app foreground\n"; break;
            case 19: script += "state\n"; break;
        }
    }
    return script;
}

// An empty fault means that the run passed. The stderr text is kept in either case, because
// MalformedLine looks for a message in a run that ended as wanted.
struct Played {
    std::string fault;  // what went wrong, or empty
    std::string err;    // the child's stderr
};

// Plays the script file in a child, its stderr going to `errFile`; the run must end with
// `wantStatus`.
Played playInChild(const fs::path& scriptFile, const LaunchOptions& opts, const GameHooks& hooks,
                   const fs::path& errFile, int wantStatus = 0) {
    pid_t pid = fork();
    if (pid < 0) return {"fork failed", ""};
    if (pid == 0) {
        // Redirecting the descriptor, not just std::cerr, also catches sanitizer reports, which
        // are written straight to stderr. With a file instead of a pipe the parent can simply
        // wait, with nothing to drain.
        int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0) _exit(125);
        // SIGALRM ends a process that does not handle it, so a hang comes back to the parent as a
        // signal, which it tells apart from a crash.
        alarm(kSecondsPerRun);
        std::ifstream in(scriptFile, std::ios::binary);
        std::ostringstream out;
        int status = runHeadless(opts, hooks, in, out, std::cerr);
#ifdef __SANITIZE_ADDRESS__
        // Called by hand because _exit below skips the leak check that would otherwise run at
        // normal process end. A leak replaces the run's own status, so it is a fault whatever
        // status was wanted.
        if (__lsan_do_recoverable_leak_check()) status = 124;
#endif
        // Leaves without running exit handlers or static destructors, which belong to the test
        // process this child was copied from. A plain return would carry on with the test suite
        // inside the child.
        _exit(status);
    }
    int raw = 0;
    if (waitpid(pid, &raw, 0) != pid) return {"lost the child", ""};
    // Read only after waitpid, when the child has ended and its stderr is complete.
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    Played played{"", text.str()};
    // The order matters: an exit status means something only if no signal ended the child. The
    // text is searched last because a sanitizer may report an error and let the run go on to the
    // wanted status.
    if (WIFSIGNALED(raw))
        played.fault = WTERMSIG(raw) == SIGALRM ? "no end within " + std::to_string(kSecondsPerRun) + " s"
                                                : "killed by signal " + std::to_string(WTERMSIG(raw));
    else if (WEXITSTATUS(raw) != wantStatus)
        played.fault = "exit status " + std::to_string(WEXITSTATUS(raw));
    else if (played.err.find("runtime error") != std::string::npos || played.err.find("Sanitizer") != std::string::npos)
        played.fault = "a sanitizer report";
    return played;
}

// VESKORA_RANDOM_SEED wins over VESKORA_RANDOM_RUNS. With 3 runs the seeds are 1, 2 and 3, so
// raising the count keeps the earlier runs and adds new ones. A count of 0 gives an empty list and
// the tests play nothing.
std::vector<uint64_t> seeds() {
    if (const char* one = std::getenv("VESKORA_RANDOM_SEED")) return {std::strtoull(one, nullptr, 10)};
    const char* runs = std::getenv("VESKORA_RANDOM_RUNS");
    uint64_t n = runs ? std::strtoull(runs, nullptr, 10) : 1;
    std::vector<uint64_t> all;
    for (uint64_t s = 1; s <= n; ++s) all.push_back(s);
    return all;
}

struct Case {
    Start start;
    Flags flags;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter in failure
// messages.
void PrintTo(const Case& c, std::ostream* os) {
    *os << nameOf(c.start) << (c.flags.android ? " --android" : "") << (c.flags.portal ? " --portal" : "");
}

class RandomInput : public ::testing::TestWithParam<Case> {};

TEST_P(RandomInput, EndsCleanly) {
    const Case& c = GetParam();
    const GameHooks hooks = freePlay(c.start) ? freePlayHooks() : gameHooks();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The full name as --gtest_filter takes it, for example
    // Runs/RandomInput.EndsCleanly/Menu_Android.
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (uint64_t seed : seeds()) {
        TempDir dir;
        LaunchOptions opts = options(dir, c.flags);
        // The same number seeds the game and the script, so one variable is enough to replay both.
        opts.seed = seed;
        const std::string script = startScript(c.start, c.flags) + randomScript(seed);
        const fs::path file = dir.path / "script.txt";
        // The temporary stream closes at the end of this statement, so the whole script is on file
        // before the child opens it.
        std::ofstream(file, std::ios::binary) << script;
        const Played played = playInChild(file, opts, hooks, dir.path / "stderr.txt");
        if (played.fault.empty()) continue;
        // The first failing seed ends the case. ADD_FAILURE does not leave the test by itself,
        // hence the return after it.
        ADD_FAILURE() << "seed " << seed << ": " << played.fault << "\nplay it again: VESKORA_RANDOM_SEED=" << seed
                      << " veskora_tests --gtest_filter='" << name << "'\nstderr:\n" << played.err.substr(0, 6000)
                      << "\nscript:\n" << script;
        return;
    }
}

std::vector<Case> cases() {
    // Eight starts, each with and without Android and portal, make 32 cases. A new Start must be
    // added to this list as well as to the switches.
    std::vector<Case> all;
    for (Start s : {Start::Language, Start::Menu, Start::FirstTime, Start::ID, Start::TipsForHouRiTan, Start::ExitGame,
                    Start::Tutorial, Start::Story})
        for (bool android : {false, true})
            for (bool portal : {false, true}) all.push_back({s, {.portal = portal, .android = android}});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Runs, RandomInput, ::testing::ValuesIn(cases()), [](const auto& info) {
    const Case& c = info.param;
    // Test names may hold only letters, digits and underscores and must be unique, so the flags
    // become suffixes, as in Tutorial_Android_Portal.
    return std::string(nameOf(c.start)) + (c.flags.android ? "_Android" : "") + (c.flags.portal ? "_Portal" : "");
});

// Lines a script must never hold: each ends the run with status 2 and names its line.
enum class Malformed { HugeCount, HugeIndex, HugeWait, DeepValue, BinaryBytes, HugeLine };

const char* nameOf(Malformed m) {
    switch (m) {
        case Malformed::HugeCount: return "HugeCount";
        case Malformed::HugeIndex: return "HugeIndex";
        case Malformed::HugeWait: return "HugeWait";
        case Malformed::DeepValue: return "DeepValue";
        case Malformed::BinaryBytes: return "BinaryBytes";
        case Malformed::HugeLine: return "HugeLine";
    }
    return "?";
}

// Writes the malformed line to `out`, a 100 MB one in blocks.
void writeMalformed(std::ostream& out, Malformed m, uint64_t seed) {
    std::mt19937_64 rng(seed);
    // At least 21 digits, while the largest 64-bit number has 20, so the value fits no built-in
    // integer of that size.
    const std::string digits = std::to_string(rng()) + std::string(20 + rng() % 300, '9');
    switch (m) {
        case Malformed::HugeCount: out << "frames " << digits; break;
        case Malformed::HugeIndex: out << "until choices." << digits << " 1"; break;
        case Malformed::HugeWait: out << "wait " << digits << "e" << digits; break;
        case Malformed::DeepValue: {  // a well-formed value, only too deep; not reached in a frame
            const size_t depth = 100000 + rng() % 100000;
            const bool objects = rng() % 2;
            out << "until story.event ";
            for (size_t k = 0; k < depth; ++k) out << (objects ? "{\"a\":" : "[");
            // An innermost object needs a value, an innermost array does not: depth 2 would give
            // {"a":{"a":1}} or [[]].
            out << (objects ? "1" : "");
            for (size_t k = 0; k < depth; ++k) out << (objects ? '}' : ']');
            out << " 1";
            break;
        }
        case Malformed::BinaryBytes: {
            std::string bytes(1 + rng() % 4000, '\0');
            for (char& b : bytes) b = char(rng() % 256);
            bytes[0] = char(0x80 | (rng() % 128));  // never a comment or a blank
            // A newline would split the bytes into several lines, and the test expects a single
            // bad one.
            std::replace(bytes.begin(), bytes.end(), '\n', '\0');
            out << bytes;
            break;
        }
        case Malformed::HugeLine: {  // a command, or a comment, that would play but for its length
            const std::string block(size_t(1) << 20, rng() % 2 ? ' ' : '\t');
            out << (rng() % 2 ? "frames 1" : "# a note");
            for (int k = 0; k < 100; ++k) out << block;
            break;
        }
    }
    // A valid command follows, so a run that passed over the bad line would end with status 0,
    // which the test reports as a fault.
    out << "\nframes 1\n";
}

class MalformedLine : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedLine, EndsWithStatusTwoNamingItsLine) {
    for (uint64_t seed : seeds()) {
        TempDir dir;
        LaunchOptions opts = options(dir, {});
        const std::string start = kToMenu;
        const fs::path file = dir.path / "script.txt";
        {
            // The inner scope closes the file before the child reads it.
            std::ofstream out(file, std::ios::binary);
            out << start;
            writeMalformed(out, GetParam(), seed);
        }
        const Played played = playInChild(file, opts, gameHooks(), dir.path / "stderr.txt", 2);
        const std::string line = "line " + std::to_string(std::count(start.begin(), start.end(), '\n') + 1) + ": ";
        EXPECT_TRUE(played.fault.empty()) << "seed " << seed << ": " << played.fault << "\n" << played.err.substr(0, 2000);
        EXPECT_NE(played.err.find(line), std::string::npos) << "seed " << seed << ":\n" << played.err.substr(0, 2000);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, MalformedLine,
                         ::testing::Values(Malformed::HugeCount, Malformed::HugeIndex, Malformed::HugeWait,
                                           Malformed::DeepValue, Malformed::BinaryBytes, Malformed::HugeLine),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace veskora::testing
