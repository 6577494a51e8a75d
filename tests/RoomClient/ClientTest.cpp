// The client against a scripted service: the turns that our own server never takes.
#include <gmock/gmock.h>

#include "tests/RoomClient/Recorder.h"
#include "tests/RoomClient/Scripted.h"

namespace RoomService::LoadBalancing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Transport::StatusCode;
using Texts = JVector<JString>;

// A client and the recorder that listens to it. It stands apart from the fixture so that a test
// that loops over cases can make a new one for each, with nothing left from the case before. The
// recorder is declared first because the client is constructed with a reference to it and must be
// destroyed before it.
struct Script {
    explicit Script(RegionSelectionMode mode = RegionSelectionMode::FIRST) : client(recorder, mode) {}

    // Takes what was heard on the way and drops it, so that a test's expectations begin at the
    // master.
    void reachMaster() {
        client.reachMaster();
        recorder.take();
    }
    // Forgets the requests sent on the way as well, so `sent` then holds just what the test itself
    // causes.
    void enterRoom() {
        client.reachMaster();
        client.enterRoom();
        recorder.take();
        client.wire().sent.clear();
    }
    // The way back from a game server: the client changes servers, and the master accepts its
    // authentication.
    void returnToMaster() {
        client.hop();
        client.answer(OperationCode::Authenticate);
    }
    // Something must have been sent since `sent` was last cleared. The reference points into
    // `sent`, so it is read at once and not kept over the next request.
    const Dictionary& lastRequest() { return client.wire().sent.back().request.parameters; }

    Recorder recorder;
    ScriptedClient client;
};

// Having Script as a base lets a test write `client` and `recorder` directly, in the mode that
// takes the first region.
class ClientTest : public testing::Test, public Script {};

// The hard cases are IPv6 addresses, whose own colons must not pass for the start of a port: the
// bare ::1 gains brackets as well as a port, while [::1]:7 has a port and stays as it is. The last
// two lines show that the default depends on both the kind of server and the protocol.
TEST(ServerAddress, GainsTheDefaultPortOnlyWhenItHasNone) {
    using Transport::ConnectionProtocol;
    for (const auto& [given, dialled] : {std::pair{"10.0.0.1", "10.0.0.1:4533"},
                                         {"10.0.0.1:7", "10.0.0.1:7"},
                                         {"kitchen", "kitchen:4533"},
                                         {"kitchen:7", "kitchen:7"},
                                         {"::1", "[::1]:4533"},
                                         {"[::1]", "[::1]:4533"},
                                         {"[::1]:7", "[::1]:7"},
                                         {"::ffff:10.0.0.1", "[::ffff:10.0.0.1]:4533"}}) {
        EXPECT_EQ(addPortToAddress(given, ServerType::NameServer, ConnectionProtocol::Tcp), dialled);
    }
    EXPECT_EQ(addPortToAddress("a", ServerType::Master, ConnectionProtocol::Tcp), "a:4530");
    EXPECT_EQ(addPortToAddress("a", ServerType::Master, ConnectionProtocol::Udp), "a:5055");
}

// Walks from the name server to the master with an extra step of authentication. The secrets all
// begin with "hush", so a single search of the log covers the three of them.
TEST_F(ClientTest, TakesACustomStepAndAnIdentityFromTheNameServerAndLogsNoSecret) {
    client.reachNameServer();
    EXPECT_EQ(client.wire().dialled, "names.test:4533 anappid");
    client.answer(OperationCode::GetRegions, {{ParameterCode::Region, Texts{"north", "south"}}});
    EXPECT_EQ(lastRequest().get<JString>(ParameterCode::Region), "north");
    // The mode has chosen "north", the first in the list, by itself, so a choice from outside is
    // refused. So is a next step of authentication, as the server has not asked for one yet.
    EXPECT_FALSE(client.selectRegion("south"));
    EXPECT_FALSE(client.opCustomAuthenticationSendNextStepData({}));

    // An answer with data but without a secret asks for another step, and the client waits for the
    // application to supply it.
    client.answer(OperationCode::Authenticate, {{ParameterCode::Data, Dictionary{{"session_key", "hush1"}}}});
    EXPECT_EQ(client.getState(), ClientState::AuthStepPending);
    EXPECT_TRUE(client.opCustomAuthenticationSendNextStepData(
        AuthenticationValues().setType(0).setParameters("hush2")));
    client.answer(OperationCode::Authenticate, {{ParameterCode::Secret, "hush3"},
                                                {ParameterCode::UserId, "given"},
                                                {ParameterCode::Nickname, "Nick"},
                                                {ParameterCode::Cluster, "c"},
                                                {ParameterCode::Address, "master.test:1"}});
    client.hop();
    // The whole dictionary is compared: the master gets the secret that the name server gave out
    // and nothing besides.
    EXPECT_EQ(lastRequest(), (Dictionary{{ParameterCode::Secret, "hush3"}}));
    client.answer(OperationCode::Authenticate);

    EXPECT_THAT(recorder.take(), ElementsAre(R"(step {"session_key"="hush1"})", "connect 0 '' 'c'"));
    EXPECT_EQ(client.getLocalPlayer().toString(), "-1={num: -1 name: Nick userID: given}");
    // Shows that the log was written at all; without this, an empty log would pass the two checks
    // that follow.
    EXPECT_THAT(recorder.log, HasSubstr("opAuthenticate"));
    EXPECT_THAT(recorder.log, Not(HasSubstr("hush")));
    EXPECT_THAT(recorder.log, Not(HasSubstr(ScriptedClient::kAppId)));
}

