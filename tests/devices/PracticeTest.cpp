// Practice games, played by touches on a device that cannot reach its server.

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Device.h"

namespace {

using testing::IsEmpty;
using Board = std::vector<std::string>;

constexpr double kStartEffectSeconds = 2.1;
// Ready is not offered again before this pause is over, so a test has to step through it before it
// calls start().
constexpr double kPauseAfterGameSeconds = 5.1;

// A device whose constructor leaves a game running: it waits for the connection to fail, closes
// that message and starts a practice game.
class Practice : public Device {
public:
    explicit Practice(const std::string& game) : Device({.game = game, .seed = 1}) {
        waitForText("MESSAGE_DISCONNECTED");
        press("LABEL_CANCEL");
        press("LABEL_PRACTICE");
        start();
    }

    void start() {
        press("LABEL_READY");
        step(kStartEffectSeconds);
    }

    // Moves such as "b2e2", a letter for the column and a digit for the row.
    void play(const std::string& moves) {
        std::istringstream words(moves);
        for (std::string word; words >> word;) {
            // The row goes before the column, so "b2e2" becomes {2, 1, 2, 4}. One digit is enough
            // for the ten rows, 0 to 9. A word must have all four characters, as nothing checks
            // it.
            move({word[1] - '0', word[0] - 'a', word[3] - '0', word[2] - 'a'});
        }
    }

