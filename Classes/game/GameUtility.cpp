/*
 * Holds the tables for times, bets, experience and piece names, and derives the smaller values
 * from them. Indexes and levels can come from a room's properties, so most lookups go through
 * rowOf, which answers null for a row that does not exist, and each caller picks its own fallback.
 * Experience leads to a level, the level to a lobby, and the lobby to its bets and winnings. The
 * rest builds picture names, measures the board and the player cards, and formats times and share
 * texts.
 */
#include "game/GameUtility.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>

#include <fmt/core.h>

#include "base/Log.h"
#include "engine/io/Device.h"
#include "engine/runtime/Engine.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "rules/BoardPoint.h"

namespace {

// One index picks from both time tables, so their rows belong together: index 0 is 5400 seconds a
// game with 180 a turn.
constexpr std::array kGameTimes{5400, 1800, 900, 300};
constexpr std::array kTurnTimes{180, 90, 60, 10};

struct Level {
    std::array<int, 5> bets;
    int winExp;
};
// Rows follow the numbers of LobbyLevel. Bets must run from largest to smallest: getAffordableBet
// takes the first that fits, getSmallestBet the last, and getWinExp counts steps from the end.
constexpr std::array<Level, 3> kLevels{{
    {{9'000, 7'000, 5'000, 3'000, 1'000}, 100},
    {{90'000, 70'000, 50'000, 30'000, 10'000}, 300},
    {{900'000, 700'000, 500'000, 300'000, 100'000}, 600},
}};

// Must stay ascending and start at 0. Each lobby spans two entries, so Expert opens at 2,000 and
// Master at 12,000.
constexpr std::array kExpMilestones{0, 1'000, 2'000, 6'000, 12'000, 100'000};
constexpr int kExpLevelsPerLobby = 2;

// Indexed by the number of the ChessType, so the order must match that enumeration.
constexpr std::array kPieceNames{"Pawn", "Bishop", "Knight", "Rook", "Queen", "King", "Cannon"};

// std::ssize is signed, so a negative index compares as negative and is refused instead of turning
// into a huge one.
template <typename Table>
const typename Table::value_type* rowOf(const Table& table, int index) {
    return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

// A bad index falls back to row 2 in either table: index 7 gives 900 seconds a game and 60 a turn.
int timeSetting(const std::array<int, 4>& table, int index) {
    return table[rowOf(table, index) ? index : GameUtility::getDefaultGameTimeIndex()];
}

std::vector<int> idsBelow(int count) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

std::string pieceImageName(bool white, const char* piece, int setId) {
    return fmt::format("{}{}_{}.png", white ? "White" : "Black", piece, setId);
}

const char* shareKey(GameResult result) {
    switch (result) {
        case GameResult::Win: return "MESSAGE_SHARE_WIN";
        case GameResult::Lose: return "MESSAGE_SHARE_LOSE";
        case GameResult::Draw: return "MESSAGE_SHARE_DRAW";
        case GameResult::NotEnded: break;
    }
    return nullptr;
}

}  // namespace

std::vector<int> GameUtility::getListGameTime() {
    return {kGameTimes.begin(), kGameTimes.end()};
}

std::vector<int> GameUtility::getListTurnTime() {
    return {kTurnTimes.begin(), kTurnTimes.end()};
}

int GameUtility::getGameTime(int index) {
    return timeSetting(kGameTimes, index);
}

int GameUtility::getTurnTime(int index) {
    return timeSetting(kTurnTimes, index);
}

std::vector<int> GameUtility::getLobbyBet(LobbyLevel level) {
    const Level* row = rowOf(kLevels, static_cast<int>(level));
    return row ? std::vector(row->bets.begin(), row->bets.end()) : std::vector<int>();
}

// With 6,000 coins in the Beginner lobby, 9,000 and 7,000 are passed over and 5,000 is returned.
// An unknown level has no bets and so gives 0.
int GameUtility::getAffordableBet(LobbyLevel level, std::int64_t money) {
    for (const int bet : getLobbyBet(level)) {
        if (bet <= money) return bet;
    }
    return 0;
}

int GameUtility::getDefaultBet() {
    const int smallest = getSmallestBet(getDefaultLobbyLevel());
    return game().myInfo->money >= smallest ? smallest : 0;
}

std::vector<int> GameUtility::getExpMilestone() {
    return {kExpMilestones.begin(), kExpMilestones.end()};
}

// Counts the milestones reached, less one for the 0 that everyone has: 2,000 reaches three and
// gives level 2. Negative experience reaches none and is held at level 0.
int GameUtility::getExpLevel(std::int64_t exp) {
    const auto reached = std::ranges::count_if(kExpMilestones, [exp](int needed) { return needed <= exp; });
    return std::max(0, static_cast<int>(reached) - 1);
}

// The reverse of getDefaultLobbyLevel: the first milestone of the lobby. A level out of range is
// clamped to the nearest real one, so Master's 12,000 also stands for anything above it.
int GameUtility::getExpRequire(LobbyLevel level) {
    const int row = std::clamp<int>(static_cast<int>(level), 0, kLevels.size() - 1);
    return kExpMilestones[row * kExpLevelsPerLobby];
}

std::string GameUtility::getLevelImage(std::int64_t exp) {
    // Levels count from 0 but the pictures from 1, so 0 experience shows Level1.png and 100,000
    // shows Level6.png.
    return fmt::format("GUI/GUILobby/Level{}.png", getExpLevel(exp) + 1);
}

LobbyLevel GameUtility::getDefaultLobbyLevel() {
    if (!game().myInfo) {
        logging::debug("myInfo = NULL");
        return LobbyLevel::Beginner;
    }
    // Experience of 6,000 is level 3, and 3 / 2 gives Expert.
    const auto level = static_cast<LobbyLevel>(getExpLevel(game().myInfo->exp) / kExpLevelsPerLobby);
    return std::min(level, LobbyLevel::Master);
}

// Base for the level, plus 10 for each step of the bet above the smallest, plus 1 for each 100 of
// gap, at most 50 either way. Expert with a bet of 50,000 and a gap of 1,250 gives 300 + 20 + 12 =
// 332. A stronger winner has a negative gap and earns less.
int GameUtility::getWinExp(LobbyLevel level, int bet, int gap) {
    constexpr int kExpPerBetStep = 10;
    constexpr int kGapPerExp = 100;
    constexpr int kMaxExpForGap = 50;

    int exp = std::clamp(gap / kGapPerExp, -kMaxExpForGap, kMaxExpForGap);
    if (const Level* row = rowOf(kLevels, static_cast<int>(level))) {
        const auto found = std::find(row->bets.rbegin(), row->bets.rend(), bet);
        // The search runs from the smallest bet, so the distance is the step. A bet not in the row
        // counts as step 0.
        const int step = found == row->bets.rend() ? 0 : static_cast<int>(found - row->bets.rbegin());
        exp += row->winExp + kExpPerBetStep * step;
    }
    return exp;
}

std::vector<int> GameUtility::getListBoardAppearanceId() {
    return idsBelow(isKingChess() ? 6 : 7);
}

std::vector<int> GameUtility::getListPiecesAppearanceId() {
    return idsBelow(isKingChess() ? 5 : 7);
}

std::string GameUtility::getPiecesPackName(int setId) {
    return fmt::format("PackContent/Pieces_{}", setId);
}

std::string GameUtility::getBoardImageName(int boardId) {
    return fmt::format("GUI/GUIBoard/Board{}.jpg", boardId);
}

std::string GameUtility::getChessImageName(bool white, ChessType type, int setId) {
    const auto* name = rowOf(kPieceNames, static_cast<int>(type));
    // A type without a name leaves that part empty: a white one from set 2 becomes White_2.png.
    return pieceImageName(white, name ? *name : "", setId);
}

std::string GameUtility::getChessDarkImageName(bool white, int setId) {
    return pieceImageName(white, "Empty", setId);
}

void GameUtility::loadPiecesPack(int setId) {
    engine::Engine& engine = engine::Engine::get();
    const std::string pack = getPiecesPackName(setId);
    // The texture has the same path that preloadContent lists, and unloadPiecesPack builds both
    // names the same way, so the three must change together.
    engine.getSpriteFrames().addFrames(pack + ".plist", engine.getTextures().load(pack + ".pvr.ccz"));
}

void GameUtility::unloadPiecesPack(int setId) {
    engine::Engine& engine = engine::Engine::get();
    const std::string pack = getPiecesPackName(setId);
    engine.getSpriteFrames().removeFrames(pack + ".plist");
    engine.getTextures().remove(pack + ".pvr.ccz");
}

// Keeps room for two player cards along the longer side, then takes the largest square cell that
// fits both ways. The size is a whole number of cells, not the whole space left.
engine::Size GameUtility::getBoardSize() {
    constexpr float kPanels = 2 * GameConst::MIN_CTN_USER_SIZE;
    const engine::Size visible = ZUtility::getVisibleSize();
    const bool portrait = ZUtility::isPortrait();
    const float width = portrait ? visible.width : visible.width - kPanels;
    const float height = portrait ? visible.height - kPanels : visible.height;
    const float cell = std::min(width / kBoardCols, height / kBoardRows);
    return {cell * kBoardCols, cell * kBoardRows};
}

engine::Size GameUtility::getSizeCtn() {
    const engine::Size visible = ZUtility::getVisibleSize();
    const engine::Size board = getBoardSize();
    const bool portrait = ZUtility::isPortrait();
    // Half of what the board leaves over. As getBoardSize set aside two cards first, this is not
    // below MIN_CTN_USER_SIZE, apart from rounding.
    const float side = (portrait ? visible.height - board.height : visible.width - board.width) / 2;
    return {side, side};
}

int GameUtility::exchangeRow(int row) {
    // The column is only a filler; just the row of the mirrored point is used.
    return mirrored(BoardPoint{row, 0}).row;
}

int GameUtility::exchangeCol(int col) {
    return mirrored(BoardPoint{0, col}).col;
}

void GameUtility::captureScreen(const std::string& fileName) {
    ZUtility::captureScreenshoot(fileName);
}

// Parts are not padded, and leading zero parts are dropped: 3725 gives 1h:2':5s, 60 gives 1':0s.
// Negative time shows as 0s.
std::string GameUtility::convertTime(int seconds) {
    const std::chrono::hh_mm_ss time(std::chrono::seconds{std::max(seconds, 0)});
    const auto hours = time.hours().count();
    const auto minutes = time.minutes().count();
    const auto rest = time.seconds().count();
    if (hours > 0) return fmt::format("{}h:{}':{}s", hours, minutes, rest);
    if (minutes > 0) return fmt::format("{}':{}s", minutes, rest);
    return fmt::format("{}s", rest);
}

std::int64_t GameUtility::getClientTime() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::device::currentTime()).count();
}

int GameUtility::getNumberOfDays(int month, int year) {
    if (month == 2) return std::chrono::year(year).is_leap() ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The day's number within the year, counting from 1: 1 March 2024 is 1 + 31 + 29 = 61.
int GameUtility::getDaysInYears(int year, int month, int day) {
    for (int earlier = 1; earlier < month; ++earlier) day += getNumberOfDays(earlier, year);
    return day;
}

bool GameUtility::showAdvert() {
    return CrossPlatform::showVideoAd() || CrossPlatform::showInterstitial();
}

std::string GameUtility::getShareResultMessage(GameResult result, const std::string& name1,
                                               const std::string& name2) {
    std::string message;
    // A game that has not ended has no key, so the message stays empty.
    if (const char* key = shareKey(result)) {
        message = ZLocalizedString(
            key, {{"@game", ZLocalizedString("GAME_NAME")}, {"@player1", name1}, {"@player2", name2}});
    }
    logging::debug("share message {}", message);
    return message;
}

std::string GameUtility::getShareLinks(bool androidOnly) {
    std::string android =
        ZLocalizedString("LINK_SHARE_ANDROID", {{"@packetId", ZLocalizedString("ANDROID_PACKET_ID")}});
    if (androidOnly) return android;
    return fmt::format("{}\niOS: {}\nAndroid: {}\n", ZLocalizedString("MESSAGE_DOWNLOAD"),
                       ZLocalizedString("LINK_SHARE_IOS", {{"@id", ZLocalizedString("APP_ID")}}), android);
}
