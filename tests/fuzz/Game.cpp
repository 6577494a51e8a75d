// The whole game, screens included, in a room of the real server's rules with modified clients that say
// anything. It plays, drops and returns, or watches; its coins and its board must stay sound throughout.
// ZELVANE_FUZZ_VERBOSE=1 shows the game's log, for following a finding.
//
// Each input has a server and a room of its own, so that it starts where every other did: the server numbers
// a room's players as they come, and the game seats them by those numbers. Entering takes most of an input's
// time, so a long run spreads the inputs over the cores with libFuzzer's -fork=N.

#include <array>
#include <cstdlib>

#include "base/Log.h"
#include "base/Random.h"
#include "desktop/app/Host.h"
#include "engine/Clock.h"
#include "engine/runtime/HeadlessEngine.h"
#include "engine/runtime/ScreenReader.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/shell/launch/AppDelegate.h"
#include "framework/text/ZLocalizedString.h"
#include "game/Access.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "game/Properties.h"
#include "game/Settlement.h"
#include "game/StoredKeys.h"
#include "match/HistoryManager.h"
#include "tests/fuzz/Forger.h"
#include "tests/fuzz/Invariant.h"
#include "tests/fuzz/OfflinePeer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace RoomService;
using Code = GameEventCode;
using P = ParameterCode;

constexpr const char* kAppId = "app";
constexpr const char* kRoom = "room";
constexpr int kMaxSteps = 200;
constexpr int kStartMoney = 3'000'000;
constexpr int kStartExp = 100'000;
// Goes with a room that a stranger creates. A long pause in pass() lasts up to 99 seconds and can
// outlast it.
constexpr int kSeatTtlMs = 60'000;
// Every visit starts on the same day at the same hour, however long the ones before it lasted.
const engine::Clock::WallTime kStartDate{std::chrono::sys_days{std::chrono::year{2024} / 3 / 14} +
                                         std::chrono::hours{10}};

// The game lasts for the whole process, so all inputs share it.
class Device : public engine::HeadlessEngine {
public:
    Device() {
        logging::setVerbose(std::getenv("ZELVANE_FUZZ_VERBOSE") != nullptr);
        if (!logging::isVerbose()) logging::setSink([](logging::Level, std::string_view) {});
        // Has to come before launch(), and a peer must have been made by the time the constructor
        // ends, because each visit dereferences it.
        RoomClient::configure({.applicationId = kAppId, .makePeer = [this](auto& listener, auto protocol) {
                                   auto made = std::make_unique<OfflinePeer>(listener, protocol);
                                   peer = made.get();
                                   return made;
                               }});
        launch(application);
        finishLoading();
        game().getBonusFirstLogin();
        game().showShareDialog = false;
    }

    // In the background only the clock moves and the engine takes no step, so the game meets the
    // whole gap when it returns.
    void longFrame(int seconds) {
        engine::Clock::advance(seconds);
        if (!isInBackground()) advance(seconds);
    }

    // Borrowed: the client receives the owning pointer from makePeer, and this one follows the
    // newest peer made.
    OfflinePeer* peer = nullptr;

private:
    AppDelegate application;
};

// The statics are built on the first call, in an order that matters: the host needs the folder and
// the device needs the host. They are destroyed in reverse, so the folder outlasts both.
Device& device() {
    static const TempDir folder;
    desktop::Options options;
    options.dataDir = folder.path();
    static const desktop::Host host(options, [](const auto& /*address*/, const auto& /*onFailure*/) {});
    static Device instance;
    return instance;
}

const LogicManager& rules() {
    return board().logicManager;
}

// Another participant without a game behind it, which sends raw operations. The number and the
// flag are what the last enter() brought; the flag is also cleared when comeOrGo() drops the
// connection.
struct Stranger : Server::OfflineClient {
    using OfflineClient::OfflineClient;
    int actor = PlayerInfo::kNoNumber;
    bool isInRoom = false;
};

