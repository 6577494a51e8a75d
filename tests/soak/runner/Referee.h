// Checks what the devices show against each other and against books of its own. It uses none of the game's
// arithmetic. Whatever is wrong throws.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>

#include "tests/soak/runner/Match.h"

namespace soak {

struct RoomTerms {
    int level = 0;
    int betStep = 0;  // 0 to 4, from the level's smallest bet.
    int turnSeconds = 60;

    int bet() const;
};

class Referee {
public:
    Referee(Journal& journal, std::deque<Player>& players) : journal(journal), players(players) {}

    // The other player on the device's screen.
    Player* rivalOf(Player& player);
    // A second game must not start before the last one is judged.
    bool allowsReady(Player& player);

    void onReady(Player& player) {
        intendedRivals[&player] = rivalOf(player);
        outsideSinceReady.erase(&player);
    }
    void onFrame(Player& player, Line::Fate fate, Topic topic, int actor);
    void onResult(Player& player, GameResult result, Cause cause);
    // The player has pressed the exit button or failed to come back, by that deed. A game that has stopped
    // there without a result stopped by it.
    void onDeparture(Player& player, Cause deed);
    // It has heard the departure of its rival.
    void onRivalsDeparture(Player& player);
    // It has heard its own arrival and is outside the room all the same.
    void onSentOut(Player& player);
    // A game that was running there is lost, whether by the resignation that was under way or by the stake
    // that it left in the store.
    void onRestart(Player& player, bool wasPlaying, bool wasResigning);

    // After traffic has settled.
    void inspect();
    // Whether the game under way is over on at least one of its two devices, or will never start there.
    bool isMatchBroken();
    // When it runs on neither.
    void judge();

    RoomTerms terms;
    std::optional<Match> match;
    int gamesJudged = 0;

private:
    Purse& booked(Player& player);
    Side& enter(Player& player);
    void inspectBoards(Player& one, Player& other);

    Journal& journal;
    std::deque<Player>& players;
    std::map<const Player*, Purse> books;
    std::map<const Player*, Player*> intendedRivals;
    // Whoever has been seen out of the room since its last Ready can only watch the game that began on it.
    std::set<const Player*> outsideSinceReady;
    // Who watched at the last inspection. The departure of one of the two seated ends the game that a watcher
    // sees and gives it the free seat in one event, so by the time its result is read it may be seated.
    std::set<const Player*> watchedLastTime;
};

}  // namespace soak
