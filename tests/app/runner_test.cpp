/*
 * Plays short scripts through runHeadless against a small game made by testHooks, and checks the
 * exit status, both output streams and what the game saw. The fixture's run() makes a new Seen and
 * new hooks for each script and leaves the output in out and err. The game's listeners write into
 * that Seen, which the test shares, so it can be read once the runtime is gone. Status 0 means
 * that the script came to its end or the game asked to exit; 2 means that a line was refused, and
 * stderr then begins with its number.
 */
#include "app/runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "content/builders.h"
#include "platform/file_store.h"
#include "runtime/clip.h"
#include "runtime/store.h"
#include "runtime/text.h"

namespace veskora {
namespace {

namespace fs = std::filesystem;
using content::at;
using content::box;
using rt::EventType;

// What the test game saw, kept outside the runtime so that it outlives the run.
struct Seen {
    std::vector<std::string> events;  // "<name> down|up|move" and host events
    // Drawn once at boot and shown by the snapshot, which makes the effect of the seed visible in
    // the output of state.
    double random = 0;
    int frames = 0;
    int exitAtFrame = 0;  // the game asks to exit on this frame (0: never)
};

const char* eventName(EventType t) {
    return t == EventType::MouseDown ? "down" : t == EventType::MouseUp ? "up" : "move";
}

// A stage of two clips named "btn" (one inside "panel", one above it) and an input field.
GameHooks testHooks(std::shared_ptr<Seen> seen, bool withInput = true) {
    GameHooks hooks;
    // The lambdas hold the shared_ptr by value, so Seen stays alive as long as any of them does,
    // whatever the test does with its own pointer.
    hooks.boot = [seen, withInput](rt::Runtime& rt, const LaunchOptions&) {
        auto& lib = rt.library();
        lib.define("Btn").drawing = {box(0, 0, 100, 40, 0xFF3366AA)};
        auto& panel = lib.define("Panel");
        panel.place(1, 3, at("btn", "Btn", 10, 10));
        if (withInput) {
            rt::Placement msg = at("msg", "", 10, 100);
            msg.text.emplace();
            msg.text->width = 200;
            msg.text->height = 30;
            msg.text->input = true;
            // PrintShowsFrameLabelVisibilityAlphaAndText relies on this limit. It counts
            // characters, not bytes: ten Chinese characters are kept, though they take 30 bytes in
            // UTF-8.
            msg.text->maxChars = 10;
            panel.place(1, 3, msg);
        }
        // Stopping on frame 1 keeps the panel at the label "rest", which the print and tree tests
        // expect.
        panel.label(1, "rest").label(3, "open").stopAt(1);
        auto& root = lib.define("Root");
        root.drawing = {box(0, 0, rt::kStageWidth, rt::kStageHeight, 0xFF102030)};
        root.place(1, 1, at("panel", "Panel", 100, 100));
        // Covers x 500 to 600 and y 300 to 340, so a click at 560 330 lands on it. The other
        // button has the same name and symbol but lies at 110 110 on the stage, so the two never
        // overlap.
        root.place(1, 1, at("btn", "Btn", 500, 300));
        auto top = lib.create<rt::Clip>("Root");
        top->name = "root";
        top->stop();
        rt.stage().addChild(top);
        // Only the inner button is tinted, so one test sees a tint printed and another sees none
        // for the outer one.
        top->find("panel.btn")->tint = rt::Tint{0xCC0000, 1};

        // Events are recorded under the paths written here, not under the one a script used:
        // "click root.panel.Btn" still appears as "panel.btn down".
        for (const char* path : {"btn", "panel.btn"})
            for (EventType t : {EventType::MouseDown, EventType::MouseUp, EventType::MouseMove})
                top->find(path)->addListener(t, seen.get(), [seen, path, t](const rt::Event&) {
                    seen->events.push_back(std::string(path) + " " + eventName(t));
                });
        top->addFrameListener(seen.get(), [seen, &rt] {
            // Counted before it is compared, so 3 exits during the third frame, and 0 never
            // matches because the count is at least 1 by then.
            if (++seen->frames == seen->exitAtFrame) rt.host().exit();
        });
        rt.host().onKey(seen.get(), [seen, &rt](rt::KeyEvent& e) {
            seen->events.push_back(e.key == rt::HostKey::Back ? "key back" : "key menu");
            // Menu ends the run and Back does not, so scripts use "key back" after a bad line as a
            // probe: if it shows up in events, the run went on too far.
            if (e.key == rt::HostKey::Menu) rt.host().exit();
        });
        rt.host().onActivate(seen.get(), [seen] { seen->events.push_back("activate"); });
        rt.host().onDeactivate(seen.get(), [seen] { seen->events.push_back("deactivate"); });
        // The two showRefer calls cover number printing: a whole 1234 must appear without decimals
        // and 12.5 with its fraction.
        if (rt.portal) {
            rt.portal->showSort();
            rt.portal->showGameList();
            rt.portal->showRefer(1234);
            rt.portal->showRefer(12.5);
        }
        // Gives the store something to save, so that a test can look for testgame.json after the
        // run.
        rt::Store::local("testgame").data["booted"] = true;
        seen->random = rt.random();
    };
    // What state prints and until reads its paths from. Renaming a member here breaks the scripts
    // that use it, such as "until date.0 2026", where 0 picks the year.
    hooks.snapshot = [seen] {
        rt::Runtime& rt = rt::Runtime::current();
        rt::DateTime d = rt.date();
        return nlohmann::json{{"ms", rt.nowMs()},
                              {"ticks", rt.tickCount()},
                              {"pointer", {rt.pointer().x, rt.pointer().y}},
                              {"date", {d.year, d.month, d.day, d.hours, d.minutes, d.seconds}},
                              {"version", rt.host().version()},
                              {"random", seen->random}};
    };
    return hooks;
}

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run in parallel out of each other's
        // directories. Anything left under the same name is removed first, so a test does not
        // start from old saves.
        dir = fs::temp_directory_path() /
              ("veskora-runner-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        opts.headless = true;
        opts.dataDir = dir.string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs `script`; stdout goes to `out`, stderr to `err`.
    int run(const std::string& script, bool withInput = true, int exitAtFrame = 0) {
        // A new Seen for each run, so that events and frames do not add up when a test plays
        // several scripts.
        seen = std::make_shared<Seen>();
        seen->exitAtFrame = exitAtFrame;
        std::istringstream in(script);
        std::ostringstream o, e;
        int status = runHeadless(opts, testHooks(seen, withInput), in, o, e);
        out = o.str();
        err = e.str();
        return status;
    }
    // Adds a state command and parses the last line of output. The search starts before the final
    // newline: in "a\n{}\n" it finds the newline at 1 and takes the text from 2. With a single
    // line it finds none, and npos + 1 is 0, the start of the text.
    nlohmann::json state(const std::string& script) {
        EXPECT_EQ(run(script + "\nstate\n"), 0) << err;
        return nlohmann::json::parse(out.substr(out.rfind('\n', out.size() - 2) + 1));
    }

    fs::path dir;
    LaunchOptions opts;
    std::shared_ptr<Seen> seen;
    std::string out, err;
};

TEST_F(RunnerTest, FramesAndWaitAdvanceVirtualTime) {
    // Three frames take 100 ms, at 30 frames a second, and waiting 100 ms plays three more: 6
    // ticks and 200 ms.
    auto s = state("frames 3\nwait 100");
    EXPECT_EQ(s["ticks"], 6);
    EXPECT_DOUBLE_EQ(s["ms"].get<double>(), 200);
}

TEST_F(RunnerTest, PathsFindTheTopmostMatchAndClickItsCentre) {
    // A bare "btn" matches both buttons and the upper one wins. A part of a path may also be a
    // symbol name, as Btn in the third click.
    ASSERT_EQ(run("click btn\nclick panel.btn\nclick root.panel.Btn\nclick 560 330\n"), 0) << err;
    EXPECT_EQ(seen->events, (std::vector<std::string>{"btn down", "btn up", "panel.btn down", "panel.btn up",
                                                      "panel.btn down", "panel.btn up", "btn down", "btn up"}));
}

TEST_F(RunnerTest, PressMoveReleaseAreSingleEventsAndMoveThePointer) {
    // The release at 20 30 is over neither button, so no "up" is recorded, but the pointer still
    // goes there.
    auto s = state("press btn\nmove panel.btn\nrelease 20 30");
    EXPECT_EQ(seen->events, (std::vector<std::string>{"btn down", "panel.btn move"}));
    EXPECT_EQ(s["pointer"], nlohmann::json({20, 30}));
}

TEST_F(RunnerTest, HostKeysAndAppFocus) {
    ASSERT_EQ(run("key back\napp background\napp foreground\n"), 0) << err;
    EXPECT_EQ(seen->events, (std::vector<std::string>{"key back", "deactivate", "activate"}));
}

TEST_F(RunnerTest, HostExitEndsTheRunWithSuccess) {
    // Had the run gone on after the exit, the unknown command would have made the status 2.
    EXPECT_EQ(run("key menu\nkey back\nno such command\n"), 0) << err;
    EXPECT_EQ(seen->events, std::vector<std::string>{"key menu"});
}

TEST_F(RunnerTest, HostExitDuringWaitStopsTheClock) {
    // A wait of 1000 ms would play 30 frames; the exit on the third must cut it short.
    EXPECT_EQ(run("wait 1000\nkey back\n", true, 3), 0) << err;
    EXPECT_EQ(seen->frames, 3);
    EXPECT_TRUE(seen->events.empty());
}

TEST_F(RunnerTest, PrintShowsFrameLabelVisibilityAlphaAndText) {
    // Twelve characters and the "# kept" are typed; the field keeps the first ten characters.
    ASSERT_EQ(run("print panel\ntype 一二三四五六七八九十十一 # kept\nprint msg\nprint root.btn\n"), 0) << err;
    EXPECT_EQ(out,
              "root.panel frame=1 label=\"rest\" visible=true alpha=1\n"
              "root.panel.msg visible=true alpha=1 text=\"一二三四五六七八九十\"\n"
              "root.btn frame=1 label=\"\" visible=true alpha=1\n");
}

TEST_F(RunnerTest, PrintShowsASolidTint) {
    ASSERT_EQ(run("print panel.btn\n"), 0) << err;
    EXPECT_EQ(out, "root.panel.btn frame=1 label=\"\" visible=true alpha=1 tint=#cc0000\n");
}

TEST_F(RunnerTest, TypeReplacesTheFieldTextKeepingHashes) {
    ASSERT_EQ(run("type first\ntype a #b\nprint msg\n"), 0) << err;
    EXPECT_EQ(out, "root.panel.msg visible=true alpha=1 text=\"a #b\"\n");
}

TEST_F(RunnerTest, TreeListsObjectsIndentedByDepth) {
    ASSERT_EQ(run("tree panel\n"), 0) << err;
    EXPECT_EQ(out,
              "name=panel symbol=Panel type=clip frame=1 visible=true x=100 y=100\n"
              "  name=btn symbol=Btn type=clip frame=1 visible=true x=10 y=10\n"
              "  name=msg symbol=- type=text visible=true x=10 y=100\n");
    ASSERT_EQ(run("tree\n"), 0) << err;
    EXPECT_EQ(out.substr(0, out.find('\n')), "name=- symbol=- type=stage visible=true x=0 y=0");
    // Six objects, one line each: the stage, the root, the panel, its button and text field, and
    // the outer button.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 6);
}

TEST_F(RunnerTest, StateIsTheSameForTheSameSeedAndDate) {
    opts.seed = 42;
    opts.dateMs = parseCivilDate("2030-05-06 07:08:09");
    const std::string script = "frames 2\nclick btn\nwait 50\nstate\n";
    ASSERT_EQ(run(script), 0) << err;
    std::string first = out;
    ASSERT_EQ(run(script), 0) << err;
    EXPECT_EQ(out, first);
    auto s = nlohmann::json::parse(first);
    // The script plays only a few frames, well under a second, so the clock still shows the second
    // it started on.
    EXPECT_EQ(s["date"], nlohmann::json({2030, 5, 6, 7, 8, 9}));
    // With the date and the script unchanged, the random number is what can make the output
    // differ.
    opts.seed = 43;
    ASSERT_EQ(run(script), 0) << err;
    EXPECT_NE(out, first);
}

TEST_F(RunnerTest, HeadlessDateDefaultsToTheStartOf2026) {
    EXPECT_EQ(state("")["date"], nlohmann::json({2026, 1, 1, 0, 0, 0}));
}

TEST_F(RunnerTest, AndroidFlagReachesTheHostVersion) {
    opts.android = true;
    EXPECT_NE(state("")["version"].get<std::string>().find("AND"), std::string::npos);
}

TEST_F(RunnerTest, PortalCallsArePrinted) {
    opts.portal = true;
    ASSERT_EQ(run(""), 0) << err;
    EXPECT_EQ(out, "portal showSort\nportal showGameList\nportal showRefer 1234\nportal showRefer 12.5\n");
}

TEST_F(RunnerTest, CommentsAndBlankLinesAreSkipped) {
    // The blanks before the hash and the carriage return at the end must not become part of the
    // key's name.
    ASSERT_EQ(run("# a comment\n\n   \nkey back   # trailing\r\n"), 0) << err;
    EXPECT_EQ(seen->events, std::vector<std::string>{"key back"});
}

TEST_F(RunnerTest, BadCommandsStopWithTheirLineNumber) {
    // The limits are close to a day: 86400001 is one millisecond more than a day, and 2592001 one
    // frame more than a day at 30 frames a second.
    const char* cases[] = {
        "frames",           "frames x",       "frames 1.5",  "wait -1",  "wait 1 2",          "click",
        "click 1 2 3",      "click 1 y",      "click nowhere", "click panel..btn", "move msg.btn", "key up",
        "app sleep",        "bogus",          "print",       "print 10 20", "print nothing.here", "tree a b",
        "tree nothing",     "shot",           "state now",   "frames 1e20", "frames 2592001",    "wait 1e300",
        "wait 86400001",    "until",          "until ticks", "until ticks nope", "until ticks 1 x", "until ticks 1 1e9",
    };
    for (const char* bad : cases) {
        EXPECT_EQ(run(std::string("# first\n") + bad + "\nkey back\n"), 2) << bad;
        EXPECT_EQ(err.rfind("line 2: ", 0), 0u) << bad << " -> " << err;
        EXPECT_TRUE(seen->events.empty()) << bad;
    }
}

TEST_F(RunnerTest, OverlongDeepOrHugeInputStopsWithItsLineNumber) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The line's raw length counts: "key back" followed by 3 MiB of blanks would be a valid
    // command if they were dropped first. The messages below print only the start of each line, as
    // some are megabytes long.
    const std::string cases[] = {
        "until choices.99999999999999999999 1",
        "until story.event " + deep,
        "until story.event " + deep + " 5",
        "until story.event " + std::string(200, '[') + " 5",
        "click " + std::string(size_t(1) << 20, 'x'),
        "key back" + std::string(size_t(3) << 20, ' '),
        std::string(size_t(3) << 20, '\0'),
    };
    for (const std::string& bad : cases) {
        EXPECT_EQ(run("# first\n" + bad + "\nkey back\n"), 2) << bad.substr(0, 60);
        EXPECT_EQ(err.rfind("line 2: ", 0), 0u) << bad.substr(0, 60) << " -> " << err.substr(0, 200);
        EXPECT_TRUE(seen->events.empty()) << bad.substr(0, 60);
    }
    // With the six characters of "click " the line is exactly 1 MiB long, and it still gets as far
    // as the path lookup.
    EXPECT_EQ(run("click " + std::string((size_t(1) << 20) - 6, 'x')), 2);  // just under the cap: a path, not found
    EXPECT_EQ(err.rfind("line 1: nothing on the display list", 0), 0u) << err.substr(0, 100);
}

TEST_F(RunnerTest, RepeatPlaysItsBlockNTimesNestedBlocksIncluded) {
    // Two rounds of one click and three frames give two clicks and 6 ticks. The block repeated 0
    // times must leave no "key back" behind.
    auto s = state("repeat 2  # twice\nclick btn\nrepeat 3\nframes 1\nend\nend\nrepeat 0\nkey back\nend");
    EXPECT_EQ(seen->events, (std::vector<std::string>{"btn down", "btn up", "btn down", "btn up"}));
    EXPECT_EQ(s["ticks"], 6);
}

TEST_F(RunnerTest, RepeatErrorsNameTheirLine) {
    const struct {
        const char* script;
        const char* err;
    } cases[] = {
        {"repeat\nend", "line 2: usage: repeat N\n"},
        {"repeat x\nend", "line 2: bad count 'x'\n"},
        {"repeat 1.5\nend", "line 2: bad count '1.5'\n"},
        {"repeat 2592001\nend", "line 2: bad count '2592001'\n"},
        {"repeat 1 2\nend", "line 2: usage: repeat N\n"},
        {"end", "line 2: end without repeat\n"},
        {"repeat 2\nrepeat 1\nkey back\nend", "line 2: repeat without end\n"},
        {"repeat 2\nframes 1\nbogus\nend", "line 4: unknown command 'bogus'\n"},  // the line in the script
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(std::string("# first\n") + c.script + "\nkey back\n"), 2) << c.script;
        EXPECT_EQ(err, c.err) << c.script;
        EXPECT_TRUE(seen->events.empty()) << c.script;
    }
}

