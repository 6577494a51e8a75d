// When the daily bonus may be paid again. It goes by the room service's clock, which a player cannot set.
#pragma once

#include <optional>

#include "transport/Values.h"

// The form in which the time of a payment is stored.
constexpr int serviceSeconds(int serviceMillis) {
    return serviceMillis / 1000;
}

// The clock wraps every 49.7 days, so a payment that seems to lie days ahead is weeks old. One that seems
// only a little ahead comes from clocks that differ, and must not be paid twice.
constexpr bool isDailyBonusDue(std::optional<int> paidSeconds, int nowMillis) {
    constexpr int kDayMillis = 86'400'000;
    if (!paidSeconds) return true;
    const auto paidMillis = static_cast<int>(static_cast<unsigned>(*paidSeconds) * 1000U);
    const int elapsed = RoomService::Common::timeBetween(paidMillis, serviceSeconds(nowMillis) * 1000);
    return elapsed >= kDayMillis || elapsed <= -kDayMillis;
}