// A's first five times add up to 164, an average of 32.8 that counts as 32. With 31, B is faster;
// with 32 the two are level, and A wins because it comes first in the list.
TEST(RegionPing, PicksTheLowestAverageAndOnATieTheFirst) {
    for (const auto& [timeOfB, winner] : {std::pair{31U, "B"}, {32U, "A"}}) {
        Script script(RegionSelectionMode::BEST);
        ScriptedClient& client = script.client;
        client.reachNameServer();
        client.answer(OperationCode::GetRegions, {{ParameterCode::Region, Texts{"A", "B"}},
                                                  {ParameterCode::Address, Texts{"a:1", "b:1"}}});
        // Five times make up the average. Were the sixth counted, A would come down to 27 and win
        // against 31 too.
        for (const unsigned time : {30, 31, 32, 33, 38, 0})
            client.onPingResponse("a:1", time);  // One too many.
        for (int i = 0; i < 5; ++i) {
            // An address that is not in the list changes nothing, however fast it answers, and
            // there is no best region while B still lacks some of its five times.
            client.onPingResponse("stranger:1", 1);
            EXPECT_EQ(client.getRegionWithBestPing(), "");
            client.onPingResponse("b:1", timeOfB);
        }
        // The region has been chosen by now, so a late time neither changes the choice nor sends
        // another request.
        client.onPingResponse("b:1", 1);
        EXPECT_EQ(client.wire().sent.size(), 2U);
        EXPECT_EQ(script.lastRequest().get<JString>(ParameterCode::Region), winner);
    }
}

// The first loop covers connections that fail, the second a name server that refuses the
// authentication. Either way the cause has to be readable after the disconnection, since that is
// when an application would ask for it.
TEST(ConnectionErrors, EndOfflineAndLeaveTheirCause) {
    for (const auto& [status, cause] :
         {std::pair{1042, 1}, {1023, 2}, {1041, 3}, {1043, 4}, {1040, 5}, {1026, 6}, {1039, 6}}) {
        Script script;
        script.reachMaster();
        script.client.onStatusChanged(static_cast<StatusCode>(status));
        // The error alone does not finish the connection; the client shuts down until the
        // transport reports that it is disconnected.
        EXPECT_EQ(script.client.getState(), ClientState::ShuttingDown);
        script.client.endWith(StatusCode::Disconnected);
        EXPECT_THAT(script.recorder.take(),
                    ElementsAre(fmt::format("connection error {}", status), "disconnected"));
        EXPECT_EQ(static_cast<int>(script.client.getDisconnectedCause()), cause);
    }
    // The last code, 5, has no cause of its own: the listener hears the number, but the cause
    // stays 0.
    for (const auto& [code, cause] :
         {std::pair{32767, 7}, {32757, 8}, {32756, 9}, {-3, 10}, {32755, 11}, {5, 0}}) {
        Script script;
        script.client.reachNameServer();
        script.client.refuse(OperationCode::Authenticate, code);
        script.client.endWith(StatusCode::Disconnected);
        EXPECT_THAT(script.recorder.take(),
                    ElementsAre(fmt::format("connect {} 'no' ''", code), "disconnected"));
        EXPECT_EQ(static_cast<int>(script.client.getDisconnectedCause()), cause);
    }
}

// Four statuses go in and three are heard: 7 belongs to none of the kinds that are passed on. None
// of them takes the client out of its room.
TEST_F(ClientTest, LesserStatusesAreOnlyPassedOn) {
    enterRoom();
    for (const int status : {1030, 1027, -1, 7}) client.onStatusChanged(static_cast<StatusCode>(status));
    EXPECT_THAT(recorder.take(), ElementsAre("client error 1030", "warning 1027", "server error -1"));
    EXPECT_TRUE(client.getIsInGameRoom());
}

