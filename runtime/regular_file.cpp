#include "runtime/regular_file.h"

#include "runtime/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace rt {

const char* file_kind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

std::string errno_text(int err) { return std::error_code(err, std::generic_category()).message(); }

std::string describe(const FileRefusal& refusal, std::size_t max_bytes) {
    switch (refusal.reason) {
        case FileRefusal::Reason::not_regular:
            return std::string("it is ") + file_kind(refusal.mode) + ", not a regular file";
        case FileRefusal::Reason::too_large: return "it is larger than " + std::to_string(max_bytes) + " bytes";
        case FileRefusal::Reason::system: break;
    }
    return errno_text(refusal.error);
}

namespace {

FileRefusal system_refusal() { return {FileRefusal::Reason::system, errno, 0}; }

// Whether a file with this status may be used; `refusal` says why not.
bool regular(const struct stat& st, FileRefusal& refusal) {
    if (S_ISREG(st.st_mode)) return true;
    refusal = {FileRefusal::Reason::not_regular, 0, st.st_mode};
    return false;
}

// Opens `path` after checking what is there, then checks again what was
// opened, as the file may have been replaced in between. O_NONBLOCK keeps a
// FIFO put there meanwhile from blocking the open. `st` gets the status of
// the open file.
std::optional<UniqueFd> open_regular(const std::string& path, int flags, struct stat& st, FileRefusal& refusal) {
    if (::stat(path.c_str(), &st) == 0) {
        if (!regular(st, refusal)) return std::nullopt;
    } else if (errno != ENOENT || !(flags & O_CREAT)) {
        refusal = system_refusal();
        return std::nullopt;
    }
    UniqueFd fd(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        refusal = system_refusal();
        return std::nullopt;
    }
    if (!regular(st, refusal)) return std::nullopt;
    return fd;
}

}  // namespace

std::optional<std::string> read_regular_file(const std::string& path, std::size_t max_bytes, FileRefusal& refusal) {
    struct stat st {};
    std::optional<UniqueFd> fd = open_regular(path, O_RDONLY, st, refusal);
    if (!fd) return std::nullopt;
    const FileRefusal too_large{FileRefusal::Reason::too_large, 0, st.st_mode};
    if (static_cast<std::size_t>(st.st_size) > max_bytes) {
        refusal = too_large;
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    while (bytes.size() <= max_bytes) {
        ssize_t n = ::read(fd->get(), chunk, std::min(sizeof chunk, max_bytes + 1 - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            refusal = system_refusal();
            return std::nullopt;
        }
        if (n == 0) return bytes;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    refusal = too_large;
    return std::nullopt;
}

std::optional<std::string> read_regular_file(const std::string& path, std::size_t max_bytes, std::string& why) {
    FileRefusal refusal;
    std::optional<std::string> bytes = read_regular_file(path, max_bytes, refusal);
    if (!bytes) why = describe(refusal, max_bytes);
    return bytes;
}

bool write_regular_file(const std::string& path, std::string_view bytes, std::string& why) {
    // Not O_TRUNC: a file is emptied only once it is known to be regular.
    struct stat st {};
    FileRefusal refusal;
    std::optional<UniqueFd> fd = open_regular(path, O_WRONLY | O_CREAT, st, refusal);
    if (!fd) {
        why = describe(refusal, 0);
        return false;
    }
    if (::ftruncate(fd->get(), 0) != 0) {
        why = errno_text(errno);
        return false;
    }
    while (!bytes.empty()) {
        ssize_t n = ::write(fd->get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = errno_text(errno);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (!fd->close()) {
        why = errno_text(errno);
        return false;
    }
    return true;
}

}  // namespace rt
