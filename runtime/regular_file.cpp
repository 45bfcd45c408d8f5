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

namespace {

std::string errno_text(int err) { return std::error_code(err, std::generic_category()).message(); }

// Why a file with this status is refused, or "" when it is a regular file.
std::string not_regular(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return "";
    return std::string("it is ") + file_kind(st.st_mode) + ", not a regular file";
}

std::string too_large(std::size_t max_bytes) { return "it is larger than " + std::to_string(max_bytes) + " bytes"; }

// Opens `path` after checking what is there, then checks again what was
// opened, as the file may have been replaced in between. O_NONBLOCK keeps a
// FIFO put there meanwhile from blocking the open. `st` gets the status of
// the open file.
std::optional<UniqueFd> open_regular(const std::string& path, int flags, struct stat& st, std::string& why) {
    if (::stat(path.c_str(), &st) == 0) {
        if (why = not_regular(st); !why.empty()) return std::nullopt;
    } else if (errno != ENOENT || !(flags & O_CREAT)) {
        why = errno_text(errno);
        return std::nullopt;
    }
    UniqueFd fd(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        why = errno_text(errno);
        return std::nullopt;
    }
    if (why = not_regular(st); !why.empty()) return std::nullopt;
    return fd;
}

}  // namespace

std::optional<std::string> read_regular_file(const std::string& path, std::size_t max_bytes, std::string& why) {
    struct stat st {};
    std::optional<UniqueFd> fd = open_regular(path, O_RDONLY, st, why);
    if (!fd) return std::nullopt;
    if (static_cast<std::size_t>(st.st_size) > max_bytes) {
        why = too_large(max_bytes);
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    while (bytes.size() <= max_bytes) {
        ssize_t n = ::read(fd->get(), chunk, std::min(sizeof chunk, max_bytes + 1 - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = errno_text(errno);
            return std::nullopt;
        }
        if (n == 0) return bytes;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    why = too_large(max_bytes);
    return std::nullopt;
}

bool write_regular_file(const std::string& path, std::string_view bytes, std::string& why) {
    // Not O_TRUNC: a file is emptied only once it is known to be regular.
    struct stat st {};
    std::optional<UniqueFd> fd = open_regular(path, O_WRONLY | O_CREAT, st, why);
    if (!fd) return false;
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