// One input from entering the room to leaving it. Steps let the device or a stranger act,
// settleDown() delivers what follows from that, and watchCoins() wraps the device's actions and
// each delivery to check coins and turns.
class Visit {
public:
    Visit(const std::uint8_t* data, std::size_t size) : forger(data, size) {}

    void run() {
        begin();
        // The visit is also over once the game panel has closed, as the steps need a room with a
        // board.
        for (int steps = 0; steps < kMaxSteps && !forger.isSpent() && panel().isShown(); ++steps) {
            step();
            // One time in eight the messages stay queued, so that the next step acts on a state
            // that is already out of date.
            if (!forger.oneIn(8)) settleDown();
        }
        settleDown();
        if (board().isShown()) walkThroughRecord();
        // Covers the games that ended during this visit, since end() clears the history each time.
        for (const auto& match : HistoryManager::getInstance()->getListHistoryInfo()) {
            invariant(!findFault(match->toSnapshot()), "a finished game can be replayed");
        }
        end();
    }

private:
    // --- Coming and going.

    void begin() {
        // The clock is set and the stored stake cleared before connecting, so that the game does
        // not take them up from an earlier input.
        forgetTheLastVisit();
        peer.server = &server;
        peer.eavesdrop = [this](const Transport::EventData& event) { heard = static_cast<Code>(event.code); };
        // Forger takes promotions and the further moves of a state from this generator. Seeding it
        // from the input makes a finding repeatable.
        chance::seed(forger.below(UINT8_MAX));
        game().setChessType(static_cast<ChessGameType>(forger.below(3)));
        game().myInfo->exp = kStartExp;
        // Adds the difference, so each visit starts with the same sum: after one that ended with
        // 2,990,000 coins this adds 10,000.
        game().changeMyMoney(kStartMoney - game().myInfo->money);
        game().connect();
        settleDown();

        // With none before it the device is the first player, with one the second, and with two a watcher.
        const int earlier = forger.below(3);
        // They enter one after the other, as the server numbers players in that order. The first
        // of them creates the room and the second joins it. The third stranger stays outside until
        // comeOrGo() brings it in.
        for (int index = 0; index < earlier; ++index) enter(strangers[index], false);
        if (earlier == 0) {
            game().opCreateRoom(kRoom, 0, LobbyLevel::Beginner, 0, 1000, RoomProperties::kPublic);
        } else {
            client().opJoinRoom(kRoom);
        }
        settleDown();
        if (earlier == 0) enter(strangers[0], false);
        settleDown();
        invariant(game().rivalPlayer && game().isWatcher() == (earlier == 2), "the room is entered");
        hideMessage();
    }

    void end() {
        device().enterForeground();
        game().giveUpWaiting();
        settleDown();
        HistoryManager::getInstance()->removeAllHistory();
        device().longFrame(60);
        // The peer outlives this visit but the server does not, so it is detached last, after
        // everything queued has been delivered.
        peer.server = nullptr;
    }

    // What a visit leaves behind beyond the room and the match: the date, and a stake that the store keeps
    // for a game that a visit left unfinished.
    static void forgetTheLastVisit() {
        engine::Clock::freeze(kStartDate);
        const CrossPlatform::Batch batch;
        CrossPlatform::setLongLongForKey(game().playerKey(stored::kTimeEnterBackground), -1);
        CrossPlatform::setIntForKey(game().playerKey(stored::kLastBetMoney), 0);
        CrossPlatform::setIntForKey(game().playerKey(stored::kLastBetExp), 0);
    }

    Hashtable playerProperties() {
        const PlayerInfo honest{
            .name = "Stranger", .money = kStartMoney, .gameVersion = "2.3.0", .language = "en"};
        auto properties = forger.perhapsDamaged(encodePlayer(honest)).get<Hashtable>();
        properties.remove(GameConst::KEY_PLAYER_AVATAR);  // It would be fetched.
        // Put in after the damage, so there is a name whatever else was lost. One in eight carries
        // the device's own id, to see whether the game still tells the two apart.
        properties.put(PlayerProperty::Name, forger.oneIn(8) ? game().myInfo->id : "stranger");
        return properties;
    }

