// End-to-end runs of the veskora binary.
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// What one run left behind: the exit status, or -1 when the command did not exit normally, and the
// full text of both output streams.
struct Result {
    int status = -1;
    std::string out, err;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a directory of its own, which is the working directory of the runs it starts and
// is deleted afterwards.
class BinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time in different
        // processes apart.
        dir = fs::temp_directory_path() /
              ("veskora-bin-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the binary in `dir` through the shell: `env` before it, `args` after it.
    Result run(const std::string& args, const std::string& env = "") {
        // The shell reads the whole line, so `args` may hold a redirection such as "< file", and
        // `env` may be assignments or a wrapper command. Changing directory first makes relative
        // names such as "data" land in `dir`. The output files are overwritten by the next run.
        std::string cmd = "cd '" + dir.string() + "' && " + env + " '" VESKORA_BINARY "' " + args + " >out.txt 2>err.txt";
        int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out.txt"), slurp(dir / "err.txt")};
    }
    static std::string scenario(const std::string& name) {
        return "'" VESKORA_SOURCE_DIR "/tests/scenarios/" + name + "'";
    }

    fs::path dir;
};

// The fixed seed and date take chance and the clock out of the comparison. Both runs use the same
// data directory, so the second starts with the stores the first one left and must still print the
// same.
TEST_F(BinaryTest, ScriptAndStandardInputRunsAreIdentical) {
    const std::string opts = " --data-dir data --seed 7 --date '2026-03-04 05:06:07'";
    Result a = run("--headless --script " + scenario("smoke.txt") + opts);
    ASSERT_EQ(a.status, 0) << a.err;
    Result b = run("--headless" + opts + " < " + scenario("smoke.txt"));
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(a.out, b.out);
    // The first line of output is the scenario's state dump and must be valid JSON by itself.
    auto stateLine = a.out.substr(0, a.out.find('\n'));
    EXPECT_TRUE(nlohmann::json::accept(stateLine)) << stateLine;
    EXPECT_NE(a.out.find("type=stage"), std::string::npos);
}

TEST_F(BinaryTest, ShotWritesAStageSizedPng) {
    ASSERT_EQ(run("--headless --data-dir data --script " + scenario("smoke.txt")).status, 0);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, (dir / "smoke.png").c_str())) << image.message;
    EXPECT_EQ(image.width, 850u);
    EXPECT_EQ(image.height, 500u);
    image.format = PNG_FORMAT_ARGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << image.message;
    // Something is drawn: the stage is neither blank nor one flat colour.
    std::set<uint32_t> colours;
    // In this format each pixel is four bytes with alpha first, so the colour is in bytes 1 to 3;
    // alpha is left out of the comparison.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        colours.insert(uint32_t(pixels[i + 1]) << 16 | uint32_t(pixels[i + 2]) << 8 | pixels[i + 3]);
    EXPECT_GT(colours.size(), 2u);
}

TEST_F(BinaryTest, UnmatchedPathExitsWithTheLineNumber) {
    Result r = run("--headless --data-dir data --script " + scenario("bad_path.txt"));
    EXPECT_EQ(r.status, 2);
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the line number.
    EXPECT_EQ(r.err.rfind("line 4: ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST_F(BinaryTest, BadOptionsPrintUsage) {
    // In order: an unknown option, a missing value, a seed that is no number, a thirteenth month,
    // a script without --headless, and an empty directory name.
    for (const char* args : {"--bogus", "--seed", "--seed x", "--date 2026-13-01", "--script a.txt", "--headless --data-dir ''"}) {
        Result r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("usage: veskora"), std::string::npos) << args;
    }
    // An empty directory would fall back on the player's own saves.
    Result r = run("--headless --data-dir '' < /dev/null");
    EXPECT_EQ(r.err.rfind("veskora: --data-dir needs a directory, not an empty value\n", 0), 0u) << r.err;
}

// Reuses the failing scenario, so the line number in the message shows that the script really was
// read from standard input.
TEST_F(BinaryTest, ScriptDashReadsStandardInput) {
    Result a = run("--headless --data-dir data --script - < " + scenario("bad_path.txt"));
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(a.err.rfind("line 4: ", 0), 0u) << a.err;
}

TEST_F(BinaryTest, AScriptThatIsADirectoryIsAnError) {
    Result r = run("--headless --data-dir data --script .");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "veskora: script '.' is a directory\n");
}

TEST_F(BinaryTest, HelpListsEveryOptionAndCommandOnALineOfItsOwn) {
    Result r = run("--help");
    ASSERT_EQ(r.status, 0);
    // The leading newline added below ties each entry to the start of a line, and the trailing
    // space makes sure the name or argument ends there.
    for (const char* line : {"  --headless ", "  --script FILE|- ", "  --data-dir DIR ", "  --seed N ", "  --date ",
                             "  --android ", "  --portal ", "  --help ", "  frames N ", "  wait MS ",
                             "  until PATH VALUE [N] ", "  click T ", "  press T ", "  move T ", "  release T ",
                             "  key back|menu ", "  type TEXT ", "  app background|foreground ", "  print PATH ",
                             "  state ", "  tree [PATH] ", "  shot FILE "})
        EXPECT_NE(r.out.find(std::string("\n") + line), std::string::npos) << line;
    EXPECT_NE(r.out.find("temporary directory"), std::string::npos);
}

