// What the board and the control panel show, as opposed to what the rules hold.

#include <array>
#include <set>

#include "engine/runtime/ScreenReader.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "match/BoardMarkers.h"
#include "match/GUIBoard.h"
#include "match/GUIControl.h"
#include "match/ItemChess.h"
#include "tests/game/GameFixture.h"

namespace {

// Points are written as a letter for the column and a digit for the row.
using Points = std::multiset<std::string>;

// Translates what is drawn back into board points, so the tests compare the picture on the screen
// with the expected position and would notice a view that has fallen behind the rules.
class MatchScreens : public GameFixture {
protected:
    static GUIBoard& board() { return *screens().board; }
    static GUIControl& panel() { return *screens().control; }

    // The game type is set before practice starts. The 2.1 seconds let the start of the game pass,
    // so the taps and clock readings that follow meet a game under way.
    void startPractice(ChessGameType type) {
        launch();
        game().setChessType(type);
        press("LABEL_PRACTICE");
        press("LABEL_READY");
        device.step(2.1);
    }

    // Each point takes three characters, letter, digit and space, hence the step of 3; a second
    // space would shift all later points. In "b2 e2" the indexes are 0 and 3. cellCenter() takes
    // the row first, so the digit is passed before the letter.
    void tap(const std::string& points) {
        for (std::size_t at = 0; at < points.size(); at += 3) {
            device.tap(board().cellCenter(points[at + 1] - '0', points[at] - 'a'));
        }
    }

    // The centres are asked for anew on each call, so the answer is right after a resize too. Half
    // a unit allows for rounding. A node that is off the grid gives a text that equals no point,
    // which makes the comparison fail visibly.
    static std::string pointUnder(const engine::Node& node) {
        for (int row = 0; row < kBoardRows; ++row) {
            for (int col = 0; col < kBoardCols; ++col) {
                if ((board().cellCenter(row, col) - node.getPosition()).length() > 0.5F) continue;
                return {static_cast<char>('a' + col), static_cast<char>('0' + row)};
            }
        }
        return "between the points";
    }

    // Counts just the visible nodes directly under a BoardMarkers. As the result is a multiset,
    // two markers on one point do not pass for one.
    static Points markers() {
        Points found;
        for (const engine::ScreenElement& element : engine::visibleElements()) {
            if (dynamic_cast<BoardMarkers*>(element.node->getParent()))
                found.insert(pointUnder(*element.node));
        }
        return found;
    }

