#include "runtime/file_store.h"

#include "runtime/regular_file.h"
#include "runtime/store_lock.h"
#include "runtime/store_text.h"
#include "runtime/unique_fd.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace rt {

namespace {

// A store is a few hundred bytes; a file far larger is none, and reading
// one without a bound could take all memory.
constexpr std::size_t max_store_bytes = 1 << 20;
constexpr const char* too_large = "is larger than 1 MiB, which no store is";

std::string utc_stamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// <file>.bad-<UTC time>-<n>: the n-th candidate for keeping a bad file aside.
fs::path aside_name(const fs::path& file, const std::string& stamp, int n) {
    return fs::path(file.string() + ".bad-" + stamp + "-" + std::to_string(n));
}

// Bounds the search for a free name; reaching it means something else is wrong.
constexpr int max_aside_attempts = 1000;

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes a rename or a new file in the folder itself durable; gives 0, or
// the errno of the step that failed.
int sync_dir(const fs::path& dir) {
    UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    return ::fsync(fd.get()) == 0 ? 0 : errno;
}

// Renames the file to a fresh aside name without ever replacing an
// existing file. Sets `error` and gives nothing on failure.
std::optional<fs::path> move_aside(const fs::path& file, std::string& error) {
    const std::string stamp = utc_stamp();
    for (int n = 1; n <= max_aside_attempts; ++n) {
        fs::path to = aside_name(file, stamp, n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
            sync_dir(file.parent_path());
            return to;
        }
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) {
            error = errno_text(errno);
            return std::nullopt;
        }
        // The file system cannot rename without replacing: a hard link is
        // the other way to claim a name only if it is free.
        if (::link(file.c_str(), to.c_str()) == 0) {
            ::unlink(file.c_str());
            sync_dir(file.parent_path());
            return to;
        }
        if (errno == EEXIST) continue;
        error = errno_text(errno);
        return std::nullopt;
    }
    error = "no free name";
    return std::nullopt;
}

// Writes the bytes to a fresh aside name next to the file, leaving the file
// itself in place.
std::optional<fs::path> copy_aside(const fs::path& file, const std::string& bytes, std::string& error) {
    const std::string stamp = utc_stamp();
    for (int n = 1; n <= max_aside_attempts; ++n) {
        fs::path to = aside_name(file, stamp, n);
        int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = errno_text(errno);
            return std::nullopt;
        }
        bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
        int write_errno = errno;
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            error = errno_text(write_errno);
            ::unlink(to.c_str());
            return std::nullopt;
        }
        sync_dir(file.parent_path());
        return to;
    }
    error = "no free name";
    return std::nullopt;
}

// The bytes of the store file, or nothing with `why` set. Only a regular
// file of at most max_store_bytes is read, and it is opened without
// blocking (rt::read_regular_file), so that a FIFO or a device put there
// cannot hold up the start.
std::optional<std::string> read_store_file(const fs::path& file, std::string& why) {
    FileRefusal refusal;
    std::optional<std::string> bytes = read_regular_file(file.string(), max_store_bytes, refusal);
    if (bytes) return bytes;
    switch (refusal.reason) {
        case FileRefusal::Reason::not_regular:
            why = std::string("is ") + file_kind(refusal.mode) + ", not a regular file";
            break;
        case FileRefusal::Reason::too_large: why = too_large; break;
        case FileRefusal::Reason::system: why = "cannot be read (" + errno_text(refusal.error) + ")"; break;
    }
    return std::nullopt;
}

