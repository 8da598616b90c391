#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include "platform/file_store.h"

namespace veskora::platform {
namespace {

namespace fs = std::filesystem;
using rt::Value;

// A slot-sized record: a name to tell it by and photo-like bytes to make the write last.
Value record(const char* which, uint8_t fill) {
    Value r = Value::record();
    r["saved"] = 1;
    r["b_d"] = which;
    r["p"] = Value::array();
    for (int k = 0; k < 8; ++k) r["p"].push(Value::Bytes(20000, uint8_t(fill + k)));
    return r;
}

// A process saving slot 3 over and over is killed at random moments: every time, the file
// left behind holds one whole record, the one before or the one after.
TEST(FileStoreKill, AKilledSaveLeavesOneWholeRecord) {
    const fs::path dir = fs::temp_directory_path() / ("veskora-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::ostringstream err;
    const Value a = record("a", 1), b = record("b", 100);
    ASSERT_TRUE(FileStoreBackend(dir, err).save("veskora3", a));

    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayUs(0, 12000);
    constexpr int kKills = 300;
    int sawA = 0, sawB = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::ostringstream quiet;
            FileStoreBackend backend(dir, quiet);
            for (int i = 0; i < 100000; ++i) backend.save("veskora3", i % 2 ? a : b);
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        std::ostringstream errors;
        FileStoreBackend reader(dir, errors);
        auto loaded = reader.load("veskora3");
        ASSERT_TRUE(loaded) << "after kill " << kill << ": " << errors.str();
        ASSERT_TRUE(*loaded == a || *loaded == b) << "after kill " << kill;
        (*loaded == a ? sawA : sawB) += 1;
        ASSERT_FALSE(fs::exists(dir / "veskora3.json.bad"));
    }
    fs::remove_all(dir);
    // The kills fell both between and during saves of either record.
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
}

}  // namespace
}  // namespace veskora::platform
