// Requests that the real server refuses, in their place among the others: what may pass later is asked
// again, and the game's events still reach the room in the order in which they were raised.
#include <gtest/gtest.h>

#include "tests/RoomClient/Hall.h"
#include "tests/RoomClient/RefusingPeer.h"

namespace {

using RoomService::OperationCode;
using RoomService::Common::Byte;
using RoomService::LoadBalancing::RefusalScript;
namespace ErrorCode = RoomService::ErrorCode;

// The expected lines below spell these codes out, as in "event 2 from 1", so a change here has to
// be made there too.
constexpr Byte kMove = 2;
constexpr Byte kChat = 9;

class Refusals : public Hall {
protected:
    // A guest whose requests the script picks are refused.
    Guest& inviteRefused(const JString& id) {
        // A copy of its own, so that only this guest gets the refusing connection. Guests made
        // through invite share the Hall's settings and are not touched by the script.
        RoomServiceSettings own = settings;
        own.makePeer = script.maker();
        return guests.emplace_back(id, own, NetworkLogic::Venue{.lobbyName = Guest::kLobby});
    }

    // Ann, a refused guest, in a room of her own, and Bob, who has joined her there.
    std::pair<Guest&, Guest&> annAndBob() {
        // Ann enters first and so becomes player 1, with Bob as player 2. The tests depend on
        // these numbers in lines such as "1 dropped" and in seats such as "1* 2".
        Guest& ann = inviteRefused("ann");
        ann.connect();
        waitFor(ann, "InLobby");
        ann.create("room");
        waitFor(ann, "ann came");
        return {ann, join("bob", "room")};
    }

    static std::vector<std::string> eventsIn(const std::vector<std::string>& lines) {
        std::vector<std::string> events;
        for (const std::string& line : lines) {
            if (line.starts_with("event")) events.push_back(line);
        }
        return events;
    }

    static bool hasHeardAny(const Guest& guest, std::initializer_list<const char*> lines) {
        return std::ranges::any_of(lines, [&](const char* line) { return guest.hasHeard(line); });
    }

