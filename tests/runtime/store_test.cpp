/*
 * Checks when and how stores reach their back end: opening by name, flushing, writing all at once,
 * and what happens when a write is refused or held back. The Store tests hand a back end to a
 * Runtime through withStores and open stores with Store::local, which works through the current
 * Runtime, so that Runtime must live as long as its stores are used. The back ends defined here
 * refuse or count writes, which lets the tests see attempts as well as results.
 */
#include "runtime/store.h"

#include <gtest/gtest.h>

#include <map>

#include "runtime/runtime.h"

namespace veskora::rt {
namespace {

// A backend whose disk is always full.
class RefusingBackend : public MemoryStoreBackend {
public:
    bool save(const std::string&, const Value&) override {
        // Counting before refusing lets a test tell a refused write from one that was never tried.
        // The base class is not called, so saved stays as it was.
        ++attempts;
        return false;
    }
    int attempts = 0;
};

Services withStores(std::shared_ptr<StoreBackend> stores) {
    Services services;
    services.stores = std::move(stores);
    return services;
}

TEST(MemoryStoreBackend, KeepsACopyOfWhatWasSaved) {
    MemoryStoreBackend backend;
    // A name that was never saved loads as no value, not as an empty record.
    EXPECT_FALSE(backend.load("profile"));
    Value data = Value::record();
    data["n"] = 1;
    ASSERT_TRUE(backend.save("profile", data));
    // Neither this change to the caller's value nor the later one to the loaded value may reach
    // the stored copy, so both loads give 1.
    data["n"] = 2;
    auto loaded = backend.load("profile");
    ASSERT_TRUE(loaded);
    EXPECT_EQ((*loaded)["n"], Value(1));
    (*loaded)["n"] = 3;
    EXPECT_EQ((*backend.load("profile"))["n"], Value(1));
}

TEST(Store, LocalOpensOneLiveStorePerNameLoadedFromTheBackend) {
    auto backend = std::make_shared<MemoryStoreBackend>();
    backend->saved["profile"]["best"] = 12;
    Runtime runtime(withStores(backend));
    Store& profile = Store::local("profile");
    EXPECT_EQ(profile.name, "profile");
    EXPECT_EQ(profile.data["best"], Value(12));
    profile.data["best"] = 13;
    EXPECT_EQ(&Store::local("profile"), &profile);
    EXPECT_EQ(Store::local("profile").data["best"], Value(13));
    // With nothing saved, a store opens as an empty record, so fields can be set right away.
    EXPECT_TRUE(Store::local("other").data.isRecord());
    EXPECT_EQ(Store::local("other").data.size(), 0u);
}

TEST(Store, FlushAnswersFromTheSwitchAndTheBackend) {
    struct Case {
        bool pending;
        bool backendRefuses;
        FlushResult result;
        bool written;
    } cases[] = {
        {false, false, FlushResult::Written, true},
        {false, true, FlushResult::Refused, false},
        {true, false, FlushResult::Pending, false},
        {true, true, FlushResult::Pending, false},  // nothing is tried while pending
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pending " << c.pending << " refuses " << c.backendRefuses);
        // Both branches become a pointer to the base type, which is why the attempts can only be
        // read through the cast further down.
        auto backend = c.backendRefuses ? std::make_shared<RefusingBackend>() : std::make_shared<MemoryStoreBackend>();
        Runtime runtime(withStores(backend));
        runtime.flushPending = c.pending;
        Store& slot = Store::local("slot");
        slot.data["room"] = "hall";
        EXPECT_EQ(slot.flush(1000), c.result);
        // count looks without adding; indexing saved by name would create the entry and make an
        // unwritten store look written.
        EXPECT_EQ(backend->saved.count("slot") == 1, c.written);
        if (c.written) {
            EXPECT_EQ(backend->saved["slot"]["room"], Value("hall"));
        }
        if (auto refusing = std::dynamic_pointer_cast<RefusingBackend>(backend)) {
            EXPECT_EQ(refusing->attempts, c.pending ? 0 : 1);
        }
    }
}

TEST(Store, FlushWritesTheCurrentContents) {
    auto backend = std::make_shared<MemoryStoreBackend>();
    Runtime runtime(withStores(backend));
    Store& s = Store::local("s");
    s.data["a"] = 1;
    ASSERT_EQ(s.flush(), FlushResult::Written);
    s.data["a"] = 2;
    runtime.flushPending = true;
    EXPECT_EQ(s.flush(), FlushResult::Pending);
    // A pending flush leaves the last written contents in place. The 2 stays in the live store and
    // goes out with the next flush that is let through.
    EXPECT_EQ(backend->saved["s"]["a"], Value(1));
    runtime.flushPending = false;
    EXPECT_EQ(s.flush(), FlushResult::Written);
    EXPECT_EQ(backend->saved["s"]["a"], Value(2));
}

// Counts what reaches the disk.
class CountingBackend : public MemoryStoreBackend {
public:
    bool save(const std::string& name, const Value& data) override {
        ++saves[name];
        return MemoryStoreBackend::save(name, data);
    }
    std::map<std::string, int> saves;
};

TEST(Store, OnlyAChangedStoreIsWritten) {
    auto backend = std::make_shared<CountingBackend>();
    // These go straight into saved, past save(), so they are not counted as writes.
    backend->saved["kept"]["best"] = 12;
    backend->saved["changed"]["best"] = 12;
    Runtime runtime(withStores(backend));
    Store::local("kept");
    Store::local("changed").data["best"] = 13;
    Store::local("new");
    Store::local("set back").data["n"] = 1;
    ASSERT_EQ(Store::local("set back").flush(), FlushResult::Written);
    Store::local("set back").data["n"] = 2;
    Store::local("set back").data["n"] = 1;  // as written
    runtime.writeAllStores();
    // "kept" was only opened, so it is skipped. "new" is empty but unknown to the back end, so it
    // is written. "set back" has its one write from the flush: its data equals what was written
    // then, although it changed in between, so contents decide and not the act of setting.
    EXPECT_EQ(backend->saves, (std::map<std::string, int>{{"changed", 1}, {"new", 1}, {"set back", 1}}));
    EXPECT_EQ(Store::local("kept").flush(), FlushResult::Written);  // the back end holds it already
    // Nothing has changed since the first round, so this one must add no write and "changed" stays
    // at 1.
    runtime.writeAllStores();
    EXPECT_EQ(backend->saves.count("kept"), 0u);
    EXPECT_EQ(backend->saves["changed"], 1);
}

TEST(Store, ARefusedWriteIsTriedAgain) {
    auto backend = std::make_shared<RefusingBackend>();
    Runtime runtime(withStores(backend));
    Store& s = Store::local("s");
    EXPECT_EQ(s.flush(), FlushResult::Refused);
    // The data is the same as at the refused flush, but a refused write does not count as written,
    // so the store is tried again and the count reaches 2.
    runtime.writeAllStores();
    EXPECT_EQ(backend->attempts, 2);
}

}  // namespace
}  // namespace veskora::rt
