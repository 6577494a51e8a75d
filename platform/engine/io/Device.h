// What the operating system says about the machine: its language and its wall clock.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine::device {

// The two lower-case letters of the user's locale ("fr" for fr_CA.UTF-8); "en" when it names none.
std::string languageCode();

// The time since 1970-01-01 00:00 UTC. The game reads the date nowhere else.
std::chrono::microseconds currentTime();

// Replaces the system's clock, for a run whose time moves only with its frames. Empty undoes that.
void setClock(std::function<std::chrono::microseconds()> clock);

}  // namespace engine::device
