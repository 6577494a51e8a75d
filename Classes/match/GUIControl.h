// The panel that lies over the board in every match. "My" side is the bottom one, also for a watcher.
// Each group of operations below lives in the GUIControl*.cpp file of that name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/widgets/ZBaseGUI.h"
#include "game/GameTypes.h"
#include "match/ControlSide.h"

namespace engine {
class Texture;
}

enum class ReadyState { WaitingForOpponent, Ready, WaitingForReady, ReadyCountdown, GameBegins };

class GUIControl : public ZBaseGUI {
public:
    // --- The room, the cards and the buttons (GUIControl.cpp).

    // A null record is an empty seat. Times are in seconds.
    void showGUI(const std::string& roomName, int gameSeconds, int turnSeconds, int bet,
                 const PlayerInfo* bottom, const PlayerInfo* top);
    void setRoomInfo(const std::string& roomName, int gameSeconds, int turnSeconds, int bet);
    void setBetMoney(int bet);
    int getBetMoney() const { return betMoney; }
    const std::string& getRoomId() const { return roomId; }
    void setModeWatcher(bool watches);

    void updateMyInfo(const PlayerInfo* info);
    void updateRivalInfo(const PlayerInfo* info);
    void updateAvatar(bool mine, const std::shared_ptr<engine::Texture>& texture);
    void setMyMoney(std::int64_t money);
    void setRivalMoney(std::int64_t money);
    void setMyExp(std::int64_t exp);
    void setRivalExp(std::int64_t exp);
    void setMyWin(int count) { my.setWin(count); }
    void setRivalWin(int count) { rival.setWin(count); }
    int getMyWin() const { return my.getWin(); }
    int getRivalWin() const { return rival.getWin(); }

    void chatMessage(const std::string& text, bool mine) { side(mine).chatMessage(text); }
    void chatEmotion(const std::string& picture, bool mine) { side(mine).chatEmotion(picture); }
    void startEffKillPieces(bool toTopCard, const std::string& picture, engine::Vec2 start, float startScale);
    void hideDeadPiece();

    void onTouchImage(ZImage* image, const engine::Touch& touch) override;
    static void exitGame();

    // --- Layout.

    void initGUI() override;
    void updateOrientationChanged() override;

    // --- Clocks. Online they count down, and offline up.

    void setMyTime(float seconds) { my.setTime(seconds); }
    void setRivalTime(float seconds) { rival.setTime(seconds); }
    void setMyCountdown(float seconds) { setCountdown(my, seconds); }
    void setRivalCountdown(float seconds) { setCountdown(rival, seconds); }
    float getMyTime() const { return my.getTime(); }
    float getRivalTime() const { return rival.getTime(); }
    float getMyCountdown() const { return my.getCountdown(); }
    float getRivalCountdown() const { return rival.getCountdown(); }
    int getGameTime() const { return gameTime; }
    int getTurnTime() const { return turnTime; }
    // A side's game time as its turn began here, online. Once clocks come from elsewhere, nothing is known
    // of that, and it is the whole game time.
    float getTurnStartTime(bool mine) const { return (mine ? my : rival).getTurnStartTime(); }
    void forgetTurnStarts();

    void setMyTurn(bool mine);
    // Starts the clocks now, whether or not the start effect was about to.
    void startGame();
    // What is left of the start, in which the clocks stand still; 0 when no start is pending.
    float getStartLeft() const { return startLeft; }
    void resetGame();
    void updateTime(float dt);

    // --- Ready: the handshake, the start and the end of a game, and the prompts between games.

    void setReadyState(ReadyState state);
    ReadyState getReadyState() const { return readyState; }
    // The mark on a card. While the clocks run the countdown keeps its place.
    void setReady(bool mine, bool shown);
    static constexpr float kStartSeconds = 2;
    // The clocks start when `seconds` have passed: less than the whole start when it began elsewhere.
    void playEffStartGame(bool bottomMovesFirst, float seconds = kStartSeconds);
    void endGame(GameResult result);
    void enableBtnReady();
    void showShareResult() const;
    static void disableShareDialog();
    static void rateGame();

    bool myTurn = false;
    bool running = false;  // The clocks run.

    // The local player's requests: seconds left to wait for the answer, the serial of the message that
    // shows the wait, and how many more may be made.
    float takeBackTimer = 0;
    bool takeBackPending = false;
    int takeBackBox = 0;
    int takeBacksLeft = 0;
    float drawTimer = 0;
    bool drawPending = false;
    int drawBox = 0;
    int drawsLeft = 0;

private:
    enum class Button { Exit = 1, Chat, TakeBack, Draw, Lose, Ready, SwitchSide, Back, Forward, Live };
    // Tags of the panel's own delayed actions.
    static constexpr int kStartTag = 1;
    static constexpr int kAfterGameTag = 2;
    static constexpr int kTakeBacksPerGame = 3;
    static constexpr int kDrawsPerGame = 1;
    static constexpr int kAlertSeconds = 5;

    // For the plates that announce a wait. The titles' orange would be too faint on white.
    static constexpr ButtonStyle kWaitingStyle{{255, 255, 255, 200}, {176, 78, 0}};

    ControlSide& side(bool mine) { return mine ? my : rival; }
    void pressExit();
    void pressTakeBack() const;
    void pressDraw() const;
    void pressLose() const;
    void followSteps(int count);

    // Layout.
    void layOutPortrait(engine::Size screen, float band, engine::Size button);
    void layOutLandscape(engine::Size screen, float band, engine::Size button);
    void layOutRoomInfo(engine::Size button);

    // Clocks.
    void setCountdown(ControlSide& player, float seconds);
    void resetClocks();
    void advanceClocks(float seconds);
    void checkTimeOut();

    // Ready.
    void pressReady();
    void restoreReadyButton();
    bool acceptsReady() const;
    void showReadyCountdown();
    void updateReadyCountdown(float dt);
    void showSettlement(GameResult result) const;
    void loadPromptFlags();
    void updateRatingWait(float dt);

    ControlSide my{true};
    ControlSide rival{false};
    ZLabel* tableLabel = nullptr;
    ZLabel* betLabel = nullptr;
    ZButtonLabel* btnExit = nullptr;
    ZButtonLabel* btnChat = nullptr;
    ZButtonLabel* btnTakeBack = nullptr;
    ZButtonLabel* btnDraw = nullptr;
    ZButtonLabel* btnLose = nullptr;
    ZButtonLabel* btnReady = nullptr;
    ZButtonLabel* readyCountdownText = nullptr;

    std::string roomId;
    int betMoney = 0;
    int gameTime = 0;
    int turnTime = 0;
    bool watcherMode = false;  // Also in practice and replay, which have the same buttons.
    std::int64_t expDiff = 0;  // The bottom side's lead, from before the settlement.

    ReadyState readyState = ReadyState::WaitingForOpponent;
    float startLeft = 0;
    float readyCountdown = 0;
    float countMyReady = 0;  // Seconds spent waiting for the rival's Ready.
    GameResult lastResult = GameResult::Draw;
    // Taken when the game ends: by the time the share is answered, another may have taken a seat.
    std::string lastBottomName;
    std::string lastTopName;
    bool offersShare = false;
    float ratingWait = 0;
    bool isRated = false;
    bool isFirstMatch = true;
};
