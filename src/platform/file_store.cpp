#include "platform/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// Closes a descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

struct ReadResult {
    enum Kind { Missing, Read, NotRegular, TooLarge, Failed } kind;
    std::string text;  // Read: the contents; Failed: the system's reason
};

// Never blocks: a FIFO or a device under the store's name is found out before any read.
ReadResult readStoreText(const fs::path& file) {
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) return {errno == ENOENT ? ReadResult::Missing : ReadResult::Failed, systemError()};
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) return {ReadResult::Failed, systemError()};
    if (!S_ISREG(st.st_mode)) return {ReadResult::NotRegular, {}};
    if (size_t(st.st_size) > FileStoreBackend::kMaxFileBytes) return {ReadResult::TooLarge, {}};
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {ReadResult::Failed, systemError()};
        if (n == 0) return {ReadResult::Read, std::move(text)};
        text.append(buffer, size_t(n));
        if (text.size() > FileStoreBackend::kMaxFileBytes) return {ReadResult::TooLarge, {}};  // it grew
    }
}

// The record in a stored file's text, or none when the text is not one we wrote.
std::optional<rt::Value> parseStore(const std::string& text) {
    auto parsed = parseJson(text);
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

// So that a rename or a new entry survives a power cut.
void syncDirectory(const fs::path& dir) {
    Descriptor d{::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd >= 0) ::fsync(d.fd);
}

// Creates the directory and its missing parents, each synced into its parent; an error
// message, or empty when the directory is there.
std::string makeDirectory(const fs::path& dir) {
    std::vector<fs::path> missing;
    for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0) break;
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0777) != 0 && errno != EEXIST) return systemError();
        syncDirectory(it->parent_path());
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return systemError();
    return S_ISDIR(st.st_mode) ? "" : std::strerror(ENOTDIR);
}

// A temporary file of this process's own beside `target`, its name in `temporary`: exclusive,
// and never through a link or into a directory that another program (or a crash) left there.
int createTemporary(const fs::path& target, fs::path& temporary) {
    const std::string stem = target.string() + ".tmp-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = attempt == 0 ? stem : stem + "-" + std::to_string(attempt);
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;  // errno: EEXIST
}

// Replaces `target` with `text` atomically, with the given mode (none: a new file's default),
// on the disk before it returns; an error message, or empty on success.
std::string replaceDurably(const fs::path& target, const std::string& text, std::optional<mode_t> mode) {
    fs::path temporary;
    int fd = createTemporary(target, temporary);
    if (fd < 0) return systemError();
    bool ok = (!mode || ::fchmod(fd, *mode) == 0) && writeAll(fd, text) && ::fsync(fd) == 0;
    std::string error = ok ? "" : systemError();
    if (::close(fd) != 0 && error.empty()) error = systemError();
    if (error.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) error = systemError();
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    syncDirectory(target.parent_path());
    return "";
}