    RefusalScript script;
};

struct EventCase {
    const char* name;
    int error;
    int refusals;         // Of the move.
    bool chatsAtOnce;     // A line of chat follows the move before the server has said anything of it.
    bool reachesTheRoom;  // Else Ann comes back, for the rival to tell her where the game stands.
};

class RefusedEvent : public Refusals, public testing::WithParamInterface<EventCase> {};

// The 1'000 refusals stand for a move that never gets through, so the sender has to give up. In
// the last case the chat has already gone out behind the refused move; sending the move again
// would put it after the chat, so Ann is expected to leave instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedEvent,
    testing::Values(EventCase{"ForNow", ErrorCode::NotAllowedNow, 1, false, true},
                    EventCase{"ForNowOnAFullServer", ErrorCode::ServerFull, 2, false, true},
                    EventCase{"ForGood", ErrorCode::TooLarge, 1, false, false},
                    EventCase{"AgainAndAgain", ErrorCode::NotAllowedNow, 1'000, false, false},
                    EventCase{"BehindWhatFollowedIt", ErrorCode::NotAllowedNow, 1, true, false}),
    [](const auto& info) { return info.param.name; });

TEST_P(RefusedEvent, AnEventRefusedReachesTheRoomOnceAndInItsPlaceOrTheSenderComesBack) {
    const EventCase& each = GetParam();
    int movesSeen = 0;
    script.errorFor = [&](const RoomService::Transport::OperationRequest& request) {
        const bool isMove = request.code == OperationCode::RaiseEvent &&
                            request.parameters.get<Byte>(RoomService::ParameterCode::EventCode) == kMove;
        // The count goes up only for moves, since && stops at the first false operand. With
        // refusals at 2, the first two moves see 0 and 1 and are refused, and the third sees 2 and
        // passes.
        return isMove && movesSeen++ < each.refusals ? each.error : 0;
    };
    const auto guests = annAndBob();
    Guest& ann = guests.first;
    Guest& bob = guests.second;
    // Drops what Bob heard on his way in, so that the checks below see only what follows the move.
    bob.heard.clear();

    ann.logic.sendEvent(kMove, {{Byte{0}, 1}});
    // Nothing is pumped between the two calls, so Ann can't have read an answer to the move when
    // the chat is raised.
    if (each.chatsAtOnce) ann.logic.sendEvent(kChat, {{Byte{0}, "hi"}});
    waitUntil([&] { return script.refused >= 1; }, "the first refusal");
    if (!each.reachesTheRoom) {
        // Either line will do: the test asks that Ann goes, not whether her seat is kept.
        waitUntil([&] { return hasHeardAny(bob, {"1 left", "1 dropped"}); }, "Ann to go");
        waitFor(ann, "Disconnected");
        const std::vector<std::string> chat{"event 9 from 1: {0=\"hi\"}"};
        // The move must not have reached Bob in any of these cases. The chat must have, if it was
        // sent along with the move, since the script refuses moves only.
        EXPECT_EQ(eventsIn(bob.heard), each.chatsAtOnce ? chat : std::vector<std::string>{});
        return;
    }
    // Raised while the move waits to go out again, or after it went: either way behind it.
    ann.logic.sendEvent(kChat, {{Byte{0}, "hi"}});
    // waitFor returns everything up to the chat, so comparing the whole list checks the order as
    // well as that the move came neither late nor twice.
    EXPECT_EQ(eventsIn(waitFor(bob, "event 9 from 1: {0=\"hi\"}")),
              (std::vector<std::string>{"event 2 from 1: {0=1}", "event 9 from 1: {0=\"hi\"}"}));
    EXPECT_EQ(script.refused, each.refusals);
    EXPECT_EQ(eventsIn(ann.heard), std::vector<std::string>{}) << "an own event is not news";
    EXPECT_FALSE(ann.hasHeard("Disconnected"));
    // A closing marker: a second copy of the move that was sent ahead of it would show up in this
    // list.
    ann.logic.sendEvent(kChat, {{Byte{0}, "bye"}});
    EXPECT_EQ(eventsIn(waitFor(bob, "event 9 from 1: {0=\"bye\"}")),
              std::vector<std::string>{"event 9 from 1: {0=\"bye\"}"})
        << "the move came once";
}

struct LoginCase {
    const char* name;
    OperationCode refused;
    int error;
    bool getsIn;
};

class RefusedLogin : public Refusals, public testing::WithParamInterface<LoginCase> {};

// The three errors that pass for now are refused twice and then let through. The rejected player
// is final, so there the test expects a single refusal and no second request.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLogin,
    testing::Values(LoginCase{"BusyServer", OperationCode::Authenticate, ErrorCode::NotAllowedNow, true},
                    LoginCase{"FullServer", OperationCode::Authenticate, ErrorCode::ServerFull, true},
                    LoginCase{"RejectedPlayer", OperationCode::Authenticate, ErrorCode::CustomAuthRejected,
                              false},
                    LoginCase{"BusyLobby", OperationCode::JoinLobby, ErrorCode::NotAllowedNow, true}),
    [](const auto& info) { return info.param.name; });

// Refused twice, the third time lucky.
TEST_P(RefusedLogin, ALoginOrLobbyRefusedForNowIsAskedForAgainWhileTheConnectionIsUnderWay) {
    const LoginCase& each = GetParam();
    // Gives the lobby a room to list; an empty list would look the same as one that never came.
    host("ann", "room");
    Guest& bob = arrive("bob");
    waitUntil([&] { return !bob.roomList().empty(); }, "Bob's list");

    script.errorFor = [&](const RoomService::Transport::OperationRequest& request) {
        // Counts refusals that came back, not requests sent. That is enough where the client waits
        // for an answer before it asks again: requests one and two see 0 and 1 and are refused,
        // the third sees 2 and passes.
        return request.code == each.refused && script.refused < 2 ? each.error : 0;
    };
    Guest& cid = inviteRefused("cid");
    cid.connect();
    if (!each.getsIn) {
        waitFor(cid, "Disconnected");
        EXPECT_EQ(script.refused, 1);
        return;
    }
    // Bob's ordinary connection serves as the yardstick, so the test needn't spell out the list.
    waitUntil([&] { return cid.roomList() == bob.roomList(); }, "Cid's list");
    EXPECT_EQ(script.refused, 2);
    // The refusals must not surface as a lost connection on the way in.
    EXPECT_FALSE(hasHeardAny(cid, {"Disconnecting", "Disconnected"}));
    EXPECT_TRUE(cid.hasHeard("InLobby"));
}

