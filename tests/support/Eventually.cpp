/*
 * Checks a condition again and again until it holds or a deadline passes.
 */
#include "tests/support/Eventually.h"

#include <algorithm>
#include <thread>

#include "base/MainThread.h"

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition, const std::function<void()>& advance) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The pauses run 0, 20, 45, 76 µs and on up to 16 ms. The condition is checked before the
    // deadline.
    for (auto pause = 0us; !condition(); pause = std::min(pause + pause / 4 + 20us, 16'000us)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(pause);
        advance();
    }
    return true;
}

bool eventually(const std::function<bool()>& condition) {
    return eventually(condition, main_thread::drain);
}
