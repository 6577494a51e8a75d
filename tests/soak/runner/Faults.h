// Decides when lines are delayed or cut, and sees each fault through to its end.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "tests/soak/runner/Chance.h"
#include "tests/soak/runner/Player.h"

namespace soak {

class Faults {
public:
    Faults(Journal& journal, Chance& chance, std::deque<Player>& players)
        : journal(journal), chance(chance), players(players) {}

    // A frame is about to go on. The rarer and more delicate its kind, the likelier it is hit.
    void consider(Player& player, Direction direction, Topic topic, bool endsGame);
    // With that probability, times `rate`.
    void maybeStrike(Player& player, Direction direction, const std::string& moment, double probability);

    std::optional<double> nextDue() const;
    // Takes the steps whose time has come. False when there was none.
    bool advance();
    // Takes all that remain, at once.
    void finish();

    double rate = 0;
    double turnSeconds = 60;

private:
    void strike(Player& player, Direction direction, const std::string& moment);
    void cut(Player& player, const std::string& moment);
    void after(double seconds, std::function<void()> step);
    double nowOrWithin(double seconds);

    Journal& journal;
    Chance& chance;
    std::deque<Player>& players;
    std::multimap<double, std::function<void()>> agenda;
};

}  // namespace soak
