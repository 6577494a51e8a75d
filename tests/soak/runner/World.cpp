/*
 * Links each device's line to the server and turns inputs, frames and passing time into calls on
 * the referee. A deed is noted, acts on one player, pumps that player and then settles the whole
 * world. Frames come in through callbacks of the lines, and those delivered leave marks on the
 * player, which the next pump reads to tell what caused an end. Marks must therefore outlive the
 * pump until the device has read all that its line delivered. Time moves only through the
 * journal's frame number.
 */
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

}  // namespace

World::World(const DeviceSettings& settings, int playerCount)
    : journal(settings.verbose), chance(settings.seed) {
    // The player is looked up by number when a socket is handed over, because the players are only
    // created below.
    site.listen(playerCount, [this](int line, RoomService::Server::Role role, asio::ip::tcp::socket socket) {
        players.at(line).line.accept(role, std::move(socket));
    });
    for (int number = 0; number < playerCount; ++number) {
        DeviceSettings own = settings;
        // Keeps the seeds of different runs apart: with four players, seed 3 gives 12 to 15 and
        // seed 4 starts at 16.
        own.seed = settings.seed * playerCount + number;
        Player& player = players.emplace_back(site, number, own);
        // The callbacks keep a reference to the player, which holds because a deque does not move
        // its elements when it grows at the end.
        player.line.onFrame = [this, &player](Line::Fate fate, Topic topic, int actor) {
            onFrame(player, fate, topic, actor);
        };
        player.line.onForward = [this, &player](Direction direction, Topic topic, bool endsGame) {
            faults.consider(player, direction, topic, endsGame);
        };
    }
    for (Player& player : players) pump(player, Cause::None);
}

void World::onFrame(Player& player, Line::Fate fate, Topic topic, int actor) {
    if (topic == Topic::Other || topic == Topic::Login) return;
    if (fate == Line::Fate::Delivered) {
        player.justHeard.insert(topic);
        // The number is kept because watchers depart too: pump compares it with the rival's own,
        // which the rival got from its Join.
        if (topic == Topic::Departure) player.departuresHeard.insert(actor);
        if (topic == Topic::Join) player.actor = actor;
    }
    if (fate == Line::Fate::Lost && isGameEvent(topic))
        ++journal.tally[fmt::format("lost events: {}", nameOf(topic))];
    if (topic != Topic::Properties) {
        constexpr std::array kVerbs{"sends", "gets", "loses"};
        // Indexed by the value of `fate`, so the words must stand in the order of the enumerators.
        journal.note("    {} {} {}", player.name, kVerbs.at(static_cast<int>(fate)), nameOf(topic));
    }
    referee.onFrame(player, fate, topic, actor);
}

void World::pump(Player& player, Cause cause) {
    if (player.isInBackground()) return;
    const DeviceTraffic& traffic = player.pump();
    if (!traffic.results.empty()) {
        const Side* side = referee.match ? referee.match->sideOf(player) : nullptr;
        const Player* rival = side ? referee.match->rivalOf(*side).player : referee.rivalOf(player);
        // Built once, before the referee hears of any result, so all results of this pump are
        // judged on the same hearing.
        const Hearing heard{player.justHeard, rival && player.departuresHeard.contains(rival->actor),
                            player.isInRoom(), side && referee.match->rivalOf(*side).result.has_value()};
        for (const int number : traffic.results) {
            const auto result = static_cast<GameResult>(number);
            referee.onResult(player, result, causeOfEnd(result, cause, heard));
        }
    }
    if (const Side* side = referee.match ? referee.match->sideOf(player) : nullptr) {
        const Player& rival = *referee.match->rivalOf(*side).player;
        if (player.departuresHeard.contains(rival.actor)) referee.onRivalsDeparture(player);
    }
    // A refusal takes the place of the given cause, so a pump with Cause::None can report a
    // departure as well.
    const Cause departure = player.justHeard.contains(Topic::Refusal) ? Cause::RejoinRefused : cause;
    if (departure == Cause::Left || departure == Cause::StayedOffline || departure == Cause::RejoinRefused) {
        referee.onDeparture(player, departure);
    }
    if (player.justHeard.contains(Topic::Arrival) && !player.isInRoom()) {
        referee.onSentOut(player);
    }
    // Forgetting sooner would rob an end that follows from a frame still unread of its cause.
    if (player.line.isLevelWith(traffic)) player.forgetHeard();
}

void World::perform(Player& player, const std::string& deed, const std::vector<std::string>& commands,
                    Cause cause) {
    journal.note("{} {}", player.name, deed);
    for (const std::string& command : commands) player.input(command);
    // `cause` covers just this pump; an end that shows while settling is pumped with Cause::None.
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
    // Must be asked before the kill, since the referee needs to know whether a game was cut short.
    const bool wasPlaying = player.plays();
    player.crash(command, chance.below(kMostWritesBeforeKill + 1));
    referee.onRestart(player, wasPlaying, !command.empty());
    pump(player, Cause::None);
    settle();
}

void World::pass(double seconds) {
    const double end = journal.now() + seconds;
    while (journal.now() < end) {
        // Without faults, 1.2 seconds end their slices at about 0.5, 1.0 and 1.2; a fault that
        // falls due sooner cuts a slice short.
        const double until = std::min({end, journal.now() + kLongestSlice, faults.nextDue().value_or(end)});
        // At least one frame passes, so the loop moves on even when a fault is already due or the
        // slice rounds to no frame at all.
        journal.frame = std::max(journal.frame + 1, std::lround(until * kFramesPerSecond));
        for (Player& player : players) {
            // The lines are level, so all that was delivered has been read in an earlier frame, and an end
            // from now on is not down to it.
            if (!player.isInBackground()) player.forgetHeard();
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
        // Faults advance only once no line has anything to forward, and whatever they set off gets
        // rounds of its own.
        if (!moves) moves = faults.advance();
    }
    referee.inspect();
}

void World::awaitLevelLines() {
    // A device in the background is not pumped, so waiting for it to catch up would never end.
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
        // A device that cannot answer puts its error here, and the others are still reported.
        try {
            text << player.state();
        } catch (const std::exception& error) {
            text << error.what() << '\n';
        }
    }
    return text.str();
}

}  // namespace soak
