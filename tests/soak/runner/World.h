// Four devices, their lines and the server, in lock step: game time passes only when asked to, and after
// every deed all traffic that is not held runs to its end.
#pragma once

#include <deque>
#include <string>

#include "tests/soak/runner/Faults.h"
#include "tests/soak/runner/Referee.h"

namespace soak {

class World {
public:
    World(const DeviceSettings& settings, int playerCount);

    // `cause` is what an end of the game right after these inputs is put down to.
    void perform(Player& player, const std::string& deed, const std::vector<std::string>& commands,
                 Cause cause = Cause::None);
    void press(Player& player, const std::string& what, Cause cause = Cause::None);
    void setBackground(Player& player, bool away);
    // With a command, that is a confirmed resignation, which the kill interrupts at a random point.
    void crash(Player& player, const std::string& command = "");

    void pass(double seconds);
    // Returns when every frame has been handled or is held, and the referee has had a look.
    void settle();

    // The latest happenings and every device's state.
    std::string report();

    Journal journal;
    Chance chance;
    Site site{journal};
    std::deque<Player> players;
    Faults faults{journal, chance, players};
    Referee referee{journal, players};

private:
    void onFrame(Player& player, Line::Fate fate, Topic topic, int actor);
    void pump(Player& player, Cause cause);
    void awaitLevelLines();
};

}  // namespace soak
