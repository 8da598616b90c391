#include "platform/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/value_json.h"

namespace veskora::platform {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::string systemError() { return std::strerror(errno); }

// The record in a stored file, or none when the file is not one we wrote.
std::optional<rt::Value> readStoreFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!(in && text << in.rdbuf())) return std::nullopt;
    auto parsed = parseJson(text.str());
    if (!parsed || !parsed->isRecord() || parsed->size() != 2) return std::nullopt;
    const rt::Value& envelope = *parsed;
    if (envelope["format"] != rt::Value(FileStoreBackend::kFormat) || !envelope["data"].isRecord()) return std::nullopt;
    return envelope["data"];
}

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= size_t(n);
    }
    return true;
}

// Writes the file and makes it durable; an error message, or empty on success.
std::string writeDurably(const fs::path& file, const std::string& text) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return systemError();
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    std::string error = ok ? "" : systemError();
    if (::close(fd) != 0 && ok) return systemError();
    return error;
}

// So that the rename itself survives a power cut.
void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

fs::path dataDirectory(const std::optional<std::string>& cliDir) {
    if (cliDir && !cliDir->empty()) return *cliDir;
    if (auto xdg = environment("XDG_DATA_HOME")) return fs::path(*xdg) / "veskora";
    return fs::path(environment("HOME").value_or(".")) / ".local" / "share" / "veskora";
}

FileStoreBackend::FileStoreBackend(fs::path dir, std::ostream& err) : dir_(std::move(dir)), err_(err) {}

fs::path FileStoreBackend::fileOf(const std::string& name) const { return dir_ / (name + ".json"); }

std::optional<rt::Value> FileStoreBackend::load(const std::string& name) {
    std::error_code ec;
    if (!fs::exists(fileOf(name), ec)) return std::nullopt;
    if (auto data = readStoreFile(fileOf(name))) return data;
    moveAside(name);
    return std::nullopt;
}

void FileStoreBackend::moveAside(const std::string& name) {
    fs::path file = fileOf(name);
    fs::path bad = file;
    bad += ".bad";
    std::error_code ec;
    fs::rename(file, bad, ec);
    if (ec)
        err_ << "veskora: store " << name << " was damaged; could not move it aside (" << ec.message()
             << "), starting empty\n";
    else
        err_ << "veskora: store " << name << " was damaged; moved to " << bad.string() << ", starting empty\n";
}

bool FileStoreBackend::save(const std::string& name, const rt::Value& data) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        reportSaveFailure(name, ec.message());
        return false;
    }
    Json envelope = {{"format", kFormat}, {"data", toJson(data)}};
    // Text from outside (a typed name) may hold broken UTF-8; it must not cost the save.
    std::string text = envelope.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    fs::path file = fileOf(name);
    fs::path temporary = file;
    temporary += ".tmp";
    std::string error = writeDurably(temporary, text);
    if (error.empty()) {
        fs::rename(temporary, file, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) {
        fs::remove(temporary, ec);
        reportSaveFailure(name, error);
        return false;
    }
    syncDirectory(dir_);
    failingSaves_.erase(name);
    return true;
}

void FileStoreBackend::reportSaveFailure(const std::string& name, const std::string& reason) {
    if (!failingSaves_.insert(name).second) return;
    err_ << "veskora: could not write store " << name << " to " << fileOf(name).string() << ": " << reason << "\n";
}

}  // namespace veskora::platform
