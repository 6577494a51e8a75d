// The game time of a sitting, what has happened lately, and how often each thing has happened.
#pragma once

#include <deque>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace soak {

using Tally = std::map<std::string, long>;

inline constexpr int kFramesPerSecond = 60;

class Journal {
public:
    explicit Journal(bool printsAtOnce) : printsAtOnce(printsAtOnce) {}

    double now() const { return static_cast<double>(frame) / kFramesPerSecond; }

    template <typename... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        add(fmt::format(format, std::forward<Args>(args)...));
    }
    std::string latest() const;

    long frame = 0;
    Tally tally;

private:
    void add(const std::string& line);

    bool printsAtOnce;
    std::deque<std::string> lines;
};

// Ends the sitting.
template <typename... Args>
void require(bool holds, fmt::format_string<Args...> format, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace soak
