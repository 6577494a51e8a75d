// Every request as it goes onto the wire. The codes are plain numbers here, so a wrong name for one shows.
#include <gtest/gtest.h>

#include "tests/RoomClient/Recorder.h"
#include "tests/RoomClient/Scripted.h"

namespace RoomService::LoadBalancing {
namespace {

using Texts = JVector<JString>;
using Bytes = JVector<Byte>;

// Gives the literals the type Byte, which the protocol's keys have, where a bare number would be
// an int. The cast would cut off anything above 255, and no literal here is larger.
constexpr Byte operator""_b(unsigned long long number) {
    return static_cast<Byte>(number);
}

// One call and the request it must produce. The defaults describe the common request: reliable, on
// channel 0 and not encrypted, so a row spells these out just where it differs.
struct Case {
    const char* name;
    // Gets the peer of a fresh client and returns what the request method returned, which must be
    // false exactly when the code is 0.
    std::function<bool(Peer&)> send;
    int code;  // 0: refused, and nothing is sent.
    // The complete contents, so a parameter that is left out counts as much as one that is sent.
    // WebFlags(14) adds no 234 to the player properties, while 15 with a flag of 4 taken away
    // gives 11 in the room properties.
    Dictionary parameters{};
    // Not always what the caller asked for: both cache commands pass false for reliable and are
    // still expected to go out reliably. They also drop the event's code and data, and of the two
    // just the one with 13 carries the slice index.
    bool reliable = true;
    Byte channel = 0;
    bool encrypted = false;
};

std::vector<Case> cases() {
    // One property with a text key and one with a Byte key. Where a request takes custom
    // properties alone, as in 249 when creating a room, the second is filtered out and `custom`
    // remains. The calls that set properties send the mixed table whole.
    const Hashtable mixed{{"a", 1}, {255_b, "not custom"}};
    const Hashtable custom{{"a", 1}};
    // The list of properties shown in the lobby is sent even if it is empty, so a room created
    // with default options still carries this table.
    const Hashtable noneListed{{250_b, Texts{}}};
    // Has a value that differs from the default nearly everywhere, to show what each request makes
    // of it. Creating a room sends it all, while a plain join with the same options sends none of
    // it, just 250 and the name.
    const RoomOptions everything(false, false, 4, mixed, {"a"}, "lobby", LobbyType::Sql, -1, 7, true, Texts{},
                                 true);
    // The parameters set here must not appear: the rows using this user have no 216, while the
    // custom one, which sets a type, does.
    const auto user = AuthenticationValues().setUserID("u").setParameters("unused without a type");
    // The name and token end up as one text in 216, the data bytes go separately in 214 and the
    // type in 217. No user id is set, so 225 is missing from that row.
    const auto customUser =
        AuthenticationValues().setType(3).setParametersWithUsernameAndToken("n", "t").setData({1, 2});
    // A copy, so that `user` stays without a secret. With the secret, opAuthenticate shrinks to
    // 211 and 221 and goes unencrypted. opAuthenticateOnce still sends the id, version and user,
    // and leaves the secret out.
    auto known = user;
    Internal::AuthenticationValuesSecretSetter::setSecret(known, "s");
    // Static, because the rows run after this function has returned and their lambdas use the
    // array without capturing it. For the same reason the other locals are captured by copy. The
    // count passed along with the array decides how much is sent: 2 gives {3, 5}, and 0 gives an
    // empty list, which is sent as such and not left out.
    static constexpr int targets[]{3, 5};

    // clang-format off
    return {
        {"regions", [](Peer& p) { return p.opGetRegions(true, "id"); }, 220, {{224_b, "id"}}, true, 0, true},
        {"authenticate", [=](Peer& p) { return p.opAuthenticate("id", "v", true, user, true, "us"); },
         230, {{211_b, true}, {224_b, "id"}, {220_b, "v"}, {210_b, "us"}, {225_b, "u"}}, true, 0, true},
        {"authenticate, custom", [=](Peer& p) { return p.opAuthenticate("id", "v", false, customUser, false, ""); },
         230, {{224_b, "id"}, {220_b, "v"}, {217_b, 3_b}, {216_b, "username=n&token=t"}, {214_b, Bytes{1, 2}}}},
        {"authenticate by secret", [=](Peer& p) { return p.opAuthenticate("id", "v", true, known, true, "us"); },
         230, {{211_b, true}, {221_b, "s"}}},
        {"authenticate once",
         [=](Peer& p) { return p.opAuthenticateOnce("id", "v", Transport::ConnectionProtocol::Tcp, 0, known, true, ""); },
         231, {{224_b, "id"}, {220_b, "v"}, {225_b, "u"}, {194_b, Dictionary{{211_b, true}}}, {193_b, 0_b}, {195_b, 1_b}},
         true, 0, true},

        {"lobby", [](Peer& p) { return p.opJoinLobby("l", LobbyType::Sql); }, 229, {{213_b, "l"}, {212_b, 2_b}}},
        {"lobby of the default type", [](Peer& p) { return p.opJoinLobby("l", LobbyType::Default); }, 229, {{213_b, "l"}}},
        {"lobby without a name", [](Peer& p) { return p.opJoinLobby("", LobbyType::Sql); }, 229},
        {"leave lobby", [](Peer& p) { return p.opLeaveLobby(); }, 228},
        {"statistics", [](Peer& p) { return p.opLobbyStats({{"", LobbyType::Default}, {"l", LobbyType::Sql}}); },
         221, {{213_b, Texts{"", "l"}}, {212_b, Bytes{0, 2}}}},
        {"statistics of all", [](Peer& p) { return p.opLobbyStats({}); }, 221},
        {"friends", [](Peer& p) { return p.opFindFriends({"x"}); }, 222, {{1_b, Texts{"x"}}}},
        {"no friends", [](Peer& p) { return p.opFindFriends({}); }, 0},
        {"web call", [](Peer& p) { return p.opWebRpc("/p", 5, true); }, 219, {{209_b, "/p"}, {208_b, 5}, {234_b, 2_b}}},
        {"web call by path", [](Peer& p) { return p.opWebRpc("/p"); }, 219, {{209_b, "/p"}, {208_b, Object()}}},

        {"create by default",
         [](Peer& p) { return p.opCreateRoom("", RoomOptions().setPlayerTtl(-2).setEmptyRoomTtl(-1), {}, {}); },
         227, {{250_b, true}, {248_b, noneListed}, {241_b, true}, {232_b, true}}},
        {"create with everything", [=](Peer& p) { return p.opCreateRoom("r", everything, mixed, {"x"}); },
         227, {{249_b, custom}, {250_b, true},
               {248_b, Hashtable{{"a", 1}, {253_b, false}, {254_b, false}, {255_b, 4_b}, {250_b, Texts{"a"}}}},
               {241_b, true}, {213_b, "lobby"}, {212_b, 2_b}, {235_b, -1}, {236_b, 7}, {232_b, true}, {237_b, true},
               {204_b, Texts{}}, {239_b, true}, {238_b, Texts{"x"}}, {255_b, "r"}}},
        {"join", [=](Peer& p) { return p.opJoinRoom("r", everything, {}, false, false, 0, {"x"}); },
         226, {{250_b, true}, {255_b, "r"}}},
        {"rejoin", [=](Peer& p) { return p.opJoinRoom("r", everything, mixed, false, true, 4, {}); },
         226, {{249_b, custom}, {250_b, true}, {255_b, "r"}, {215_b, 3_b}, {205_b, 4}}},
        {"join or create", [](Peer& p) { return p.opJoinRoom("r", RoomOptions().setPlayerTtl(9), {}, true, true, 4, {}); },
         226, {{250_b, true}, {248_b, noneListed}, {241_b, true}, {235_b, 9}, {232_b, true}, {255_b, "r"}, {215_b, 1_b}}},
        {"join without a name", [](Peer& p) { return p.opJoinRoom("", RoomOptions(), {}, true, false, 0, {}); }, 0},
        {"any random room",
         [](Peer& p) { return p.opJoinRandomRoom({}, 0, MatchmakingMode::FillRoom, "", LobbyType::Sql, "", {}); }, 225},
        {"a certain random room",
         [=](Peer& p) { return p.opJoinRandomRoom(mixed, 2, MatchmakingMode::Random, "l", LobbyType::Sql, "f", {"x"}); },
         225, {{248_b, Hashtable{{"a", 1}, {255_b, 2_b}}}, {223_b, 2_b}, {213_b, "l"}, {212_b, 2_b}, {245_b, "f"},
               {238_b, Texts{"x"}}}},
        {"leave", [](Peer& p) { return p.opLeaveRoom(false, false); }, 254},
        {"leave for now", [](Peer& p) { return p.opLeaveRoom(true, true); }, 254, {{233_b, true}, {234_b, 2_b}}},

        {"leave groups", [](Peer& p) { return p.opChangeGroups(Bytes{}, std::nullopt); }, 248, {{239_b, Bytes{}}}},
        {"join groups", [](Peer& p) { return p.opChangeGroups(std::nullopt, Bytes{4}); }, 248, {{238_b, Bytes{4}}}},
        {"player properties", [=](Peer& p) { return p.opSetPropertiesOfPlayer(3, mixed, {}, WebFlags(14)); },
         252, {{251_b, mixed}, {254_b, 3}, {250_b, true}}},
        {"room properties", [=](Peer& p) { return p.opSetPropertiesOfRoom(mixed, custom, WebFlags(15).setSendSync(false)); },
         252, {{251_b, mixed}, {250_b, true}, {231_b, custom}, {234_b, 11_b}}},

        {"event", [](Peer& p) { return p.opRaiseEvent(false, "x", 0, RaiseEventOptions(2)); },
         253, {{245_b, "x"}, {244_b, 0_b}}, false, 2},
        {"event with everything",
         [](Peer& p) { return p.opRaiseEvent(true, 1, 9, RaiseEventOptions(0, 4, targets, 2, ReceiverGroup::All, 6, WebFlags(1), 8)); },
         253, {{245_b, 1}, {244_b, 9_b}, {247_b, 4_b}, {252_b, JVector<int>{3, 5}}, {246_b, 1_b}, {240_b, 6_b}, {234_b, 1_b}}},
        {"event for nobody", [](Peer& p) { return p.opRaiseEvent(true, 1, 9, RaiseEventOptions(0, 0, targets, 0)); },
         253, {{245_b, 1}, {244_b, 9_b}, {252_b, JVector<int>{}}}},
        {"cache command", [](Peer& p) { return p.opRaiseEvent(false, 1, 9, RaiseEventOptions(1, 10).setCacheSliceIndex(8)); },
         253, {{247_b, 10_b}}, true, 1},
        {"cache slice command", [](Peer& p) { return p.opRaiseEvent(false, 1, 9, RaiseEventOptions(0, 13).setCacheSliceIndex(8)); },
         253, {{247_b, 13_b}, {205_b, 8}}},
    };
    // clang-format on
}

// Runs each row against a client of its own, so the list of sent requests holds nothing from the
// row before.
TEST(Requests, CarryExactlyTheirParameters) {
    for (const Case& expected : cases()) {
        SCOPED_TRACE(expected.name);
        Recorder recorder;
        ScriptedClient client(recorder);
        EXPECT_EQ(expected.send(client.wire()), expected.code != 0);
        // One request or none. As an assertion it ends the whole test, so rows after a failing one
        // are not run.
        ASSERT_EQ(client.wire().sent.size(), expected.code != 0 ? 1U : 0U);
        // For a refused row the list is empty and the loop does nothing, so there is no special
        // case for code 0.
        for (const ScriptedPeer::Sent& sent : client.wire().sent) {
            EXPECT_EQ(static_cast<int>(sent.request.code), expected.code);
            // Compared as text, which covers nested tables and lists too and prints both sides
            // when they differ.
            EXPECT_EQ(sent.request.parameters.toString(true), expected.parameters.toString(true));
            EXPECT_EQ(std::tie(sent.reliable, sent.channel, sent.encrypted),
                      std::tie(expected.reliable, expected.channel, expected.encrypted));
        }
    }
}

}  // namespace
}  // namespace RoomService::LoadBalancing