TEST_F(RunnerTest, HostExitInsideARepeatEndsTheRun) {
    EXPECT_EQ(run("repeat 5\nframes 1\nend\nbogus\n", true, 2), 0) << err;
    EXPECT_EQ(seen->frames, 2);
}

TEST_F(RunnerTest, UntilRunsFramesUntilTheStateHoldsTheValue) {
    auto s = state("frames 2\nuntil ticks 7\nuntil ticks 7");
    EXPECT_EQ(s["ticks"], 7);  // already there: no frame more
    // The inner state call is a complete run of its own, played first to learn the version. A
    // string is wanted as JSON, hence the quotes, and the last 5 is the frame limit. Both values
    // hold at once, so no frame passes.
    s = state("until date.0 2026 # a comment\nuntil version \"" + state("")["version"].get<std::string>() + "\" 5");
    EXPECT_EQ(s["ticks"], 0);
}

TEST_F(RunnerTest, UntilNotReachedNamesPathWantedAndFound) {
    EXPECT_EQ(run("until ticks 50 4\nkey back\n"), 2);
    EXPECT_EQ(err, "line 1: until ticks: wanted 50, found 4 after 4 frames\n");
    EXPECT_TRUE(seen->events.empty());
    // This snapshot has no "story", yet that is no error at once: the frames up to the limit are
    // played before the run gives up.
    EXPECT_EQ(run("until story.event -1 2\n"), 2);
    EXPECT_EQ(err, "line 1: until story.event: wanted -1, found nothing after 2 frames\n");
}