// Writes `target` over in place, keeping its mode: for a directory that goes with the run, where
// no later run reads what a crash in the middle of a write would leave. Cut to length after the
// write, not emptied before it: the file system flushes a file emptied and written again when
// it is closed.
std::string overwrite(const fs::path& target, const std::string& text) {
    Descriptor out{::open(target.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (out.fd < 0 || !writeAll(out.fd, text) || ::ftruncate(out.fd, off_t(text.size())) != 0) return systemError();
    const int fd = std::exchange(out.fd, -1);
    return ::close(fd) == 0 ? "" : systemError();
}

}  // namespace

fs::path dataDirectory(const std::optional<std::string>& cliDir) {
    if (cliDir && !cliDir->empty()) return *cliDir;
    if (auto xdg = environment("XDG_DATA_HOME")) return fs::path(*xdg) / "veskora";
    return fs::path(environment("HOME").value_or(".")) / ".local" / "share" / "veskora";
}

FileStoreBackend::FileStoreBackend(fs::path dir, std::ostream& err, Writes writes)
    : dir_(std::move(dir)), err_(err), writes_(writes) {
    // Past a file-size limit a write fails with its reason (EFBIG) instead of ending the game.
    ::signal(SIGXFSZ, SIG_IGN);
    claimDirectory();
}

FileStoreBackend::~FileStoreBackend() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

// Two instances saving into one directory would each drop the other's progress: the second
// one to come writes nothing. Neither does one on a directory that can be read but not
// written: the run plays on without saving. A directory that cannot be made, or locked, is
// left to the saves to report.
void FileStoreBackend::claimDirectory() {
    if (!makeDirectory(dir_).empty()) return;
    if (::access(dir_.c_str(), W_OK) != 0) {
        readOnly_ = unwritable_ = true;
        err_ << "veskora: " << dir_.string() << " cannot be written (" << systemError()
             << "); this run will not write the stores\n";
        return;
    }
    lockFd_ = ::open((dir_ / kLockFile).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (lockFd_ < 0) return;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return removeStaleTemporaries();
    if (errno != EWOULDBLOCK) return;
    readOnly_ = true;
    err_ << "veskora: another instance is using " << dir_.string() << "; this one will not write the stores\n";
}

// The temporary files of saves that a killed run left behind: `<name>.json.tmp-<pid>` (or
// `-<pid>-<n>`) whose process no longer runs. Those of a running process stay.
void FileStoreBackend::removeStaleTemporaries() {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_, ec)) {
        const std::string file = entry.path().filename().string();
        const size_t at = file.rfind(".json.tmp-");
        if (at == std::string::npos || at == 0) continue;
        const std::string rest = file.substr(at + std::strlen(".json.tmp-"));
        const size_t dash = rest.find('-');
        const std::string pid = rest.substr(0, dash);
        auto digits = [](const std::string& s) {
            return !s.empty() && s.size() < 10 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        const bool ownKind = entry.symlink_status(ec).type() == fs::file_type::regular;  // as saves make them
        if (!digits(pid) || (dash != std::string::npos && !digits(rest.substr(dash + 1))) || !ownKind) continue;
        if (::kill(pid_t(std::stol(pid)), 0) == 0 || errno != ESRCH) continue;
        if (::unlink(entry.path().c_str()) == 0)
            err_ << "veskora: removed " << entry.path().string() << ", left by a run that was stopped\n";
    }
}

fs::path FileStoreBackend::fileOf(const std::string& name) const { return dir_ / (name + ".json"); }

std::optional<rt::Value> FileStoreBackend::load(const std::string& name) {
    ReadResult read = readStoreText(fileOf(name));
    switch (read.kind) {
        case ReadResult::Missing: return std::nullopt;
        case ReadResult::NotRegular: hold(name, "is not a regular file"); return std::nullopt;
        case ReadResult::TooLarge:
            hold(name, "is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
            return std::nullopt;
        case ReadResult::Failed: hold(name, "cannot be read (" + read.text + ")"); return std::nullopt;
        case ReadResult::Read: break;
    }
    writeTarget(name);  // says so now when the store is a link
    if (auto data = parseStore(read.text)) return data;
    damaged_.insert(name);
    if (readOnly_)
        err_ << "veskora: store " << name << " was damaged; left in place, starting empty\n";
    else
        moveAside(name);
    return std::nullopt;
}

void FileStoreBackend::hold(const std::string& name, const std::string& why) {
    if (!held_.emplace(name, why).second) return;
    err_ << "veskora: store " << name << " at " << fileOf(name).string() << " " << why
         << "; it is left as it is and not written this run\n";
}

// Earlier damaged files stay: this one takes the first free name.
void FileStoreBackend::moveAside(const std::string& name) {
    const fs::path file = fileOf(name);
    std::string error = std::strerror(EEXIST);
    for (int n = 0; n < kMaxSetAside; ++n) {
        fs::path bad = file.string() + ".bad" + (n ? "." + std::to_string(n) : "");
        struct stat st {};
        if (::lstat(bad.c_str(), &st) == 0) continue;
        if (::rename(file.c_str(), bad.c_str()) == 0) {
            err_ << "veskora: store " << name << " was damaged; moved to " << bad.string() << ", starting empty\n";
            return;
        }
        error = systemError();
        break;
    }
    held_[name] = "was damaged and could not be moved aside (" + error + ")";  // a save would destroy it
    err_ << "veskora: store " << name << " was damaged; could not move it aside (" << error
         << "), starting empty and not writing it this run\n";
}

// The store's file, or for a link the file it leads to (said once).
fs::path FileStoreBackend::writeTarget(const std::string& name) {
    const fs::path file = fileOf(name);
    std::error_code ec;
    if (!fs::is_symlink(file, ec)) return file;
    fs::path target = fs::weakly_canonical(file, ec);
    if (ec) return file;  // not a regular file: the save refuses it
    if (links_.insert(name).second)
        err_ << "veskora: store " << name << " at " << file.string() << " is a link; it is written to "
             << target.string() << "\n";
    return target;
}

bool FileStoreBackend::save(const std::string& name, const rt::Value& data) {
    if (readOnly_ || held_.count(name)) return false;  // said so already
    if (std::string error = makeDirectory(dir_); !error.empty()) {
        reportSaveFailure(name, error);
        return false;
    }
    const fs::path target = writeTarget(name);
    std::optional<mode_t> mode;
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            hold(name, "is not a regular file");
            return false;
        }
        mode = st.st_mode & 07777;
    }
    std::string text = "{\"format\":" + std::to_string(kFormat) + ",\"data\":";
    appendJson(text, data);
    text += "}\n";
    if (std::string error = writes_ == Writes::Durable ? replaceDurably(target, text, mode) : overwrite(target, text);
        !error.empty()) {
        reportSaveFailure(name, error);
        return false;
    }
    failingSaves_.erase(name);
    return true;
}

void FileStoreBackend::reportSaveFailure(const std::string& name, const std::string& reason) {
    const std::string error = fileOf(name).string() + ": " + reason;
    const bool reported = failingSaves_.count(name) > 0;
    failingSaves_[name] = error;
    if (reported) return;
    err_ << "veskora: could not write store " << name << " to " << error << "\n";
}

std::set<std::string> FileStoreBackend::heldStores() const {
    std::set<std::string> names;
    for (const auto& [name, why] : held_) names.insert(name);
    return names;
}

std::string FileStoreBackend::saveError(const std::string& name) const {
    if (unwritable_) return dir_.string() + " cannot be written";
    if (readOnly_) return "another instance is using " + dir_.string();
    if (auto held = held_.find(name); held != held_.end()) return fileOf(name).string() + " " + held->second;
    auto it = failingSaves_.find(name);
    return it == failingSaves_.end() ? std::string() : it->second;
}

}  // namespace veskora::platform
