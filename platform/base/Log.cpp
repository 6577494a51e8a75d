/*
 * Formats each line on the calling thread, then passes it under one mutex to the installed sink
 * or, without one, to a console logger on standard error. The same mutex guards the replacement of
 * the sink, so a sink is not swapped out while it handles a line.
 */
#include "base/Log.h"

#include <memory>
#include <mutex>
#include <string>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "base/Immortal.h"

namespace logging {
namespace {

struct Output {
    Output() {
        console.set_pattern("%H:%M:%S.%e %l: %v");
        // spdlog starts at the info level and would drop debug lines that `isVerbose` has already
        // let through.
        console.set_level(spdlog::level::debug);
    }

    std::mutex mutex;
    Sink sink;
    spdlog::logger console{"zelvane", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

// Never destroyed, because the destructors of other statics may still log.
Output& output() {
    static Immortal<Output> instance;
    return *instance;
}

spdlog::level::level_enum consoleLevel(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void setSink(Sink sink) {
    const std::scoped_lock lock(output().mutex);
    output().sink = std::move(sink);
}

void detail::write(Level level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    const std::scoped_lock lock(output().mutex);
    // The sink runs with the mutex held, so it must neither log nor call `setSink`.
    if (output().sink) return output().sink(level, line);
    output().console.log(consoleLevel(level), spdlog::string_view_t(line));
}

}  // namespace logging
