#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/file_store.h"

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
        entry["flags"][3] = false;
        entry["where"] = Value::Array{Value(i % 7), Value(i % 13), Value(3.9)};
        entry["seen"] = Value::Bytes(32, uint8_t(i));
    }
    return data;
}

fs::path benchDirectory() { return fs::temp_directory_path() / ("veskora-store-bench-" + std::to_string(::getpid())); }

void BM_SaveStore(benchmark::State& state) {
    const Value data = megabyteRecord();
    veskora::platform::FileStoreBackend backend(benchDirectory());
    for (auto _ : state)
        if (!backend.save("big", data)) state.SkipWithError("save failed");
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

}  // namespace
