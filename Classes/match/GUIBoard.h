// The board on which a match is shown and played. It owns the match's rules and draws what they hold:
// GUIBoard.cpp lays out and sets up, GUIBoardMoves.cpp takes touches, makes moves and steps through them.
#pragma once

#include <vector>

#include "framework/widgets/ZBaseGUI.h"
#include "match/BoardGrid.h"
#include "rules/LogicManager.h"

class BoardMarkers;
class ItemChess;

class GUIBoard : public ZBaseGUI {
public:
    enum class InputState { Off, WaitingForPiece, PieceSelected };

    // `bottomIsFirstPlayer`: the bottom side opened the room's first game.
    void showGUI(bool bottomIsFirstPlayer);
    void initGame(bool bottomIsFirstPlayer);
    void startGame(bool bottomMovesFirst);
    void resetGame();
    void endGame(GameResult result);
    void switchSide();
    // To be called when the game in `logicManager` has been replaced from outside.
    void updateLogicManager();

    // False, and no change, for a move that the rules do not allow that side now.
    bool moveChess(int side, const Move& move);
    void selectChess(ItemChess* item);
    void selectCell(int row, int col);

    // These two answer whether there was a move to step over. A dropped move leaves the record.
    bool playBack(bool dropMove);
    bool playForward();
    // Answers how many moves were ahead, or -1 for none.
    int playMaxForward();

    void playEffCheckmate();
    void playEffEndGame(GameResult result);

    // Which of the two sets of pictures shows that side.
    bool isWhite(int side) const;
    // In the scene's coordinates.
    engine::Vec2 cellCenter(int row, int col) const;

    void initGUI() override;
    void updateOrientationChanged() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

    LogicManager logicManager;
    InputState inputState = InputState::Off;
    bool isMyFirstTurn = false;

private:
    static constexpr int kBoardId = 3000;

    ZLabel* addEffectLabel(const char* key);
    void updateBoardSize();
    void updateChessSize();
    void setUpGame(int firstSide);
    void initBoardPiece();
    void updateChessAppearance();
    ItemChess* findChessById(int side, int chessId) const;
    ItemChess* findChessByPos(int row, int col) const;
    void dropSelection();
    void hideAllEff();

    void touchPoint(BoardPoint point);
    void processMoveChess(int side, const Move& move);
    void showMove(const MoveOutcome& outcome);
    bool stepForward(int count);
    void showStep(int side, int chessId);
    void markCheck();

    BoardGrid grid;
    ZImage* imgBoard = nullptr;
    ZImage* imgBoardLine = nullptr;
    BoardMarkers* markerLayer = nullptr;
    ZLabel* labelCheckmate = nullptr;
    ZLabel* labelEndGame = nullptr;
    std::vector<ItemChess*> itemChesses;  // By side, then by id; the captured ones too.
    ItemChess* selectedChess = nullptr;
};
