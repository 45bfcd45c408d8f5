#pragma once

// Branches of a running game, made with fork(): the copy starts from the
// whole state of this process at that moment, so a branch can try a press on
// the game as it stands while the original goes on untouched, without
// replaying the script up to there. A branch's result is a text that comes
// back through a pipe; a branch that crashes gives "crashed: signal N".

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace races {

class Forks {
public:
    using Body = std::function<std::string()>;
    using Done = std::function<void(const std::string& result)>;

    // At most `at_once` branches run at the same time.
    explicit Forks(int at_once);
    ~Forks();
    Forks(const Forks&) = delete;
    Forks& operator=(const Forks&) = delete;

    // Runs `body` in a copy; `done` runs here with its result once it ended.
    // Waits first while `at_once` branches are running.
    void start(const Body& body, Done done);
    // Waits until every branch started has ended and its `done` has run.
    void wait_all();

    // Runs `body` in a copy and waits for its result.
    static std::string run_now(const Body& body);

private:
    struct Running {
        pid_t pid;
        int fd;
        std::string text;
        Done done;
    };
    // Reads what the running branches wrote; finishes those that ended.
    // Blocks until at least one has ended when `until_one_ends`.
    void collect(bool until_one_ends);

    int at_once_;
    std::vector<Running> running_;
};

}  // namespace races
