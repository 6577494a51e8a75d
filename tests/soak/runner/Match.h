// One game as an onlooker of both devices and both lines knows it, and the verdict on its results.
#pragma once

#include <array>
#include <optional>
#include <set>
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
    std::string name{};  // The player's, as the verdict tells it.

    bool hasStarted = false;
    bool hasStopped = false;
    bool hasSeenMove = false;     // A move of this game that no board state it took since has undone.
    bool foundSeatEmpty = false;  // It came back, and was sent out because the rival was gone.
    // Its device showed the game from a watcher's place, although it had been in the room since its Ready.
    bool watchedOwnGame = false;
    // The runner's deed by which it stopped playing without a result: leaving, being killed or failing to
    // come back. None when it stopped of itself.
    Cause stoppedBy = Cause::None;
    // It heard the rival's seat go while it was still playing without a result.
    bool sawSeatGo = false;
    std::optional<GameResult> result{};
    Cause cause = Cause::None;

    // It has made a move or granted a take-back, and that has neither reached the rival nor been undone.
    bool isAhead = false;
    // It has come back, and heard neither a board state nor a result since: only then does it take a state.
    bool awaitsState = false;
    // What held when the game ended here.
    bool rivalWasAhead = false;
    bool hadHeardResult = false;
    bool hadHeardEnd = false;      // A resignation or result of the rival reached it after the rival's end.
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
// What the results come to, as the tally names it: "agree", or "differ by design, " and the case. Throws
// when they differ by no case, or when a device watched a game of its own.
std::string verdictOn(const Match& match);

// What the device heard in the frame in which its game ended.
struct Hearing {
    std::set<Topic> topics{};
    bool ofRivalsDeparture = false;
    bool isInRoom = true;
    // The rival has ended the game already. Else nothing that it said can have lost or won it here: its
    // move was no mate, and a clock that ran out on the time that the move charged ended it.
    bool ofRivalsEnd = false;
};
// What an end with `result` is put down to, when it followed inputs meant for `deed`. An input is followed
// by a frame, in which a clock can run out as well.
Cause causeOfEnd(GameResult result, Cause deed, const Hearing& heard);

}  // namespace soak