// The answer that names a game server starts the move, and the client is told to disconnect in the
// middle of it. The listener hears of the disconnection alone, not of a join that failed, and the
// client does not go on to the game server.
TEST_F(ClientTest, DisconnectingEndsAMoveBetweenServers) {
    reachMaster();
    client.opJoinRoom("room");
    client.answer(OperationCode::JoinRoom, {{ParameterCode::Address, "game.test:2"}});
    client.disconnect();
    client.endWith(StatusCode::Disconnected);
    EXPECT_THAT(recorder.take(), ElementsAre("disconnected"));
    EXPECT_EQ(client.getState(), ClientState::Offline);
}

// The same request is made twice with different contents. The master gets the lobby (213 and 212)
// but neither "coins" nor the value of "bet"; the game server gets both properties and no lobby.
TEST_F(ClientTest, PropertiesTravelOnlyToTheGameServerAndTheLobbyOnlyToTheMaster) {
    reachMaster();
    client.getLocalPlayer().addCustomProperties({{"coins", 9}});
    client.opCreateRoom("", RoomOptions(true, true, 2, {{"bet", 5}}, {"bet"}, "lobby", LobbyType::Sql, 7));
    EXPECT_EQ(
        lastRequest().toString(),
        R"({250=true, 248={255=2, 250=[]}, 241=true, 213="lobby", 212=2, 235=7, 232=true, 249={255="Me"}})");
    client.reachGameServer(OperationCode::CreateRoom);
    // The room was asked for without a name, so the request to the master had none; here it
    // carries "chosen", the name that came back with the master's answer.
    EXPECT_EQ(lastRequest().toString(),
              R"({249={"coins"=9, 255="Me"}, 250=true, 248={"bet"=5, 255=2, 250=["bet"]}, )"
              R"(241=true, 235=7, 232=true, 255="chosen"})");
}

TEST(GameServerRefusal, IsReportedOnTheMasterAsTheKindFirstAskedFor) {
    // `onMaster` is the operation that the master answers with a game server, `refused` the one
    // that this game server then turns down, and `heard` what the listener must be told in the
    // end.
    struct Case {
        std::function<bool(Client&)> ask;
        OperationCode onMaster;
        OperationCode refused;
        const char* heard;
    };
    using enum OperationCode;
    // The kinds differ on the way: a random join becomes an ordinary join once the master has
    // picked the room, yet it must be reported as a random one. In the last case the game server
    // refuses the authentication, and that counts as a failed join too.
    for (const Case& each : {
             Case{[](Client& c) { return c.opCreateRoom("r"); }, CreateRoom, CreateRoom, "create failed 9"},
             Case{[](Client& c) { return c.opJoinRoom("r"); }, JoinRoom, JoinRoom, "join failed 9"},
             Case{[](Client& c) { return c.opJoinOrCreateRoom("r"); }, JoinRoom, JoinRoom,
                  "join or create failed 9"},
             Case{[](Client& c) { return c.opJoinRandomRoom(); }, JoinRandomRoom, JoinRoom,
                  "random failed 9"},
             Case{[](Client& c) { return c.opJoinRoom("r"); }, JoinRoom, Authenticate, "join failed 9"},
         }) {
        Script script;
        script.reachMaster();
        ASSERT_TRUE(each.ask(script.client));
        script.client.reachGameServer(each.onMaster);
        script.client.refuse(each.refused, 9);
        // Nothing is said while the client is still on the game server. The failure is told once
        // it is back on the master, where it can ask for another room.
        EXPECT_THAT(script.recorder.heard, IsEmpty());
        script.returnToMaster();
        EXPECT_THAT(script.recorder.take(), ElementsAre(each.heard));
    }
}

// Two things are left open when a connection breaks: a question about friends without an answer,
// and a refusal not yet reported.
TEST_F(ClientTest, WhatABrokenConnectionStillOwedDoesNotSurfaceOnTheNext) {
    reachMaster();
    client.opFindFriends({"x"});
    client.endWith(StatusCode::ConnectionBroken);
    reachMaster();
    // A second question is refused while one is open, so its being accepted here shows that the
    // broken connection's question was forgotten.
    EXPECT_TRUE(client.opFindFriends({"x"}));

    client.opJoinRoom("room");
    client.reachGameServer(OperationCode::JoinRoom);
    // This refusal would be told on the master, but the connection breaks on the way there.
    client.refuse(OperationCode::JoinRoom, 9);
    client.hop();
    client.endWith(StatusCode::ConnectionBroken);
    // Another visit to a game server and back, the point at which a kept refusal would be told.
    // Just the leaving may be heard.
    enterRoom();
    client.opLeaveRoom();
    client.answer(OperationCode::LeaveRoom);
    returnToMaster();
    EXPECT_THAT(recorder.take(), ElementsAre("left room 0"));
}