    // Takes the way of a real client: it asks the master server first, naming the lobby as well,
    // and then the game server. The master's answer is not looked at; the game server's decides
    // whether the stranger is in.
    void enter(Stranger& stranger, bool returning) {
        // The region follows the game type, so that the stranger looks for the room where the
        // device is.
        stranger.realm = {kAppId, "1.0", GameUtility::isKingChess() ? "us" : "asia"};
        Common::Dictionary request{{P::RoomName, kRoom}, {P::PlayerProperties, playerProperties()}};
        if (returning) request.put(P::JoinMode, JoinMode::Rejoin);
        // Only the first stranger creates, and only while the device has no room open. Later on,
        // everybody joins the room that is there.
        const bool creates = !panel().isShown() && &stranger == strangers.data();
        if (creates) {
            request.put(P::RoomProperties, forger.perhapsDamaged(encodeRoom({.bet = 1000})).get<Hashtable>());
            request.put(P::PlayerTtl, kSeatTtlMs);
        }

        const OperationCode code = creates ? OperationCode::CreateRoom : OperationCode::JoinRoom;
        stranger.goTo(Server::Role::Master);
        Common::Dictionary inLobby{{P::LobbyName, game().gameTypeName}, {P::LobbyType, LobbyType::Sql}};
        inLobby.putAll(request);
        stranger.ask(code, inLobby);
        stranger.goTo(Server::Role::GameServer);
        const Transport::OperationResponse response = stranger.ask(code, request);
        stranger.isInRoom = response.returnCode == ErrorCode::Ok;
        stranger.actor = response.parameters.get<int>(P::ActorNumber);
    }

    // --- One thing that somebody does.

    void step() {
        Stranger& stranger = strangers[forger.below(static_cast<int>(strangers.size()))];
        // Half of the draws, 8 to 15, make a move, so that games get somewhere between the
        // disturbances.
        switch (forger.below(16)) {
            case 0: return getReady();
            case 1: return forge(stranger);
            case 2: return comeOrGo(stranger);
            case 3: return watchCoins([this] { pressAButton(); });
            case 4: return watchCoins([this] { pass(); });
            case 5: return dropAndReturn();
            case 6: return sendState(stranger);
            case 7: return forge(stranger);
            default: return makeMove();
        }
    }

    // Does nothing for a stranger that is outside or was sent away, so callers need not check.
    static void tell(Stranger& stranger, OperationCode code, Common::Dictionary parameters = {}) {
        if (stranger.isInRoom && !stranger.wasSentAway)
            stranger.say(Transport::OperationRequest{code, std::move(parameters)});
    }

    // Any payload may be damaged on its way out, even one that was built as an honest message.
    void raise(Stranger& stranger, Code code, const Hashtable& payload = {}) {
        tell(stranger, OperationCode::RaiseEvent,
             {{P::EventCode, code}, {P::Data, forger.perhapsDamaged(payload)}});
    }

    void getReady() {
        for (Stranger& stranger : strangers)
            raise(stranger, Code::Ready, encodeReady({game().countRound, {}}));
        watchCoins([] { game().sendReady(); });
    }

    // Has the side to move play by the rules. The device moves through the game itself, a stranger
    // by sending an event, and nobody moves if that player has left or has no move.
    void makeMove() {
        const std::optional<Move> move = forger.move(rules());
        const bool bottomMoves = rules().getCurrentTurnId() == 0;
        const auto mover = bottomMoves ? game().mySidePlayer : game().rivalPlayer;
        if (!move || !mover) return;
        if (bottomMoves && !game().isWatcher()) return watchCoins([&] { game().moveChess(true, *move); });
        for (Stranger& stranger : strangers) {
            if (stranger.actor != mover->number) continue;
            // Players send moves as they see the board, with their own side at the bottom. The
            // side at the top therefore sends a mirrored move; the one at the bottom, a stranger
            // when the device only watches, sends it as it is.
            raise(stranger, Code::MoveChess, encodeMove({bottomMoves ? *move : mirrored(*move), 100.0F}));
        }
    }

