// Waiting for something that happens on another thread or in another process.
#pragma once

#include <chrono>
#include <functional>

// Far more than anything needs, so that a busy machine fails no test.
inline constexpr std::chrono::seconds kPatience{60};

// Calls `advance` until `condition` holds; false when patience has run out. The pauses in between grow
// to the length of a frame, so a caller that advances by one frame keeps its game near to real time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, const std::function<void()>& advance);

// The same, advancing by what has been posted to the main thread.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);