TEST_F(Refusals, AReturnToAKeptSeatRefusedForNowIsAskedForAgainUntilTheSeatIsBack) {
    script.errorFor = [&](const RoomService::Transport::OperationRequest& request) {
        // The join mode tells a return from a first entry, so an ordinary join would pass.
        const bool isReturn = request.code == OperationCode::JoinRoom &&
                              request.parameters.get<Byte>(RoomService::ParameterCode::JoinMode) ==
                                  static_cast<Byte>(RoomService::JoinMode::Rejoin);
        return isReturn && script.refused < 2 ? ErrorCode::NotAllowedNow : 0;
    };
    const auto guests = annAndBob();
    Guest& ann = guests.first;
    Guest& bob = guests.second;
    EXPECT_TRUE(ann.logic.cutConnection());
    // Dropped rather than left, because the room was created with the long player time of 600,000
    // ms, which keeps the seat.
    waitFor(bob, "1 dropped");
    // Has to be set before the connection reaches Connected, where stateUpdate reads it.
    ann.wantsRejoin = true;
    ann.heard.clear();
    bob.heard.clear();
    ann.connect();
    waitFor(bob, "ann came");
    // The room may tell Bob before Ann's device has read its answer.
    waitFor(ann, "join returns 0");
    EXPECT_EQ(script.refused, 2);
    // Ann has her old number back and is the master client, and without a question mark she counts
    // as active.
    EXPECT_EQ(ann.seats(), "1* 2");
    // The refusals in between stay hidden from the game, which hears only the final answer.
    EXPECT_FALSE(ann.hasHeard(fmt::format("join returns {}", int{ErrorCode::NotAllowedNow})));
}

// Given up, an event costs the connection; the way back goes through whatever is refused for now.
TEST_F(Refusals, ADeviceThatGaveUpAnEventComesBackToItsSeatThroughRefusalsForNow) {
    bool hasGivenUp = false;
    script.errorFor = [&](const RoomService::Transport::OperationRequest& request) {
        // Refused without limit, so the move can never pass and Ann's device has to give it up.
        if (request.code == OperationCode::RaiseEvent) return int{ErrorCode::NotAllowedNow};
        const bool isLogin = request.code == OperationCode::GetRegions ||
                             request.code == OperationCode::Authenticate ||
                             request.code == OperationCode::AuthenticateOnce;
        // The move uses up kMostRefusals, which leaves three refusals for the way back, shared
        // between the login requests and the return to the room. Until hasGivenUp is set these
        // requests pass, so Ann's first entry is undisturbed.
        return hasGivenUp && script.refused < EventOutbox::kMostRefusals + 3 &&
                       (isLogin || request.code == OperationCode::JoinRoom)
                   ? ErrorCode::NotAllowedNow
                   : 0;
    };
    const auto guests = annAndBob();
    Guest& ann = guests.first;
    Guest& bob = guests.second;
    // Runs inside Ann's own state callback, so the new connection starts from within the report
    // that the old one ended. Once hasGivenUp is set, later disconnections are left alone.
    ann.react = [&](const std::string& line) {
        if (line != "Disconnected" || hasGivenUp) return;
        // Asked before connect, so that the answer concerns the connection that has just ended.
        hasGivenUp = ann.logic.hasDroppedToComeBack();
        ann.wantsRejoin = true;
        ann.connect();  // At once, as the game does.
    };
    ann.logic.sendEvent(kMove, {{Byte{0}, 1}});
    waitFor(bob, "1 dropped");
    bob.heard.clear();
    waitFor(bob, "ann came");
    // The room may tell Bob before Ann's device has read its answer.
    waitUntil([&] { return ann.seats() == "1* 2"; }, "Ann in her seat");
    EXPECT_TRUE(hasGivenUp);
    // The exact sum shows that all three refusals on the way back were met and overcome. A move
    // sent again after the return would be refused as well and push the count higher.
    EXPECT_EQ(script.refused, EventOutbox::kMostRefusals + 3);
}

TEST_F(Refusals, GivingUpALoginThatWaitsToBeAskedAgainEndsTheConnection) {
    script.errorFor = [](const RoomService::Transport::OperationRequest& request) {
        return request.code == OperationCode::Authenticate ? ErrorCode::ServerFull : 0;
    };
    Guest& cid = inviteRefused("cid");
    cid.connect();
    // A second refusal proves that the client asks again by itself, so the disconnect below
    // interrupts a login that is still being retried.
    waitUntil([&] { return script.refused >= 2; }, "a second refusal");
    cid.logic.disconnect();
    // This also consumes the line, so the last check can only find a disconnection of the second
    // attempt.
    waitFor(cid, "Disconnected");
    const int refused = script.refused;
    cid.connect();
    // Compared with the count taken before connecting, so only a refusal of the new attempt ends
    // the wait.
    waitUntil([&] { return script.refused > refused; }, "the next attempt");
    EXPECT_FALSE(cid.hasHeard("Disconnected"));
}

}  // namespace
