// The referee's verdict on small games written out by hand: the differences that no device can tell apart
// pass under their names, and those that a device could have avoided fail.

#include <functional>

#include <gtest/gtest.h>

#include "tests/soak/runner/Match.h"

namespace soak {
namespace {

using enum GameResult;

Side started(const char* name) {
    return {.name = name, .hasStarted = true};
}

Side ended(const char* name, GameResult result, Cause cause) {
    Side side = started(name);
    side.hasSeenMove = true;
    side.hasStopped = true;
    side.result = result;
    side.cause = cause;
    return side;
}

// It saw no move, and its device stopped the game without a result.
Side stoppedAtStart(const char* name, Cause deed) {
    Side side = started(name);
    side.hasStopped = true;
    side.stoppedBy = deed;
    return side;
}

Side wonOnTimeAfterTrouble(const char* name) {
    Side side = ended(name, Win, Cause::Clock);
    side.followedTrouble = true;
    return side;
}

Side endedOnHearing(const char* name, GameResult result, const Hearing& heard) {
    return ended(name, result, causeOfEnd(result, Cause::None, heard));
}

struct Game {
    const char* name;  // What it shows.
    std::function<Match()> record;
    const char* verdict;  // Null for a failure.
};

const Game kGames[] = {
    {"AnExitDuringTheStartLostOnTheLineAgainstAWinOnTheClockIsBeforeTheFirstMove",
     [] {
         return Match{{stoppedAtStart("Ann", Cause::Left), wonOnTimeAfterTrouble("Bob")}};
     },
     "differ by design, before the first move"},
    {"ARejoinRefusedDuringTheStartAgainstAWinOnTheClockIsBeforeTheFirstMove",
     [] {
         return Match{{stoppedAtStart("Ann", Cause::RejoinRefused), wonOnTimeAfterTrouble("Bob")}};
     },
     "differ by design, before the first move"},
    {"ADeviceThatDropsItsGameUnpaidOnItsReturnFails",
     [] {
         return Match{{stoppedAtStart("Ann", Cause::None), wonOnTimeAfterTrouble("Bob")}};
     },
     nullptr},

    {"ASeatLeftAtTheStartAgainstAWinByThatSeatIsBeforeTheFirstMove",
     [] {
         return Match{
             {stoppedAtStart("Ann", Cause::Left), endedOnHearing("Bob", Win, {.ofRivalsDeparture = true})}};
     },
     "differ by design, before the first move"},
    {"AResignationThatNeverReachedOneWhoLeftAtTheStartIsBeforeTheFirstMove",
     [] {
         return Match{{stoppedAtStart("Ann", Cause::Left), ended("Bob", Lose, Cause::Resigned)}};
     },
     "differ by design, before the first move"},
    {"AResignationUnheardWhenTheSeatGoesBeforeTheFirstMoveIsBeforeTheFirstMove",
     [] {
         Side stayed = stoppedAtStart("Ann", Cause::None);
         stayed.sawSeatGo = true;
         return Match{{stayed, ended("Bob", Lose, Cause::Resigned)}};
     },
     "differ by design, before the first move"},
    {"ADeviceThatStopsAtTheStartHearingNeitherTheResignationNorTheSeatGoFails",
     [] {
         return Match{{stoppedAtStart("Ann", Cause::None), ended("Bob", Lose, Cause::Resigned)}};
     },
     nullptr},
    {"ADeviceThatHeardTheRivalResignAndSettlesNothingFails",
     [] {
         Side told = stoppedAtStart("Ann", Cause::None);
         told.hadHeardEnd = true;
         return Match{{told, ended("Bob", Lose, Cause::Resigned)}};
     },
     nullptr},
    {"ADeviceThatPutsItselfAmongTheWatchersOfItsOwnGameFails",
     [] {
         Side watcher = stoppedAtStart("Ann", Cause::None);
         watcher.watchedOwnGame = true;
         return Match{{watcher, endedOnHearing("Bob", Win, {.ofRivalsDeparture = true})}};
     },
     nullptr},

    {"TwoResignationsAtOnceCross",
     [] {
         return Match{{ended("Ann", Lose, Cause::Resigned), ended("Bob", Lose, Cause::Resigned)}};
     },
     "differ by design, two ends cross"},
    {"ALeaveAndALossOnTimeWithAWatchersDepartureCross",
     [] {
         return Match{
             {ended("Ann", Lose, Cause::Left), endedOnHearing("Bob", Lose, {.topics = {Topic::Departure}})}};
     },
     "differ by design, two ends cross"},
    {"ADeviceThatSettlesALossOnItsRivalsDepartureFails",
     [] {
         return Match{
             {ended("Ann", Lose, Cause::Left),
              endedOnHearing("Bob", Lose, {.topics = {Topic::Departure}, .ofRivalsDeparture = true})}};
     },
     nullptr},
    {"ADrawOnTheSeatOfOneWhoLeftWithTheOfferOpenIsAnUnheardEnd",
     [] {
         return Match{
             {ended("Ann", Lose, Cause::Left),
              endedOnHearing("Bob", Draw, {.topics = {Topic::Departure}, .ofRivalsDeparture = true})}};
     },
     "differ by design, unheard end"},
    {"AMateAgrees",
     [] {
         return Match{{ended("Ann", Win, Cause::Move), ended("Bob", Lose, Cause::Told)}};
     },
     "agree"},
};

class Verdict : public testing::TestWithParam<Game> {};

TEST_P(Verdict, NamesWhatNoDeviceCanTellApartAndFailsTheRest) {
    const Game& game = GetParam();
    if (game.verdict) {
        EXPECT_EQ(verdictOn(game.record()), game.verdict);
    } else {
        EXPECT_THROW(verdictOn(game.record()), std::runtime_error);
    }
}

INSTANTIATE_TEST_SUITE_P(SoakReferee, Verdict, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<Game>& info) { return info.param.name; });

// What a device heard in the frame of its end is the rival's word only if the rival has ended too: a rival
// that plays on made no mate, and the move that it sent only took time off the clock that then ran out.
struct Ending {
    const char* name;
    GameResult result;
    Hearing heard;
    Cause cause;
};

const Ending kEndings[] = {
    {"ALossOnTheMateOfARivalWhoHasEndedIsItsWord",
     Lose,
     {.topics = {Topic::Move}, .ofRivalsEnd = true},
     Cause::Told},
    {"AWinOnAResignationIsTheRivalsWord",
     Win,
     {.topics = {Topic::Resignation}, .ofRivalsEnd = true},
     Cause::Told},
    {"ALossRightAfterTheMoveAndRequestsOfARivalWhoPlaysOnIsTheClocks",
     Lose,
     {.topics = {Topic::Move, Topic::TakeBackRequest, Topic::DrawOffer}},
     Cause::Clock},
    // Which no clock gives: a drawing move that the rival does not see as one is caught as its word.
    {"ADrawRightAfterTheMoveOfARivalWhoPlaysOnIsItsWord", Draw, {.topics = {Topic::Move}}, Cause::Told},
};

class CauseOfEnd : public testing::TestWithParam<Ending> {};

TEST_P(CauseOfEnd, IsTheRivalsWordOnlyOnceTheRivalHasEnded) {
    const Ending& ending = GetParam();
    EXPECT_EQ(causeOfEnd(ending.result, Cause::Background, ending.heard), ending.cause);
}

INSTANTIATE_TEST_SUITE_P(SoakReferee, CauseOfEnd, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

}  // namespace
}  // namespace soak