    bool says(const std::string& key) { return state().showsText(text(key)); }
};

// Captures come first, so that a game does not drag on.
DeviceState::Move chooseMove(const DeviceState& now, std::minstd_rand& random) {
    const auto capture = std::ranges::find_if(
        now.moves, [&](const DeviceState::Move& move) { return now.board[move.toRow][move.toCol] != '.'; });
    // There must be at least one move, or the remainder would be taken by zero. The caller asks
    // only while the game is on.
    return capture != now.moves.end() ? *capture : now.moves[random() % now.moves.size()];
}

// Answers every position of the game, the first and the last included.
std::vector<Board> playToTheEnd(Practice& device) {
    constexpr std::size_t kTooManyMoves = 2000;
    // The fixed seed gives the same choices in each run, so a failure can be repeated.
    std::minstd_rand random(7);
    DeviceState now = device.state();
    std::vector<Board> positions{now.board};
    while (now.playing && positions.size() < kTooManyMoves) {
        device.move(chooseMove(now, random));
        // The move is complete only once a piece is chosen. `now` is still the state before the
        // move, so its turn names the side that promotes.
        if (device.state().shows("upgradePawn"))
            device.press(now.turn == 0 ? "WhiteQueen_0.png" : "BlackQueen_0.png");
        now = device.state();
        // A move that left the board as it was did not happen. Stopping here leaves the game
        // unfinished, which the caller's check for the end reports.
        if (now.board == positions.back()) break;
        positions.push_back(now.board);
    }
    return positions;
}

class EveryGame : public testing::TestWithParam<const char*> {};

TEST_P(EveryGame, IsPlayedToItsEndAndSteppedThroughBothWays) {
    Practice device(GetParam());
    const std::vector<Board> positions = playToTheEnd(device);
    ASSERT_FALSE(device.state().playing) << device.state();
    device.step(1);
    EXPECT_TRUE(device.says("LABEL_EFF_WIN") || device.says("LABEL_EFF_LOSE") ||
                device.says("LABEL_EFF_DRAW"));

    // The last position is on screen already, so the walk begins one before it: of three
    // positions, Back has to show the second, then the first.
    for (auto position = positions.rbegin() + 1; position != positions.rend(); ++position) {
        device.press("LABEL_BACK");
        ASSERT_EQ(device.state().board, *position);
    }
    // One Back too many, at the opening, must change nothing: the first Forward still has to lead
    // to positions[1].
    device.press("LABEL_BACK");
    // Forward stops about halfway, so that the live button has moves to skip. With ten positions
    // it jumps from positions[4] to positions[9].
    for (std::size_t moves = 1; moves < positions.size() / 2; ++moves) {
        device.press("LABEL_FORWARD");
        ASSERT_EQ(device.state().board, positions[moves]);
    }
    device.press("LABEL_LIVE");
    EXPECT_EQ(device.state().board, positions.back());
    EXPECT_THAT(device.state().missing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Practice, EveryGame, testing::Values("chinese", "dark", "king"),
                         [](const auto& game) { return game.param; });

TEST(Practice, AMateEndsTheGameAndTheOtherSideOpensTheNext) {
    Practice device("chinese");
    const DeviceState opening = device.state();
    device.play("b2e2 d9e8 e2e6");
    // This label announces a mere check here: the cannon on e6 attacks over the piece on e8, and
    // e8d9 takes that screen away. The mate comes with h4e4, when the second cannon attacks over
    // the first.
    EXPECT_TRUE(device.says("LABEL_EFF_CHECKMATE"));
    device.play("e8d9 h2h4 a6a5 h4e4");
    device.step(1);
    EXPECT_FALSE(device.state().playing);
    EXPECT_TRUE(device.says("LABEL_EFF_WIN"));
    EXPECT_FALSE(device.says("LABEL_READY"));

    device.step(kPauseAfterGameSeconds);
    device.start();
    const DeviceState next = device.state();
    EXPECT_EQ(next.board, opening.board);
    // The side that moved second in the last game begins this one.
    EXPECT_EQ(next.turn, 1);
    EXPECT_EQ(next.money, opening.money);
    EXPECT_FALSE(next.shows("message"));

    device.press("LABEL_EXIT");
    device.waitAndPress("LABEL_CANCEL");  // Leaving has tried the server again.
    EXPECT_THAT(device.state().screens, testing::ElementsAre("portal"));
}

TEST(Practice, KingChessHasEnPassantPromotionAndCastling) {
    Practice device("king");
    device.play("e1e3 a8a7 e3e4 a7a6 e4e5 a6a5 e5e6 d8d6 e6d7");
    // The pawn from d8 stopped on d6 beside the one on e6. Taking it in passing lands on d7 and
    // empties both squares of row 6.
    EXPECT_EQ(device.state().board[6], ".........");

    device.play("a5a4 d7c8 a4a3 c8b9");
    // A tap elsewhere must not close the choice. Until a piece is chosen the pawn stays on c8, and
    // b9 is not yet taken.
    device.cell(0, 0);
    ASSERT_TRUE(device.state().shows("upgradePawn"));
    EXPECT_EQ(device.state().board[8][2], 'P');
    device.press("WhiteKnight_0.png");
    EXPECT_EQ(device.state().board[9], "rNbqk.bnr");

    device.play("i8i7 h0g2 i7i6 h1h2 i6i5 g0h1 i5i4 e0g0");
    EXPECT_EQ(device.state().board[0], "RNBQ.RK..");
    device.press("LABEL_BACK");
    EXPECT_EQ(device.state().board[0], "RNBQK...R");
    // Stepping back has to restore the right to castle as well as the pieces.
    device.play("e0g0");
    EXPECT_EQ(device.state().board[0], "RNBQ.RK..");
    EXPECT_THAT(device.state().missing, IsEmpty());
}

TEST(Practice, AMoveAfterSteppingBackReplacesWhatWasAhead) {
    Practice device("dark");
    device.play("a3a4 a6a5");
    device.press("LABEL_BACK");
    device.play("i6i5");
    const Board board = device.state().board;
    // With a6a5 taken back, the piece on a6 is face down again. The one moved to i5 is revealed,
    // and may be any of the six letters below.
    EXPECT_EQ(board[6][0], 'x');
    EXPECT_THAT(std::string("pbnrqc"), testing::HasSubstr(board[5].substr(8)));
    device.press("LABEL_FORWARD");
    EXPECT_EQ(device.state().board, board);
}

TEST(Practice, SwitchingSidesTurnsTheGameAndItsRecordRound) {
    Practice device("chinese");
    const Board opening = device.state().board;
    device.play("b2b9");
    const Board afterCapture = device.state().board;

    device.cell(9, 0);
    device.press("LABEL_SWITCH_SIDE");
    // The rook picked on a9 stands on i0 after the turn. Had it stayed selected, this tap would
    // move it to i1.
    device.cell(1, 8);
    EXPECT_EQ(device.state().board, turnedRound(afterCapture)) << "the selection is gone";
    EXPECT_EQ(device.state().turn, 0);

    device.play("i0h0");
    EXPECT_EQ(device.state().board[0], "RNBQKQBR.");
    device.press("LABEL_BACK");
    device.press("LABEL_BACK");
    EXPECT_EQ(device.state().board, turnedRound(opening));
    // The moves made before the switch are turned too, so the side that opened is now the far one,
    // number 1.
    EXPECT_EQ(device.state().turn, 1);
}

TEST(Practice, ASelectionSurvivesTurningTheWindowAndTapsThatAreNoMove) {
    Practice device("chinese");
    device.cell(0, 7);
    // Tapping another piece of one's own moves the selection from the knight on h0 to the one on
    // b0. The taps on e4 and a9 are no knight's moves and must leave it there, so that c2
    // completes b0c2.
    device.cell(0, 1);
    device.resize(1136, 640);
    device.cell(4, 4);
    device.cell(9, 0);
    device.resize(900, 900);
    device.cell(2, 2);
    EXPECT_EQ(device.state().board[2], ".CN....C.");
    EXPECT_EQ(device.state().board[0], "R.BQKQBNR");
}

}  // namespace
