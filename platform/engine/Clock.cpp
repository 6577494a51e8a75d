/*
 * Picks between the system's clocks and a frozen pair of readings, held in atomics so that readers
 * need no lock. `freeze` stores both readings before it raises the flag, so whoever sees the flag
 * finds them set.
 */
#include "engine/Clock.h"

#include <atomic>
#include <cassert>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

std::atomic<bool> frozen{false};
std::atomic<double> frozenNow{0};
std::atomic<Clock::WallTime> frozenDate{};

}  // namespace

double Clock::now() {
    return frozen ? frozenNow.load() : Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Clock::WallTime Clock::wallTime() {
    return frozen ? frozenDate.load() : std::chrono::system_clock::now();
}

void Clock::freeze(WallTime date) {
    // On a frozen clock `now` returns this same value, so freezing again does not move it.
    frozenNow = now();
    frozenDate = date;
    frozen = true;
}

// With nanosecond ticks, a step of 1/60 second adds 16,666,667 to the date, and sixty steps add
// 1,000,000,020.
void Clock::advance(double seconds) {
    assert(frozen && seconds >= 0);
    frozenNow = frozenNow + seconds;
    // Rounded up, so that sixty frames are never a hair short of a second.
    frozenDate = frozenDate.load() + std::chrono::ceil<WallTime::duration>(Seconds(seconds));
}

void Clock::release() {
    frozen = false;
}

}  // namespace engine
