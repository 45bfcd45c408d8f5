#pragma once

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test_support {

// The test program forked to run `body` in a process of its own, as a
// second start of the game would be. The parent lays out who does what
// when: the child stops at each turn() until the parent lets it go, or runs
// past every turn once told to go freely. The child's report, a text it
// sends, reaches the parent at its end.
class ForkedCopy {
public:
    class Turns {
    public:
        // Tells the parent this copy stands at a turn and waits for its go.
        void turn() {
            if (free_) return;
            char go = 0;
            if (!send("t") || ::read(from_parent_, &go, 1) != 1) ::_exit(3);  // the parent went
            free_ = go == 'f';
        }
        void report(const std::string& text) { report_ += text; }

    private:
        friend class ForkedCopy;
        Turns(int from_parent, int to_parent) : from_parent_(from_parent), to_parent_(to_parent) {}
        bool send(const std::string& bytes) {
            for (std::size_t done = 0; done < bytes.size();) {
                ssize_t n = ::write(to_parent_, bytes.data() + done, bytes.size() - done);
                if (n <= 0) return false;
                done += static_cast<std::size_t>(n);
            }
            return true;
        }
        int from_parent_, to_parent_;
        bool free_ = false;
        std::string report_;
    };

    // Ends the child with SIGALRM should it outlast this many seconds, so
    // that a copy stuck on a lock fails its test instead of hanging it.
    static constexpr unsigned child_deadline_seconds = 60;

    explicit ForkedCopy(const std::function<void(Turns&)>& body) {
        ::signal(SIGPIPE, SIG_IGN);  // a child that died is seen at its end, not by a write
        int down[2], up[2];
        if (::pipe(down) != 0 || ::pipe(up) != 0) throw std::runtime_error("pipe failed");
        std::fflush(nullptr);  // else the child would write the parent's pending output again
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            ::alarm(child_deadline_seconds);
            ::close(down[1]);
            ::close(up[0]);
            Turns turns(down[0], up[1]);
            const int failed_before = failures();
            body(turns);
            bool sent = turns.send("r" + turns.report_);
            std::fflush(nullptr);
            ::_exit(sent && failures() == failed_before ? 0 : 1);
        }
        ::close(down[0]);
        ::close(up[1]);
        to_child_ = down[1];
        from_child_ = up[0];
    }

    ~ForkedCopy() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (to_child_ >= 0) ::close(to_child_);
        if (from_child_ >= 0) ::close(from_child_);
    }
    ForkedCopy(const ForkedCopy&) = delete;
    ForkedCopy& operator=(const ForkedCopy&) = delete;

    // Waits until the child stands at its next turn; false when it reached
    // its end instead.
    bool at_turn() {
        if (ended_) return false;
        char c = 0;
        if (::read(from_child_, &c, 1) != 1) {
            ended_ = true;
            return false;
        }
        if (c == 't') return true;
        ended_ = true;
        received_ += c;  // the start of its report
        return false;
    }
    // Lets the child go on from the turn it stands at.
    void go() { (void)!::write(to_child_, "g", 1); }
    // Lets it go on and pass every later turn without stopping.
    void go_freely() { (void)!::write(to_child_, "f", 1); }
    // True once the child has something to say (its turn or its end),
    // without waiting for it.
    bool has_news() const {
        pollfd p{from_child_, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

    struct End {
        bool ok = false;      // the body returned, reported and had no test failure of its own
        std::string status;   // how the child ended, for messages
        std::string report;
    };
    // Waits for the child's end; the child must not stand at a turn.
    End finish() {
        std::string bytes = received_;
        char chunk[4096];
        for (ssize_t n; (n = ::read(from_child_, chunk, sizeof chunk)) > 0;) bytes.append(chunk, n);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        End end;
        if (WIFEXITED(status)) {
            end.status = "exit " + std::to_string(WEXITSTATUS(status));
            end.ok = WEXITSTATUS(status) == 0;
        } else {
            end.status = "signal " + std::to_string(WTERMSIG(status));
        }
        // The report follows any turn the parent did not wait for.
        std::size_t r = bytes.find('r');
        if (r == std::string::npos) {
            end.ok = false;
        } else {
            end.report = bytes.substr(r + 1);
        }
        return end;
    }

private:
    // The failures of the running test so far: the child inherits those
    // the parent had when it forked.
    static int failures() {
        const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        int failed = 0;
        for (int i = 0; i < result->total_part_count(); ++i) failed += result->GetTestPartResult(i).failed();
        return failed;
    }

    pid_t pid_ = -1;
    int to_child_ = -1, from_child_ = -1;
    bool ended_ = false;
    std::string received_;
};

// An order of turns for take_turns, and how many rounds to play it.
struct TurnOrder {
    std::string order;
    int rounds;
};

// Each of the six orders of two copies' two turns, `rounds` times, and
// `free_rounds` rounds of both going freely at once.
inline std::vector<TurnOrder> orders_of_two_turns_each(int rounds, int free_rounds) {
    return {{"AABB", rounds}, {"ABAB", rounds}, {"ABBA", rounds}, {"BAAB", rounds},
            {"BABA", rounds}, {"BBAA", rounds}, {"free", free_rounds}};
}

// Plays two copies standing at their first turn through an order of
// turns: "ABBA" lets A go to its next turn, then B twice, then A; "free"
// lets both go freely at once. Each copy must take the turns the order
// gives it and then end.
inline void take_turns(ForkedCopy& a, ForkedCopy& b, const std::string& order) {
    if (order == "free") {
        a.go_freely();
        b.go_freely();
        return;
    }
    for (char who : order) {
        ForkedCopy& copy = who == 'A' ? a : b;
        copy.go();
        copy.at_turn();  // it is done with this turn: it stands at its next or at its end
    }
}

struct TwoEnds {
    ForkedCopy::End a, b;
};

// Forks copies A and B, waits until both stand at their first turn, so
// that each has made its start before either goes on, plays them through
// `order` and waits for both ends.
inline TwoEnds play_two_copies(const std::function<void(ForkedCopy::Turns&)>& a_body,
                               const std::function<void(ForkedCopy::Turns&)>& b_body, const std::string& order) {
    ForkedCopy a(a_body), b(b_body);
    const bool a_started = a.at_turn(), b_started = b.at_turn();
    if (a_started && b_started) {
        take_turns(a, b, order);
    } else {
        if (a_started) a.go_freely();
        if (b_started) b.go_freely();
    }
    TwoEnds ends{a.finish(), b.finish()};
    for (auto [end, started] : {std::pair{&ends.a, a_started}, std::pair{&ends.b, b_started}}) {
        if (!started) {
            end->ok = false;
            end->status += ", before its first turn";
        }
    }
    return ends;
}

}  // namespace test_support
