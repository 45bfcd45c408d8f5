#pragma once

#include <filesystem>
#include <string>

// The lock under which one copy of the program at a time saves a store, or
// clears away what a killed save left: flock on a file of its own next to
// the store, which stays there. Locks of separate opens exclude each other,
// also within one process, and the system drops them with the process that
// held them, so a killed save leaves no lock behind.
namespace rt {

class StoreLock {
public:
    enum class Wait { until_free, not_at_all };
    enum class State { held, busy, unavailable };

    // Creates the lock file when missing. Without waiting, a lock held
    // elsewhere leaves the state busy.
    StoreLock(const std::filesystem::path& lock_file, Wait wait);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    State state() const { return state_; }
    bool held() const { return state_ == State::held; }
    // Why the lock is unavailable: the file cannot be made or opened, is no
    // regular file, or its file system has no locks.
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::unavailable;
    std::string error_;
};

}  // namespace rt
