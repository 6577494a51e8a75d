// The events that the devices of a room send each other. What arrives is read here, once, into plain
// values; whether the sender may say it is the manager's question. The board state has its own file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/GameTypes.h"
#include "rules/Move.h"
#include "transport/Values.h"

enum class GameEventCode : std::uint8_t {
    Ready = 1,
    MoveChess,
    BoardState,
    AskPreviousMove,
    AnswerPreviousMove,
    AskForADraw,
    AnswerADraw,
    Resignation,
    Chat,
    GameResult,
};

struct ReadyEvent {
    std::optional<int> countRound;  // Only the master client tells its count of games.
    // The actor whom the sender is ready to play. The seat may change hands while the event travels.
    std::optional<int> rival;
    // The sender's count of games: which game it is ready for. Earlier versions leave it out.
    std::optional<int> round{};
};

struct MoveEvent {
    Move move;                  // As the sender sees the board.
    std::optional<float> time;  // The mover's game time left.
};

// A granted take-back passes the turn as a move does, and so tells the time as a move does.
struct AnswerEvent {
    bool accepted = false;
    std::optional<float> time{};  // The answerer's game time left; earlier versions leave it out.
};

// "I have no game running, and the last one went like this."
struct ResultEvent {
    GameResult result = GameResult::Draw;  // For the sender.
    std::optional<int> round;              // Which of the room's games that was; -1 before the first.
    // The sender's answer to a return of the rival. Earlier versions do not tell, and all theirs count so.
    bool answersReturn = false;
};

// No room lasts this many games; the bound keeps the counting clear of overflow.
inline constexpr int kMaxRound = 1'000'000'000;

RoomService::Common::Hashtable encodeReady(const ReadyEvent& event);
RoomService::Common::Hashtable encodeMove(const MoveEvent& event);
RoomService::Common::Hashtable encodeResult(const ResultEvent& event);
RoomService::Common::Hashtable encodeAnswer(bool accepted, std::optional<float> time = std::nullopt);
RoomService::Common::Hashtable encodeChat(const std::string& text);

std::optional<ReadyEvent> decodeReady(const RoomService::Common::Object& content);
// A time that is not a number from 0 to `gameTime` is left out, and so is a type that `type` has no use for.
std::optional<MoveEvent> decodeMove(const RoomService::Common::Object& content, ChessGameType type,
                                    int gameTime);
std::optional<ResultEvent> decodeResult(const RoomService::Common::Object& content);
// Anything but a plain yes is a no. The time is read as a move's.
AnswerEvent decodeAnswer(const RoomService::Common::Object& content, int gameTime);
std::string decodeChat(const RoomService::Common::Object& content);

// A chat text of a colon and a number below this stands for a picture.
inline constexpr int kEmotionCount = 20;
std::string emotionText(int emotion);
std::string emotionPicture(int emotion);
