/*
 * Tests the back end that keeps each store as a JSON file in one directory, and the choice of that
 * directory. The tests write through one FileStoreBackend and read through another, or put files
 * in place by hand, then compare file bytes, messages and directory contents. The first back end
 * on a directory holds its lock until it is destroyed and a second one only reads, so the lifetime
 * of each object matters to the results. Some tests fork, to act as another user or to get the id
 * of an ended process.
 */
#include "platform/file_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "platform/value_json.h"
#include "runtime/runtime.h"

namespace veskora::platform {
namespace {

namespace fs = std::filesystem;
using rt::Value;

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives empty
// text, not an error.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held. The stream is a temporary, so the file is flushed and closed when
// the statement ends and a back end can read it on the next line.
void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

Value recordWith(const std::string& key, Value v) {
    Value r = Value::record();
    r[key] = std::move(v);
    return r;
}

// A fresh data directory per test, removed afterwards.
class FileStoreTest : public testing::Test {
protected:
    // Suite, test name and process id make the directory unique, so test programs running side by
    // side do not share one. Slashes, which parameterized test names contain, would otherwise
    // split it into subdirectories.
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string id = std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid());
        for (char& ch : id)
            if (ch == '/') ch = '_';
        root = fs::temp_directory_path() / ("veskora-" + id);
        fs::remove_all(root);
        // Only the path is set; nothing is created. A test that writes files by hand has to create
        // the directory first, while a save creates it by itself.
        dir = root / "data";
    }
    void TearDown() override { fs::remove_all(root); }

    // Uses two back ends, so the value has to come from the file and not from memory. Each is a
    // temporary that ends with its statement, which frees the lock before the next one opens. When
    // nothing loads, a default Value is returned so that the caller's comparison can still run.
    Value roundTrip(const Value& data) {
        EXPECT_TRUE(FileStoreBackend(dir, err).save("s", data));
        auto loaded = FileStoreBackend(dir, err).load("s");
        EXPECT_TRUE(loaded);
        return loaded.value_or(Value());
    }

    fs::path root, dir;
    // Collects the messages of the back ends given to it, so one check for empty text at the end
    // of a test covers them all.
    std::ostringstream err;
};

TEST_F(FileStoreTest, EveryKindReadsBackAsWritten) {
    Value sparse = Value::array();
    sparse[0] = 1;
    sparse[3] = "x";  // 1 and 2 never written
    Value nested = Value::array();
    // Indexing creates the arrays on the way, and leaves entry 0 of the innermost one absent.
    nested[0][0][1] = 0.1;
    nested[1].push(Value::record());
    nested[1][0]["k"] = Value::Bytes{};
    Value ordered = Value::record();
    // The keys are not in alphabetical order, so a sorting writer would be noticed. "$bytes2" is
    // close to the "$bytes" marker but has to stay an ordinary key.
    for (const char* key : {"zeta", "alpha", "中", "m", "$bytes2"}) ordered[key] = key;
    Value::Bytes everyByte;
    for (int i = 0; i < 256; ++i) everyByte.push_back(uint8_t(255 - i));

    // Byte strings of length 0 to 4 cover each way a base64 text can end: 1 byte gives two padding
    // signs, 2 bytes give one, 3 give none. The number 2^53+2 lies beyond the range where a double
    // holds every integer, yet is itself exact.
    struct Case {
        const char* what;
        Value value;
    } cases[] = {
        {"null", Value::null()},
        {"true", true},
        {"false", false},
        {"0.1", 0.1},
        {"3.9", 3.9},
        {"1e300", 1e300},
        {"smallest", std::numeric_limits<double>::denorm_min()},
        {"largest", std::numeric_limits<double>::max()},
        {"2^53+2", 9007199254740994.0},
        {"negative", -123456.789},
        {"third", 1.0 / 3},
        {"zero", 0},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"-infinity", -std::numeric_limits<double>::infinity()},
        {"text", "玩家 \"name\"\n\t\\"},
        {"empty text", ""},
        {"empty array", Value::array()},
        {"empty record", Value::record()},
        {"sparse array", sparse},
        {"nested arrays", nested},
        {"record order", ordered},
        {"bytes 0", Value::Bytes{}},
        {"bytes 1", Value::Bytes{0xff}},
        {"bytes 2", Value::Bytes{0, 0x80}},
        {"bytes 3", Value::Bytes{1, 2, 3}},
        {"bytes 4", Value::Bytes{1, 2, 3, 4}},
        {"every byte", everyByte},
    };
    for (const auto& c : cases) {
        Value data = recordWith("v", c.value);
        EXPECT_EQ(roundTrip(data), data) << c.what;
    }
    // Stores all the kinds side by side in one record, to catch one that disturbs its neighbours.
    Value all = Value::record();
    for (const auto& c : cases) all[c.what] = c.value;
    EXPECT_EQ(roundTrip(all), all);
    EXPECT_EQ(err.str(), "");
}

