#include "base/Log.h"
#include "game/Access.h"
#include "game/GameManager.h"

using RoomService::Common::Byte;

namespace {

// More than a turn time can hold: beyond it the rival is flooding, not playing, or this line has lost the
// state behind them.
constexpr std::size_t kMaxEventsHeardWhileWaiting = 64;

}  // namespace

void GameManager::raise(GameEventCode code, const Hashtable& payload, const std::vector<int>& actors) {
    network().sendEvent(static_cast<Byte>(code), payload, /*channel=*/0, /*reliable=*/true, actors);
}

void GameManager::onSendEvent(Byte /*code*/, const Hashtable& /*payload*/) {}

void GameManager::onReceiveEvent(int sender, Byte code, const Object& content) {
    const RoomEvent event{sender, static_cast<GameEventCode>(code), content};
    if (isMatchPlayer(sender)) welcomeNewcomers();
    const bool changesTheGame = event.code != GameEventCode::BoardState && event.code != GameEventCode::Chat;
    if (changesTheGame && isMatchPlayer(sender)) visit.backlog.keep(event);
    dispatch(event);
}

void GameManager::dispatch(const RoomEvent& event) {
    const auto& [sender, code, content] = event;
    // Watchers have no say at all, so the receivers below only ever hear one of the two players.
    if (!visit.isInRoom || !isMatchPlayer(sender) || sender == visit.actor) {
        return drop(sender, "an event from outside the match");
    }

    switch (code) {
        case GameEventCode::BoardState: return receiveBoardState(sender, content);
        case GameEventCode::GameResult: return receiveGameResult(sender, content);
        case GameEventCode::Chat: return receiveChat(sender, content);
        default: break;
    }
    if (visit.catchUp == CatchUp::Waiting) {
        // Unless the rival goes away before its board state arrives: then this is all there is to hear, and
        // a record that misses some of it must never be acted on. Too much to keep ends the wait as a
        // broken line would, and the next return asks for a state again.
        if (visit.heardBeforeBreak.size() + visit.heardWhileWaiting.size() == kMaxEventsHeardWhileWaiting) {
            visit.heardBeforeBreak.clear();
            visit.heardWhileWaiting.clear();
            return network().disconnect();
        }
        visit.heardWhileWaiting.push_back(event);
        return drop(sender, "an event that the board state will cover");
    }

    switch (code) {
        case GameEventCode::Ready: return receiveReady(sender, content);
        case GameEventCode::MoveChess: return receiveMoveChess(sender, content);
        case GameEventCode::AskPreviousMove: return receiveAskPreviousMove(sender, content);
        case GameEventCode::AnswerPreviousMove: return receiveAnswerPreviousMove(sender, content);
        case GameEventCode::AskForADraw: return receiveAskForADraw(sender, content);
        case GameEventCode::AnswerADraw: return receiveAnswerADraw(sender, content);
        case GameEventCode::Resignation: return receiveResignation(sender, content);
        default: return drop(sender, "an unknown event");
    }
}

void GameManager::drop(int sender, std::string_view what) {
    logging::debug("dropped {} from actor {}", what, sender);
}