// mkostemp's six characters: letters and digits.
bool is_temp_name(const std::string& entry, const std::string& prefix) {
    if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
        char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// Removes the temporary files of flushes that were killed before their
// rename. A flush holds the store's lock from before it makes its temporary
// file until after the rename, so while the lock can be had no flush of
// this program is under way; while it cannot (held elsewhere, or the file
// system has none), nothing is removed. A file its writer still holds
// locked is kept too: that is how earlier versions of the program guard
// theirs.
void remove_stale_temps(const fs::path& dir, const std::string& prefix, const fs::path& lock_file) {
    std::vector<fs::path> temps;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (is_temp_name(it->path().filename().string(), prefix) &&
            it->symlink_status(type_ec).type() == fs::file_type::regular)
            temps.push_back(it->path());
    }
    if (temps.empty()) return;  // the usual case: no lock file is made

    StoreLock lock(lock_file, StoreLock::Wait::not_at_all);
    if (!lock.held()) return;
    for (const fs::path& path : temps) {
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        struct stat st {};
        if (fd.get() >= 0 && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
    }
}

// The temporary file of a flush starts with '.', which no store name does,
// so it can never be taken for a store.
std::string temp_prefix(const std::string& name) { return "." + name + ".json.tmp-"; }

// The store's lock file; its '.' keeps it apart from the stores too.
std::string lock_file_name(const std::string& name) { return "." + name + ".json.lock"; }

// At most this many dropped keys are named in a warning.
constexpr std::size_t max_named_keys = 5;

std::string describe(const std::map<std::string, std::string>& dropped) {
    std::string text;
    std::size_t named = 0;
    for (const auto& [key, what] : dropped) {
        if (named == max_named_keys) {
            text += " and " + std::to_string(dropped.size() - named) + " more";
            break;
        }
        if (named++ > 0) text += ", ";
        text += "\"" + excerpt(key) + "\" (" + what + ")";
    }
    return text;
}

// What the store's file held when it was read.
struct FileRead {
    enum class Kind {
        missing,    // no file: nothing to take in
        unchanged,  // the bytes this copy last read or wrote
        good,       // one JSON object: `text` holds its values and any keys dropped
        bad,        // no store file at all, for the reason in `why`
    };
    Kind kind = Kind::missing;
    std::string bytes;
    StoreText text;
    std::string why;
};

}  // namespace

class FileStore : public KeyValueStore {
public:
    FileStore(FileStoreService& service, std::string name)
        : service_(service),
          name_(std::move(name)),
          file_(service.dir() / (name_ + ".json")),
          lock_file_(service.dir() / lock_file_name(name_)) {
        load();
    }

