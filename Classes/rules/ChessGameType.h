// The three games, and the one seam through which the rules learn which of them is being played.
#pragma once

// The numbers are stored.
enum class ChessGameType { KingChess = 0, ChineseChess = 1, DarkChess = 2 };

namespace game_type {

namespace detail {
inline ChessGameType current = ChessGameType::ChineseChess;
}

// A board follows the type that is current, so every change is followed by a new set-up or a load.
inline void set(ChessGameType type) {
    detail::current = type;
}
inline ChessGameType current() {
    return detail::current;
}
inline bool isKingChess() {
    return current() == ChessGameType::KingChess;
}
inline bool isDarkChess() {
    return current() == ChessGameType::DarkChess;
}

}  // namespace game_type