TEST_F(FileStoreTest, SignedZeroAndNaNSurvive) {
    Value back = roundTrip(recordWith("z", -0.0));
    // Looks at the sign bit because -0.0 == 0.0 is true and would hide a lost sign.
    EXPECT_TRUE(std::signbit(back["z"].asNumber(1)));
    back = roundTrip(recordWith("n", std::numeric_limits<double>::quiet_NaN()));
    // NaN is not equal even to itself, so the kind is checked first and then the value with isnan.
    ASSERT_TRUE(back["n"].isNumber());
    EXPECT_TRUE(std::isnan(back["n"].asNumber()));
}

// Absent array entries are written as null, and a null in an array reads as absent: the game
// never stores null in an array. A record keeps its nulls; its absent entries are left out.
TEST_F(FileStoreTest, NullAndAbsentAcrossTheFile) {
    Value data = Value::record();
    data["list"][0] = Value::null();
    // Writing index 2 makes the list three long and leaves index 1 absent, next to the explicit
    // null at index 0.
    data["list"][2] = 5;
    data["gone"];  // created, never set
    data["none"] = Value::null();
    Value back = roundTrip(data);
    ASSERT_EQ(back["list"].size(), 3u);
    EXPECT_TRUE(back["list"][0].isAbsent());
    EXPECT_TRUE(back["list"][1].isAbsent());
    EXPECT_EQ(back["list"][2], Value(5));
    EXPECT_TRUE(back["none"].isNull());
    EXPECT_EQ(back.rec().size(), 2u);  // list, none
    // The null and the absent entry both become null in the list, which is why they cannot be told
    // apart on reading. The number 5 is written as 5.0, and "gone" does not appear.
    EXPECT_EQ(readText(dir / "s.json"), "{\"format\":1,\"data\":{\"list\":[null,null,5.0],\"none\":null}}\n");
}

TEST_F(FileStoreTest, FileIsAnEnvelopeOfJsonWithBase64Bytes) {
    Value data = Value::record();
    // Five bytes make one full base64 group and a padded one: "Man" becomes TWFu and "Ma" becomes
    // TWE=.
    data["b"] = Value::Bytes{'M', 'a', 'n', 'M', 'a'};
    data["n"] = 3.9;
    ASSERT_TRUE(FileStoreBackend(dir, err).save("slot1", data));
    EXPECT_EQ(readText(dir / "slot1.json"), "{\"format\":1,\"data\":{\"b\":{\"$bytes\":\"TWFuTWE=\"},\"n\":3.9}}\n");
}

TEST_F(FileStoreTest, ReadsIntegersWrittenByHand) {
    fs::create_directories(dir);
    // The numbers have no fraction, unlike those a save writes. The last is 2^64-1, the largest
    // unsigned 64-bit integer, which as a double rounds to 2^64, and so does the literal it is
    // compared with.
    writeText(dir / "s.json", R"({"format": 1, "data": {"a": 3, "b": -4, "c": 18446744073709551615}})");
    auto loaded = FileStoreBackend(dir, err).load("s");
    ASSERT_TRUE(loaded);
    EXPECT_EQ((*loaded)["a"], Value(3));
    EXPECT_EQ((*loaded)["b"], Value(-4));
    EXPECT_EQ((*loaded)["c"], Value(18446744073709551615.0));
}

TEST_F(FileStoreTest, MissingFileLoadsNothingQuietly) {
    // A store that was never saved is an ordinary case, so there must be no message.
    EXPECT_FALSE(FileStoreBackend(dir, err).load("none"));
    EXPECT_EQ(err.str(), "");
}

