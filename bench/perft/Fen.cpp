#include "bench/perft/Fen.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "rules/ChessGameType.h"
#include "rules/Setup.h"

namespace {

struct Placed {
    int side;
    ChessType type;
    BoardPoint point;
};

[[noreturn]] void refuse(std::string_view reason) {
    throw std::invalid_argument(std::string(reason));
}

int sideOf(unsigned char letter) {
    return std::isupper(letter) != 0 ? 0 : 1;
}

ChessType typeOf(unsigned char letter) {
    // In the order of ChessType.
    const std::string_view letters = game_type::isKingChess() ? "pbnrqk" : "pbnrakc";
    const std::size_t index = letters.find(static_cast<char>(std::tolower(letter)));
    if (index == std::string_view::npos) refuse(fmt::format("'{:c}' is not a piece of this game", letter));
    return static_cast<ChessType>(index);
}

std::vector<Placed> readPlacement(const std::string& text) {
    if (std::ranges::count(text, '/') != kLastRow) refuse("the placement must have 10 rows");
    std::vector<Placed> placed;
    BoardPoint at{kLastRow, 0};
    for (const char letter : text + '/') {
        if (letter == '/') {
            if (at.col != kBoardCols) refuse(fmt::format("row {} must have 9 points", at.row));
            at = {at.row - 1, 0};
        } else if (letter >= '1' && letter <= '9') {
            at.col += letter - '0';
        } else {
            placed.push_back({sideOf(letter), typeOf(letter), at});
            ++at.col;
        }
    }
    return placed;
}

// Gives each piece an id. Those on a home point of their type choose first, since castling goes by id;
// in king chess a piece too many is a promoted pawn.
void assignIds(BoardSnapshot& position, std::vector<Placed> placed) {
    const auto assignWhere = [&](auto fits) {
        std::erase_if(placed, [&](const Placed& piece) {
            for (PieceState& slot : position.pieces[piece.side]) {
                if (!slot.isDead || !fits(slot, piece)) continue;
                slot.isDead = false;
                slot.isUpgrade = slot.type != piece.type;
                slot.type = piece.type;
                slot.row = piece.point.row;
                slot.col = piece.point.col;
                return true;
            }
            return false;
        });
    };
    assignWhere(
        [](auto& slot, auto& piece) { return slot.type == piece.type && slot.home() == piece.point; });
    assignWhere([](auto& slot, auto& piece) { return slot.type == piece.type; });
    assignWhere([](auto& slot, auto& piece) {
        return game_type::isKingChess() && slot.type == ChessType::Pawn && isPromotionType(piece.type);
    });
    if (!placed.empty()) refuse("a side has more pieces of a kind than it can have");
}

// A snapshot says that a rook at home has no castling right by marking it as promoted.
void grantCastling(BoardSnapshot& position, std::string rights) {
    if (rights == "-") rights.clear();
    for (auto& side : position.pieces) {
        const auto isAtHome = [](const PieceState& piece) {
            return !piece.isDead && piece.point() == piece.home();
        };
        const auto king = std::ranges::find(side, ChessType::King, &PieceState::type);
        for (PieceState& rook : side) {
            if (!game_type::isKingChess() || startType(rook.id) != ChessType::Rook || !isAtHome(rook))
                continue;
            const char letter = (rook.homeCol == 0 ? "Qq" : "Kk")[rook.ownerId];
            rook.isUpgrade = !isAtHome(*king) || std::erase(rights, letter) == 0;
        }
    }
    if (!rights.empty()) refuse(fmt::format("the castling rights '{}' do not fit the position", rights));
}

}  // namespace

BoardSnapshot parseFen(std::string_view text) {
    std::istringstream fields{std::string(text)};
    std::string placement;
    std::string turn;
    std::string rights;
    fields >> placement >> turn >> rights;

    BoardSnapshot position = startPosition(0);
    for (auto& side : position.pieces) {
        for (PieceState& piece : side) {
            piece.isDead = true;
            piece.isDark = false;
        }
    }
    assignIds(position, readPlacement(placement));

    if (turn != "w" && turn != "b") refuse("the side to move must be 'w' or 'b'");
    position.currentTurnId = turn == "w" ? 0 : 1;
    grantCastling(position, rights);

    // Positions copied from elsewhere often end in "- 0 1", which changes no count.
    for (std::string extra; fields >> extra;) {
        if (extra != "-" && extra.find_first_not_of("0123456789") != std::string::npos) {
            refuse(fmt::format("unexpected '{}' after the castling rights", extra));
        }
    }
    if (const auto fault = findFault(position)) refuse(*fault);
    return position;
}
