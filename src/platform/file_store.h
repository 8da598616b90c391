#pragma once
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "runtime/store.h"

namespace veskora::platform {

// --data-dir when given, else $XDG_DATA_HOME/veskora, else $HOME/.local/share/veskora.
std::filesystem::path dataDirectory(const std::optional<std::string>& cliDir);

// Stores as <dir>/<name>.json: {"format": 1, "data": {...}}. A save never leaves a half
// written file behind (a temporary file of its own, fsync, rename) and keeps the file's mode;
// a store that is a link is written where the link points. A file that holds no store is
// moved aside to <name>.json.bad (.bad.1, .bad.2 … when that is taken) and the store starts
// empty. A file that cannot be read, or is not a regular file, is left as it is and never
// written for the rest of the run, nor is a damaged one that could not be moved aside.
// The first back end on a directory locks it, and removes the temporary files of saves that
// killed runs left there; a second one writes nothing, nor does one on a directory it cannot
// write. A write past a file-size limit fails.
class FileStoreBackend : public rt::StoreBackend {
public:
    // Durable saves reach the disk before they count as written (a temporary file, fsync of it,
    // rename, fsync of the directory that names it). Unsynced is for a directory removed when the
    // run ends, such as the headless runner's own scratch one, which no later run reads: its
    // saves write the file over in place and leave it to the page cache.
    enum class Writes { Durable, Unsynced };

    static constexpr int kFormat = 1;
    static constexpr size_t kMaxFileBytes = size_t(64) << 20;  // no store comes near it
    static constexpr const char* kLockFile = "veskora.lock";
    static constexpr int kMaxSetAside = 100;  // .bad, .bad.1 … .bad.99 of one store

    explicit FileStoreBackend(std::filesystem::path dir, std::ostream& err = std::cerr,
                              Writes writes = Writes::Durable);
    ~FileStoreBackend() override;
    FileStoreBackend(const FileStoreBackend&) = delete;
    FileStoreBackend& operator=(const FileStoreBackend&) = delete;

    std::optional<rt::Value> load(const std::string& name) override;
    bool save(const std::string& name, const rt::Value& data) override;
    bool writesWithheld() const override { return readOnly_ || !held_.empty(); }
    bool lockedElsewhere() const override { return readOnly_ && !unwritable_; }
    std::set<std::string> heldStores() const override;
    bool damaged(const std::string& name) const override { return damaged_.count(name) > 0; }
    std::string saveError(const std::string& name) const override;

    std::filesystem::path fileOf(const std::string& name) const;
    bool readOnly() const { return readOnly_; }  // another instance holds the directory, or it cannot be written
    Writes writes() const { return writes_; }

private:
    void claimDirectory();
    void removeStaleTemporaries();
    void hold(const std::string& name, const std::string& why);
    void moveAside(const std::string& name);
    std::filesystem::path writeTarget(const std::string& name);
    void reportSaveFailure(const std::string& name, const std::string& reason);

    std::filesystem::path dir_;
    std::ostream& err_;
    Writes writes_;
    int lockFd_ = -1;
    bool readOnly_ = false;
    bool unwritable_ = false;  // the directory itself cannot be written
    std::map<std::string, std::string> held_;  // never written this run, and why; reported once
    std::set<std::string> links_;         // reported as links already
    std::map<std::string, std::string> failingSaves_;  // why, reported already; a success clears the name
    std::set<std::string> damaged_;                    // held no store when loaded
};

}  // namespace veskora::platform