// Synced to disk or not, a save makes its directory, replaces the file whole and leaves nothing else.
TEST_F(FileStoreTest, SaveCreatesTheDirectoryAndLeavesNoTemporary) {
    for (auto writes : {FileStoreBackend::Writes::Durable, FileStoreBackend::Writes::Unsynced}) {
        SCOPED_TRACE(writes == FileStoreBackend::Writes::Durable ? "durable" : "unsynced");
        fs::remove_all(root);
        // Two missing levels, so the save has to create the parents as well.
        dir = root / "a" / "b";
        FileStoreBackend backend(dir, err, writes);
        ASSERT_TRUE(backend.save("s", recordWith("k", "a longer record than the next")));
        ASSERT_TRUE(backend.save("s", recordWith("k", 2)));  // nothing of the longer one stays
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
        // The lock file stays next to the store, so exactly these two names are expected; a
        // leftover temporary would be a third.
        EXPECT_EQ(names, (std::set<std::string>{"s.json", FileStoreBackend::kLockFile}));
        EXPECT_EQ(*backend.load("s"), recordWith("k", 2));
    }
}

TEST_F(FileStoreTest, DamagedFileIsMovedAsideAndReportedOnce) {
    const std::string good = R"({"format":1,"data":{"a":1}})";
    // Each text breaks the expected shape in some way: an object with exactly two members,
    // "format" equal to the number 1 and "data" a record. Cutting three characters from the good
    // text leaves it ending after "a": with no value.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() - 3)},
        {"garbage", "\x89PNG\r\n\x1a\n not json"},
        {"bare record", R"({"a":1})"},
        {"top-level array", "[1,2]"},
        {"no format", R"({"data":{"a":1}})"},
        {"future format", R"({"format":2,"data":{"a":1}})"},
        {"format as text", R"({"format":"1","data":{"a":1}})"},
        {"data not a record", R"({"format":1,"data":[1]})"},
        {"data as bytes", R"({"format":1,"data":{"$bytes":"AA=="}})"},
        {"extra member", R"({"format":1,"data":{},"x":0})"},
        {"bad base64", R"({"format":1,"data":{"b":{"$bytes":"A*=="}}})"},
        {"bad number", R"({"format":1,"data":{"n":{"$number":"lots"}}})"},
        {"broken utf-8", "{\"format\":1,\"data\":{\"t\":\"\xff\xfe\"}}"},
        {"too deep", R"({"format":1,"data":{"a":)" + std::string(1000, '[') + std::string(1000, ']') + "}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeText(dir / "profile.json", c.text);
        std::ostringstream errors;
        FileStoreBackend backend(dir, errors);
        // Damage is known only once a load has looked at the file, so the flag is false before and
        // true after.
        EXPECT_FALSE(backend.damaged("profile"));
        EXPECT_FALSE(backend.load("profile"));
        EXPECT_TRUE(backend.damaged("profile"));
        EXPECT_FALSE(fs::exists(dir / "profile.json"));
        EXPECT_EQ(readText(dir / "profile.json.bad"), c.text);
        const std::string report =
            "veskora: store profile was damaged; moved to " + (dir / "profile.json.bad").string() + ", starting empty\n";
        EXPECT_EQ(errors.str(), report);
        // The file has been moved away, so the second load meets a missing file and stays as quiet
        // as for any store never saved.
        EXPECT_FALSE(backend.load("profile"));  // starts empty, says nothing more
        EXPECT_EQ(errors.str(), report);
    }
}

TEST_F(FileStoreTest, InterruptedWriteLeavesTheOldFileIntact) {
    Value old = recordWith("room", "hall");
    ASSERT_TRUE(FileStoreBackend(dir, err).save("slot", old));
    const std::string oldText = readText(dir / "slot.json");
    // What a crash between writing the temporary file and renaming it leaves behind.
    const fs::path leftover = dir / "slot.json.tmp-1";
    // The number after "tmp-" is a process id. Process 1 is running on any Linux system, so this
    // does not count as left by an ended run and is still there at the end of the test.
    writeText(leftover, R"({"format":1,"data":{"room":"cel)");

    FileStoreBackend backend(dir, err);
    auto loaded = backend.load("slot");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, old);
    EXPECT_EQ(readText(dir / "slot.json"), oldText);
    EXPECT_EQ(err.str(), "");

    Value next = recordWith("room", "cellar");
    // The save goes through a temporary of its own name, so it neither reuses nor disturbs the
    // leftover.
    ASSERT_TRUE(backend.save("slot", next));
    EXPECT_EQ(*backend.load("slot"), next);
    EXPECT_EQ(readText(leftover), R"({"format":1,"data":{"room":"cel)");
}

