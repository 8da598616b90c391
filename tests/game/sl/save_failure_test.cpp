/*
 * Checks that a save which cannot be written tells the player why: in the autosave notice, in the
 * save dialog and at start-up. Withheld puts an obstacle into the data directory, a scripted run
 * then tries to save, and the text that shownText takes from the printed line is compared with the
 * one reason builds. The obstacle has to be in place before the run starts.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "support/title_harness.h"

namespace veskora::testing {
namespace {

// What keeps a store from being written, set up in the data directory before the run.
enum class Obstacle { None, Directory, Fifo, DanglingLink, SecondInstance };

// Keeps a second instance alive for as long as the object exists, so it is declared before the run
// and stays in scope to the end of the test. The other obstacles are entries in the directory and
// remain there by themselves.
struct Withheld {
    std::unique_ptr<platform::FileStoreBackend> holder;  // another instance, while it lives
    std::ostringstream holderErrors;

    Withheld(const TempDir& dir, const std::string& store, Obstacle obstacle) {
        const fs::path file = dir.path / (store + ".json");
        switch (obstacle) {
            case Obstacle::None: break;
            case Obstacle::Directory: fs::create_directory(file); break;
            // Opening a pipe for reading normally blocks until a writer comes, so a game that
            // simply opened this store would hang.
            case Obstacle::Fifo: ::mkfifo(file.c_str(), 0644); break;
            // The directory "gone" does not exist, so writing through the link could not create
            // the file either.
            case Obstacle::DanglingLink: fs::create_symlink(dir.path / "gone" / "slot.json", file); break;
            case Obstacle::SecondInstance:
                holder = std::make_unique<platform::FileStoreBackend>(dir.path, holderErrors);
                break;
        }
    }
};

// Why a store in `dir` is not written, as the game tells the player.
std::string reason(const TempDir& dir, const std::string& store, Obstacle obstacle) {
    // A second instance holds the directory as a whole, so its text names the directory; the
    // obstacles inside it name the store's own path.
    if (obstacle == Obstacle::SecondInstance) return "another instance is using " + dir.path.string();
    return (dir.path / (store + ".json")).string() + " is not a regular file";
}

// The text a `print` line shows.
std::string shownText(const std::string& printed) {
    // Takes what stands between the opening quote, 7 characters on, and the last character of the
    // line. In `a text="ok"` the match is at 1 and the length 11, which leaves 11 - 1 - 8 = 2
    // characters. This needs the text to be the last field; a line without one gives an empty
    // string.
    const size_t at = printed.find(" text=\"");
    return at == std::string::npos ? "" : printed.substr(at + 7, printed.size() - at - 8);
}

struct AutoSaveCase {
    const char* what;
    Obstacle obstacle;
};

void PrintTo(const AutoSaveCase& c, std::ostream* os) { *os << c.what; }

class AutoSaveNotice : public ::testing::TestWithParam<AutoSaveCase> {};

// The notice that says a save happened comes only after one did; otherwise a notice of its own
// says why, and nothing is written.
TEST_P(AutoSaveNotice, SaysWhetherTheWriteHappened) {
    const AutoSaveCase& c = GetParam();
    TempDir dir;
    Withheld withheld(dir, "veskora1", c.obstacle);
    const bool written = c.obstacle == Obstacle::None;
    // The extra print reads the reason out of the failure notice, so it is added just for the
    // withheld cases.
    const RunResult run =
        runScript(scenario("tutorial_autosave.txt") + (written ? "" : "print autoSave.t\n"), dir);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.states.size(), 1u);
    // The count is 1 whether or not the write succeeded; the symbol name below tells the two
    // apart.
    EXPECT_EQ(run.last()["autosaves"], 1) << "the wake-up's end";
    ASSERT_FALSE(run.prints.empty());
    // The space at the end matters: without it AutoSaveFailed would pass for AutoSave as well.
    EXPECT_EQ(run.prints[0].find(written ? "name=autoSave symbol=AutoSave " : "name=autoSave symbol=AutoSaveFailed "),
              0u)
        << run.prints[0];
    // Looks at the disk itself through a fresh backend, independent of what the notice claims.
    platform::FileStoreBackend files(dir.path, withheld.holderErrors);
    const auto onDisk = files.load("veskora1");
    if (written) {
        ASSERT_TRUE(onDisk);
        EXPECT_EQ((*onDisk)["saved"], rt::Value(1));
    } else {
        EXPECT_FALSE(onDisk);
        EXPECT_EQ(shownText(run.prints.back()), reason(dir, "veskora1", c.obstacle));
    }
}

INSTANTIATE_TEST_SUITE_P(Autosave, AutoSaveNotice,
                         ::testing::Values(AutoSaveCase{"Written", Obstacle::None},
                                           AutoSaveCase{"SlotIsADirectory", Obstacle::Directory},
                                           AutoSaveCase{"SecondInstance", Obstacle::SecondInstance}),
                         [](const auto& info) { return std::string(info.param.what); });

// Into play in the main game, then the options' save dialog, slot 3 and yes.
const char* const kSaveInSlotThree =
    "click t_chinese\nclick ok\nframes 10\nclick t_newGame\nclick no\nclick ID.ok\nframes 75\n"
    "click b_option\nclick Option.t_save\nclick SL.tips.mc.go\nclick SL.tips.mc.ok\n"
    "print SL.b3.m\nclick SL.b3\nclick SL.tips.yes\nprint SL.tips\nprint SL.tips.tt\n";

struct SlotCase {
    const char* what;
    Obstacle obstacle;
    const char* button;  // what slot 3's button says: a link that leads nowhere holds nothing
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.what; }

class SaveIntoAWithheldSlot : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SaveIntoAWithheldSlot, SaysWhyAndKeepsTheQuestionOpen) {
    const SlotCase& c = GetParam();
    TempDir dir;
    Withheld withheld(dir, "veskora3", c.obstacle);
    const RunResult run = runFreePlay(kSaveInSlotThree, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    // With a different number of prints the indexes below would point at the wrong object or at
    // none.
    ASSERT_EQ(run.prints.size(), 3u) << run.err;
    EXPECT_EQ(shownText(run.prints[0]), c.button);
    EXPECT_NE(run.prints[1].find("SL.tips frame=2 "), std::string::npos) << "the question stays: " << run.prints[1];
    // The line break is a backslash and an n here, because printed text is escaped.
    EXPECT_EQ(shownText(run.prints[2]), "档案3保存失败：\\n" + reason(dir, "veskora3", c.obstacle));
}

INSTANTIATE_TEST_SUITE_P(
    Slots, SaveIntoAWithheldSlot,
    ::testing::Values(SlotCase{"Directory", Obstacle::Directory, "档案无法读取"},
                      SlotCase{"Fifo", Obstacle::Fifo, "档案无法读取"},
                      SlotCase{"DanglingLink", Obstacle::DanglingLink, "Local:"},
                      SlotCase{"SecondInstance", Obstacle::SecondInstance, "Local:"}),
    [](const auto& info) { return std::string(info.param.what); });

// Past the file-size limit the system would end the game in the middle of the write; the
// save fails with its reason instead, and the game plays on.
TEST(SaveFailure, AFileSizeLimitMakesTheSaveFailWithItsReason) {
    TempDir dir;
    // Runs in a child process, so the lowered limit ends with it and does not touch later tests.
    // Failed expectations in the child would not reach the parent; the outcome is therefore passed
    // on as the exit code, 0 when the run ended well and gave the reason.
    EXPECT_EXIT(
        {
            const RunResult run = runFreePlay(kSaveInSlotThree, dir, [] {
                // The current limits are read first, so the hard limit goes back unchanged and
                // just the soft one is lowered.
                rlimit limit{};  // room for the profile, not for a slot
                ::getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = 8192;
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
            const bool told = run.prints.size() == 3 && shownText(run.prints[2]) ==
                                                            "档案3保存失败：\\n" + (dir.path / "veskora3.json").string() +
                                                                ": File too large";
            std::exit(run.status == 0 && told ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SaveFailure, UnreadableSlotsAreNamedAtStartUpAndMarkedInTheLoadDialog) {
    TempDir dir;
    // Slots 3 and 5 are blocked in two different ways and slot 4 is left alone, to show that an
    // empty slot is marked differently from an unreadable one.
    Withheld three(dir, "veskora3", Obstacle::Directory), five(dir, "veskora5", Obstacle::Fifo);
    const RunResult run = runFreePlay(
        "click t_chinese\nframes 1\nprint tips.note\nclick ok\nframes 10\nclick t_newGame\nclick no\nclick ID.ok\n"
        "frames 75\nclick b_option\nclick Option.t_load\nclick SL.tips.mc.go\nclick SL.tips.mc.ok\n"
        "print SL.b3.m\nprint SL.b4.m\nprint SL.b5.m\nclick SL.b3\nprint SL.tips\nstate\n",
        dir);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.prints.size(), 5u) << run.err;
    const std::string note = shownText(run.prints[0]);
    // Cuts out the last paragraph: the escaped double break is 4 characters long, and the text
    // begins right after it.
    EXPECT_EQ(note.substr(note.rfind("\\n\\n") + 4), "4.档案3、档案5无法读取：本次游戏不会写入，其余进度照常保存。");
    EXPECT_EQ(shownText(run.prints[1]), "档案无法读取");
    EXPECT_EQ(shownText(run.prints[2]), "Local:") << "an empty slot";
    EXPECT_EQ(shownText(run.prints[3]), "档案无法读取");
    EXPECT_NE(run.prints[4].find("SL.tips frame=1 "), std::string::npos) << "nothing to load: " << run.prints[4];
    // This text comes from parsed JSON, so its line breaks are real ones, unlike those in the
    // printed lines.
    EXPECT_EQ(run.last()["message"], "\n\n档案3无法读取");
    std::ostringstream quiet;
    EXPECT_EQ((*platform::FileStoreBackend(dir.path, quiet).load("veskora0"))["ID"], rt::Value("玩家"))
        << "the profile is written all the same";
}

}  // namespace
}  // namespace veskora::testing
