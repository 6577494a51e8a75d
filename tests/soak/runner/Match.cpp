#include "tests/soak/runner/Match.h"

namespace soak {
namespace {

using enum GameResult;

const char* nameOf(Cause cause) {
    static constexpr std::array kNames{"nothing",
                                       "a move",
                                       "resignation",
                                       "an accepted draw",
                                       "leaving",
                                       "staying offline",
                                       "the background",
                                       "the clock",
                                       "a cut in the last seconds",
                                       "a refused rejoin",
                                       "the rival's lost seat",
                                       "the rival's word",
                                       "being killed"};
    return kNames.at(static_cast<std::size_t>(cause));
}

bool canLeadTo(Cause cause, GameResult result) {
    switch (cause) {
        case Cause::None: return false;
        case Cause::Move: return result != Lose;
        case Cause::AcceptedDraw: return result == Draw;
        default: return result == Lose;
    }
}

bool gaveUpSeat(const Side& side) {
    return side.cause == Cause::Left || side.cause == Cause::StayedOffline ||
           side.cause == Cause::Background || side.cause == Cause::CutOffOnTheClock ||
           side.cause == Cause::RejoinRefused || side.cause == Cause::Killed;
}

// By its own doing, with no word of another end having reached it.
bool endedAlone(const Side& side) {
    return side.result && side.cause != Cause::Told && side.cause != Cause::RivalLeft && !side.hadHeardResult;
}

bool wonOnTime(const Side& side) {
    return side.result == Win && side.cause == Cause::Clock;
}

// It stayed, and the lost seat of the rival ended the game: a win, or a draw when its offer was open.
bool outlasted(const Side& side) {
    return side.cause == Cause::RivalLeft && side.result != Lose;
}

std::optional<std::string> differenceOf(const Side& one, const Side& other) {
    if (!one.hasStarted) return "start never heard of";
    if (one.foundSeatEmpty && !one.result) return "empty seat";
    const bool waitedInVain =
        outlasted(other) || (wonOnTime(other) && other.followedTrouble && !wonOnTime(one));
    if (endedAlone(one) && waitedInVain && !other.hadHeardResult) return "unheard end";
    if (wonOnTime(one) && one.rivalWasAhead && one.followedTrouble && other.result) return "late move";
    if (one.cause == Cause::RejoinRefused && endedAlone(other) && other.result != Win) return "no way back";
    if (endedAlone(one) && endedAlone(other) && !wonOnTime(one) && !wonOnTime(other) &&
        other.cause != Cause::RejoinRefused) {
        return "two ends cross";
    }
    // The one that saw no move has left, been killed or failed to come back, without a result; the other
    // won by the seat it left, or by its clock if that ran out first while the seat was kept.
    const bool wonAgainstGone = outlasted(other) || (wonOnTime(other) && other.followedTrouble &&
                                                     one.hasStopped && one.stoppedBy != Cause::None);
    // Or the other resigned, and its word never reached the one that saw no move, which either heard the seat
    // go first or stopped by the runner's deed.
    const bool resignedUnheard = endedAlone(other) && other.cause == Cause::Resigned && !one.hadHeardEnd &&
                                 (one.sawSeatGo || one.stoppedBy != Cause::None);
    if (!one.result && !one.hasSeenMove && (gaveUpSeat(other) || wonAgainstGone || resignedUnheard)) {
        return "before the first move";
    }
    return std::nullopt;
}

}  // namespace

Side* Match::sideOf(const Player& player) {
    for (Side& side : sides) {
        if (side.player == &player) return &side;
    }
    return nullptr;
}

std::string describe(const Side& side) {
    if (!side.result) return side.name + (side.hasStarted ? " is not settled" : " never started");
    const char* verb = side.result == Win ? "wins" : side.result == Lose ? "loses" : "draws";
    return fmt::format("{} {} by {}", side.name, verb, nameOf(side.cause));
}

std::string kindOfEnd(const Match& match) {
    if (match.firstToEnd < 0) return "void";
    const Side& first = match.sides.at(match.firstToEnd);
    if (first.cause == Cause::Move) return first.result == Draw ? "a draw by the rules" : "mate";
    return nameOf(first.cause);
}

bool resultsAgree(const Match& match) {
    const auto& [one, other] = match.sides;
    if (one.result == Win) return other.result == Lose;
    return one.result == Lose ? other.result == Win : other.result == one.result;
}

std::optional<std::string> knownDifference(const Match& match) {
    const auto name = differenceOf(match.sides[0], match.sides[1]);
    return name ? name : differenceOf(match.sides[1], match.sides[0]);
}

std::string verdictOn(const Match& match) {
    for (const Side& side : match.sides) require(!side.watchedOwnGame, "{} watches its own game", side.name);
    if (resultsAgree(match)) return "agree";
    const std::optional<std::string> name = knownDifference(match);
    require(name.has_value(), "the results differ: {}, {}", describe(match.sides[0]),
            describe(match.sides[1]));
    return "differ by design, " + *name;
}

Cause causeOfEnd(GameResult result, Cause deed, const Hearing& heard) {
    const auto hears = [&](Topic topic) { return heard.topics.contains(topic); };
    if (canLeadTo(deed, result) && (deed != Cause::Background || !heard.isInRoom)) return deed;
    if (hears(Topic::Refusal)) return Cause::RejoinRefused;
    if (result == Lose && !heard.isInRoom) return Cause::CutOffOnTheClock;
    const bool heardAnEnd =
        hears(Topic::Move) || hears(Topic::Resignation) || hears(Topic::DrawAnswer) || hears(Topic::Result);
    // No clock ends a game drawn.
    if (heardAnEnd && (heard.ofRivalsEnd || result == Draw)) return Cause::Told;
    return heard.ofRivalsDeparture ? Cause::RivalLeft : Cause::Clock;
}

}  // namespace soak
