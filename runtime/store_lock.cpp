#include "runtime/store_lock.h"

#include "runtime/regular_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace rt {

StoreLock::StoreLock(const std::filesystem::path& lock_file, Wait wait) {
    // Opened for writing, as some network file systems lock only such files;
    // never through a link, and without blocking on a FIFO put there.
    fd_ = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
        error_ = errno_text(errno);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        error_ = "not a regular file";
        return;
    }
    const int operation = LOCK_EX | (wait == Wait::not_at_all ? LOCK_NB : 0);
    int result;
    do {
        result = ::flock(fd_, operation);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::busy;
    } else {
        error_ = errno_text(errno);
    }
}

StoreLock::~StoreLock() {
    // Closing the only descriptor of the open file releases its lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace rt
