// The one controller of the game: the local player, the connection, the room and its match.
// Each group of operations below lives in the GameManager*.cpp file of that name.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RoomClient/NetworkLogicListener.h"
#include "base/Immortal.h"
#include "framework/shell/PlatformListener.h"
#include "game/CatchUp.h"
#include "game/GameEvents.h"
#include "game/GameTypes.h"
#include "game/OpenRequests.h"
#include "game/PlayerInfo.h"

namespace engine {
struct HttpResponse;
}
struct BoardState;
struct CardAnswer;
struct Change;
struct Settlement;
enum class SeatState : int;

class GameManager final : public NetworkLogicListener, public PlatformListener {
public:
    static constexpr int kAvatarPrice = 100'000;

    static GameManager* getInstance();

    // --- Record: the local player and the stored choices.

    std::shared_ptr<PlayerInfo> getStoredMyInfo(const std::string& id) const;
    std::string getMyUnixId() const;
    // The key under which a value is stored for this player alone.
    std::string playerKey(std::string_view name) const;
    void storeMyName(const std::string& name);
    void storeMyAvatar(const std::string& avatar);
    void storeMyMoney(std::int64_t money);
    void storeMyExp(std::int64_t exp);
    // The one way a change of the record takes effect: clamped, stored, published and shown.
    void updateMyPlayerInfo(std::shared_ptr<PlayerInfo> info);
    // Adds to the local money, or takes from it, and commits. What marks it as paid belongs in the
    // same CrossPlatform::Batch.
    void changeMyMoney(std::int64_t amount);

    int getAppearanceBoardId() const;
    int getAppearancePiecesId() const;
    void setAppearanceBoardId(int id);
    void setAppearancePiecesId(int id);
    static int verifyBoardAppearanceId(int id);
    static int verifyPiecesAppearanceId(int id);
    void setChessType(ChessGameType type);

    // --- Startup.

    void initGame();
    void initData();
    void preloadContent();
    void onFinishLoadContent();
    void update(float dt);
    void onOrientationChanged() override;

    // --- Connection.

    bool connect();
    // For screens that ignored a disconnect while they were up.
    void connectIfDisconnected();
    // A waiting box has run out: drops the connection and the match, and offers to connect again.
    void giveUpWaiting();
    // For a message that has replaced that offer, which is the only way back to the game.
    void repeatRejoinOffer();
    void stateUpdate(State state) override;
    void switchGame();
    // Leaves the match screens for the screen that led to them. The room is the caller's to leave.
    void exitGame();

    // --- Matchmaking.

    bool opJoinRandomRoom(LobbyLevel level, bool orBelow);
    bool opCreateRoom(const std::string& name, int timeIndex, LobbyLevel level, int maxPlayers, int bet,
                      int privacy);
    // A name that differs from player to player and from second to second.
    std::string makeRoomName() const;
    void onJoinRandomRoomReturn(int actor, const Hashtable& room, const Hashtable& players, int errorCode,
                                const std::string& error) override;
    void onCreateRoomReturn(int actor, const Hashtable& room, const Hashtable& players, int errorCode,
                            const std::string& error) override;
    void onJoinRoomReturn(int actor, const Hashtable& room, const Hashtable& players, int errorCode,
                          const std::string& error) override;
    void removeJoinedRoom();

    // --- Room: who plays and who watches.

    void sendMyPlayerInfo();
    static std::shared_ptr<PlayerInfo> getPlayerInfoFromRoomPlayer(const Player* player);
    void chooseGamePlayers();
    bool isWatcher() const;
    bool isMasterClient() const;
    bool isOnline() const { return gameMode == GameMode::Online; }
    void enterRoom(const std::string& name, int gameTime, int turnTime, int bet, bool bottomIsFirstPlayer,
                   const PlayerInfo* bottom, const PlayerInfo* top);
    void onJoinRoom(int actor, const std::vector<int>& actors, const Player& player) override;
    void onOtherLeaveRoom(int actor, bool isInactive) override;
    void onRoomPropertiesChange(const Hashtable& changes) override;
    bool checkKickOutRoom();
    // Whether the local player would lose a game by leaving now.
    bool hasGameAtStake() const;
    // The rival's clock here has run out, and only waits for a move that may still be on its way.
    bool hasRivalTimeRunOut() const;
    // Leaves the room and the match screens. False when there was no connection to say so on.
    bool leaveRoom();
    // The exit button: loses a game at stake, leaves, and waits for the service to confirm it.
    void quitRoom();