TEST_F(FileStoreTest, UnwritableDirectoryRefusesAndReportsOnce) {
    fs::create_directories(root);
    writeText(root / "file", "");
    dir = root / "file" / "data";  // under a plain file: cannot exist, even for root
    FileStoreBackend backend(dir, err);
    EXPECT_FALSE(backend.save("slot", recordWith("a", 1)));
    EXPECT_FALSE(backend.save("slot", recordWith("a", 2)));
    const std::string report = err.str();
    const std::string prefix = "veskora: could not write store slot to ";
    // Only the part up to the path is compared, because the reason after it is the system's text.
    // The single newline checked next shows that the second failed save added no message.
    EXPECT_EQ(report.rfind(prefix + (dir / "slot.json").string() + ": ", 0), 0u) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
    // The place and the reason stay, for the player to read, until a save succeeds.
    EXPECT_EQ(backend.saveError("slot"), report.substr(prefix.size(), report.size() - prefix.size() - 1));
    // Errors are kept per store, so one that has not failed has none.
    EXPECT_EQ(backend.saveError("other"), "");
}

TEST_F(FileStoreTest, BrokenUtf8TextDoesNotCostTheSave) {
    // The byte 0xff never occurs in valid UTF-8. The check below compares only the two characters
    // before it and leaves open what the bad byte turns into.
    Value data = recordWith("name", std::string("ok\xff"));
    data["kept"] = 1;
    Value back = roundTrip(data);
    EXPECT_EQ(back["kept"], Value(1));
    EXPECT_EQ(back["name"].asText().substr(0, 2), "ok");
}

TEST_F(FileStoreTest, StoresOfARuntimeGoThroughTheFiles) {
    // Builds a new back end on each call, so the second runtime can know only what the first left
    // in the files.
    auto services = [&] {
        rt::Services s;
        s.stores = std::make_shared<FileStoreBackend>(dir, err);
        return s;
    };
    {
        rt::Runtime runtime(services());
        rt::Store::local("profile").data["best"] = 12;
        EXPECT_EQ(rt::Store::local("profile").flush(), rt::FlushResult::Written);
        // With this set, flush answers Pending and does not write: 13 stays in memory while the
        // file keeps 12.
        runtime.flushPending = true;
        rt::Store::local("profile").data["best"] = 13;
        EXPECT_EQ(rt::Store::local("profile").flush(), rt::FlushResult::Pending);
        // The runtime's back end still holds the lock, so this one may not write, but it can read.
        EXPECT_EQ((*FileStoreBackend(dir, err).load("profile"))["best"], Value(12));
    }
    // The inner block has ended the first runtime and its back end, which frees the directory for
    // this one. It finds 12, so the pending 13 was not written on the way out either.
    rt::Runtime runtime(services());
    EXPECT_EQ(rt::Store::local("profile").data["best"], Value(12));
    EXPECT_FALSE(rt::Store::local("profile").damaged);
}

TEST_F(FileStoreTest, AStoreTellsThatItsFileWasDamaged) {
    fs::create_directories(dir);
    writeText(dir / "slot3.json", "{\"format\":1,\"da");
    rt::Services services;
    services.stores = std::make_shared<FileStoreBackend>(dir, err);
    rt::Runtime runtime(services);
    // Asking for the store loads its file. Damage gives an empty record with the flag set, while
    // slot4, which has no file, is simply new.
    EXPECT_TRUE(rt::Store::local("slot3").damaged);
    EXPECT_EQ(rt::Store::local("slot3").data, Value::record());
    EXPECT_FALSE(rt::Store::local("slot4").damaged);
}

