// Where the pieces of the current game type start. The order is that of the ids, which records rely on.
#pragma once

#include "rules/BoardSnapshot.h"

inline constexpr int kMaxPiecesPerSide = 17;

// A game before its first move.
BoardSnapshot startPosition(int firstSide);

// What the piece with that id starts as: the same for both sides, whichever way the board is turned.
ChessType startType(int id);
