// zelvane-perft: prints how many move sequences of a given length a position has.
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bench/perft/Fen.h"
#include "bench/perft/Perft.h"

namespace {

constexpr int kMaxDepth = 64;

int fail(std::string_view reason) {
    fmt::print(stderr, "zelvane-perft: {}\n", reason);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    std::string game;
    int depth = 0;
    std::string fen;
    CLI::App app("Counts the move sequences of a given length under the game's rules.", "zelvane-perft");
    app.add_option("game", game, "The rules")->required()->check(CLI::IsMember({"chinese", "king"}));
    app.add_option("depth", depth, "Moves in a sequence")->required()->check(CLI::Range(0, kMaxDepth));
    const CLI::Option* position = app.add_option(
        "fen", fen,
        "In quotes: rows 9 to 0 with side 0 in capitals, w or b, castling rights (default: the start)");

    try {
        app.parse(argc, argv);
        game_type::set(game == "king" ? ChessGameType::KingChess : ChessGameType::ChineseChess);
        LogicManager board;
        board.initNewGame(0);
        if (position->count() > 0 && !board.load(parseFen(fen))) return fail("the position does not load");
        fmt::print("{}\n", countSequences(board, depth));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error.what());
    } catch (const std::invalid_argument& error) {
        return fail(fmt::format("bad position: {}", error.what()));
    }
}