// Whatever stands under a store's name but a regular file of a sane size is never read to its
// end, never written over, and reported once; the run goes on without that store.
TEST_F(FileStoreTest, AStoreThatIsNoRegularFileIsLeftAlone) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* report;
    };
    // Opening a fifo to read can block until a writer comes, and /dev/zero never ends, so the back
    // end has to look at the kind and size before it reads.
    const Case cases[] = {
        {"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "is not a regular file"},
        {"link to an endless file", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "is not a regular file"},
        {"directory", [](const fs::path& f) { fs::create_directory(f); }, "is not a regular file"},
        {"huge file",
         [](const fs::path& f) {
             writeText(f, "");
             // One byte above the limit, the smallest size that must be refused. Growing the file
             // this way writes no data, so the case stays quick.
             fs::resize_file(f, FileStoreBackend::kMaxFileBytes + 1);
         },
         "is larger than 64 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path file = dir / "profile.json";
        c.make(file);
        // Takes the type of the link itself, not of what it points to, so the comparison below
        // would notice a link replaced by a file.
        const auto kind = fs::symlink_status(file).type();
        std::ostringstream errors;
        FileStoreBackend backend(dir, errors);
        EXPECT_FALSE(backend.load("profile"));
        EXPECT_TRUE(backend.writesWithheld());
        EXPECT_FALSE(backend.save("profile", recordWith("a", 1)));
        EXPECT_FALSE(backend.load("profile"));
        // The whole text is compared after two loads and a save, so a repeated message would fail
        // here.
        EXPECT_EQ(errors.str(), "veskora: store profile at " + file.string() + " " + c.report +
                                    "; it is left as it is and not written this run\n");
        EXPECT_EQ(fs::symlink_status(file).type(), kind);
        EXPECT_FALSE(fs::exists(dir / "profile.json.bad"));
    }
    // The directory still holds the last case, the huge file, whose size shows that it was not cut
    // or replaced.
    EXPECT_EQ(fs::file_size(dir / "profile.json"), FileStoreBackend::kMaxFileBytes + 1);
}

// Runs `body` as a user who lacks the owner's permissions on `dir`'s files: this process unless
// it is root, else a child that drops to nobody, `dir` given to nobody so that only the back end
// keeps a save from replacing a file. What `body` returns: empty when everything held.
std::string asOtherUser(const fs::path& dir, const std::function<std::string()>& body) {
    // File permissions do not hold root back, so only root needs the child; any other user runs
    // the body right here.
    if (::geteuid() != 0) return body();
    constexpr uid_t kNobody = 65534;
    if (::chown(dir.c_str(), kNobody, kNobody) != 0) return "cannot give the directory away";
    // After fork the child has its own copy of memory, so its result has to come back through a
    // pipe.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        // The group goes first: once the user id is dropped, the process no longer has the right
        // to change its group.
        std::string result = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 ? body() : "cannot drop privileges";
        // A short write makes the exit code 1. Leaving with _exit skips the test framework's own
        // ending and the fixture's clean-up, which belong to the parent.
        ssize_t written = ::write(pipeFds[1], result.data(), result.size());
        ::_exit(written == ssize_t(result.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string result;
    char buffer[4096];
    // Reads until end of file, which comes once the child has exited. The parent must have closed
    // its own write end first, or this loop would wait forever.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that crashed or could not report gives a text of its own, so its silence is not
    // taken for success.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "the child failed";
}

TEST_F(FileStoreTest, AnUnreadableStoreIsKeptAndNeverSavedOver) {
    ASSERT_TRUE(FileStoreBackend(dir, err).save("profile", recordWith("best", 12)));
    const fs::path file = dir / "profile.json";
    const std::string intact = readText(file);
    // As root the file stays with root and mode 0600 shuts out the child's user. Otherwise the
    // owner's own permissions have to go.
    fs::permissions(file, ::geteuid() == 0 ? fs::perms(0600) : fs::perms::none);
    const std::string problems = asOtherUser(dir, [&]() -> std::string {
        std::ostringstream errors;
        FileStoreBackend backend(dir, errors);
        // Problems are gathered as text, because a failed EXPECT inside a forked child would not
        // count in the parent.
        std::string found;
        if (backend.load("profile")) found += "loaded; ";
        if (backend.save("profile", Value::record())) found += "saved over it; ";
        if (!backend.writesWithheld()) found += "not withheld; ";
        const std::string report = "veskora: store profile at " + file.string() +
                                   " cannot be read (Permission denied); it is left as it is and not written"
                                   " this run\n";
        if (errors.str() != report) found += "reported: " + errors.str();
        return found;
    });
    EXPECT_EQ(problems, "");
    // Read permission has to be back before the comparison; without it readText would return empty
    // text.
    fs::permissions(file, fs::perms(0600));
    EXPECT_EQ(readText(file), intact);
    EXPECT_FALSE(fs::exists(dir / "profile.json.bad"));
}

TEST_F(FileStoreTest, EveryDamagedFileSetAsideIsKept) {
    fs::create_directories(dir);
    std::string reports;
    // The names are taken in order: profile.json.bad first, then .bad.1, then .bad.2. Each content
    // carries its suffix, so an overwritten or swapped file shows.
    for (std::string suffix : {"", ".1", ".2"}) {
        writeText(dir / "profile.json", "damaged" + suffix);
        EXPECT_FALSE(FileStoreBackend(dir, err).load("profile"));
        reports += "veskora: store profile was damaged; moved to " + (dir / "profile.json.bad").string() + suffix +
                   ", starting empty\n";
    }
    for (std::string suffix : {"", ".1", ".2"})
        EXPECT_EQ(readText(dir / ("profile.json.bad" + suffix)), "damaged" + suffix);
    EXPECT_EQ(err.str(), reports);
}

TEST_F(FileStoreTest, ADamagedFileThatCannotBeSetAsideIsNotSavedOver) {
    fs::create_directories(dir);
    // Takes up every name a damaged file could be moved to: n = 0 gives profile.json.bad, n = 1
    // gives profile.json.bad.1, and so on.
    for (int n = 0; n < FileStoreBackend::kMaxSetAside; ++n)
        writeText(dir / ("profile.json.bad" + (n ? "." + std::to_string(n) : "")), "older");
    writeText(dir / "profile.json", "damaged");
    FileStoreBackend backend(dir, err);
    EXPECT_FALSE(backend.load("profile"));
    EXPECT_FALSE(backend.save("profile", recordWith("a", 1)));
    EXPECT_TRUE(backend.writesWithheld());
    EXPECT_EQ(readText(dir / "profile.json"), "damaged");
    EXPECT_EQ(err.str(), "veskora: store profile was damaged; could not move it aside (File exists), starting empty "
                         "and not writing it this run\n");
    EXPECT_TRUE(backend.save("other", recordWith("a", 1)));  // the other stores go on
}

TEST_F(FileStoreTest, WhatStandsUnderATemporaryNameIsNeitherUsedNorWrittenThrough) {
    fs::create_directories(dir);
    // Occupies the name made from this process's id with a directory, and the one ending in "-1"
    // with a link. The save has to pass over both; writing through the link would change
    // "outside".
    const std::string temporary = (dir / "s.json.tmp-").string() + std::to_string(::getpid());
    fs::create_directory(temporary);
    writeText(root / "outside", "untouched");
    fs::create_symlink(root / "outside", temporary + "-1");
    FileStoreBackend backend(dir, err);
    for (int i : {1, 2}) {
        ASSERT_TRUE(backend.save("s", recordWith("k", i)));
        EXPECT_EQ(*backend.load("s"), recordWith("k", i));
    }
    EXPECT_EQ(readText(root / "outside"), "untouched");
    EXPECT_TRUE(fs::is_directory(temporary));
    EXPECT_TRUE(fs::is_symlink(temporary + "-1"));
    EXPECT_EQ(err.str(), "");
}

TEST_F(FileStoreTest, ASecondBackEndOnTheDirectoryWritesNothing) {
    std::ostringstream firstErrors, secondErrors;
    // Held by pointer so that the test can end it, and with it the lock, while the rest goes on.
    auto first = std::make_unique<FileStoreBackend>(dir, firstErrors);
    ASSERT_TRUE(first->save("profile", recordWith("best", 1)));
    writeText(dir / "slot.json", "damaged");
    {
        FileStoreBackend second(dir, secondErrors);
        EXPECT_TRUE(second.readOnly());
        EXPECT_TRUE(second.writesWithheld());
        EXPECT_EQ(*second.load("profile"), recordWith("best", 1));
        EXPECT_FALSE(second.save("profile", recordWith("best", 2)));
        EXPECT_FALSE(second.save("other", recordWith("a", 1)));
        // Without the lock even a damaged file must stay where it is, since moving it would be a
        // write to another's directory.
        EXPECT_FALSE(second.load("slot"));
    }
    // Two lines in all: the refused saves add nothing, because the first message already covers
    // them.
    EXPECT_EQ(secondErrors.str(), "veskora: another instance is using " + dir.string() +
                                      "; this one will not write the stores\n"
                                      "veskora: store slot was damaged; left in place, starting empty\n");
    EXPECT_EQ(readText(dir / "slot.json"), "damaged");
    EXPECT_FALSE(fs::exists(dir / "other.json"));
    ASSERT_TRUE(first->save("profile", recordWith("best", 3)));  // the first one goes on
    first.reset();
    FileStoreBackend next(dir, err);  // and once it is gone, the next one writes
    EXPECT_FALSE(next.readOnly());
    EXPECT_EQ(*next.load("profile"), recordWith("best", 3));
    EXPECT_EQ(firstErrors.str(), "");
}

TEST_F(FileStoreTest, AWriteKeepsTheFileMode) {
    FileStoreBackend backend(dir, err);
    ASSERT_TRUE(backend.save("s", recordWith("k", 0)));
    // A save replaces the file by renaming a new one over it, so the mode has to be carried
    // across. With 0444 the save still succeeds, since replacing needs write permission on the
    // directory, not on the file.
    for (fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0444)}) {
        fs::permissions(dir / "s.json", mode);
        ASSERT_TRUE(backend.save("s", recordWith("k", 1)));
        EXPECT_EQ(fs::status(dir / "s.json").permissions(), mode);
    }
}

// The id of a process that has ended.
pid_t endedProcess() {
    // The child is waited for before its id is returned, because until then an ended process still
    // counts as existing.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(FileStoreTest, TheBackEndThatLocksTheDirectoryRemovesTheTemporariesOfStoppedRuns) {
    const std::string ended = std::to_string(endedProcess()), running = std::to_string(::getpid());
    // The two forms a temporary name takes: the process id alone, or the id followed by a further
    // number.
    const std::vector<std::string> stale = {"veskora3.json.tmp-" + ended, "veskora0.json.tmp-" + ended + "-2"};
    // Each name misses the pattern in one way: a running process, a plain store, no ".json", no
    // store name, a letter after the id, a dash with no number.
    const std::vector<std::string> kept = {"veskora3.json.tmp-" + running,  "veskora1.json",
                                           "notes.tmp-" + ended,            ".json.tmp-" + ended,
                                           "veskora3.json.tmp-" + ended + "x", "veskora3.json.tmp-" + ended + "-"};
    // Takes the lock before the files are made, so its own start-up cannot remove them and the
    // second back end finds the directory in use.
    auto holder = std::make_unique<FileStoreBackend>(dir, err);
    for (const auto& name : stale) writeText(dir / name, "cut off");
    for (const auto& name : kept) writeText(dir / name, "kept");
    // This directory and the link below have matching names but are not regular files, so they
    // have to stay.
    fs::create_directory(dir / ("veskora4.json.tmp-" + ended));
    fs::create_symlink("veskora1.json", dir / ("veskora5.json.tmp-" + ended));
    std::ostringstream secondErrors, errors;
    { FileStoreBackend second(dir, secondErrors); }  // the directory is another's: nothing is touched
    for (const auto& name : stale) EXPECT_TRUE(fs::exists(dir / name)) << name;
    holder.reset();

    FileStoreBackend backend(dir, errors);
    for (const auto& name : stale) {
        EXPECT_FALSE(fs::exists(dir / name)) << name;
        // Searches for each message instead of comparing the whole text, because a directory is
        // listed in no fixed order. The count of two lines below rules out anything further.
        EXPECT_NE(errors.str().find("veskora: removed " + (dir / name).string() + ", left by a run that was stopped\n"),
                  std::string::npos)
            << errors.str();
    }
    for (const auto& name : kept) EXPECT_EQ(readText(dir / name), "kept") << name;
    EXPECT_TRUE(fs::is_directory(dir / ("veskora4.json.tmp-" + ended)));
    EXPECT_TRUE(fs::is_symlink(dir / ("veskora5.json.tmp-" + ended))) << "not a file a save makes";
    const std::string told = errors.str();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 2) << told;
}

