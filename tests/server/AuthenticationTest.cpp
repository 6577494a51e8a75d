/*
 * Checks what the server grants a client before, during and after authentication, by comparing
 * return codes and by moving the server's clock. The fixture supplies the clients ann and bob and
 * a server with its settings. The tests on foreign tokens and on a full server build an
 * OfflineServer of their own, so that a second server or a limit of one player doesn't touch the
 * fixture's.
 */
#include "tests/server/RulesFixture.h"

namespace RoomService::Server {
namespace {

using AuthenticationTest = RulesFixture;

TEST_F(AuthenticationTest, NoRoomOperationComesBeforeIt) {
    for (const Role role : {Role::NameServer, Role::Master, Role::GameServer}) {
        ann.connect(role);
        for (const Op code : {Op::JoinLobby, Op::CreateRoom, Op::JoinRoom, Op::FindFriends, Op::RaiseEvent}) {
            EXPECT_EQ(ann.ask(code, theRoom).returnCode, ErrorCode::NotAllowedNow);
        }
    }
}

TEST_F(AuthenticationTest, SaysWhyItRefuses) {
    const Dictionary good{{P::AppId, "app"}, {P::Region, "us"}};
    // In a sum the right-hand value must win over that of good: the BadRegion case relies on
    // "moon" replacing "us".
    const std::vector<std::tuple<Role, Dictionary, int>> cases{
        {Role::NameServer, good, ErrorCode::Ok},
        {Role::Master, {{P::AppId, "app"}}, ErrorCode::Ok},
        {Role::GameServer, good, ErrorCode::BadToken},
        {Role::NameServer, good + Dictionary{{P::Region, "moon"}}, ErrorCode::BadRegion},
        {Role::NameServer, good + Dictionary{{P::AuthType, Byte{0}}}, ErrorCode::CustomAuthRejected},
        {Role::NameServer, good + Dictionary{{P::UserId, JString(1'000, 'x')}}, ErrorCode::TooLarge},
        {Role::NameServer, {{P::Region, "us"}}, ErrorCode::Malformed}};
    for (const auto& [role, parameters, error] : cases) {
        ann.connect(role);
        const OperationResponse answer = ann.ask(Op::Authenticate, parameters);
        EXPECT_EQ(answer.returnCode, error) << parameters.toString();
        EXPECT_EQ(answer.parameters.contains(P::Secret), error == ErrorCode::Ok);
        EXPECT_EQ(answer.parameters.contains(P::UserId), error == ErrorCode::Ok)
            << "one is made up when none is given";
    }
}

TEST_F(AuthenticationTest, ATokenServesOnlyUnchangedWithItsKeyAndOnItsServer) {
    ASSERT_EQ(ann.goTo(Role::Master), ErrorCode::Ok);
    const JString genuine = ann.token;
    // Each pass tries two forgeries: one character altered, then a prefix. At 5, the sixth
    // character differs, then only the first five are sent.
    for (std::size_t at = 0; at < genuine.size(); ++at) {
        // The pass before left a shortened token here.
        ann.token = genuine;
        ann.token[at] ^= 1;
        EXPECT_EQ(ann.goTo(Role::GameServer), ErrorCode::BadToken) << at;
        // At least one character stays, so passes 0 and 1 both send a prefix of one.
        ann.token = genuine.substr(0, std::max<std::size_t>(at, 1));
        EXPECT_EQ(ann.goTo(Role::GameServer), ErrorCode::BadToken) << at;
    }
    // The token is intact here, but bob doesn't take over ann's key.
    bob.token = genuine;
    EXPECT_EQ(bob.goTo(Role::Master), ErrorCode::BadToken);

    OfflineServer other;
    OfflineClient annElsewhere(other, "ann");
    // With key, id and token alike, only the server differs.
    annElsewhere.key = ann.key;
    annElsewhere.token = genuine;
    EXPECT_EQ(annElsewhere.goTo(Role::Master), ErrorCode::BadToken);
}

TEST_F(AuthenticationTest, AFullServerStillLetsItsPlayersHop) {
    OfflineServer small({.maxPlayers = 1});
    OfflineClient inside(small, "inside");
    OfflineClient nextHop(small, "inside");
    OfflineClient outside(small, "outside");
    // Sharing both id and key makes this connection count as the player already inside, not as a
    // second one.
    nextHop.key = inside.key;
    inside.goTo(Role::Master);
    EXPECT_EQ(outside.goTo(Role::Master), ErrorCode::ServerFull);
    EXPECT_EQ(nextHop.goTo(Role::GameServer), ErrorCode::Ok);

    inside.drop();
    nextHop.drop();
    EXPECT_EQ(outside.goTo(Role::Master), ErrorCode::Ok);
}

TEST_F(AuthenticationTest, OnlyThoseWhoPassedItMayStaySilent) {
    create(ann);
    bob.connect(Role::GameServer);
    server.wait(settings.timeToAuthenticate);
    EXPECT_TRUE(bob.wasSentAway);
    // Ann authenticated on her way to creating the room, so the limit that removed bob no longer
    // applies to her.
    server.wait(1h);
    EXPECT_FALSE(ann.wasSentAway);
}

}  // namespace
}  // namespace RoomService::Server