TEST_F(ClientTest, AGameServersRefusalOfALobbyDoesNotTakeTheClientOutOfItsRoom) {
    enterRoom();
    client.refuse(OperationCode::JoinLobby, ErrorCode::NotAllowedNow);
    EXPECT_TRUE(client.getIsInGameRoom());
    EXPECT_THAT(recorder.heard, IsEmpty());
}

// The next room is asked for from the master, once the room is left.
TEST_F(ClientTest, AListenerThatLooksAtAPlayerAsksForTheNextRoomOnceTheRoomIsLeft) {
    // The client is number 2 here. Number 1 leaves first, so that its coming back is a real
    // arrival and calls the listener.
    enterRoom();
    client.onEvent({EventCode::Leave, {{ParameterCode::ActorNumber, 1}}});
    // Runs inside the callback, while the client is still in the room: leaving is accepted, and
    // asking for a new room right after it is refused.
    recorder.react = [&] { EXPECT_TRUE(client.opLeaveRoom() && !client.opCreateRoom("next")); };
    client.onEvent({EventCode::Join, {{ParameterCode::ActorNumber, 1}}});
    EXPECT_THAT(recorder.take(), ElementsAre("1 left", "1 came as master"));
    EXPECT_FALSE(client.getLocalPlayer().getIsMasterClient());

    // Otherwise a later callback would run the expectation again, outside the room that it was
    // written for.
    recorder.react = [] {};
    client.answer(OperationCode::LeaveRoom);
    returnToMaster();
    EXPECT_TRUE(client.opCreateRoom("next"));
    EXPECT_EQ(lastRequest().get<JString>(ParameterCode::RoomName), "next");
}

// The lists in an answer may differ in length from what was asked and from each other. What they
// lack is left out or takes a default, and nothing is read past their ends.
TEST_F(ClientTest, ShortAnswersYieldWhatTheyHold) {
    reachMaster();
    ASSERT_TRUE(client.opFindFriends({"a", "b", "c", "d"}));
    // One question about friends may be open at a time.
    EXPECT_FALSE(client.opFindFriends({"e"}));
    client.answer(OperationCode::FindFriends,
                  {{ParameterCode::FriendsOnline, JVector<bool>{true, true, false}},
                   {ParameterCode::FriendRooms, Texts{"r", "", "r", ""}}});
    JString friends;
    for (const FriendInfo& info : client.getFriendList()) info.toString(friends);
    // With three flags for four friends, "d" is left out. "c" is offline, so the room given for it
    // is ignored.
    EXPECT_EQ(friends, "{a on, in room r}{b on, not in a room}{c off}");

    client.opLobbyStats({{"x", LobbyType::Sql}, {"y", LobbyType::Default}});
    // There is one count of players for two lobbies, so "y" gets 0 players but keeps its 4 rooms.
    client.answer(OperationCode::LobbyStats, {{ParameterCode::PlayerCount, JVector<int>{7}},
                                              {ParameterCode::RoomCount, JVector<int>{3, 4}}});
    // A type that is not a number becomes 0, as do the counts that are missing altogether.
    client.onEvent(
        {EventCode::LobbyStats, {{ParameterCode::LobbyName, Texts{"z"}}, {ParameterCode::LobbyType, "?"}}});
    client.onEvent({EventCode::CacheSliceChanged, {{ParameterCode::CacheSlice, 6}}});
    client.answer(OperationCode::WebRpc,
                  {{ParameterCode::WebPath, "/p"}, {ParameterCode::WebResultCode, 200}});
    EXPECT_THAT(
        recorder.take(),
        ElementsAre(
            "friends",
            "stats {name=x, type=2, peerCount=7, roomCount=3}{name=y, type=0, peerCount=0, roomCount=4}",
            "stats update {name=z, type=0, peerCount=0, roomCount=0}", "slice 6", "web 0 '/p' 200 {}"));
}