// Records how much had been written at each flush.
class FlushLog : public std::stringbuf {
public:
    std::vector<size_t> flushedAt;

protected:
    // Flushing an ostream ends up here. The size is that of all text so far, so it can be compared
    // with positions in the whole output.
    int sync() override {
        flushedAt.push_back(str().size());
        return std::stringbuf::sync();
    }
};

TEST_F(RunnerTest, OutputIsFlushedAfterEveryCommand) {
    seen = std::make_shared<Seen>();
    std::istringstream in("state\nframes 1\nprint panel\n");
    FlushLog log;
    std::ostream o(&log);
    std::ostringstream e;
    ASSERT_EQ(runHeadless(opts, testHooks(seen), in, o, e), 0) << e.str();
    const std::string text = log.str();
    const size_t afterState = text.find('\n') + 1;
    // Both ends must be among the flush points: that of the state line and that of the print line.
    // The frames command between them prints nothing.
    for (size_t at : {afterState, text.size()})
        EXPECT_NE(std::find(log.flushedAt.begin(), log.flushedAt.end(), at), log.flushedAt.end()) << at;
}

// The temporary directory pointed at a fresh one of its own while it lives, so that no run of
// another test, in parallel, makes or removes a scratch directory where this test looks.
class OwnTempDir {
public:
    explicit OwnTempDir(const fs::path& path) : path_(path) {
        // Copied into a string, because setenv may invalidate the pointer getenv returned. An
        // empty was_ records that the variable was not set, and the destructor then unsets it
        // again.
        if (const char* was = std::getenv("TMPDIR")) was_ = was;
        // The directory has to exist before use, as temp_directory_path reports an error for a
        // path that is not a directory.
        fs::create_directories(path_);
        setenv("TMPDIR", path_.c_str(), 1);
    }
    ~OwnTempDir() {
        if (was_) setenv("TMPDIR", was_->c_str(), 1);
        else unsetenv("TMPDIR");
        // With an error_code the removal does not throw on a file system error, which would end
        // the program inside a destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }

private:
    fs::path path_;
    std::optional<std::string> was_;
};

TEST_F(RunnerTest, WithoutADataDirTheRunUsesAScratchDirectoryAndRemovesIt) {
    opts.dataDir.reset();
    const OwnTempDir tmp(dir.string() + "-tmp");
    auto before = [] {
        std::set<std::string> names;
        // The prefix ends in a hyphen, so the fixture's own "veskora-runner-" directories do not
        // match.
        for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
            if (e.path().filename().string().rfind("veskora-run-", 0) == 0) names.insert(e.path().string());
        return names;
    };
    const auto existing = before();
    std::string during;
    seen = std::make_shared<Seen>();
    GameHooks hooks = testHooks(seen);
    // Called by the state command while the run is still going, the moment when its scratch
    // directory can be seen.
    hooks.snapshot = [&] {
        for (const auto& name : before())
            if (!existing.count(name)) during = name;
        return nlohmann::json::object();
    };
    std::istringstream in("state\n");
    std::ostringstream o, e;
    ASSERT_EQ(runHeadless(opts, hooks, in, o, e), 0) << e.str();
    // Without this check an empty name would pass the next one, having shown nothing.
    ASSERT_FALSE(during.empty());
    EXPECT_FALSE(fs::exists(during));
    EXPECT_EQ(before(), existing);
}

// A directory the run makes and removes holds nothing that must outlive a power cut; one the
// caller names (the player's, a test's) gets every save onto the disk.
TEST_F(RunnerTest, OnlyTheScratchDirectorysSavesAreNotSyncedToDisk) {
    using Writes = platform::FileStoreBackend::Writes;
    // The named directory comes first, because the reset below clears the fixture's option for the
    // rest of the test.
    for (bool named : {true, false}) {
        SCOPED_TRACE(named ? "--data-dir" : "scratch");
        if (!named) opts.dataDir.reset();
        // Stays empty if state was never played or the backend is of another type, and then
        // matches neither expected value.
        std::optional<Writes> writes;
        seen = std::make_shared<Seen>();
        GameHooks hooks = testHooks(seen);
        hooks.snapshot = [&] {
            auto* files = dynamic_cast<platform::FileStoreBackend*>(&rt::Runtime::current().storeBackend());
            if (files) writes = files->writes();
            return nlohmann::json::object();
        };
        std::istringstream in("state\n");
        std::ostringstream o, e;
        ASSERT_EQ(runHeadless(opts, hooks, in, o, e), 0) << e.str();
        EXPECT_EQ(writes, named ? Writes::Durable : Writes::Unsynced);
    }
}

TEST_F(RunnerTest, TypingWithNoInputFieldIsAnError) {
    EXPECT_EQ(run("type hello\n", false), 2);
    EXPECT_EQ(err.rfind("line 1: ", 0), 0u) << err;
}

TEST_F(RunnerTest, StoresAreWrittenOnAnErrorExitToo) {
    // The only store was filled at boot, before the bad line was read, so its file shows that the
    // failed run still saved.
    ASSERT_EQ(run("bogus\n"), 2);
    EXPECT_TRUE(fs::exists(dir / "testgame.json"));
}

}  // namespace
}  // namespace veskora