    void sendState(Stranger& stranger) {
        const BoardState state = forger.state(rules(), game().countRound);
        raise(stranger, Code::BoardState, encodeBoardState(game().isMyFirstTurn ? state : mirrored(state)));
    }

    // Any stranger may send this, whether or not it has a seat or the turn. A move is one of the
    // side to move, or an empty one if there is none, and codes without a case of their own carry
    // an answer.
    void forge(Stranger& stranger) {
        const auto code = static_cast<Code>(forger.below(12));
        switch (code) {
            case Code::Ready: return raise(stranger, code, encodeReady({forger.number(), forger.number()}));
            case Code::MoveChess:
                return raise(stranger, code,
                             encodeMove({mirrored(forger.move(rules()).value_or(Move{})), {}}));
            case Code::Chat: return raise(stranger, code, encodeChat(forger.text()));
            case Code::GameResult:
                return raise(stranger, code,
                             encodeResult({static_cast<GameResult>(forger.below(3)), game().countRound}));
            default: return raise(stranger, code, encodeAnswer(!forger.oneIn(3), 100.0F));
        }
    }

    // Someone outside tries to enter, half the time as a returning player. Someone inside may
    // enter a second time, rewrite its own properties or one of the room's, or go.
    void comeOrGo(Stranger& stranger) {
        if (!stranger.isInRoom) return enter(stranger, forger.oneIn(2));
        switch (forger.below(5)) {
            case 0: return enter(stranger, true);
            case 1:
                return tell(stranger, OperationCode::SetProperties,
                            {{P::ActorNumber, stranger.actor},
                             {P::Properties, playerProperties()},
                             {P::Broadcast, true}});
            case 2:
                return tell(
                    stranger, OperationCode::SetProperties,
                    {{P::Properties,
                      Hashtable{{static_cast<RoomProperty>(UINT8_MAX - forger.below(10)), forger.number()}}},
                     {P::Broadcast, true}});
            // Leaving tells the server first, while the default just loses the connection. Both
            // end in the drop below.
            case 3: tell(stranger, OperationCode::LeaveRoom); break;
            default: break;
        }
        stranger.drop();
        stranger.isInRoom = false;
    }

    void dropAndReturn() {
        // Stays set for the rest of the visit. Having missed events, the device may later rightly
        // lose on one that is not a move, which watchCoins() would otherwise reject.
        hasBeenAway = true;
        peer.breakDown();
        settleDown();
        if (forger.oneIn(2)) watchCoins([this] { pass(); });
        // The game may have given up its seat in the meantime, and then there is nothing to return
        // to.
        if (!game().isRejoiningRoom) return;
        game().connect();
        settleDown();
    }

    void pressAButton() {
        static constexpr std::array kButtons{
            "LABEL_OK",   "LABEL_CANCEL",  "LABEL_READY", "LABEL_TAKE_BACK", "LABEL_DRAW",       "LABEL_LOSE",
            "LABEL_BACK", "LABEL_FORWARD", "LABEL_LIVE",  "LABEL_EXIT",      "LABEL_SWITCH_SIDE"};
        // Half the time the second label is LABEL_OK, which can confirm a dialog that the first
        // tap opened.
        for (const char* key : {kButtons[forger.below(kButtons.size())], forger.oneIn(2) ? "" : "LABEL_OK"}) {
            const auto button = engine::findText(ZLocalizedString(key));
            // Buttons are found by their visible text, so one that is not on the screen is passed
            // over. The panel is checked before each tap, since the first may have closed it.
            if (button && panel().isShown()) device().tap(button->box.center());
        }
    }