    std::optional<nlohmann::json> read(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

    void write(const std::string& key, const nlohmann::json& value) override {
        if (!is_held(value))
            throw std::invalid_argument("store " + name_ + ": key \"" + key + "\" cannot hold " + value.dump());
        try {
            // Keys and texts must be valid UTF-8 to be written out at all.
            (void)nlohmann::json(key).dump();
            (void)value.dump();
        } catch (const nlohmann::json::exception& e) {
            throw std::invalid_argument("store " + name_ + ": " + e.what());
        }
        values_[key] = value;
        written_.insert(key);
    }

    bool flush() override {
        return update([](KeyValueStore&) {});
    }

    bool update(const std::function<void(KeyValueStore&)>& change) override;

private:
    void load();
    FileRead read_file() const;
    void take_in(const FileRead& found);
    void set_aside(const std::string& why);
    void copy_dropped_aside(const std::string& bytes, const std::map<std::string, std::string>& dropped);
    std::optional<std::string> write_file();
    void warn(const std::string& line) { service_.warnings_ << "store " << name_ << ": " << line << std::endl; }
    void warn_once(bool& warned, const std::string& line) {
        if (!warned) warn(line);
        warned = true;
    }

    FileStoreService& service_;
    std::string name_;
    fs::path file_;
    fs::path lock_file_;
    std::map<std::string, nlohmann::json> values_;
    // The keys written since the last flush: the only ones a flush changes
    // on the device.
    std::set<std::string> written_;
    // The file's bytes as this copy last read or wrote them; nothing when
    // there was no usable file.
    std::optional<std::string> last_bytes_;
    // Set when a bad file could not be kept aside: flushing would then
    // overwrite the only copy of what the player had.
    bool flush_blocked_ = false;
    bool lock_warned_ = false;
    // Set from a failed save until the next one that lands, so that a
    // folder where nothing can be saved is named once, not at every save.
    bool not_saving_warned_ = false;
    bool sync_warned_ = false;
};

void FileStore::load() {
    remove_stale_temps(service_.dir(), temp_prefix(name_), lock_file_);
    FileRead found = read_file();
    if (found.kind != FileRead::Kind::bad && found.text.dropped.empty()) return take_in(found);
    // Keeping a file aside must not race a flush elsewhere replacing it:
    // under the lock, the file read again is the one kept aside.
    StoreLock lock(lock_file_, StoreLock::Wait::until_free);
    take_in(read_file());
}

FileRead FileStore::read_file() const {
    FileRead found;
    std::error_code ec;
    if (fs::symlink_status(file_, ec).type() == fs::file_type::not_found) return found;
    std::optional<std::string> bytes = read_store_file(file_, found.why);
    if (!bytes) {
        found.kind = FileRead::Kind::bad;
        return found;
    }
    if (bytes == last_bytes_) {
        found.kind = FileRead::Kind::unchanged;
        return found;
    }
    found.text = parse_store_text(*bytes);
    if (found.text.error) {
        found.kind = FileRead::Kind::bad;
        found.why = *found.text.error;
        return found;
    }
    found.kind = FileRead::Kind::good;
    found.bytes = std::move(*bytes);
    return found;
}

// Every key this copy has not written since its last flush takes the
// file's value; keys the file lacks keep theirs, as nothing removes a key.
void FileStore::take_in(const FileRead& found) {
    switch (found.kind) {
        case FileRead::Kind::missing: last_bytes_.reset(); return;
        case FileRead::Kind::unchanged: return;
        case FileRead::Kind::bad: set_aside(found.why); return;
        case FileRead::Kind::good: break;
    }
    for (const auto& [key, value] : found.text.values)
        if (!written_.count(key)) values_[key] = value;
    last_bytes_ = found.bytes;
    if (!found.text.dropped.empty()) copy_dropped_aside(found.bytes, found.text.dropped);
}

void FileStore::set_aside(const std::string& why) {
    last_bytes_.reset();
    std::string error;
    if (auto kept = move_aside(file_, error)) {
        warn(file_.string() + " " + why + "; kept it as " + kept->string() + " and started empty");
    } else {
        flush_blocked_ = true;
        warn(file_.string() + " " + why + "; could not keep it aside as " + aside_name(file_, utc_stamp(), 1).string() +
             " (" + error + "), so it will not be overwritten");
    }
}

void FileStore::copy_dropped_aside(const std::string& bytes, const std::map<std::string, std::string>& dropped) {
    const std::string named = describe(dropped);
    std::string error;
    if (auto kept = copy_aside(file_, bytes, error)) {
        warn(file_.string() + " holds values the store cannot hold: dropped " + named + "; kept a copy as " +
             kept->string());
    } else {
        flush_blocked_ = true;
        warn(file_.string() + " holds values the store cannot hold: dropped " + named + "; could not copy it aside as " +
             aside_name(file_, utc_stamp(), 1).string() + " (" + error + "), so it will not be overwritten");
    }
}

bool FileStore::update(const std::function<void(KeyValueStore&)>& change) {
    std::error_code ec;
    if (!flush_blocked_) fs::create_directories(service_.dir(), ec);
    const bool can_try = !flush_blocked_ && !ec;
    // Held until after the rename: no other copy reads the file in between
    // to merge into, nor takes the temporary file for a killed flush's.
    std::optional<StoreLock> lock;
    if (can_try) {
        lock.emplace(lock_file_, StoreLock::Wait::until_free);
        take_in(read_file());
    }
    // What the change sets counts only once it is on the device: a save that
    // fails leaves values and pending keys as the file and the writes before
    // it left them, so that no later rule mistakes this copy's unsaved value
    // for the one the file holds.
    const std::map<std::string, nlohmann::json> values_before = values_;
    const std::set<std::string> written_before = written_;
    change(*this);

    std::optional<std::string> failure;
    if (ec) failure = "cannot make the folder " + service_.dir().string() + " (" + ec.message() + ")";
    else if (flush_blocked_) failure = file_.string() + " could not be kept aside, so it is not overwritten";
    else failure = write_file();
    if (failure) {
        values_ = values_before;
        written_ = written_before;
        warn_once(not_saving_warned_, "progress is not being saved: " + *failure);
        return false;
    }
    written_.clear();
    not_saving_warned_ = false;
    if (!lock->held())
        warn_once(lock_warned_, "cannot lock " + lock_file_.string() + " (" + lock->error() +
                                    "); saving without it, so another copy of the program saving at the same time "
                                    "can undo this save");
    return true;
}

// Gives why the file was not replaced, or nothing once the rename has
// landed: from then on the save is made, and a folder that cannot be synced
// only puts it at risk of a power cut.
std::optional<std::string> FileStore::write_file() {
    const fs::path& dir = service_.dir();
    nlohmann::json top = nlohmann::json::object();
    for (const auto& [key, value] : values_) top[key] = value;
    std::string text = top.dump(2) + "\n";

    std::string pattern = (dir / (temp_prefix(name_) + "XXXXXX")).string();
    std::vector<char> temp_name(pattern.begin(), pattern.end());
    temp_name.push_back('\0');
    UniqueFd fd(::mkostemp(temp_name.data(), O_CLOEXEC));
    if (fd.get() < 0) return "cannot make a file in " + dir.string() + " (" + errno_text(errno) + ")";
    const fs::path temp(temp_name.data());
    service_.temp_file_created(temp);

    // Earlier versions of the program take an unlocked temporary file for a
    // killed flush's, so this one is locked as well. The lock being taken
    // means such a version is removing the file; a file system without
    // locks leaves nothing to fear from one.
    std::optional<std::string> failure;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        failure = "another program is removing " + temp.string();
    else if (!write_all(fd.get(), text) || ::fsync(fd.get()) != 0)
        failure = "cannot write " + temp.string() + " (" + errno_text(errno) + ")";
    else if (!service_.temp_file_written(temp))
        failure = "the save was stopped before it replaced " + file_.string();
    else if (::rename(temp.c_str(), file_.c_str()) != 0)
        failure = "cannot rename " + temp.string() + " to " + file_.string() + " (" + errno_text(errno) + ")";
    if (failure) {
        ::unlink(temp.c_str());
        return failure;
    }
    last_bytes_ = std::move(text);
    if (int err = service_.sync_folder(dir))
        warn_once(sync_warned_, "saved, but cannot sync the folder " + dir.string() + " (" + errno_text(err) +
                                    "), so the save may not survive a power cut");
    return std::nullopt;
}

FileStoreService::FileStoreService(fs::path dir, std::ostream& warnings) : dir_(std::move(dir)), warnings_(warnings) {}

FileStoreService::~FileStoreService() = default;

int FileStoreService::sync_folder(const fs::path& dir) { return sync_dir(dir); }

bool is_plain_store_name(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (unsigned char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

KeyValueStore& FileStoreService::open(const std::string& name) {
    if (!is_plain_store_name(name)) throw std::invalid_argument("not a plain store name: \"" + name + "\"");
    auto& slot = stores_[name];
    if (!slot) slot = std::make_unique<FileStore>(*this, name);
    return *slot;
}

fs::path default_data_dir(const std::string& app_name) {
    fs::path base;
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set");
        base = fs::path(home) / ".local" / "share";
    }
    fs::path dir = base / app_name;
    fs::create_directories(dir);
    return dir;
}

}  // namespace rt
