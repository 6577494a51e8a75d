/*
 * Plays games with four simulated players until the wanted number is judged, and turns a failed
 * check into one error with the story so far. A game takes random steps under faults until a match
 * begins, more of them until a calm finds it broken, then a finish without faults and the
 * judgement. The calm also comes before a forced start and around a change of room. It leaves the
 * fault rate at 0, so the loops of `playGame` set the rate anew before each step.
 */
#include "tests/soak/runner/Sitting.h"

#include <algorithm>

namespace soak {
namespace {

constexpr int kPlayers = 4;
constexpr std::array kGameTypes{"chinese", "dark", "king"};

constexpr int kStepsToStart = 150;
constexpr int kStepsOfAGame = 20'000;
// A game that is over on one device is over on all within a turn time, or two if it is cut off late.
constexpr int kTurnsToEnd = 3;

// Seed 7 gives 7 % 3 = 1 and so "dark", for the whole sitting.
const char* gameTypeOf(std::uint64_t seed) {
    return kGameTypes.at(seed % kGameTypes.size());
}

bool awaitsAnswer(Player& player) {
    return player.showsKey("MESSAGE_WAITING_FOR_TAKEBACK") || player.showsKey("MESSAGE_WAITING_FOR_DRAW");
}

}  // namespace

// Members are built in the order of their declaration, and `habits` is handed `world`, so `world`
// must stay declared before it.
Sitting::Sitting(const SittingOptions& options)
    : options(options),
      world({gameTypeOf(options.seed), options.seed, options.verbose}, kPlayers),
      habits(world, options.killRate) {}

void Sitting::playUntil(int games) {
    try {
        while (world.referee.gamesJudged < games) playGame();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}\nseed {}, game {}: {}\n", world.report(), options.seed,
                                             world.referee.gamesJudged + 1, error.what()));
    }
}

std::vector<std::int64_t> Sitting::residentBytes() const {
    std::vector<std::int64_t> sizes;
    for (const Player& player : world.players) sizes.push_back(player.residentBytes());
    return sizes;
}

void Sitting::playGame() {
    Referee& referee = world.referee;
    if (roomsOpened == 0 || world.chance.happens(0.1)) changeRoom();
    habits.planGame();
    const double faultRate = options.faultRate * world.chance.oneOf(std::array{0.0, 0.5, 1.0, 1.0, 2.5});

    // Counting from 1 makes the first step an ordinary one. Steps 150, 300 and so on up to 19,950
    // force a start, and step 20,000 throws.
    for (int steps = 1; !referee.match; ++steps) {
        require(steps < kStepsOfAGame, "no game starts");
        world.faults.rate = faultRate;
        steps % kStepsToStart == 0 ? forceStart() : step();
    }
    for (int steps = 0;; ++steps) {
        require(steps < kStepsOfAGame, "the game never ends");
        world.faults.rate = faultRate;
        step();
        // A broken game is calmed after some 33 steps on average, a whole one after some 1,000.
        // The calm can mend a break, as when a player comes back, so the question is put again
        // after it; a game that then runs on both devices goes on under faults.
        if (!world.chance.happens(referee.isMatchBroken() ? 0.03 : 0.001)) continue;
        calmDown();
        if (referee.isMatchBroken()) break;
    }
    seeMatchOut();
    referee.judge();
    ++world.journal.tally[std::string("games: ") + gameTypeOf(options.seed)];
}

void Sitting::step() {
    Chance& chance = world.chance;
    Player* player = &chance.oneOf(world.players);
    // Half the time, a pick who is not playing gives way to the first player found who is to move.
    // A pick who plays is kept, even when it is the rival's turn.
    if (chance.happens(0.5)) {
        for (Player& other : world.players) {
            if (other.plays() && other.state().turn == 0 && !player->plays()) player = &other;
        }
    }
    habits.act(*player);
    if (chance.happens(0.3)) world.pass(chance.between(0.05, 1));
}

void Sitting::calmDown() {
    world.journal.note("--- calm");
    world.faults.rate = 0;
    world.faults.finish();
    world.settle();
    for (Player& player : world.players) {
        player.idleUntil = 0;
        if (player.isInBackground()) world.setBackground(player, false);
    }

    constexpr int kMostBoxes = 50;
    const auto answers = [this](Player& player) { return habits.answerBox(player, false); };
    // `any_of` stops at the first player who had a box to answer, so a round deals with one box
    // and the search starts over, since an answer can bring up a box elsewhere. The 51st throws.
    for (int boxes = 0; std::ranges::any_of(world.players, answers); ++boxes) {
        require(boxes < kMostBoxes, "the message boxes never end");
    }
    for (Player& player : world.players) {
        const DeviceState& state = player.state();
        require(!state.shows("message") || awaitsAnswer(player), "{} waits for nothing", player.name);
        require(state.shows("lobby") || state.shows("portal") || player.isPresent(), "{} is nowhere",
                player.name);
    }
}

// Whoever still plays does its best, so that no end is put down to the runner's idleness.
void Sitting::seeMatchOut() {
    const double deadline = world.journal.now() + kTurnsToEnd * world.referee.terms.turnSeconds;
    // `playing` rather than `plays()` takes in the watchers, whose view of the game has to end by
    // the deadline too.
    const auto isInGame = [](Player& player) { return player.state().playing; };
    while (std::ranges::any_of(world.players, isInGame)) {
        require(world.journal.now() < deadline, "the game is over for one and goes on for another");
        for (Player& player : world.players) {
            habits.clearScreen(player);
            if (player.plays() && player.state().turn == 0 && !awaitsAnswer(player)) habits.move(player);
        }
        world.pass(1);
    }
}

// Two who sit opposite each other must be able to start. With fewer the room may have closed.
void Sitting::forceStart() {
    calmDown();
    Referee& referee = world.referee;
    // Both must be seated and show each other's name; a view from one side alone is not enough to
    // start on.
    const auto hasPartner = [&](Player& player) {
        Player* rival = referee.rivalOf(player);
        return rival && referee.rivalOf(*rival) == &player;
    };
    // A match may have begun during the calm, and changing the room now would break it up.
    if (referee.match) return;
    if (std::ranges::none_of(world.players, hasPartner)) return changeRoom();

    constexpr int kSecondsToStart = 7;
    for (int second = 0; !referee.match && std::ranges::any_of(world.players, hasPartner); ++second) {
        require(second < kSecondsToStart, "two players cannot start a game");
        for (Player& player : world.players) {
            habits.clearScreen(player);
            if (hasPartner(player) && !referee.match) habits.pressReady(player);
        }
        world.pass(1);
    }
}

// The first calm brings everybody back to where the exit can be pressed, and the second lets the
// departures settle before a new room opens.
void Sitting::changeRoom() {
    calmDown();
    for (Player& player : world.players) {
        habits.clearScreen(player);
        if (player.isInRoom()) world.press(player, "LABEL_EXIT");
    }
    calmDown();
    Chance& chance = world.chance;
    // Braces evaluate from left to right, so a seed repeats the three draws in this order.
    const RoomTerms terms{chance.below(3), chance.below(5), chance.oneOf(std::array{10, 10, 60, 60, 90})};
    habits.openRoom(world.players.at(roomsOpened++ % kPlayers), terms);
}

}  // namespace soak
