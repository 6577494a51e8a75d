// The game's fixed tables, and the small values that follow from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "game/GameTypes.h"

class GameUtility {
public:
    static bool isKingChess() { return game_type::isKingChess(); }
    static bool isInReview() { return false; }
    static bool canShowTopup() { return false; }

    // --- Time settings, in seconds. An index outside the table gives the default setting.

    static std::vector<int> getListGameTime();
    static std::vector<int> getListTurnTime();
    static int getGameTime(int index);
    static int getTurnTime(int index);
    static int getDefaultGameTimeIndex() { return 2; }
    static int getDefaultMaxPlayer() { return 5; }

    // --- Bets and experience.

    // Largest first; empty for a level that does not exist.
    static std::vector<int> getLobbyBet(LobbyLevel level);
    // The level must exist.
    static int getSmallestBet(LobbyLevel level) { return getLobbyBet(level).back(); }
    // The largest bet of the level that `money` covers; 0 when there is none.
    static int getAffordableBet(LobbyLevel level, std::int64_t money);
    static int getDefaultBet();
    static std::vector<int> getExpMilestone();
    static int getExpLevel(std::int64_t exp);
    static int getExpRequire(LobbyLevel level);
    static std::string getLevelImage(std::int64_t exp);
    // The highest level that the local player's experience opens.
    static LobbyLevel getDefaultLobbyLevel();
    // `gap` is the loser's experience less the winner's.
    static int getWinExp(LobbyLevel level, int bet, int gap);

    // --- Looks.

    static std::vector<int> getListBoardAppearanceId();
    static std::vector<int> getListPiecesAppearanceId();
    static std::string getPiecesPackName(int setId);
    static std::string getBoardImageName(int boardId);
    static std::string getChessImageName(bool white, ChessType type, int setId);
    static std::string getChessDarkImageName(bool white, int setId);
    // Makes the pictures of a piece set known under their names, loading its pack if need be.
    static void loadPiecesPack(int setId);
    // Its memory is freed once no sprite shows one of its pieces.
    static void unloadPiecesPack(int setId);

    // --- The match screens.

    static engine::Size getBoardSize();
    // The square beside the board that holds a player's card.
    static engine::Size getSizeCtn();
    static int exchangeRow(int row);
    static int exchangeCol(int col);
    static void captureScreen(const std::string& fileName);

    // --- Times and dates.

    static std::string convertTime(int seconds);
    // Whole seconds since 1970.
    static std::int64_t getClientTime();
    static int getNumberOfDays(int month, int year);
    static int getDaysInYears(int year, int month, int day);

    // --- Adverts and sharing.
    // A video if there is one, else a full-screen picture. False when there is neither.
    static bool showAdvert();

    static std::string getShareResultMessage(GameResult result, const std::string& name1,
                                             const std::string& name2);
    static std::string getShareLinks(bool androidOnly);

    // --- Scratch cards (CardGateways.cpp). The manager hears the answer in a later frame, also when
    // the gateway is not configured.

    static bool processScratchNganLuong(const std::string& serial, const std::string& network,
                                        const std::string& pin);
    static bool processScratch(const std::string& serial, const std::string& network, const std::string& pin);
    // Always empty: the gateway has not named an algorithm.
    static std::string hmac(const std::string& key, const std::string& message);
};
