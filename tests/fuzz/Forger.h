// Makes a room's events from a fuzzer's bytes. They start out as what an honest device would send, since
// random bytes would never pass the first check, and are then damaged a little.
#pragma once

#include <optional>

#include <fuzzer/FuzzedDataProvider.h>

#include "game/BoardState.h"
#include "rules/LogicManager.h"

class Forger {
public:
    using Object = RoomService::Common::Object;

    Forger(const std::uint8_t* data, std::size_t size) : input(data, size) {}

    bool isSpent() { return input.remaining_bytes() == 0; }
    int below(int limit) { return input.ConsumeIntegralInRange(0, limit - 1); }
    // False once the input is spent.
    bool oneIn(int chances) { return below(chances) == chances - 1; }
    // Mostly small, like rows, types and actors.
    int number();
    std::string text();

    // A playable move of the side to move, if it has one.
    std::optional<Move> move(const LogicManager& rules);
    // That game or a new one, some moves later, and perhaps with pieces put elsewhere.
    BoardState state(const LogicManager& rules, int countRound);
    // The same, or now and then with something inside it changed, dropped or of another type.
    Object perhapsDamaged(const Object& sound);

private:
    Object anyValue();
    Object damaged(const Object& sound);
    void rearrange(BoardSnapshot& board);

    FuzzedDataProvider input;
};
