#include "tests/soak/runner/World.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tests/support/Eventually.h"

namespace soak {
namespace {

// What a device sends while time passes waits for the end of the slice.
constexpr double kLongestSlice = 0.5;
// A resignation stores its settlement and a little more, so higher counts fall after the whole of it.
constexpr int kMostWritesBeforeKill = 4;

bool canLeadTo(Cause cause, GameResult result) {
    switch (cause) {
        case Cause::None: return false;
        case Cause::Move: return result != GameResult::Lose;
        case Cause::AcceptedDraw: return result == GameResult::Draw;
        default: return result == GameResult::Lose;
    }
}

// An input is followed by a frame, in which a clock can run out as well.
Cause explain(Player& player, GameResult result, Cause deed) {
    const auto heard = [&](Topic topic) { return player.justHeard.contains(topic); };
    if (canLeadTo(deed, result) && (deed != Cause::Background || !player.isInRoom())) return deed;
    if (heard(Topic::Refusal)) return Cause::RejoinRefused;
    if (result == GameResult::Lose && !player.isInRoom()) return Cause::CutOffOnTheClock;
    if (heard(Topic::Move) || heard(Topic::Resignation) || heard(Topic::DrawAnswer) || heard(Topic::Result)) {
        return Cause::Told;
    }
    // A departure in the same frame may be a watcher's, and the rival's own can only make this side win.
    return heard(Topic::Departure) && result == GameResult::Win ? Cause::RivalLeft : Cause::Clock;
}

}  // namespace

World::World(const DeviceSettings& settings, int playerCount)
    : journal(settings.verbose), chance(settings.seed) {
    for (int number = 0; number < playerCount; ++number) {
        DeviceSettings own = settings;
        own.seed = settings.seed * playerCount + number;
        Player& player = players.emplace_back(site, number, own);
        player.line.onFrame = [this, &player](Line::Fate fate, Topic topic) { onFrame(player, fate, topic); };
        player.line.onForward = [this, &player](Direction direction, Topic topic, bool endsGame) {
            faults.consider(player, direction, topic, endsGame);
        };
    }
    for (Player& player : players) pump(player, Cause::None);
}

void World::onFrame(Player& player, Line::Fate fate, Topic topic) {
    if (topic == Topic::Other || topic == Topic::Login) return;
    if (fate == Line::Fate::Delivered) player.justHeard.insert(topic);
    if (fate == Line::Fate::Lost && isGameEvent(topic))
        ++journal.tally[fmt::format("lost events: {}", nameOf(topic))];
    if (topic != Topic::Properties) {
        constexpr std::array kVerbs{"sends", "gets", "loses"};
        journal.note("    {} {} {}", player.name, kVerbs.at(static_cast<int>(fate)), nameOf(topic));
    }
    referee.onFrame(player, fate, topic);
}

void World::pump(Player& player, Cause cause) {
    if (player.isInBackground()) return;
    const DeviceTraffic& traffic = player.pump();
    for (const int number : traffic.results) {
        const auto result = static_cast<GameResult>(number);
        referee.onResult(player, result, explain(player, result, cause));
    }
    if (player.justHeard.contains(Topic::Arrival) && !player.isInRoom()) {
        referee.onSentOut(player);
    }
    if (player.line.isLevelWith(traffic)) player.justHeard.clear();
}

void World::perform(Player& player, const std::string& deed, const std::vector<std::string>& commands,
                    Cause cause) {
    journal.note("{} {}", player.name, deed);
    for (const std::string& command : commands) player.input(command);
    pump(player, cause);
    settle();
}

void World::press(Player& player, const std::string& what, Cause cause) {
    perform(player, "presses " + what, {"press " + what}, cause);
}

void World::setBackground(Player& player, bool away) {
    journal.note("{} goes to the {}", player.name, away ? "background" : "foreground");
    player.setBackground(away);
    pump(player, Cause::Background);
    settle();
}

void World::crash(Player& player, const std::string& command) {
    journal.note("{} is killed {}", player.name, command);
    const bool wasPlaying = player.plays();
    player.crash(command, chance.below(kMostWritesBeforeKill + 1));
    referee.onRestart(player, wasPlaying, !command.empty());
    pump(player, Cause::None);
    settle();
}

void World::pass(double seconds) {
    const double end = journal.now() + seconds;
    while (journal.now() < end) {
        const double until = std::min({end, journal.now() + kLongestSlice, faults.nextDue().value_or(end)});
        journal.frame = std::max(journal.frame + 1, std::lround(until * kFramesPerSecond));
        for (Player& player : players) {
            // The lines are level, so all that was delivered has been read in an earlier frame, and an end
            // from now on is not down to it.
            if (!player.isInBackground()) player.justHeard.clear();
            player.runUntil(journal.frame);
            pump(player, Cause::None);
        }
        settle();
    }
}

// Nothing is forwarded before all has arrived, so the order of frames does not depend on this machine.
void World::settle() {
    for (bool moves = true; moves;) {
        awaitLevelLines();
        site.service->tick(site.now());
        moves = false;
        for (Player& player : players) moves |= player.line.forward();
        if (!moves) moves = faults.advance();
    }
    referee.inspect();
}

void World::awaitLevelLines() {
    const auto lags = [](Player& player) {
        return !player.isInBackground() && !player.line.isLevelWith(player.traffic());
    };
    // A hop to the next server takes a few rounds, and none of them needs a pause.
    constexpr int kRoundsAtOnce = 8;
    const auto areLevel = [&] {
        for (int round = 0; round < kRoundsAtOnce; ++round) {
            site.io.poll();
            if (std::ranges::none_of(players, lags)) return true;
            for (Player& player : players) {
                if (lags(player)) pump(player, Cause::None);
            }
        }
        return false;
    };
    require(eventually(areLevel, [] {}), "the traffic does not settle");
}

std::string World::report() {
    std::ostringstream text;
    text << journal.latest();
    for (Player& player : players) {
        text << '\n' << player.name << (player.isInBackground() ? ", in the background:\n" : ":\n");
        try {
            text << player.state();
        } catch (const std::exception& error) {
            text << error.what() << '\n';
        }
    }
    return text.str();
}

}  // namespace soak
