// One game as an onlooker of both devices and both lines knows it, and the verdict on its results.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "rules/ChessType.h"
#include "tests/soak/runner/Player.h"

namespace soak {

// Why a game ended on one device.
enum class Cause {
    None,
    Move,
    Resigned,
    AcceptedDraw,
    Left,
    StayedOffline,
    Background,
    Clock,
    CutOffOnTheClock,
    RejoinRefused,
    RivalLeft,
    Told,    // By an event of the rival.
    Killed,  // The stake that the game left in the store is charged when it starts again.
};

struct Side {
    Player* player = nullptr;
    Purse before{};

    bool hasStarted = false;
    bool hasStopped = false;
    bool hasSeenMove = false;
    bool foundSeatEmpty = false;  // It came back, and was sent out because the rival was gone.
    std::optional<GameResult> result{};
    Cause cause = Cause::None;

    // It has made a move or granted a take-back, and that has neither reached the rival nor been undone.
    bool isAhead = false;
    // What held when the game ended here.
    bool rivalWasAhead = false;
    bool hadHeardResult = false;
    bool followedTrouble = false;  // A line had failed, or a player been away, in the last two turn times.
};

struct Match {
    Side* sideOf(const Player& player);
    Side& rivalOf(const Side& side) { return sides[&side == sides.data() ? 1 : 0]; }

    std::array<Side, 2> sides;
    int firstToEnd = -1;
    std::optional<double> lastTrouble{};
};

std::string describe(const Side& side);
// How the game ended for the side that ended it first.
std::string kindOfEnd(const Match& match);

bool resultsAgree(const Match& match);
// The case of docs/agreement.md that accounts for results that differ, if there is one.
std::optional<std::string> knownDifference(const Match& match);

}  // namespace soak
