// The source of every choice in a sitting. It avoids the standard distributions, so that a seed means
// the same with any library.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace soak {

class Chance {
public:
    explicit Chance(std::uint64_t seed) : source(seed) {}

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(source() >> 11) * 0x1p-53;
    }
    int below(int bound) { return static_cast<int>(source() % static_cast<std::uint64_t>(bound)); }
    bool happens(double probability) { return between(0, 1) < probability; }

    template <typename List>
    decltype(auto) oneOf(List&& list) {
        return list[below(static_cast<int>(std::size(list)))];
    }

private:
    std::mt19937_64 source;
};

}  // namespace soak