// A RoomList event replaces the list, while a RoomListUpdate changes the rooms that it names and
// leaves the others alone.
TEST_F(ClientTest, TheRoomListFollowsChangesAndKeepsItsOrder) {
    const Hashtable gone{{RoomProperty::Removed, true}};
    const auto listAfter = [&](EventCode code, const Hashtable& rooms) {
        client.onEvent({code, {{ParameterCode::RoomTable, rooms}}});
        Texts list;
        for (const auto& room : client.getRoomList()) list.push_back(room->payloadToString(false, true));
        return list;
    };
    const Hashtable first{
        {RoomProperty::MaxPlayers, Byte{4}}, {RoomProperty::PlayerCount, Byte{2}}, {"x", 1}, {"y", 2}};
    listAfter(EventCode::RoomList, {{"a", Hashtable()}, {"b", first}, {"c", Hashtable()}});
    // For "b", a null removes "x", and a maximum of the wrong type becomes 0 instead of keeping
    // the 4. The count of players is not mentioned and stays 2.
    const Hashtable change{
        {"x", Object()}, {RoomProperty::IsOpen, false}, {RoomProperty::MaxPlayers, "not a byte"}};
    // "a" goes, "d" is new, and the removal of "e", which was not listed, has no effect.
    EXPECT_THAT(
        listAfter(EventCode::RoomListUpdate, {{"d", Hashtable()}, {"a", gone}, {"e", gone}, {"b", change}}),
        ElementsAre(R"(b pl: 2 max: 0 open: false props:{"y"=2})", "c pl: 0 max: 0 open: true",
                    "d pl: 0 max: 0 open: true"));
    EXPECT_THAT(client.getRoomNameList(), ElementsAre("b", "c", "d"));
    EXPECT_THAT(listAfter(EventCode::RoomList, {}), IsEmpty());
}

// The loop makes the same five changes twice, and the second round must send nothing. With the two
// changes after the loop, that makes seven requests.
TEST_F(ClientTest, OnlyRealChangesOfRoomAndPlayerAreSent) {
    enterRoom();
    MutableRoom& room = client.getCurrentlyJoinedRoom();
    MutablePlayer& me = client.getLocalPlayer();
    for (int twice = 0; twice < 2; ++twice) {
        room.setIsOpen(false);
        room.setPropsListedInLobby({"a"}, {"b"});
        // Just "a" is sent: "b" is not there to be removed, and RoomProperty::IsOpen is no custom
        // property, so it cannot open the room by this way.
        room.addCustomProperties({{"a", 1}, {"b", Object()}, {RoomProperty::IsOpen, true}});
        me.setName("New");
        me.addCustomProperties({{"c", 2}});
    }
    // This change gives the value that it expects to replace, and the next one is a removal. Both
    // are sent, but the values held here stay at 1 and 2 for now.
    room.addCustomProperties({{"a", 5}}, {{"a", 1}});
    me.addCustomProperties({{"c", Object()}});
    EXPECT_EQ(room.getCustomProperties(), (Hashtable{{"a", 1}}));
    EXPECT_EQ(me.getCustomProperties(), (Hashtable{{"c", 2}}));
    me.mergeCustomProperties({{"c", Object()}});
    EXPECT_TRUE(me.getCustomProperties().empty());

    Texts sent;
    for (const auto& each : client.wire().sent) sent.push_back(each.request.parameters.toString());
    EXPECT_THAT(sent,
                ElementsAre("{251={253=false}, 250=true}", R"({251={250=["a"]}, 250=true, 231={250=["b"]}})",
                            R"({251={"a"=1}, 250=true})", R"({251={255="New"}, 254=2, 250=true})",
                            R"({251={"c"=2}, 254=2, 250=true})", R"({251={"a"=5}, 250=true, 231={"a"=1}})",
                            R"({251={"c"=null}, 254=2, 250=true})"));
}

// The client leaves and asks for another room while the copy lives on. The copy must still have
// its three players, or it would change along with the client's own room.
TEST_F(ClientTest, ACopyOfTheRoomHasPlayersOfItsOwn) {
    enterRoom();
    const MutableRoom copy = client.getCurrentlyJoinedRoom();
    client.opLeaveRoom();
    client.answer(OperationCode::LeaveRoom);
    client.opJoinRoom("next");

    EXPECT_EQ(copy.toString(false, true, true),
              "room={masterClient: 1 room pl: 3 max: 0 open: true visible: true expectedUsers: [] players: "
              "2={num: 2 name: Me userID: me}, 3={num: 3 name:  userID: }, 1={num: 1 name:  userID: }}");
    // The players have to belong to the copy: whether number 1 is the master client depends on the
    // room that it is in, and the client's own player stays the changeable one.
    EXPECT_TRUE(copy.getPlayerForNumber(1)->getIsMasterClient());
    EXPECT_TRUE(copy.getPlayerForNumber(2)->getIsMutable());
}

}  // namespace
}  // namespace RoomService::LoadBalancing
