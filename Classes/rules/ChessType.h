// The kinds of piece, and the small verdicts of the rules. All of the numbers travel or are stored.
#pragma once

// In Chinese and dark chess: soldier, elephant, horse, chariot, advisor, general and cannon.
// Any int may be cast to it; the checks of a move and of a snapshot refuse what is not listed here.
enum class ChessType : int { None = -1, Pawn, Bishop, Knight, Rook, Queen, King, Cannon };

constexpr bool isPieceType(ChessType type) {
    return type >= ChessType::Pawn && type <= ChessType::Cannon;
}
constexpr bool isPromotionType(ChessType type) {
    return type >= ChessType::Bishop && type <= ChessType::Queen;
}

enum class MoveCheck {
    NotTarget,
    SelfCheck,    // Leaves the own king attacked, or the two generals face to face.
    RepeatCheck,  // A third checking shuttle in a row: listed, but not playable.
    LegalMove,
};

// As side 0 sees it.
enum class GameResult : int { Win, Lose, Draw, NotEnded };