    // Mostly 2 seconds, but one time in four 0 to 99. Server and device have clocks of their own,
    // and both must move by the same amount or their timeouts would drift apart.
    void pass() {
        const int seconds = forger.oneIn(4) ? forger.below(100) : 2;
        const bool inBackground = forger.oneIn(8);
        if (inBackground) device().enterBackground();
        server.wait(std::chrono::seconds(seconds));
        device().longFrame(seconds);
        if (inBackground) device().enterForeground();
    }

    // Runs until nothing is left to deliver. Each round flushes again, because handling one
    // message can make the game send others, and messages go one at a time so that a change of
    // coins belongs to a single event.
    void settleDown() {
        for (bool isBusy = true; isBusy;) {
            peer.flush();
            watchCoins([&] { isBusy = peer.deliverOne(); });
        }
    }

    // --- What must hold.

    template <typename Action>
    void watchCoins(const Action& action) {
        // These are read beforehand, since the action may end the game and with it the state that
        // a payment is judged by.
        const std::int64_t before = game().myInfo->money;
        const bool hadGame = game().isPlaying && !game().isWatcher();
        const std::int64_t bet = game().roomBet;
        // Cleared so that afterwards it names an event delivered during this action, or nothing if
        // the device acted by itself or time ran out.
        heard = std::nullopt;
        action();

        const std::int64_t change = game().myInfo->money - before;
        if (change != 0) {
            const Settlement win = settle(GameResult::Win, static_cast<int>(bet), LobbyLevel::Beginner, 0);
            invariant(hadGame, "coins change only for a player of a running game");
            // A new round may already have begun, but then without a move in its record.
            invariant(!game().isPlaying || rules().bookmark.marks.empty(), "a game that is paid is over");
            // A win pays what settle() says for this bet. A loss costs the bet or all that is
            // left: with a bet of 1000, a player with 600 coins loses 600. Any other sum, such as
            // two payments in one action, fails.
            invariant(change == win.bottom.money || change == -std::min(bet, before),
                      "one settlement at a time");
            invariant(game().getStoredMyInfo(game().myInfo->id)->money == game().myInfo->money,
                      "a settlement is stored");
        }
        // A loss is fine if no event came, as after giving up or running out of time. If one came,
        // it must be a move, so a stranger cannot take coins by merely claiming a result.
        invariant(change >= 0 || !heard || heard == Code::MoveChess || hasBeenAway,
                  "only a move makes a device lose that has missed nothing");
        if (game().isPlaying) {
            // The board may show an earlier position, so the moves ahead of it count too. With
            // side 1 to move there and three moves ahead, (1 + 3) % 2 is 0, and the device's side
            // has the turn.
            const int sideToMove = (rules().getCurrentTurnId() + rules().bookmark.countAhead()) % 2;
            invariant(panel().myTurn == (sideToMove == 0), "the clock runs for the side to move");
            invariant(game().mySidePlayer && game().rivalPlayer, "a game has two players");
        }
    }

    static void walkThroughRecord() {
        // Goes to the newest position first, so that the snapshot is of the live game even if the
        // board was showing an older one.
        board().playMaxForward();
        const BoardSnapshot live = rules().takeSnapshot();
        invariant(!findFault(live), "the board holds a possible game");
        while (board().playBack(false)) continue;
        while (board().playForward()) continue;
        invariant(rules().takeSnapshot() == live, "back and forward again leads to the same position");
    }

    Forger forger;
    OfflinePeer& peer = *device().peer;
    // Declared before the strangers, which are built with it and must be gone before it is.
    Server::OfflineServer server;
    std::array<Stranger, 3> strangers{{{server, "a"}, {server, "b"}, {server, "c"}}};
    std::optional<Code> heard;
    bool hasBeenAway = false;
};

}  // namespace

// A visit makes and frees many small things, and remembering a deep stack for each one cost a seventh of
// the time. Eight frames still say where a freed block came from; ASAN_OPTIONS overrides both.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer asks for its defaults by this name.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=8:quarantine_size_mb=32";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // end() has to run before this temporary is destroyed, as the shared peer points to the server
    // inside it.
    Visit(data, size).run();
    return 0;
}
