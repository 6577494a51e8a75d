// A run of games among four people, all drawn from one seed. Spells of mischief alternate with calms, in
// which every fault ends, everybody who can comes back, and the game must go on or be over for all.
#pragma once

#include "tests/soak/runner/Habits.h"

namespace soak {

struct SittingOptions {
    std::uint64_t seed = 1;  // It also picks the game type.
    double faultRate = 1;    // A factor on delays, cuts and visits to the background.
    double killRate = 0;     // For each deed.
    bool verbose = false;
};

class Sitting {
public:
    explicit Sitting(const SittingOptions& options);

    // Until that many have been judged in all. Throws with the whole story when something is wrong.
    void playUntil(int games);

    const Tally& tally() const { return world.journal.tally; }
    std::vector<std::int64_t> residentBytes() const;

private:
    void playGame();
    void step();
    void calmDown();
    void changeRoom();
    void forceStart();
    void seeMatchOut();

    SittingOptions options;
    World world;
    Habits habits;
    int roomsOpened = 0;
};

}  // namespace soak
