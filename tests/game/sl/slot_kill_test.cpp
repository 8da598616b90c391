#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "game/sl/sl_data.h"
#include "game/sl/slot_fixture.h"

namespace veskora::testing {
namespace {

using SlotKill = SlotGame;

// A process saving slot 3 over and over is killed at random moments: every time, the file
// left behind holds one whole record, the one before or the one after, and it loads.
TEST_F(SlotKill, AKilledSaveLeavesTheOldRecordOrTheNew) {
    startPlaying(Mode::MainGame);
    dress();
    for (int k = 0; k < 24; ++k) Album::p.push_back(takePhoto(*Screen::child(ui::kView)));
    Album::p.resize(24);
    SL_data::write(*SL::slot(3));
    const rt::Value a = SL::slot(3)->data;
    Room::room = 30;  // the player moved on, to its first view
    Room::cam = 1;
    Album::p.pop_back();
    SL_data::write(*SL::slot(3));
    const rt::Value b = SL::slot(3)->data;
    const fs::path slots = dir_.path / "kill";
    std::ostringstream quiet;
    ASSERT_TRUE(platform::FileStoreBackend(slots, quiet).save("veskora3", a));

    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayUs(0, 12000);
    int sawA = 0, sawB = 0;
    for (int kill = 0; kill < 300; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::FileStoreBackend backend(slots, quiet);
            for (int i = 0; i < 100000; ++i) backend.save("veskora3", i % 2 ? a : b);
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        std::ostringstream errors;
        auto loaded = platform::FileStoreBackend(slots, errors).load("veskora3");
        ASSERT_TRUE(loaded) << "after kill " << kill << ": " << errors.str();
        ASSERT_TRUE(*loaded == a || *loaded == b) << "after kill " << kill;
        rt::Store probe("veskora3");
        probe.data = *loaded;
        ASSERT_TRUE(SL_data::fits(probe)) << "after kill " << kill;
        (*loaded == a ? sawA : sawB) += 1;
    }
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0) << "the kills fell during saves of either record";
}

}  // namespace
}  // namespace veskora::testing
