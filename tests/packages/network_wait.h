#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace packages_test {

// Calls `step` until `done` holds or `seconds` of wall time have passed;
// true when `done` held. The real network needs real time to move.
inline bool wait_until(const std::function<bool()>& done, const std::function<void()>& step, double seconds = 10) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace packages_test
