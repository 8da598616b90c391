#include "platform/file_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "platform/value_json.h"
#include "runtime/runtime.h"

namespace veskora::platform {
namespace {

namespace fs = std::filesystem;
using rt::Value;

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string id = std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid());
        for (char& ch : id)
            if (ch == '/') ch = '_';
        root = fs::temp_directory_path() / ("veskora-" + id);
        fs::remove_all(root);
        dir = root / "data";
    }
    void TearDown() override { fs::remove_all(root); }

    Value roundTrip(const Value& data) {
        FileStoreBackend backend(dir, err);
        EXPECT_TRUE(backend.save("s", data));
        auto loaded = FileStoreBackend(dir, err).load("s");
        EXPECT_TRUE(loaded);
        return loaded.value_or(Value());
    }

    fs::path root, dir;
    std::ostringstream err;
};

TEST_F(FileStoreTest, EveryKindReadsBackAsWritten) {
    Value sparse = Value::array();
    sparse[0] = 1;
    sparse[3] = "x";  // 1 and 2 never written
    Value nested = Value::array();
    nested[0][0][1] = 0.1;
    nested[1].push(Value::record());
    nested[1][0]["k"] = Value::Bytes{};
    Value ordered = Value::record();
    for (const char* key : {"zeta", "alpha", "中", "m", "$bytes2"}) ordered[key] = key;
    Value::Bytes everyByte;
    for (int i = 0; i < 256; ++i) everyByte.push_back(uint8_t(255 - i));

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
    Value all = Value::record();
    for (const auto& c : cases) all[c.what] = c.value;
    EXPECT_EQ(roundTrip(all), all);
    EXPECT_EQ(err.str(), "");
}

TEST_F(FileStoreTest, SignedZeroAndNaNSurvive) {
    Value back = roundTrip(recordWith("z", -0.0));
    EXPECT_TRUE(std::signbit(back["z"].asNumber(1)));
    back = roundTrip(recordWith("n", std::numeric_limits<double>::quiet_NaN()));
    ASSERT_TRUE(back["n"].isNumber());
    EXPECT_TRUE(std::isnan(back["n"].asNumber()));
}

// Absent array entries are written as null, and a null in an array reads as absent: the game
// never stores null in an array. A record keeps its nulls; its absent entries are left out.
TEST_F(FileStoreTest, NullAndAbsentAcrossTheFile) {
    Value data = Value::record();
    data["list"][0] = Value::null();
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
    EXPECT_EQ(readText(dir / "s.json"), "{\"format\":1,\"data\":{\"list\":[null,null,5.0],\"none\":null}}\n");
}

TEST_F(FileStoreTest, FileIsAnEnvelopeOfJsonWithBase64Bytes) {
    Value data = Value::record();
    data["b"] = Value::Bytes{'M', 'a', 'n', 'M', 'a'};
    data["n"] = 3.9;
    ASSERT_TRUE(FileStoreBackend(dir, err).save("slot1", data));
    EXPECT_EQ(readText(dir / "slot1.json"), "{\"format\":1,\"data\":{\"b\":{\"$bytes\":\"TWFuTWE=\"},\"n\":3.9}}\n");
}

TEST_F(FileStoreTest, ReadsIntegersWrittenByHand) {
    fs::create_directories(dir);
    writeText(dir / "s.json", R"({"format": 1, "data": {"a": 3, "b": -4, "c": 18446744073709551615}})");
    auto loaded = FileStoreBackend(dir, err).load("s");
    ASSERT_TRUE(loaded);
    EXPECT_EQ((*loaded)["a"], Value(3));
    EXPECT_EQ((*loaded)["b"], Value(-4));
    EXPECT_EQ((*loaded)["c"], Value(18446744073709551615.0));
}

TEST_F(FileStoreTest, MissingFileLoadsNothingQuietly) {
    EXPECT_FALSE(FileStoreBackend(dir, err).load("none"));
    EXPECT_EQ(err.str(), "");
}

