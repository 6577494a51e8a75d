// The one log of every program, written to standard error. Formats are those of the fmt library.
#pragma once

#include <atomic>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace logging {

enum class Level { Debug, Info, Warning, Error };

namespace detail {
inline std::atomic<bool> verbose{false};
void write(Level level, fmt::string_view format, fmt::format_args args);
}  // namespace detail

// Debug lines are dropped unformatted until this is switched on.
inline void setVerbose(bool on) {
    detail::verbose.store(on, std::memory_order_relaxed);
}
inline bool isVerbose() {
    return detail::verbose.load(std::memory_order_relaxed);
}

// Sends lines to `sink` in place of standard error; an empty function undoes that.
using Sink = std::function<void(Level, std::string_view)>;
void setSink(Sink sink);

template <typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    if (isVerbose()) detail::write(Level::Debug, format, fmt::make_format_args(args...));
}

template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    detail::write(Level::Info, format, fmt::make_format_args(args...));
}

template <typename... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    detail::write(Level::Warning, format, fmt::make_format_args(args...));
}

template <typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    detail::write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace logging