    // --- Events.

    void onReceiveEvent(int sender, RoomService::Common::Byte code, const Object& content) override;
    void onSendEvent(RoomService::Common::Byte code, const Hashtable& payload) override;

    // --- Moves: from Ready to the last move.

    void sendReady();
    void receiveReady(int sender, const Object& content);
    void setRivalReady(bool ready);
    // The room's first player opens its games 0, 2, 4 and so on.
    bool bottomMovesFirst() const;
    void startGame(bool bottomFirst, GameMode mode);
    void resetGame();
    // Whether the player at this device may touch the pieces at all.
    bool acceptsLocalMoves() const;
    void moveChess(bool bottomMoves, const Move& move);
    void upgradePawn(bool bottomMoves, BoardPoint from, BoardPoint to, ChessType type);
    void sendMoveChess(const Move& move);
    void receiveMoveChess(int sender, const Object& content);
    void switchSide();
    // These two set the mode and the players; the caller shows the board and the panel.
    void beginPractice();
    // The game type is the record's until exitGame, and is not stored.
    void beginReplay(ChessGameType type, PlayerInfo rival);

    // --- Requests: take-back, draw, resignation and chat.

    void confirmAskPreviousMove();
    void sendAskPreviousMove();
    void receiveAskPreviousMove(int sender, const Object& content);
    void acceptPreviousMove();
    void denyPreviousMove();
    // True when a move was taken back, which passes the turn.
    bool restorePreviousMove();
    void receiveAnswerPreviousMove(int sender, const Object& content);
    void confirmAskForADraw();
    void sendAskForADraw();
    void receiveAskForADraw(int sender, const Object& content);
    void acceptADraw();
    void denyADraw();
    void receiveAnswerADraw(int sender, const Object& content);
    void confirmSendingResignation();
    void sendResignation();
    void receiveResignation(int sender, const Object& content);
    void sendChat(const std::string& text);
    void receiveChat(int sender, const Object& content);
    void showChat(const std::string& text, bool atBottomCard);

    // --- Settlement.

    // Online it does nothing unless a game is running, so that none is paid twice.
    void endGame(GameResult result);
    GameResult getInactiveResult() const { return inactiveResult; }

    // --- CatchUp: board states, results and the time away.

    // `answered` numbers the return that it answers, as the one who came back numbered it.
    void sendBoardState(const std::vector<int>& actors, std::optional<int> answered = std::nullopt);
    void receiveBoardState(int sender, const Object& content);
    void sendGameResult(GameResult result, bool answersReturn = false);
    void receiveGameResult(int sender, const Object& content);
    // True while the clocks shown may be wrong and must not decide the game: for a moment after a rejoin,
    // and for a watcher until a player has reported an end.
    bool distrustsClocks() const;

    // --- Background.

    void applicationEnterBackground();
    void applicationEnterForeground();

    // --- Identity: where name and picture come from.

    void onFinishAuthenLocalPlayer(bool success, const std::string& name, const std::string& playerId,
                                   const std::string& avatar) override;
    void onFinishLoadPlayerInfo(bool success, const std::string& playerId, const std::string& name,
                                const std::shared_ptr<engine::Texture>& texture) override;
    void onFacebookLogin() override;
    void updateFacebookInfo(const std::string& name, const std::string& pictureUrl) override;
    void onFacebookFriends(const std::vector<SocialFriend>& friends) override;
    void changeNameManual(const std::string& name);
    void onPickPhotoStarted() override;
    void onPickPhotoEnded(bool success) override;
    void uploadImageComplete(const std::string& url) override;

    // --- Rewards: gifts, purchases, adverts and cards.

    void showFirstLoginBonus();
    void getBonusFirstLogin();
    void showDailyBonus();
    void shareGameLinks();
    void onCompletedShare(bool success, ShareTarget target) override;
    void getDailyBonus();
    void onCompletedTransaction(const std::string& productId, bool success) override;
    void onCompletedRestore(bool success) override;
    void onAdRequested() override;
    void onCloseFullScreenAd() override;
    void gotoShop();
    void onProcessScratchNganLuongCompleted(const engine::HttpResponse& response);
    void onProcessScratchCompleted(const engine::HttpResponse& response);

