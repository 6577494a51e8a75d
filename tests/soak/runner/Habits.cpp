/*
 * Plays the people at the devices. act() looks at what a device shows and picks something to do,
 * from answering a box to making a move, and passes most deeds on through `world`, with the cause
 * the referee should expect. planGame() sets the style and patience of a game, and play() looks
 * for a way to end it when the patience is used up. openRoom() has to come before enterRoom(),
 * which types the room name found there.
 */
#include "tests/soak/runner/Habits.h"

#include <algorithm>

namespace soak {
namespace {

using enum Leaning;

// The leanings go by side of the match, and `mostMoves` is the bound from which the patience is
// drawn.
struct Plan {
    std::array<Leaning, 2> leanings;
    int mostMoves;
};
// Each row is equally likely, so the repeated one comes up twice as often. Hunt and Yield appear
// in both orders, so that either side gets to hunt.
constexpr std::array<Plan, 10> kPlans{{
    {{None, None}, 3},
    {{None, None}, 30},
    {{None, None}, 30},
    {{Hunt, Yield}, 400},
    {{Yield, Hunt}, 400},
    {{Hunt, Pawns}, 200},
    {{Trade, Trade}, 600},
    {{Pawns, Pawns}, 80},
    {{Pawns, Yield}, 80},
    {{Shuttle, Shuttle}, 100},
}};

constexpr std::array kWindowSizes{"640 1136", "1136 640", "480 800", "900 900", "1600 700"};

// The chat dialog under it has such a button too.
bool boxHasCancel(Player& player) {
    // With the chat open, one cancel button belongs to it, so it takes a second to show that the
    // box has its own.
    const auto buttons = std::ranges::count(player.state().texts, player.text("LABEL_CANCEL"));
    return buttons > (player.state().shows("chat") ? 1 : 0);
}

}  // namespace

void Habits::planGame() {
    const Plan& plan = chance.oneOf(kPlans);
    leanings = plan.leanings;
    // Gives 0 to mostMoves - 1, so a bound of 3 means 0, 1 or 2 moves. The count is shared: a move
    // by either side uses it up.
    patience = chance.below(plan.mostMoves);
}

void Habits::act(Player& player) {
    if (world.journal.now() < player.idleUntil) return;
    // interrupt() sets the idle time together with the background, so getting past the line above
    // means the stay is over, and coming back is the first thing to do.
    if (player.isInBackground()) return world.setBackground(player, false);
    if (interrupt(player)) return;

    const DeviceState& state = player.state();
    // What lies on top is dealt with first: a message before the promotion and the chat, and these
    // before the room and the board.
    if (state.shows("message")) {
        answerBox(player, true);
    } else if (state.shows("upgradePawn")) {
        promote(player);
    } else if (state.shows("chat")) {
        chat(player);
    } else if (!player.isInRoom()) {
        if (chance.happens(world.referee.match ? 0.1 : 0.5)) enterRoom(player);
    } else if (state.watcher) {
        watch(player);
    } else if (state.playing) {
        play(player);
    } else if (chance.happens(0.01)) {
        leave(player);
    } else if (player.showsKey("LABEL_READY") && !player.showsKey("MESSAGE_WAITING_FOR_READY") &&
               world.referee.allowsReady(player)) {
        pressReady(player);
    }
}

// What can happen on any screen.
bool Habits::interrupt(Player& player) {
    const double turn = world.referee.terms.turnSeconds;
    // A fault of the line is no deed of the player, so the choice below is made whether or not it
    // strikes.
    world.faults.maybeStrike(player, chance.happens(0.5) ? Direction::ToServer : Direction::ToDevice,
                             "any time", 0.002);
    if (chance.happens(0.01)) {
        count("resize");
        const std::string command = std::string("resize ") + chance.oneOf(kWindowSizes);
        world.perform(player, command, {command});
    } else if (chance.happens(0.003 * world.faults.rate)) {
        count("background");
        // Mostly a few seconds, but at times up to 1.3 turns, which is 78 s for turns of 60 s and
        // so enough to run out of time.
        idle(player, chance.between(0, chance.happens(0.15) ? 1.3 * turn : 4));
        world.setBackground(player, true);
    } else if (chance.happens(player.state().shows("message") ? 0.02 : 0.002)) {
        count("back key");
        world.perform(player, "presses the back key", {"key back"});
    } else if (chance.happens(killRate)) {
        count("kill");
        world.crash(player);
    } else if (player.state().shows("message") && chance.happens(0.03)) {
        // The box stays unanswered meanwhile, perhaps for longer than a turn.
        idle(player, chance.between(0, chance.happens(0.3) ? 1.3 * turn : 12));
    } else {
        return false;
    }
    // Tells act() that this turn is spent.
    return true;
}

void Habits::idle(Player& player, double seconds) {
    world.journal.note("{} does nothing for {:.1f} s", player.name, seconds);
    player.idleUntil = world.journal.now() + seconds;
}

bool Habits::answerBox(Player& player, bool mayGiveUp) {
    // Without an OK button there is nothing to answer. The check also makes sure that the last
    // case below, LABEL_OK, fits whatever box is left over.
    if (!player.state().shows("message") || !player.showsKey("LABEL_OK")) return false;
    const auto answer = [&](const char* key, double agrees, Cause ifAgreed, Cause ifNot = Cause::None) {
        if (!player.showsKey(key)) return false;
        // A box with no cancel button can only be agreed to.
        const bool yes = chance.happens(agrees) || !boxHasCancel(player);
        world.perform(player, fmt::format("says {} to {}", yes ? "yes" : "no", key),
                      {yes ? "press LABEL_OK" : "press LABEL_CANCEL"}, yes ? ifAgreed : ifNot);
        return true;
    };
    // A hundred times the usual rate, so 0.02 for a rate of 0.0002, because the moment when a
    // resignation is settled is short and would hardly be hit otherwise.
    if (mayGiveUp && player.showsKey("MESSAGE_CONFIRM_RESIGNATION") && chance.happens(100 * killRate)) {
        count("kill while settling");
        world.crash(player, "press LABEL_OK");
        return true;
    }
    // The box is still answered now. The pause holds back the next deed, so that a device does not
    // ask again at once while connections are refused.
    if (mayGiveUp && boxHasCancel(player) && player.line.refusesConnections) idle(player, 3);
    if (player.showsKey("MESSAGE_ASK_FOR_TAKEBACK")) count("answer to a take-back");
    // With 1, happens() is certain to agree, since its draw stays below 1.
    const double persists = mayGiveUp ? 0.95 : 1;
    // The first text that is on the screen decides and the rest are skipped, so the general cases
    // come last. An agreement of 0 means no wherever there is a cancel button.
    return answer("MESSAGE_RECONNECTION", persists, Cause::None, Cause::StayedOffline) ||
           answer("MESSAGE_DISCONNECTED", persists, Cause::None) ||
           answer("MESSAGE_ASK_FOR_TAKEBACK", 0.7, Cause::None) ||
           answer("MESSAGE_ASK_FOR_A_DRAW", patience > 0 ? 0.1 : 0.7, Cause::AcceptedDraw) ||
           answer("MESSAGE_CONFIRM_RESIGNATION", 0.9, Cause::Resigned) ||
           answer("MESSAGE_EXIT_GAME", 0.9, Cause::Left) || answer("TITLE_SHARING", 0, Cause::None) ||
           answer("MESSAGE_CONFIRM_QUIT_GAME", 0, Cause::None) || answer("TITLE_CONFIRM", 0.9, Cause::None) ||
           answer("LABEL_OK", 0, Cause::None);
}

// One box may follow another, so this goes on until none is left. Passing false rules out the kill
// and the refusal to reconnect.
void Habits::clearScreen(Player& player) {
    while (answerBox(player, false)) continue;
    if (player.state().shows("chat")) chat(player);
}

void Habits::pressReady(Player& player) {
    // The referee is told before the press, so that it already knows of it when the press takes
    // effect.
    world.referee.onReady(player);
    world.press(player, "LABEL_READY");
}

void Habits::play(Player& player) {
    const bool isToMove = player.state().turn == 0;
    // Out of patience, a player tries to end the game in about one turn of five: by leaving or
    // stalling in one case of six each, by a draw or a resignation in two of six each.
    if (patience <= 0 && chance.happens(0.2)) {
        switch (chance.below(6)) {
            case 0: return leave(player);
            // Ends within 3 s of the turn limit on either side, so for 60 s between 57 and 63:
            // sometimes the move still comes in time, sometimes not.
            case 1: return idle(player, world.referee.terms.turnSeconds + chance.between(-3, 3));
            case 2:
            case 3: return ask(player, "LABEL_DRAW");
            default: return ask(player, "LABEL_LOSE");
        }
    }
    if (chance.happens(0.01)) return world.press(player, "LABEL_CHAT");
    if (chance.happens(0.004)) return ask(player, "LABEL_DRAW");
    // Asked far more often while the opponent is to move, when the player's own move is the
    // latest.
    if (chance.happens(isToMove ? 0.002 : 0.06)) return ask(player, "LABEL_TAKE_BACK");
    if (isToMove) move(player);
}

// Sometimes the question stays up while the game goes on.
void Habits::ask(Player& player, const std::string& button, Cause cause) {
    world.press(player, button, cause);
    // Otherwise the box stays, and act() comes upon it at a later turn.
    if (chance.happens(0.7)) answerBox(player, true);
}

void Habits::leave(Player& player) {
    // Counted before the press, after which the player may no longer be seated.
    count(player.isSeated() ? "player leaves" : "watcher leaves");
    // During the start, the button leaves without asking.
    ask(player, "LABEL_EXIT", Cause::Left);
}

void Habits::move(Player& player) {
    if (player.state().shows("upgradePawn")) return promote(player);
    require(!player.state().moves.empty(), "{} is to move and cannot", player.name);

    // Side 0 takes the first leaning and the other side the second. There must be a match, or
    // value() throws.
    const Leaning leaning = leanings.at(world.referee.match.value().sides[0].player == &player ? 0 : 1);
    const DeviceState::Move move = chooseMove(player.state(), leaning, lastMoves[&player], chance);
    const std::vector<std::string> before = player.state().board;
    // Noted before the move. With a player absent on either side the move may rightly go nowhere,
    // so the board is then not checked.
    const bool mustWork = std::ranges::all_of(world.referee.match.value().sides,
                                              [](const Side& side) { return side.player->isPresent(); });
    lastMoves[&player] = move;
    --patience;
    count("move");
    const std::string from = fmt::format("cell {} {}", move.fromRow, move.fromCol);
    const std::string to = fmt::format("cell {} {}", move.toRow, move.toCol);
    world.perform(player, fmt::format("moves from {} to {}", from, to), {from, to}, Cause::Move);

    // The move is not finished until a piece is chosen, so the board is not compared here. The
    // open choice is a rare moment, and the line is often struck in it.
    if (player.state().shows("upgradePawn")) {
        world.faults.maybeStrike(player, Direction::ToServer, "promotion", 0.3);
    } else if (mustWork && player.plays() && !player.state().shows("message")) {
        require(player.state().board != before, "{}'s move is not taken", player.name);
    }
}

void Habits::promote(Player& player) {
    count("promotion");
    // In a window of this size the four choices lie around these points; the queen gets two chances.
    constexpr std::array kChoices{"tap 250 638", "tap 250 638", "tap 390 638", "tap 250 498", "tap 390 498"};
    // The resize comes first, since the points hold for that size alone. Of the five entries two
    // are the queen, which makes 0.4 for her and 0.2 for each other piece.
    world.perform(player, "promotes", {"resize 640 1136", chance.oneOf(kChoices)}, Cause::Move);
    // A message that has come up over the choice may have taken the tap, so the choice may then
    // still be open.
    require(!player.state().shows("upgradePawn") || player.state().shows("message"), "{} cannot promote",
            player.name);
}

void Habits::chat(Player& player) {
    count("chat");
    if (chance.happens(0.5)) {
        return world.perform(player, "chats",
                             {"press LABEL_MESSAGE", "type well played", "press LABEL_SEND"});
    }
    world.press(player, fmt::format("Emotion_{}.png", chance.below(20)));
}

void Habits::watch(Player& player) {
    if (chance.happens(0.03)) return leave(player);
    if (player.looksBack && chance.happens(0.5)) {
        // The flag remembers that the watcher has stepped through the moves, and is cleared on the
        // way back to the live board.
        player.looksBack = false;
        world.press(player, "LABEL_LIVE");
    } else if (chance.happens(0.15)) {
        count("watcher steps");
        player.looksBack = true;
        const char* step = chance.happens(0.7) ? "press LABEL_BACK" : "press LABEL_FORWARD";
        // Repeats the same step one to four times in a single deed.
        world.perform(player, step, std::vector<std::string>(1 + chance.below(4), step));
    } else if (chance.happens(0.1)) {
        count("watcher switches sides");
        world.press(player, "LABEL_SWITCH_SIDE");
    }
}

void Habits::openLobby(Player& player) {
    if (player.state().shows("portal")) world.press(player, "LABEL_LOBBY");
    // It also connects a device that has stayed offline.
    world.press(player, "Refresh.png");
}

void Habits::enterRoom(Player& player) {
    openLobby(player);
    // Refreshing can bring up a box, which would stand in the way of the typing. A later turn
    // answers it and knocks again.
    if (player.state().shows("message")) return;
    count("knock at the room");
    player.looksBack = false;
    world.perform(player, "asks for the room", {"press LABEL_SEARCH_ROOM", "type " + room, "key return"});
}

void Habits::openRoom(Player& host, const RoomTerms& terms) {
    constexpr std::array kLevels{"LABEL_BEGINNER", "LABEL_EXPERT", "LABEL_MASTER"};
    openLobby(host);
    // These buttons have to be pressed in this order, and a failure names the one that was
    // missing. The bet is written in whole thousands, so 5000 becomes "$5.000", and terms must not
    // use a bet in between.
    for (const std::string& button : std::vector<std::string>{
             kLevels.at(terms.level), "LABEL_CREATE_ROOM", fmt::format("{} s", terms.turnSeconds),
             fmt::format("${}.000", terms.bet() / 1000), "LABEL_CREATE_ROOM"}) {
        require(host.press(button), "{} cannot press {}", host.name, button);
    }
    world.perform(host, fmt::format("opens a room for {} coins and {} s", terms.bet(), terms.turnSeconds),
                  {});
    require(host.isSeated(), "{} could not open a room", host.name);

    // The room's name is what follows the table label: from "Table: 17", with "Table" as the
    // label, it takes "17". enterRoom() types it on the other devices.
    const std::string caption = host.text("LABEL_TABLE") + ": ";
    for (const std::string& text : host.state().texts) {
        if (text.starts_with(caption)) room = text.substr(caption.size());
    }
    // Set once the room is open. The faults get the turn length too, because they measure their
    // longest bans by it.
    world.referee.terms = terms;
    world.faults.turnSeconds = terms.turnSeconds;
}

}  // namespace soak
