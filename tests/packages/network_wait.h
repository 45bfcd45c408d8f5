#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace packages_test {

// Calls `step` until `done` holds; true when it did. The real network needs
// real time to move, so the loop waits on the wall clock, but only to turn a
// hang into a failure: two minutes, which no load stretches a transfer on
// the loopback to, and no passing test waits for.
inline bool wait_until(const std::function<bool()>& done, const std::function<void()>& step, double seconds = 120) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace packages_test
