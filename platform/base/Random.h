// The game's source of chance, for the main thread. It is seeded from the system and not fit for secrets.
#pragma once

#include <cstdint>

namespace chance {

// Makes what follows repeatable.
void seed(std::uint64_t value);

// A uniform draw from `low` to `high`, both included.
int between(int low, int high);

}  // namespace chance