TEST_F(FileStoreTest, SaveCreatesTheDirectoryAndLeavesNoTemporary) {
    dir = root / "a" / "b";
    ASSERT_TRUE(FileStoreBackend(dir, err).save("s", recordWith("k", 1)));
    EXPECT_TRUE(fs::exists(dir / "s.json"));
    EXPECT_FALSE(fs::exists(dir / "s.json.tmp"));
}

TEST_F(FileStoreTest, DamagedFileIsMovedAsideAndReportedOnce) {
    const std::string good = R"({"format":1,"data":{"a":1}})";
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
        EXPECT_FALSE(backend.load("profile"));
        EXPECT_FALSE(fs::exists(dir / "profile.json"));
        EXPECT_EQ(readText(dir / "profile.json.bad"), c.text);
        const std::string report =
            "veskora: store profile was damaged; moved to " + (dir / "profile.json.bad").string() + ", starting empty\n";
        EXPECT_EQ(errors.str(), report);
        EXPECT_FALSE(backend.load("profile"));  // starts empty, says nothing more
        EXPECT_EQ(errors.str(), report);
    }
}

TEST_F(FileStoreTest, InterruptedWriteLeavesTheOldFileIntact) {
    Value old = recordWith("room", "hall");
    ASSERT_TRUE(FileStoreBackend(dir, err).save("slot", old));
    const std::string oldText = readText(dir / "slot.json");
    // What a crash between writing the temporary file and renaming it leaves behind.
    writeText(dir / "slot.json.tmp", R"({"format":1,"data":{"room":"cel)");

    FileStoreBackend backend(dir, err);
    auto loaded = backend.load("slot");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, old);
    EXPECT_EQ(readText(dir / "slot.json"), oldText);
    EXPECT_EQ(err.str(), "");

    Value next = recordWith("room", "cellar");
    ASSERT_TRUE(backend.save("slot", next));
    EXPECT_EQ(*FileStoreBackend(dir, err).load("slot"), next);
    EXPECT_FALSE(fs::exists(dir / "slot.json.tmp"));
}

TEST_F(FileStoreTest, UnwritableDirectoryRefusesAndReportsOnce) {
    fs::create_directories(root);
    writeText(root / "file", "");
    dir = root / "file" / "data";  // under a plain file: cannot exist, even for root
    FileStoreBackend backend(dir, err);
    EXPECT_FALSE(backend.save("slot", recordWith("a", 1)));
    EXPECT_FALSE(backend.save("slot", recordWith("a", 2)));
    const std::string report = err.str();
    EXPECT_EQ(report.rfind("veskora: could not write store slot to " + (dir / "slot.json").string() + ": ", 0), 0u)
        << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
}

TEST_F(FileStoreTest, BrokenUtf8TextDoesNotCostTheSave) {
    Value data = recordWith("name", std::string("ok\xff"));
    data["kept"] = 1;
    Value back = roundTrip(data);
    EXPECT_EQ(back["kept"], Value(1));
    EXPECT_EQ(back["name"].asText().substr(0, 2), "ok");
}

TEST_F(FileStoreTest, StoresOfARuntimeGoThroughTheFiles) {
    auto services = [&] {
        rt::Services s;
        s.stores = std::make_shared<FileStoreBackend>(dir, err);
        return s;
    };
    {
        rt::Runtime runtime(services());
        rt::Store::local("profile").data["best"] = 12;
        EXPECT_EQ(rt::Store::local("profile").flush(), rt::FlushResult::Written);
        runtime.flushPending = true;
        rt::Store::local("profile").data["best"] = 13;
        EXPECT_EQ(rt::Store::local("profile").flush(), rt::FlushResult::Pending);
        EXPECT_EQ((*FileStoreBackend(dir, err).load("profile"))["best"], Value(12));
    }
    rt::Runtime runtime(services());
    EXPECT_EQ(rt::Store::local("profile").data["best"], Value(12));
}

class DataDirectoryTest : public testing::Test {
protected:
    void SetUp() override {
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
        if (c.xdg) ::setenv("XDG_DATA_HOME", c.xdg, 1); else ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(dataDirectory(c.cli), c.expected) << c.cli.value_or("(none)") << " " << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace veskora::platform