    // The local player.
    std::shared_ptr<PlayerInfo> myInfo;
    ChessGameType chessType = ChessGameType::ChineseChess;
    std::string gameTypeName;  // The lobby of the stored game type.
    int appearanceBoardId = 0;
    int appearancePiecesId = 0;
    bool isUnlockedAvatar = false;
    bool loadedFacebookInfo = false;
    std::string facebookName;
    std::string facebookAvatar;
    bool isChangedName = false;
    std::string changedName;
    bool isChangedAvatar = false;
    std::string changedAvatar;
    bool canMigrate = true;
    bool authenticated = false;

    // The connection. Times are seconds of the device's clock; -1 is none.
    bool contentLoaded = false;
    bool switchingGame = false;
    bool isRejoiningRoom = false;
    std::int64_t timeRejoin = -1;
    int lastReturn = 0;  // The number of this device's last return to a seat; see encodeReturn.
    std::int64_t timeEnterBackground = -1;  // While minimised during an online game.

    // The room. "My" side is the bottom one, also on a watcher's device.
    GameMode gameMode = GameMode::Online;
    LobbyLevel lobbyLevel = LobbyLevel::Beginner;  // Of the last search for a random room.
    LobbyLevel roomLobbyLevel = LobbyLevel::Beginner;
    int roomBet = 0;  // What the panel shows and a game settles; see followRoomBet.
    std::shared_ptr<PlayerInfo> mySidePlayer;
    std::shared_ptr<PlayerInfo> rivalPlayer;
    bool isMyFirstTurn = false;  // The bottom side is the room's first player.
    int countRound = 0;          // Games finished between these two players.

    // The game.
    bool isPlaying = false;
    bool myReady = false;  // While a game runs these two are about the next one.
    bool rivalReady = false;
    GameResult inactiveResult = GameResult::Draw;
    bool takebackAnswerPending = false;
    float takebackAnswerTime = 0;
    bool drawAnswerPending = false;
    float drawAnswerTime = 0;

    // Rewards.
    bool showShareDialog = true;
    bool sharingResult = false;
    bool sharingForBonus = false;
    int pendingAdReward = 0;

private:
    friend class Immortal<GameManager>;
    GameManager();

    // Record.
    void loadIdentity();
    void showChessType(ChessGameType type);
    void nameLobby(ChessGameType type);

    // Startup.
    void completeStartUp();

    // Connection.
    void onConnected();
    void onDisconnected();
    bool hasReasonToReturn() const;
    void offerRejoin();
    void clearMatch();
    void offerConnection(const char* titleKey, const char* textKey);
    void stayOffline();
    void onRejoinReturn(int errorCode);
    void leaveAfterRejoin();
    bool joinOtherLobby();
    void completeSwitch();

    // Room.
    int localActor() const;
    bool hasBothPlayers() const { return mySidePlayer && rivalPlayer; }
    bool isMatchPlayer(int actor) const;
    bool isBottomPlayer(int actor) const { return mySidePlayer && mySidePlayer->number == actor; }
    bool isBottomMaster() const;
    std::vector<int> watchers() const;
    bool isAway(int actor) const;
    void showPlayers();
    void seatNewPair();
    void onOwnJoin();
    void onOtherJoin(int actor);
    void welcomeNewcomers();
    void onPlayerReturn(int actor);
    void setSeatState(SeatState state);
    void followRoomBet();

    // Events.
    void raise(GameEventCode code, const Hashtable& payload = {}, const std::vector<int>& actors = {});
    void dispatch(const RoomEvent& event);
    static void drop(int sender, std::string_view what);

    // Moves.
    // This player's Ready, to those named or to everybody.
    void announceReady(const std::vector<int>& actors);
    void showReadiness();
    void withdrawReady(int actor);
    void beginOnlineGame();
    bool joinGameAtFirstMove(int side, const Move& move);
    void playMove(int side, const Move& move);
    void correctClocks(bool moverIsBottom, float reportedTime);
    void showLivePosition();
    static void hidePromotion();

