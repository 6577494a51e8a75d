// The room-service client's log: lines up to a level go to a listener. Formats are those of fmt.
#pragma once

#include <utility>

#include <fmt/core.h>

#include "transport/Values.h"

namespace RoomService::Common {

enum class DebugLevel { Off = 0, Errors = 1, Warnings = 2, Info = 3, All = 4 };

class BaseListener {
public:
    virtual ~BaseListener() = default;
    virtual void debugReturn(DebugLevel level, const JString& text) = 0;
};

class Logger {
public:
    explicit Logger(DebugLevel level = DebugLevel::Warnings) : threshold(level) {}

    // The log of code that belongs to no client or peer.
    static Logger& global();

    // The listener is not owned; null silences the logger.
    void setListener(BaseListener* newListener) { listener = newListener; }
    BaseListener* getListener() const { return listener; }

    DebugLevel getDebugOutputLevel() const { return threshold; }
    // Refuses a number that is none of the levels.
    bool setDebugOutputLevel(DebugLevel level);

    // Worth asking before an argument that is costly to build.
    bool accepts(DebugLevel level) const { return listener != nullptr && level <= threshold; }

    template <typename... Args>
    void log(DebugLevel level, fmt::format_string<Args...> format, Args&&... args) const {
        if (accepts(level)) listener->debugReturn(level, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    DebugLevel threshold;
    BaseListener* listener = nullptr;
};

}  // namespace RoomService::Common
