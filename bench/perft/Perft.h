// Counts move sequences by playing them. A single wrong rule shows as a wrong total.
#pragma once

#include <cstdint>

#include "rules/LogicManager.h"

// Every listed target counts, and a promotion four times. The board ends as it began.
std::uint64_t countSequences(LogicManager& board, int depth);
