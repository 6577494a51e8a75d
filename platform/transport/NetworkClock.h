// The network layer's sense of time. It is the system's, unless the program hands it clocks of its own,
// as a device whose whole world runs in step with game time does.
#pragma once

#include <chrono>
#include <functional>

namespace RoomService::Common {

struct NetworkClock {
    using duration = std::chrono::steady_clock::duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::steady_clock::time_point;
    static constexpr bool is_steady = true;

    using Steady = std::function<time_point()>;
    using Wall = std::function<std::chrono::system_clock::time_point()>;

    static time_point now();
    static std::chrono::system_clock::time_point wallTime();

    // From now on both readings come from these. Call it before the first connection; empty functions
    // give the system's clocks back.
    static void follow(Steady steady, Wall wall);
};

}  // namespace RoomService::Common
