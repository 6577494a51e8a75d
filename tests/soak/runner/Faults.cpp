/*
 * Stages line faults as steps in time. A strike holds a line at once and puts its sequel on the
 * agenda, keyed by the journal's clock: either a release or a cut, which adds the moments when
 * each end learns of it. advance() takes one due step per call, and nextDue() tells how long the
 * clock may run before the next. The steps refer to players and their lines, which must stay in
 * place until the agenda is empty.
 */
#include "tests/soak/runner/Faults.h"

namespace soak {
namespace {

// After this much silence each end gives a connection up by itself.
constexpr double kLongestSilence = 10;

// The chance for one frame before maybeStrike() multiplies it by `rate`: at a rate of 2, a move is
// hit once in 100 frames.
double likelihoodAt(Topic topic) {
    switch (topic) {
        case Topic::Move: return 0.005;
        case Topic::Other: return 0;
        case Topic::Login: return 0.005;
        case Topic::Join:
        case Topic::Properties:
        case Topic::Arrival:
        case Topic::Absence: return 0.02;
        case Topic::Rejoin:
        case Topic::Departure:
        case Topic::Result: return 0.06;
        default: return 0.12;
    }
}

}  // namespace

void Faults::consider(Player& player, Direction direction, Topic topic, bool endsGame) {
    if (topic == Topic::Move && endsGame) return maybeStrike(player, direction, "closing move", 0.3);
    maybeStrike(player, direction, std::string(nameOf(topic)), likelihoodAt(topic));
}

void Faults::maybeStrike(Player& player, Direction direction, const std::string& moment, double probability) {
    // A line already in trouble is left alone, so the steps of two faults do not overlap on it.
    if (!chance.happens(rate * probability) || !player.line.isSound()) return;
    strike(player, direction, moment);
    if (!chance.happens(0.2)) return;
    for (Player& other : players) {
        if (other.isSeated() && other.line.isSound()) strike(other, direction, "both sides at once");
    }
}

void Faults::strike(Player& player, Direction direction, const std::string& moment) {
    const bool bothWays = chance.happens(0.3);
    player.line.hold(direction);
    if (bothWays)
        player.line.hold(direction == Direction::ToServer ? Direction::ToDevice : Direction::ToServer);
    journal.note("{}'s line stalls {} at: {}", player.name,
                 bothWays                           ? "both ways"
                 : direction == Direction::ToServer ? "outwards"
                                                    : "inwards",
                 moment);

    if (chance.happens(0.6)) return after(nowOrWithin(3), [this, &player, moment] { cut(player, moment); });
    ++journal.tally["delays at: " + moment];
    // Mostly up to 2 s, but one delay in five may come close to the silence at which the ends give
    // up.
    after(chance.between(0.1, chance.happens(0.2) ? kLongestSilence : 2), [this, &player] {
        journal.note("{}'s line moves again", player.name);
        player.line.release();
    });
}

void Faults::cut(Player& player, const std::string& moment) {
    journal.note("{}'s line is cut", player.name);
    ++journal.tally["cuts at: " + moment];
    Line& line = player.line;
    line.sever();
    // The device and the server learn of the cut independently, so either may be first, and one
    // may go on for seconds believing in the connection.
    after(nowOrWithin(kLongestSilence / 2), [this, &player] {
        journal.note("{} notices the cut", player.name);
        player.line.tellDevice();
    });
    after(nowOrWithin(kLongestSilence), [&line] { line.tellServer(); });
    if (!chance.happens(0.15)) return;
    line.refusesConnections = true;
    // Three in ten of these bans may outlast a turn: with 60 s turns they run up to 90 s.
    after(chance.between(0, chance.happens(0.3) ? 1.5 * turnSeconds : 5),
          [&line] { line.refusesConnections = false; });
}

double Faults::nowOrWithin(double seconds) {
    return chance.happens(0.6) ? 0 : chance.between(0, seconds);
}

void Faults::after(double seconds, std::function<void()> step) {
    // A multimap, so steps due at the same time all stay, in the order they were added.
    agenda.emplace(journal.now() + seconds, std::move(step));
}

std::optional<double> Faults::nextDue() const {
    return agenda.empty() ? std::nullopt : std::optional(agenda.begin()->first);
}

bool Faults::advance() {
    if (agenda.empty() || agenda.begin()->first > journal.now()) return false;
    // The step leaves the agenda before it runs, because it may add further steps, as a cut does.
    agenda.extract(agenda.begin()).mapped()();
    return true;
}

// Runs until nothing is left, steps added on the way included, and pays no heed to the clock.
void Faults::finish() {
    while (!agenda.empty()) agenda.extract(agenda.begin()).mapped()();
}

}  // namespace soak
