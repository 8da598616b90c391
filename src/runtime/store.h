#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "runtime/value.h"

namespace veskora::rt {

enum class FlushResult { Written, Pending, Refused };

// Where stores live: the platform implements it with JSON files (src/platform), tests
// with memory.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    // The stored record, or none when there is none or it could not be read (the backend
    // reports a damaged file itself, once).
    virtual std::optional<Value> load(const std::string& name) = 0;
    // Writes the record; false when it could not be written (the back end reports why).
    virtual bool save(const std::string& name, const Value& data) = 0;
    // Whether some store is kept from being written for the whole run (another instance holds
    // them, the directory cannot be written, or a file could not be read and is kept as it is): the
    // player is told once.
    virtual bool writesWithheld() const { return false; }
    // Whether every store is kept from being written, because another instance holds them.
    virtual bool lockedElsewhere() const { return false; }
    // The stores kept as they are for the whole run each for a reason of its own (a file that
    // could not be read), by name.
    virtual std::set<std::string> heldStores() const { return {}; }
    // Whether the stored record of `name` was found damaged when it was loaded.
    virtual bool damaged(const std::string& name) const { return false; }
    // Why the last save of `name` failed or why it is withheld, naming where it went; empty
    // after a success.
    virtual std::string saveError(const std::string& name) const { return {}; }
};

class MemoryStoreBackend : public StoreBackend {
public:
    std::optional<Value> load(const std::string& name) override;
    bool save(const std::string& name, const Value& data) override;
    std::map<std::string, Value> saved;
};

// One named local store holding one record. `data` is live: change it in place.
class Store {
public:
    // The store of this name for the current Runtime, loaded on first use.
    static Store& local(const std::string& name);

    const std::string name;
    Value data;  // always a record
    bool damaged = false;  // the stored record could not be read, and the store started empty

    // Asks for room and writes the record. Pending when the test switch says so.
    FlushResult flush(double minBytes = 0);
    // Writes the record unless the back end holds it already (as loaded or last written), so
    // that an unchanged store costs no write; false when the back end refused it.
    bool write();
    // Why the last flush was refused, for the player to read; empty after a success.
    std::string saveError() const;

    explicit Store(std::string n) : name(std::move(n)), data(Value::record()) {}
    // A store loaded with what the back end holds.
    Store(std::string n, Value stored) : name(std::move(n)), data(stored), stored_(std::move(stored)) {}

private:
    std::optional<Value> stored_;  // none: never loaded nor written
};

}  // namespace veskora::rt
