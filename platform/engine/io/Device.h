// What the operating system says about the machine: its language and its wall clock.
#pragma once

#include <chrono>
#include <string>

namespace engine::device {

// The two lower-case letters of the user's locale ("fr" for fr_CA.UTF-8); "en" when it names none.
std::string languageCode();

// The time since 1970-01-01 00:00 UTC. It stands still while the engine's Clock is frozen.
std::chrono::microseconds currentTime();

}  // namespace engine::device
