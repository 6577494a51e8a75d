// The one source of time. It follows the system until it is frozen; from then on it moves only
// when it is advanced, which is how the headless engine and the tests run. Any thread may read it.
#pragma once

#include <chrono>

namespace engine {

class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    // Seconds since an arbitrary moment; only differences mean anything.
    static double now();

    // The date and time of day.
    static WallTime wallTime();

    // Stops both readings, the date at `date`. Freezing again only sets the date.
    static void freeze(WallTime date = wallTime());

    // Moves both readings of a frozen clock on.
    static void advance(double seconds);

    // Follows the system again.
    static void release();
};

}  // namespace engine
