/*
 * Times the file store on a record of about a megabyte: saving it, loading it, and flushing it
 * through a runtime's store. The record is built before the timed loops, and each benchmark
 * removes its directory when its measuring is done.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/file_store.h"
#include "runtime/runtime.h"

namespace {

namespace fs = std::filesystem;
using veskora::rt::Value;

// About 1 MB of JSON, shaped like saves: many small records of numbers, text and flags.
Value megabyteRecord() {
    Value data = Value::record();
    for (int i = 0; i < 6000; ++i) {
        Value& entry = data["entry" + std::to_string(i)];
        entry["n"] = i * 0.1;
        entry["name"] = "物品 " + std::to_string(i);
        entry["flags"].push(true);
        // Only index 0 has been pushed, so writing index 3 leaves 1 and 2 unset by this code.
        entry["flags"][3] = false;
        entry["where"] = Value::Array{Value(i % 7), Value(i % 13), Value(3.9)};
        // The cast keeps the low 8 bits, so entry 256 is filled with 0 again.
        entry["seen"] = Value::Bytes(32, uint8_t(i));
    }
    return data;
}

// The process id keeps runs at the same time out of each other's files.
fs::path benchDirectory() { return fs::temp_directory_path() / ("veskora-store-bench-" + std::to_string(::getpid())); }

void BM_SaveStore(benchmark::State& state) {
    const Value data = megabyteRecord();
    veskora::platform::FileStoreBackend backend(benchDirectory());
    for (auto _ : state)
        if (!backend.save("big", data)) state.SkipWithError("save failed");
    // The size is read from the file itself, so this has to come before the directory is removed.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(backend.fileOf("big"))));
    fs::remove_all(benchDirectory());
}
BENCHMARK(BM_SaveStore)->Unit(benchmark::kMillisecond);

void BM_LoadStore(benchmark::State& state) {
    veskora::platform::FileStoreBackend backend(benchDirectory());
    if (!backend.save("big", megabyteRecord())) state.SkipWithError("save failed");
    for (auto _ : state) benchmark::DoNotOptimize(backend.load("big"));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(backend.fileOf("big"))));
    fs::remove_all(benchDirectory());
}
BENCHMARK(BM_LoadStore)->Unit(benchmark::kMillisecond);

// A flush of the runtime's 1 MB store, with one entry changed before it or none.
void BM_FlushStore(benchmark::State& state) {
    const bool change = state.range(0) != 0;
    veskora::rt::Services services;
    services.stores = std::make_shared<veskora::platform::FileStoreBackend>(benchDirectory());
    {
        // Lives in a block of its own so that the runtime has ended before its directory is
        // removed.
        veskora::rt::Runtime runtime(std::move(services));
        veskora::rt::Store& store = veskora::rt::Store::local("big");
        store.data = megabyteRecord();
        // This first flush puts the whole record on disk untimed, so the unchanged case has
        // nothing new to write in the loop.
        store.flush();
        int n = 0;
        for (auto _ : state) {
            // Counts up from 1, while the record starts with 0 here, so each flush meets a value
            // it has not written before.
            if (change) store.data["entry0"]["n"] = ++n;
            if (store.flush() != veskora::rt::FlushResult::Written) state.SkipWithError("flush failed");
        }
    }
    fs::remove_all(benchDirectory());
}
BENCHMARK(BM_FlushStore)->Arg(1)->Arg(0)->ArgName("changed")->Unit(benchmark::kMillisecond);

}  // namespace
