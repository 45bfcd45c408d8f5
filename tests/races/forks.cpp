/*
 * Runs functions in forked children and gathers their text results over one pipe each. start()
 * adds a child to running_, and collect() polls the pipes, takes end of file as the child's end,
 * reaps it and calls its callback. Callbacks therefore run on the caller's own stack, inside
 * start(), wait_all() or the destructor.
 */
#include "tests/races/forks.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace races {

namespace {

// A pipe may take a long text in pieces, so the loop goes on from the last byte accepted and
// repeats an interrupted write.
void write_all(int fd, const std::string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        at += static_cast<std::size_t>(n);
    }
}

// Forks; the copy runs body, writes its result and ends without running
// this process's exit handlers (test framework, sanitizer leak check).
pid_t spawn(const Forks::Body& body, int& read_fd) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    // Output still buffered here would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(fds[0]);
        // An exception becomes the result text, because unwinding past this point would let the
        // child run on in the parent's code.
        std::string result;
        try {
            result = body();
        } catch (const std::exception& e) {
            result = std::string("exception: ") + e.what();
        } catch (...) {
            result = "exception of an unknown type";
        }
        write_all(fds[1], result);
        ::close(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent has closed its write end by now; while it stayed open, reading would never reach
    // end of file.
    read_fd = fds[0];
    return pid;
}

// The result of a branch that ended: its text, or how it crashed.
std::string ending(pid_t pid, const std::string& text) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Text that arrived before a crash is dropped in favour of the signal number.
    if (WIFSIGNALED(status)) return "crashed: signal " + std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "ended with status " + std::to_string(WEXITSTATUS(status));
    return text;
}

}  // namespace

// With a limit of 0, start() would loop forever: no running branch already meets the limit, and
// collect() returns at once on an empty list.
Forks::Forks(int at_once) : at_once_(at_once < 1 ? 1 : at_once) {}

Forks::~Forks() {
    try {
        wait_all();
    } catch (...) {
    }
}

void Forks::start(const Body& body, Done done) {
    while (static_cast<int>(running_.size()) >= at_once_) collect(true);
    int fd = -1;
    pid_t pid = spawn(body, fd);
    running_.push_back({pid, fd, "", std::move(done)});
}

void Forks::wait_all() {
    while (!running_.empty()) collect(true);
}

void Forks::collect(bool until_one_ends) {
    bool ended_one = false;
    do {
        std::vector<pollfd> polls;
        for (const Running& r : running_) polls.push_back({r.fd, POLLIN, 0});
        if (polls.empty()) return;
        if (::poll(polls.data(), polls.size(), until_one_ends ? -1 : 0) <= 0) {
            if (!until_one_ends) return;
            continue;
        }
        // Going backwards, an erase shifts only entries already handled, so polls[i] still matches
        // running_[i].
        for (std::size_t i = polls.size(); i-- > 0;) {
            if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Running& r = running_[i];
            char buffer[4096];
            ssize_t n = ::read(r.fd, buffer, sizeof buffer);
            if (n > 0) {
                r.text.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            ::close(r.fd);
            // The entry leaves the list before its callback runs, so a callback that throws leaves
            // no closed descriptor behind to be polled.
            Running finished = std::move(r);
            running_.erase(running_.begin() + static_cast<long>(i));
            finished.done(ending(finished.pid, finished.text));
            ended_one = true;
        }
    } while (until_one_ends && !ended_one);
}

std::string Forks::run_now(const Body& body) {
    std::string result;
    Forks one(1);
    one.start(body, [&](const std::string& r) { result = r; });
    one.wait_all();
    return result;
}

}  // namespace races
