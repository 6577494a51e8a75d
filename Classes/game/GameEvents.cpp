/*
 * Turns room events into tables with byte keys and back into plain values. Each encoder has a
 * decoder that must agree with it on keys and value types, since the two run on different devices.
 * A decoder refuses an event whose main part is unusable, but an optional part that fails its
 * check is dropped and the rest kept. Nothing here touches the state of the game.
 */
#include "game/GameEvents.h"

using RoomService::Common::Byte;
using RoomService::Common::Hashtable;
using RoomService::Common::Object;

namespace {

// A key has a meaning only within its event: the second is the rival in a Ready, the time in a
// move or an answer, and the round in a result.
constexpr Byte kFirst = 0;
constexpr Byte kSecond = 1;
constexpr Byte kThird = 2;
constexpr int kNotTold = -1;

// The order of the numbers in a sent move, column before row. Devices rely on it, so a reordering
// would make them misread each other.
enum MoveField { FromCol, FromRow, ToCol, ToRow, OpenedType, DeadType, MoveFieldCount };

std::optional<int> findInt(const Hashtable& table, Byte key) {
    const int* value = table.find<int>(key);
    return value ? std::optional(*value) : std::nullopt;
}

// Written so that NaN fails too.
std::optional<float> findTime(const Hashtable& table, int gameTime) {
    // A time out of range is dropped, not clamped: with a game time of 300, 300 passes and 300.5
    // gives nothing.
    const float* time = table.find<float>(kSecond);
    if (time && *time >= 0 && *time <= static_cast<float>(gameTime)) return *time;
    return std::nullopt;
}

}  // namespace

Hashtable encodeReady(const ReadyEvent& event) {
    // The count is written even when unknown, as -1; the other two are left out instead.
    Hashtable table{{kFirst, event.countRound.value_or(kNotTold)}};
    if (event.rival) table.put(kSecond, *event.rival);
    if (event.round) table.put(kThird, *event.round);
    return table;
}

Hashtable encodeMove(const MoveEvent& event) {
    const Move& move = event.move;
    Hashtable table{
        {kFirst, std::vector<int>{move.from.col, move.from.row, move.to.col, move.to.row,
                                  static_cast<int>(move.openedType), static_cast<int>(move.deadType)}}};
    if (event.time) table.put(kSecond, *event.time);
    return table;
}

Hashtable encodeResult(const ResultEvent& event) {
    // The flag is written even when false, because the decoder takes its absence for true.
    Hashtable table{{kFirst, static_cast<int>(event.result)}, {kThird, event.answersReturn}};
    if (event.round) table.put(kSecond, *event.round);
    return table;
}

Hashtable encodeAnswer(bool accepted, std::optional<float> time) {
    Hashtable table{{kFirst, accepted}};
    if (time) table.put(kSecond, *time);
    return table;
}

Hashtable encodeChat(const std::string& text) {
    return {{kFirst, text}};
}

std::optional<ReadyEvent> decodeReady(const Object& content) {
    const auto* table = content.as<Hashtable>();
    if (!table) return std::nullopt;
    const int count = table->get<int>(kFirst);
    // A bad count refuses the whole event, while a bad round below is only forgotten. -1 passes
    // here and becomes an empty count.
    if (count < kNotTold || count > kMaxRound) return std::nullopt;
    std::optional<int> round = findInt(*table, kThird);
    if (round && (*round < 0 || *round > kMaxRound)) round = std::nullopt;
    return ReadyEvent{count == kNotTold ? std::nullopt : std::optional(count), findInt(*table, kSecond),
                      round};
}

std::optional<MoveEvent> decodeMove(const Object& content, ChessGameType type, int gameTime) {
    const auto* table = content.as<Hashtable>();
    const auto* found = table ? table->find<std::vector<int>>(kFirst) : nullptr;
    // The exact size is checked first because the fields are then read by index without further
    // checks.
    if (!found || found->size() != MoveFieldCount) return std::nullopt;
    const std::vector<int>& fields = *found;

    MoveEvent event;
    // A point takes its row first, so fields that begin 4, 6 give row 6, column 4.
    event.move.from = {fields[FromRow], fields[FromCol]};
    event.move.to = {fields[ToRow], fields[ToCol]};
    if (!event.move.from.isOnBoard() || !event.move.to.isOnBoard()) return std::nullopt;
    event.move.openedType = static_cast<ChessType>(fields[OpenedType]);
    // For other game types the sent value is ignored and the move keeps its default.
    if (type == ChessGameType::DarkChess) event.move.deadType = static_cast<ChessType>(fields[DeadType]);

    event.time = findTime(*table, gameTime);
    return event;
}

std::optional<ResultEvent> decodeResult(const Object& content) {
    const auto* table = content.as<Hashtable>();
    const std::optional<int> value = table ? findInt(*table, kFirst) : std::nullopt;
    if (!value) return std::nullopt;
    const auto result = static_cast<GameResult>(*value);
    // This relies on Win being the lowest result and Draw the highest; one added outside that span
    // would be refused.
    if (result < GameResult::Win || result > GameResult::Draw) return std::nullopt;
    const bool* answersReturn = table->find<bool>(kThird);
    return ResultEvent{result, findInt(*table, kSecond), answersReturn == nullptr || *answersReturn};
}

AnswerEvent decodeAnswer(const Object& content, int gameTime) {
    const auto* table = content.as<Hashtable>();
    // The default answer is a refusal without a time.
    if (!table) return {};
    return {table->get<bool>(kFirst), findTime(*table, gameTime)};
}

std::string decodeChat(const Object& content) {
    const auto* table = content.as<Hashtable>();
    return table ? table->get<std::string>(kFirst) : std::string();
}

std::string emotionText(int emotion) {
    // Emotion 7 travels as the chat text ":7", and its picture is Emotion_7.png.
    return ":" + std::to_string(emotion);
}

std::string emotionPicture(int emotion) {
    return "GUI/GUIChat/Emotion_" + std::to_string(emotion) + ".png";
}
