/*
 * Loads and saves named records, with an in-memory back end, and skips a save when the data equals
 * the last stored copy.
 */
#include "runtime/store.h"

#include "runtime/runtime.h"

namespace veskora::rt {

std::optional<Value> MemoryStoreBackend::load(const std::string& name) {
    auto it = saved.find(name);
    if (it == saved.end()) return std::nullopt;
    return it->second;
}

bool MemoryStoreBackend::save(const std::string& name, const Value& data) {
    saved[name] = data;
    return true;
}

Store& Store::local(const std::string& name) { return Runtime::current().store(name); }

// The room asked for is always granted: a local file has no quota.
FlushResult Store::flush(double) {
    Runtime& rt = Runtime::current();
    // Answers before write is reached, so flush saves nothing while this is set.
    if (rt.flushPending) return FlushResult::Pending;
    return write() ? FlushResult::Written : FlushResult::Refused;
}

bool Store::write() {
    if (stored_ == data) return true;
    if (!Runtime::current().storeBackend().save(name, data)) return false;
    // Updated only after a successful save, so a refused one is tried again on the next write.
    stored_ = data;
    return true;
}

std::string Store::saveError() const { return Runtime::current().storeBackend().saveError(name); }

}  // namespace veskora::rt