    // Requests.
    bool takesPart() const;
    int showRequestBox(const char* textKey, void (GameManager::*accept)(), void (GameManager::*deny)() = {});
    // Returns the serial of the message that shows the wait.
    int ask(Request request, GameEventCode code, const char* waitingKey);
    bool hearRequest(Request request, int asker, const char* watcherKey);
    bool hearAnswer(Request request, int answerer);
    void announceAnswer(bool& pending, const char* textKey);
    void countDownAnswers(float dt);
    void closeRequestBoxes();

    // Settlement.
    void endOnlineGame(GameResult result);
    Settlement settleMatchRecords(GameResult result);
    void stopGame();
    void abandonGame();

    // CatchUp.
    void onOwnReturn();
    void answerReturn(int actor);
    void finishCatchingUp(CatchUp next);
    void waitForBoardState(float dt);
    void takeBoardState(const BoardState& state);
    void concludeBy(const ResultEvent& event, bool fromBottom);
    void repeatClosingEvent();
    void chargeTimeAway(float seconds);

    // Background.
    void chargeAbsence(std::int64_t seconds);
    void chargeAbandonedMatch();
    void holdStake();
    // For a game that ends here unpaid. A settlement releases the stake in its own transaction.
    void releaseStake();
    static void storeStake(const std::string& holder, std::int64_t heldSince, Change stake);
    // The one writer of the time under `holder` that signs a held stake: positive while a game at stake
    // runs, -1 when none. It leaves `timeEnterBackground` alone, whose charge counts from going away.
    static void setTimeEnterBackground(const std::string& holder, std::int64_t seconds);

    // Rewards.
    void creditCard(const engine::HttpResponse& response,
                    std::optional<CardAnswer> (*parse)(std::string_view));

    std::optional<ChessGameType> typeBeforeReplay;
    // The id under which the store holds what losing the running game costs.
    std::optional<std::string> stakeHolder;
    bool isConnectionAttempt = false;  // Nothing has come up since the last call of `connect`.

    // The player left the room while a rejoin was on its way, which puts it back in its seat. It leaves again
    // as soon as it is there, and first says how the last game ended here if the rival has not heard it.
    struct Farewell {
        std::optional<ResultEvent> unconfirmedEnd;
    };
    std::optional<Farewell> farewell;

    // What holds from entering a room until exitGame.
    struct Visit {
        bool isInRoom = false;
        int actor = PlayerInfo::kNoNumber;  // The local one.
        bool sidesSwitched = false;         // A watcher has turned the board.

        CatchUp catchUp = CatchUp::InStep;
        float timeWaiting = 0;
        // Watchers who came in and are owed this device's word: the board state, a Ready that stands.
        std::vector<int> newcomers;
        std::vector<RoomEvent> heardWhileWaiting;  // The rival's, which its board state is to cover.
        // Heard in an earlier wait that a broken line ended. The state that answers the return covers
        // these too, but may be lost in turn.
        std::vector<RoomEvent> heardBeforeBreak;
        WatcherBacklog backlog;

        OpenRequests requests;
        // The rival's line broke while this device's draw offer was open, so a yes may have been lost on it.
        bool mayHaveLostDrawAnswer = false;
        // Serial numbers of messages: the last one about any request, and the two questions.
        int requestBox = 0;
        int takebackBox = 0;
        int drawBox = 0;

        // The master client's count of games, when its Ready came before the end of the last one here.
        std::optional<int> nextRound;
        // The count of games when this player last sent Ready, which a return does not take back there.
        std::optional<int> readyRound;
        // The rival's word on the running game, from the view of this side.
        std::optional<GameResult> reportedResult;
        // A match player whose last Ready was for someone who has left; its next game is not with this pair.
        int readyForAnother = PlayerInfo::kNoNumber;
        bool heardOfEnd = false;  // On a watcher's device: a player has reported a result.
        // The last game is over here, and the rival has not yet said that it is over there.
        bool isEndUnconfirmed = false;
        // The move or accepted draw by which this device ended the game, in case it has to be said again.
        std::optional<RoomEvent> closingEvent;
    };
    Visit visit;
};

// The screens' shorthand for the manager.
inline GameManager& game() {
    return *GameManager::getInstance();
}
