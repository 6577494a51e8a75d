/*
 * Draws from one generator that is seeded on first use, so `seed` fixes the sequence of all later
 * draws.
 */
#include "base/Random.h"

#include <cassert>
#include <random>

namespace chance {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance = [] {
        std::random_device device;
        std::seed_seq seeds{device(), device(), device(), device()};
        return std::mt19937_64(seeds);
    }();
    return instance;
}

}  // namespace

void seed(std::uint64_t value) {
    generator().seed(value);
}

// Equal bounds give that one value.
int between(int low, int high) {
    assert(low <= high);
    return std::uniform_int_distribution<int>(low, high)(generator());
}

}  // namespace chance