TEST_F(BinaryTest, AMissingFontIsReportedOnceWithOnePrefix) {
    Result r = run("--headless --data-dir data < /dev/null", "VESKORA_FONT=/no/such/font.ttf");
    EXPECT_EQ(r.status, 1);
    // Comparing the whole stream, not searching it, is what catches a second report or a doubled
    // prefix.
    EXPECT_EQ(r.err, "veskora: VESKORA_FONT=/no/such/font.ttf cannot be read\n");
}

TEST_F(BinaryTest, AHeadlessRunWithoutDataDirLeavesThePlayersSavesAlone) {
    // TMPDIR must exist before the run. HOME and XDG_DATA_HOME point into the test directory too,
    // so a store written to the usual places would show up here, and the temporary directory must
    // be gone at the end.
    fs::create_directories(dir / "tmp");
    Result r = run("--headless < " + scenario("smoke.txt"),
                   "HOME=" + dir.string() + " XDG_DATA_HOME=" + (dir / "xdg").string() + " TMPDIR=" + (dir / "tmp").string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(dir / "xdg"));
    EXPECT_FALSE(fs::exists(dir / ".local"));
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

TEST_F(BinaryTest, NoDisplayPointsToHeadless) {
    // Uses the env command because a plain assignment could only empty these variables, not remove
    // them.
    Result r = run("--data-dir data", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("veskora: no display available; run with --headless (see README)"), std::string::npos)
        << r.err;
}

// At exit only the stores that changed are written: the others keep their files as they were.
TEST_F(BinaryTest, UnchangedStoresAreNotRewrittenAtExit) {
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the binary reads it.
    std::ofstream(dir / "idle.txt") << "frames 30\nwait 1000\n";
    ASSERT_EQ(run("--headless --data-dir data --script idle.txt").status, 0);
    auto stores = [&] {
        std::vector<fs::path> files;
        for (const auto& f : fs::directory_iterator(dir / "data"))
            if (f.path().extension() == ".json") files.push_back(f.path());
        return files;
    };
    // A time a year back cannot be mistaken for a fresh write, however close together the runs
    // are.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (const auto& f : stores()) fs::last_write_time(f, old);
    auto rewritten = [&] {
        int n = 0;
        for (const auto& f : stores()) n += fs::last_write_time(f) != old;
        return n;
    };
    // Makes sure there are files to watch; with none, the count of rewritten files would be 0 for
    // the wrong reason.
    ASSERT_EQ(stores().size(), 9u);
    ASSERT_EQ(run("--headless --data-dir data --script idle.txt").status, 0);
    EXPECT_EQ(rewritten(), 0);
    // The first visit to the notice fills the profile: that file alone is written.
    ASSERT_EQ(run("--headless --data-dir data --script " + scenario("title_first_run.txt")).status, 0);
    // The old times are not set again between the runs. As the count was 0 before, the one file
    // counted here was written by the last run.
    EXPECT_EQ(rewritten(), 1);
}

// A player who may read the data directory but not write it is told that progress will not
// be saved, and the notice's OK leads on to the menu.
TEST_F(BinaryTest, AnUnwritableDataDirectoryPlaysOnWithoutSaving) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "notice.txt") << "click t_chinese\nframes 1\nprint tips.note\nclick ok\nframes 10\nstate\n";
    std::string as;  // root drops to nobody, who owns neither the directory nor the files
    // Permission bits do not stop root, so clearing them would have no effect there; any other
    // user simply loses write permission.
    if (::geteuid() == 0)
        as = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    else
        fs::permissions(dir / "data", fs::perms(0555));
    Result r = run("--headless --data-dir data --script notice.txt", as);
    // Gives write permission back, so that TearDown can delete whatever the run may have left in
    // the directory.
    fs::permissions(dir / "data", fs::perms(0755));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "veskora: data cannot be written (Permission denied); this run will not write the stores\n");
    EXPECT_NE(r.out.find("进度不会保存。"), std::string::npos) << r.out;
    // The output ends in a newline, so the search starts one character before it: in "x\ny\n" it
    // finds the newline at 1 and the line starts at 2.
    const std::string lastLine = r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1);
    EXPECT_EQ(nlohmann::json::parse(lastLine)["title"], 0) << "on the menu";
    EXPECT_TRUE(fs::is_empty(dir / "data"));
}

// The window loop runs on SDL's dummy video driver and ends cleanly when asked to quit.
TEST_F(BinaryTest, WindowRunsUntilQuit) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Set after the fork, so the variables change in the child alone and later tests do not
        // see them.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(VESKORA_BINARY, VESKORA_BINARY, "--data-dir", (dir / "data").c_str(), nullptr);
        // Reached only when execl failed. _exit ends the child at once, without running the test
        // program's exit handlers in a second process.
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    int status = 0;
    // With WNOHANG, 0 means that the child is still running; its process id here would mean that
    // it has already ended.
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the window ended by itself";
    kill(pid, SIGTERM);  // SDL turns it into a quit event
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // True only if the program ended through its own exit; a SIGTERM left to its default action
    // would show as death by signal.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
