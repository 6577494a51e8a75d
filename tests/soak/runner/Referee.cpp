#include "tests/soak/runner/Referee.h"

#include <algorithm>

namespace soak {
namespace {

Purse settled(Purse own, Purse rival, GameResult result, const RoomTerms& terms) {
    if (result == GameResult::Draw) return own;
    const bool wins = result == GameResult::Win;
    const std::int64_t losersLead = wins ? rival.exp - own.exp : own.exp - rival.exp;
    const std::int64_t exp = std::array{100, 300, 600}.at(terms.level) + 10 * terms.betStep +
                             std::clamp<std::int64_t>(losersLead / 100, -50, 50);
    if (wins) return {own.money + terms.bet() - terms.bet() / 10, own.exp + exp};
    return {own.money - terms.bet(), own.exp - exp};
}

bool showsViewOf(const DeviceState& watcher, const DeviceState& player) {
    return watcher.playing && watcher.board == player.board && watcher.turn == player.turn;
}

}  // namespace

int RoomTerms::bet() const {
    return std::array{1'000, 10'000, 100'000}.at(level) * (1 + 2 * betStep);
}

Purse& Referee::booked(Player& player) {
    return books.try_emplace(&player, player.firstPurse).first->second;
}

Player* Referee::rivalOf(Player& player) {
    if (!player.isSeated()) return nullptr;
    for (Player& other : players) {
        if (&other != &player && std::ranges::count(player.state().texts, other.name) > 0) return &other;
    }
    return nullptr;
}

// The first to end may say Ready for the next game while the rival plays on. A rival that never began this
// game may have said its own for the next one already, and the two would start that before this is judged.
bool Referee::allowsReady(Player& player) {
    if (!match) return true;
    const Side* side = match->sideOf(player);
    if (!side || match->firstToEnd < 0 || side != &match->sides.at(match->firstToEnd)) return false;
    const Side& rival = match->rivalOf(*side);
    return rival.hasStarted && rivalOf(player) == rival.player;
}

Side& Referee::enter(Player& player) {
    if (!match) {
        Player* rival = intendedRivals[&player];
        require(rival != nullptr, "{} plays without having been ready", player.name);
        match = Match{{Side{&player, booked(player), player.name}, Side{rival, booked(*rival), rival->name}}};
        journal.note("--- game {}: {} and {}", gamesJudged + 1, player.name, rival->name);
    }
    Side* side = match->sideOf(player);
    require(side != nullptr, "{} plays in a game of two others", player.name);
    side->hasStarted = true;
    return *side;
}

void Referee::onFrame(Player& player, Line::Fate fate, Topic topic, int actor) {
    Side* side = match ? match->sideOf(player) : nullptr;
    if (!side || fate == Line::Fate::Lost) return;
    const bool passesTurn = topic == Topic::Move || topic == Topic::TakeBackAnswer;
    Side& rival = match->rivalOf(*side);
    if (topic == Topic::Move && !side->hasStopped) side->hasSeenMove = true;
    if (fate == Line::Fate::Sent) {
        if (passesTurn) side->isAhead = true;
        if (passesTurn && rival.result) rival.rivalWasAhead = true;
    } else if (!side->result) {
        if (passesTurn) rival.isAhead = false;
        // A state that it takes undoes what it sent and the rival had not heard; one that it drops, not.
        // What remains of the game there is what the rival has seen, moves and all.
        if (topic == Topic::BoardState && side->awaitsState) {
            side->isAhead = false;
            side->hasSeenMove = rival.hasSeenMove;
        }
        // Only the rival's own word: a result that another in the room answers a return with is of its game.
        const bool fromRival = rival.player != nullptr && actor == rival.player->actor;
        if (topic == Topic::Result && rival.result && fromRival) side->hadHeardResult = true;
        if ((topic == Topic::Result || topic == Topic::Resignation) && rival.result && fromRival) {
            side->hadHeardEnd = true;
        }
    }
    if (fate == Line::Fate::Delivered) {
        if (topic == Topic::Join) side->awaitsState = true;
        if (topic == Topic::BoardState || topic == Topic::Result) side->awaitsState = false;
    }
}

void Referee::onResult(Player& player, GameResult result, Cause cause) {
    // A device that watches in the room has seen the end of the game of the two who sit there, even when
    // its player was meant to be one of them, as long as it came in after its Ready: it settles nothing.
    Side* known = match ? match->sideOf(player) : nullptr;
    const bool watches = (player.isInRoom() && player.state().watcher) || watchedLastTime.contains(&player);
    if (watches && known && !outsideSinceReady.contains(&player)) {
        known->watchedOwnGame = true;
        return journal.note("{} sees its own game end as a watcher", player.name);
    }
    const bool isContestant = !watches && (match ? known != nullptr : player.purse() != booked(player));
    if (!isContestant) return journal.note("{} saw the game end", player.name);

    Side& side = enter(player);
    Side& rival = match->rivalOf(side);
    require(!side.result, "{} has ended one game twice", player.name);
    side.result = result;
    side.cause = cause;
    side.rivalWasAhead = rival.isAhead;
    side.followedTrouble = match->lastTrouble > journal.now() - 2 * terms.turnSeconds;
    if (match->firstToEnd < 0) match->firstToEnd = &side == match->sides.data() ? 0 : 1;
    booked(player) = settled(side.before, rival.before, result, terms);
    journal.note("{}", describe(side));
}

void Referee::onDeparture(Player& player, Cause deed) {
    Side* side = match ? match->sideOf(player) : nullptr;
    if (side && !side->result && side->stoppedBy == Cause::None && !player.plays()) side->stoppedBy = deed;
}

// Once the game has stopped here, the departure is no longer what stopped it.
void Referee::onRivalsDeparture(Player& player) {
    Side* side = match ? match->sideOf(player) : nullptr;
    if (side && !side->result && !side->hasStopped) side->sawSeatGo = true;
}

void Referee::onSentOut(Player& player) {
    Side* side = match ? match->sideOf(player) : nullptr;
    if (!side) return;
    Player& rival = *match->rivalOf(*side).player;
    side->foundSeatEmpty = side->hasStarted && !(rival.isPresent() && rival.plays());
}

// The store settles a killed game at the next start by what it still held: a loss, unless the device had
// heard the rival settle a loss or a draw, which it takes as the rival's word.
void Referee::onRestart(Player& player, bool wasPlaying, bool wasResigning) {
    if (!wasPlaying) return;
    const Side* side = match ? match->sideOf(player) : nullptr;
    const std::optional<GameResult> conceded =
        side && side->hadHeardResult ? match->rivalOf(*side).result : std::nullopt;
    if (conceded == GameResult::Lose || conceded == GameResult::Draw) {
        return onResult(player, conceded == GameResult::Lose ? GameResult::Win : GameResult::Draw,
                        Cause::Told);
    }
    onResult(player, GameResult::Lose, wasResigning ? Cause::Resigned : Cause::Killed);
}

void Referee::inspect() {
    for (Player& player : players) {
        const Purse due = booked(player);
        require(player.purse() == due, "{} should have {} coins and {} experience", player.name, due.money,
                due.exp);
        if (player.plays()) require(!enter(player).result, "{} plays on after the end", player.name);
        if (!player.isInRoom()) outsideSinceReady.insert(&player);
        if (player.isInRoom() && player.state().watcher) {
            watchedLastTime.insert(&player);
        } else {
            watchedLastTime.erase(&player);
        }
    }
    if (!match) return;
    for (Side& side : match->sides) {
        side.hasStopped = side.hasStarted && !side.player->plays();
        if (!side.result && side.player->isInRoom() && side.player->state().watcher &&
            !outsideSinceReady.contains(side.player)) {
            side.watchedOwnGame = true;
        }
    }
    Player& one = *match->sides[0].player;
    Player& other = *match->sides[1].player;
    if (one.isPresent() && other.isPresent() && rivalOf(one) == &other && rivalOf(other) == &one) {
        inspectBoards(one, other);
    } else {
        match->lastTrouble = journal.now();
    }
}

void Referee::inspectBoards(Player& one, Player& other) {
    if (one.plays() != other.plays()) {
        // Each device has its own clocks, so only an end on time may wait for the other's.
        const Side& over = *match->sideOf(one.plays() ? other : one);
        return require(over.cause == Cause::Clock, "the game runs on one device only");
    }
    if (!one.plays()) return;
    require(one.state().board == turnedRound(other.state().board), "the boards are no mirror images");
    require(one.state().turn != other.state().turn, "both are to move, or neither");
    ++journal.tally["checks: players' boards"];

    for (Player& watcher : players) {
        if (match->sideOf(watcher) || !watcher.isPresent() || watcher.looksBack) continue;
        // One who came in between the two Readies learns of the game by its first move.
        if (!watcher.state().playing && !std::ranges::all_of(match->sides, &Side::hasSeenMove)) continue;
        require(showsViewOf(watcher.state(), one.state()) || showsViewOf(watcher.state(), other.state()),
                "the watcher {} sees another game", watcher.name);
        ++journal.tally["checks: watchers' boards"];
    }
}

bool Referee::isMatchBroken() {
    return match && !std::ranges::all_of(match->sides, [](const Side& side) { return side.player->plays(); });
}

void Referee::judge() {
    const std::string verdict = verdictOn(*match);
    ++journal.tally["results: " + verdict];
    if (!resultsAgree(*match)) {
        journal.note("--- {}: {}, {}", verdict, describe(match->sides[0]), describe(match->sides[1]));
    }
    ++journal.tally["ends: " + kindOfEnd(*match)];
    ++gamesJudged;
    match.reset();
}

}  // namespace soak