    // Joins the names of all pieces drawn on the point. Nothing there gives an empty string, and a
    // captured piece that was left under its captor gives two names, which no expectation matches.
    static std::string pictureOn(const std::string& point) {
        std::string pictures;
        for (const engine::ScreenElement& element : engine::visibleElements()) {
            if (dynamic_cast<ItemChess*>(element.node) && pointUnder(*element.node) == point) {
                pictures += element.node->getPictureName();
            }
        }
        return pictures;
    }
};

TEST_F(MatchScreens, MarkersFollowTheWindowAndNeverOutliveTheirPosition) {
    startPractice(ChessGameType::ChineseChess);
    // The cannon goes to e2, the advisor steps to e8, and the cannon takes on e6. The advisor now
    // stands between it and the king on e9, which is the check.
    tap("b2 e2 d9 e8 e2 e6");
    EXPECT_EQ(markers(), (Points{"e2", "e6", "e9"})) << "the move and the check";

    tap("e8");
    // Selecting the advisor adds its own point and its three free destinations. Its fourth
    // diagonal, f9, is held by the other advisor and gets no marker.
    const Points selection{"e2", "e6", "e9", "e8", "d9", "d7", "f7"};
    EXPECT_EQ(markers(), selection);
    device.resize({1136, 640});
    EXPECT_EQ(markers(), selection);
    press("LABEL_FORWARD");
    EXPECT_EQ(markers(), selection) << "there was nothing to step over";

    // Stepping drops the selection and marks just the point where the moved piece comes to stand:
    // e2 on the way back, e6 on the way forward, where the check on e9 shows again.
    press("LABEL_BACK");
    device.resize({900, 900});
    EXPECT_EQ(markers(), Points{"e2"});
    press("LABEL_LIVE");
    EXPECT_EQ(markers(), (Points{"e6", "e9"}));
    press("LABEL_SWITCH_SIDE");
    EXPECT_EQ(markers(), Points{});
}

TEST_F(MatchScreens, ARevealAndItsCaptureAreShownAgainWhenSteppedOver) {
    startPractice(ChessGameType::DarkChess);
    tap("b2 b9");
    // The test cannot know which piece is hidden on b2, so it takes the type that the rules now
    // hold on b9, which is row 9, column 1.
    const std::string revealed =
        GameUtility::getChessImageName(true, board().logicManager.pieceAt({9, 1})->type, 0);
    EXPECT_EQ(pictureOn("b9"), revealed);

    // Stepping back has to cover both pieces again, the one that moved and the one it took.
    // Stepping forward must reveal the same piece as before.
    press("LABEL_BACK");
    EXPECT_EQ(pictureOn("b2"), "WhiteEmpty_0.png");
    EXPECT_EQ(pictureOn("b9"), "BlackEmpty_0.png");
    press("LABEL_FORWARD");
    EXPECT_EQ(pictureOn("b2"), "");
    EXPECT_EQ(pictureOn("b9"), revealed);
    press("LABEL_SWITCH_SIDE");
    // Turning the board maps column b to h and row 9 to row 0, so the piece on b9 is now drawn at
    // h0.
    EXPECT_EQ(pictureOn("h0"), revealed) << "a side keeps its colour";
}

TEST_F(MatchScreens, KingChessShowsEveryPieceThatASpecialMoveTouches) {
    startPractice(ChessGameType::KingChess);
    // The last three taps on each side matter: Black's pawn goes from d8 to d6 in one move, and
    // White's pawn on e6 takes it by moving to d7. The captured piece is therefore not on the
    // destination but on d6, which must be cleared.
    tap("e1 e3 a8 a7 e3 e4 a7 a6 e4 e5 a6 a5 e5 e6 d8 d6 e6 d7");
    EXPECT_EQ(pictureOn("d6"), "");
    // These moves clear the way for castling. The king goes from e0 to g0, and the rook has to be
    // redrawn on f0 though it was never tapped.
    tap("a5 a4 h0 g2 i8 i7 h1 h2 i7 i6 g0 h1 i6 i5 e0 g0");
    EXPECT_EQ(pictureOn("f0"), "WhiteRook_0.png");

    // The pawn takes on b9 and waits for a choice, which is made by pressing the picture of the
    // rook. Going back must turn that rook into a pawn on c8 again.
    tap("i5 i4 d7 c8 a4 a3 c8 b9");
    press("WhiteRook_0.png");
    EXPECT_EQ(pictureOn("b9"), "WhiteRook_0.png");
    press("LABEL_BACK");
    EXPECT_EQ(pictureOn("c8"), "WhitePawn_0.png");

    tap("c8 b9");
    ASSERT_TRUE(shows("MESSAGE_UPGRADE_PAWN"));
    board().playBack(true);
    EXPECT_FALSE(shows("MESSAGE_UPGRADE_PAWN")) << "a take-back withdraws the open choice";

    game().endGame(GameResult::Draw);
    // After castling the king stands on g0, so on the turned board it is drawn on c9.
    press("LABEL_SWITCH_SIDE");
    EXPECT_EQ(pictureOn("c9"), "WhiteKing_0.png") << "a game that is over keeps its colours";
    press("LABEL_SWITCH_SIDE");
    device.step(5.1);
    press("LABEL_READY");
    EXPECT_EQ(pictureOn("e9"), "WhiteKing_0.png") << "White opens, and now that is the top side";
}

TEST_F(MatchScreens, PracticeClocksCountUpForTheSideToMoveWhereverTheRecordStands) {
    startPractice(ChessGameType::ChineseChess);
    // Returns how much each clock gained, own side first, so the phases below do not depend on the
    // time already used.
    const auto timeUsedDuring = [this](double seconds) {
        const std::array before{panel().getMyTime(), panel().getRivalTime()};
        device.step(seconds);
        return std::array{panel().getMyTime() - before[0], panel().getRivalTime() - before[1]};
    };
    const std::array<float, 2> bottom{3, 0};
    const std::array<float, 2> top{0, 3};

    EXPECT_EQ(timeUsedDuring(3), bottom);
    tap("a3 a4 a6 a5 i3 i4");
    EXPECT_EQ(timeUsedDuring(3), top);
    // Just three moves were made, so the fourth press meets the start of the record and must
    // change nothing. There the bottom side is to move, and its clock is the one that runs.
    for (int step = 0; step < 4; ++step) press("LABEL_BACK");
    EXPECT_EQ(timeUsedDuring(3), bottom);
    press("LABEL_LIVE");
    EXPECT_EQ(timeUsedDuring(3), top);
    // Already at the latest position, LIVE must not disturb the clock of the side to move.
    press("LABEL_LIVE");
    EXPECT_EQ(timeUsedDuring(3), top);
}

TEST_F(MatchScreens, ThePauseAfterAGameDoesNotReachIntoTheNext) {
    startPractice(ChessGameType::ChineseChess);
    game().endGame(GameResult::Win);
    device.step(1);
    EXPECT_FALSE(shows("LABEL_READY"));

    device.resize({1136, 640});
    press("LABEL_READY");
    // Ten seconds give anything still pending from the first game's pause time to fire. The clocks
    // must keep running, and neither label may come back over the new game.
    device.step(10);
    EXPECT_TRUE(panel().running);
    EXPECT_FALSE(shows("LABEL_READY") || shows("LABEL_GAME_BEGINS"));
    EXPECT_EQ(panel().getMyWin(), 1);
}

TEST_F(MatchScreens, AVeryWideWindowLeavesTheButtonsUsable) {
    startPractice(ChessGameType::ChineseChess);
    device.resize({2560, 600});
    // The button is pressed only after the window is tall again, so a size or position spoiled by
    // the wide shape and not worked out anew would leave EXIT out of reach.
    device.resize({640, 1136});
    press("LABEL_EXIT");
    EXPECT_FALSE(panel().isShown());
}

TEST_F(MatchScreens, WhoWaitsAloneIsAskedForARatingAfterAFirstGameAndOnceAVisit) {
    launch();
    const auto isAskedWhileWaiting = [this] {
        device.step(21);
        return shows("TITLE_ANNOUNCEMENT");
    };
    // The null rival leaves the player waiting alone. Each call counts as a new visit.
    const auto enterRoom = [] { game().enterRoom("1", 900, 60, 1000, true, game().myInfo.get(), nullptr); };
    enterRoom();
    EXPECT_FALSE(isAskedWhileWaiting());

    panel().endGame(GameResult::Draw);
    ASSERT_TRUE(isAskedWhileWaiting());
    press("LABEL_CANCEL");
    // Cancel silences the question for this visit only; the next visit asks again. After OK even a
    // new visit stays quiet.
    EXPECT_FALSE(isAskedWhileWaiting());

    enterRoom();
    ASSERT_TRUE(isAskedWhileWaiting());
    press("LABEL_OK");
    enterRoom();
    EXPECT_FALSE(isAskedWhileWaiting());
}

}  // namespace
