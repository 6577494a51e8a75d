/*
 * Reads the state of the running game and adds it to an Answer, for the driver's `state` and
 * `pump` commands. The helpers turn screens, pieces and moves into plain texts and numbers, since
 * an Answer takes only simple values and lists of them. `describeGame` reads the present state
 * afresh at each call. `describeTraffic` also remembers which match results it has told, so
 * calling it changes what the next call returns.
 */
#include "tests/driver/GameState.h"

#include <array>
#include <cctype>
#include <vector>

#include "RoomClient/RoomClient.h"
#include "engine/Missing.h"
#include "engine/runtime/ScreenReader.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "match/GUIBoard.h"
#include "match/HistoryManager.h"

namespace {

std::vector<std::string_view> shownScreens() {
    std::vector<std::string_view> names;
    for (const GUIManager::Entry& entry : screens().getScreens()) {
        if (entry.screen->isShown()) names.push_back(entry.name);
    }
    return names;
}

// An empty point is '.', and a piece with isDark set is 'x' whatever its type, so its type stays
// untold. Player 0 gets capitals: a piece of type value 1 is 'B' for player 0 and 'b' for the
// other.
char letterOf(const Chess* piece) {
    // Indexed by the numeric value of the piece's type, so the letters have to stay in the order
    // of that enumeration.
    constexpr std::string_view kLetterByType = "pbnrqkc";
    if (!piece) return '.';
    const char letter = piece->isDark ? 'x' : kLetterByType[static_cast<std::size_t>(piece->type)];
    return piece->ownerId == 0 ? static_cast<char>(std::toupper(letter)) : letter;
}

std::vector<std::string> rowsOf(const LogicManager& rules) {
    std::vector<std::string> rows(kBoardRows);
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardCols; ++col) rows[row] += letterOf(rules.pieceAt({row, col}));
    }
    return rows;
}

// Each entry is from-row, from-column, to-row, to-column, for the side whose turn it is. Targets
// with any verdict other than LegalMove are left out.
std::vector<std::array<int, 4>> playableMoves(const LogicManager& rules) {
    std::vector<std::array<int, 4>> moves;
    const int side = rules.getCurrentTurnId();
    for (const auto& piece : rules.chessManagers[side].pieces) {
        if (piece->isDead) continue;
        for (const TargetChess& target : rules.canMoveList(side, piece->id)) {
            if (target.type == MoveCheck::LegalMove)
                moves.push_back({piece->row, piece->col, target.row, target.col});
        }
    }
    return moves;
}

// Relies on the newest record coming first. With records C, B, A and A told last, it collects C,
// then puts B before it, and so returns B, C from oldest to newest. A second call returns nothing.
std::vector<int> takeNewResults() {
    // Weak, so that the marker keeps no record alive. If that record has gone, no existing record
    // matches and the whole list counts as new.
    static std::weak_ptr<HistoryInfo> lastTold;
    const auto records = HistoryManager::getInstance()->getListHistoryInfo();
    std::vector<int> results;
    for (const auto& record : records) {
        if (record == lastTold.lock()) break;
        results.insert(results.begin(), static_cast<int>(record->result));
    }
    if (!records.empty()) lastTold = records.front();
    return results;
}

}  // namespace

void describeTraffic(Answer& answer) {
    using RoomService::Transport::PeerState;
    const auto& peer = RoomClient::getInstance()->client.getPeer();
    const bool isDown = peer.getPeerState() == PeerState::Disconnected;
    const bool hasQueue = peer.getQueuedIncomingCommands() + peer.getQueuedOutgoingCommands() > 0;
    answer.add("secured", peer.getIsEncryptionAvailable());
    // A peer that is not disconnected counts as busy until encryption is available, even with
    // empty queues. A disconnected one is busy only while commands are still queued.
    answer.add("busy", hasQueue || (!isDown && !peer.getIsEncryptionAvailable()));
    answer.add("sent", peer.getBytesOut());
    answer.add("received", peer.getBytesIn());
    answer.add("results", takeNewResults());
}

void describeGame(Answer& answer) {
    const LogicManager& rules = screens().board->logicManager;
    answer.add("screens", shownScreens());
    answer.add("texts", engine::visibleTexts());
    answer.add("missing", engine::missing::all());
    answer.add("money", game().myInfo->money);
    answer.add("exp", game().myInfo->exp);
    answer.add("connection", static_cast<int>(RoomClient::getInstance()->getState()));
    answer.add("playing", game().isPlaying);
    answer.add("watcher", game().isWatcher());
    answer.add("turn", rules.getCurrentTurnId());
    answer.add("board", rowsOf(rules));
    answer.add("moves", playableMoves(rules));
}
