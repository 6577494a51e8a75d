// What a fuzz target holds to be true beyond not crashing.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void invariant(bool holds, const char* claim) {
    if (holds) return;
    std::fprintf(stderr, "not true: %s\n", claim);
    std::abort();
}
