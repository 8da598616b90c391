#pragma once
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "runtime/store.h"

namespace veskora::platform {

// --data-dir when given, else $XDG_DATA_HOME/veskora, else $HOME/.local/share/veskora.
std::filesystem::path dataDirectory(const std::optional<std::string>& cliDir);

// Stores as <dir>/<name>.json: {"format": 1, "data": {...}}. A save never leaves a half
// written file behind (temporary file, fsync, rename); a file that cannot be read is moved
// aside to <name>.json.bad and the store starts empty.
class FileStoreBackend : public rt::StoreBackend {
public:
    static constexpr int kFormat = 1;

    explicit FileStoreBackend(std::filesystem::path dir, std::ostream& err = std::cerr);
    std::optional<rt::Value> load(const std::string& name) override;
    bool save(const std::string& name, const rt::Value& data) override;

    std::filesystem::path fileOf(const std::string& name) const;

private:
    void moveAside(const std::string& name);
    void reportSaveFailure(const std::string& name, const std::string& reason);

    std::filesystem::path dir_;
    std::ostream& err_;
    std::set<std::string> failingSaves_;  // reported already; a success clears the name
};

}  // namespace veskora::platform
