/*
 * Translates rooms and players to and from the property tables that travel over the network, and
 * writes the filter that finds a room. Encoder and decoder share their keys, so a change to one
 * side needs the other. Amounts are 64-bit here but int in a table, so they pass through
 * publishedAmount on the way out, and decoding raises negative ones to 0.
 */
#include "game/Properties.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "game/GameConst.h"

using RoomService::Common::Hashtable;
using RoomService::Common::Table;

namespace {

constexpr const char* kBet = "C0";
constexpr const char* kTimeIndex = "C1";
constexpr const char* kSeatState = "C2";
constexpr const char* kLevel = "C3";
constexpr const char* kPrivacy = "C4";

}  // namespace

Hashtable encodeRoom(const RoomProperties& room) {
    return {{kBet, room.bet},
            {kTimeIndex, room.timeIndex},
            {kSeatState, static_cast<int>(room.seatState)},
            {kLevel, static_cast<int>(room.level)},
            {kPrivacy, room.privacy}};
}

// Holds the seat state alone, so the other room properties are not part of the update.
Hashtable encodeSeatState(SeatState state) {
    return {{kSeatState, static_cast<int>(state)}};
}

RoomProperties decodeRoom(const Table& properties) {
    return {.bet = std::max(0, properties.get<int>(kBet)),
            .timeIndex = properties.get<int>(kTimeIndex),
            .seatState = static_cast<SeatState>(properties.get<int>(kSeatState)),
            .level = static_cast<LobbyLevel>(properties.get<int>(kLevel)),
            .privacy = properties.get<int>(kPrivacy)};
}

// The same five keys that encodeRoom writes; matchingFilter tests all but the time index.
std::vector<std::string> roomPropertyNames() {
    return {kBet, kTimeIndex, kSeatState, kLevel, kPrivacy};
}

std::string matchingFilter(std::int64_t money, LobbyLevel level, bool orBelow) {
    const int number = static_cast<int>(level);
    // The filter uses only < and =, so one is added to include the limit: 5,000 coins and Expert
    // or below give C0 < 5001 and C3 < 2.
    return fmt::format("{} < {} AND {} {} {} AND {} = {} AND {} = {}", kBet, money + 1, kLevel,
                       orBelow ? '<' : '=', orBelow ? number + 1 : number, kSeatState,
                       static_cast<int>(SeatState::Waiting), kPrivacy, RoomProperties::kPublic);
}

// Clamps instead of wrapping: 3,000,000,000 is published as 2,147,483,647.
int publishedAmount(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

Hashtable encodePlayer(const PlayerInfo& player) {
    return {{GameConst::KEY_PLAYER_NAME, player.name},
            {GameConst::KEY_PLAYER_MONEY, publishedAmount(player.money)},
            {GameConst::KEY_PLAYER_EXP, publishedAmount(player.exp)},
            {GameConst::KEY_PLAYER_AVATAR, player.avatar},
            {GameConst::KEY_PLAYER_LANGUAGE, player.language},
            {GameConst::KEY_PLAYER_GAME_VERSION, player.gameVersion}};
}

// The id and actor number are not in the table, so the caller gets an empty id and kNoNumber.
PlayerInfo decodePlayer(const Table& properties) {
    PlayerInfo player;
    player.name = properties.get<std::string>(GameConst::KEY_PLAYER_NAME);
    player.money = std::max(0, properties.get<int>(GameConst::KEY_PLAYER_MONEY));
    player.exp = std::max(0, properties.get<int>(GameConst::KEY_PLAYER_EXP));
    player.avatar = properties.get<std::string>(GameConst::KEY_PLAYER_AVATAR);
    player.language = properties.get<std::string>(GameConst::KEY_PLAYER_LANGUAGE);
    player.gameVersion = properties.get<std::string>(GameConst::KEY_PLAYER_GAME_VERSION);
    return player;
}

Hashtable encodeReturn(int number) {
    return {{GameConst::KEY_PLAYER_RETURN, number}};
}

// An absent key gives nullopt, which keeps it apart from a number of 0.
std::optional<int> decodeReturn(const Table& properties) {
    const int* number = properties.find<int>(GameConst::KEY_PLAYER_RETURN);
    return number ? std::optional(*number) : std::nullopt;
}