TEST_F(FileStoreTest, AWritePastTheFileSizeLimitFailsWithItsReason) {
    // Runs in a child process, so the lowered limit does not reach the other tests. The text of
    // 10000 characters cannot fit in 4096 bytes. Passing the limit raises a signal that by default
    // ends the process, so exit code 0 needs the save to return with an error, its reason kept and
    // its temporary removed.
    EXPECT_EXIT(
        {
            FileStoreBackend backend(dir, err);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const bool saved = backend.save("s", recordWith("k", std::string(10000, 'x')));
            const bool told = backend.saveError("s") == (dir / "s.json").string() + ": File too large";
            const bool tidy = std::distance(fs::directory_iterator(dir), fs::directory_iterator()) == 1;  // the lock
            std::exit(!saved && told && tidy ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(FileStoreTest, AStoreThatIsALinkIsWrittenWhereItPoints) {
    const fs::path elsewhere = root / "elsewhere";
    ASSERT_TRUE(FileStoreBackend(elsewhere, err).save("real", recordWith("k", 1)));
    fs::create_directories(dir);
    // A relative target is resolved from the directory of the link, so it leads from data to its
    // neighbour elsewhere.
    fs::create_symlink("../elsewhere/real.json", dir / "s.json");
    std::ostringstream errors;
    FileStoreBackend backend(dir, errors);
    EXPECT_EQ(*backend.load("s"), recordWith("k", 1));
    ASSERT_TRUE(backend.save("s", recordWith("k", 2)));
    // Saves a second time to show that the first save did not put a plain file in place of the
    // link.
    ASSERT_TRUE(backend.save("s", recordWith("k", 3)));
    EXPECT_TRUE(fs::is_symlink(dir / "s.json"));
    EXPECT_EQ(*FileStoreBackend(elsewhere, err).load("real"), recordWith("k", 3));
    // One load and two saves give a single message, with the target as a full path free of links.
    EXPECT_EQ(errors.str(), "veskora: store s at " + (dir / "s.json").string() + " is a link; it is written to " +
                                fs::canonical(elsewhere / "real.json").string() + "\n");
}

// Keeps the two variables that the test changes and puts them back, so later tests in the process
// see the real environment.
class DataDirectoryTest : public testing::Test {
protected:
    void SetUp() override {
        // The values are copied, since setenv may invalidate the pointer from getenv. A variable
        // that is not set gets no entry, which tells TearDown to unset it instead of leaving it
        // empty.
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* v = std::getenv(name)) saved_[name] = v;
    }
    void TearDown() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            if (saved_.count(name))
                ::setenv(name, saved_[name].c_str(), 1);
            else
                ::unsetenv(name);
        }
    }
    std::map<std::string, std::string> saved_;
};

TEST_F(DataDirectoryTest, ChoosesTheFirstThatIsGiven) {
    // The argument is used as it stands, XDG_DATA_HOME gets /veskora added, and HOME gets
    // /.local/share/veskora. An empty argument or an empty XDG_DATA_HOME counts as not given, so
    // the choice moves on to the next.
    struct Case {
        std::optional<std::string> cli;
        const char* xdg;  // null: unset
        const char* home;
        fs::path expected;
    } cases[] = {
        {"/tmp/d", "/x", "/h", "/tmp/d"},
        {std::nullopt, "/x", "/h", "/x/veskora"},
        {std::nullopt, "", "/h", "/h/.local/share/veskora"},
        {std::nullopt, nullptr, "/h", "/h/.local/share/veskora"},
        {"", nullptr, "/h", "/h/.local/share/veskora"},
    };
    for (const auto& c : cases) {
        // Sets or clears the variable for each case, because the value of the case before would
        // otherwise remain.
        if (c.xdg) ::setenv("XDG_DATA_HOME", c.xdg, 1); else ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(dataDirectory(c.cli), c.expected) << c.cli.value_or("(none)") << " " << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace veskora::platform
