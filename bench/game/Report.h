// The rows of the table that bench/run prints.
#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

#include <fmt/core.h>

inline double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

inline void printRow(std::string_view what, std::string_view figure, std::string_view target) {
    fmt::print("| {:<44} | {:<64} | {:<6} |\n", what, figure, target);
    std::fflush(stdout);
}

inline std::string typicalAndWorst(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return "never happened";
    std::ranges::sort(milliseconds);
    const std::size_t count = milliseconds.size();
    return fmt::format("median {:.2f} ms, 95 % {:.2f}, worst {:.2f} of {}", milliseconds[count / 2],
                       milliseconds[count * 95 / 100], milliseconds.back(), count);
}
