// Reads a position of the current game type from one line of text.
#pragma once

#include <string_view>

#include "rules/BoardSnapshot.h"

// The placement from row 9 down to row 0 with side 0 in capitals, then `w` or `b`, then castling rights
// (`K` towards column 8, `Q` towards column 0, `-` or nothing for none). Every piece is face-up.
// Throws std::invalid_argument, saying why, for a malformed text or an impossible position.
BoardSnapshot parseFen(std::string_view text);
