/*
 * Checks the value types beneath the transport without any connection: tables, the text forms of
 * messages, addresses and the server clock. Each test builds its own values and shares nothing
 * with the others. The clock is handed its times as plain numbers, so no test waits for real time.
 */
#include <gmock/gmock.h>

#include "transport/Address.h"
#include "transport/Messages.h"
#include "transport/ServerClock.h"

namespace RoomService::Transport {
namespace {

using namespace Common;
using testing::HasSubstr;
using testing::Not;

TEST(Table, KeepsFirstPlacesAndTellsKeysOfDifferentTypesApart) {
    Hashtable table{{"b", 1}, {Byte{1}, 2}, {1, 3}, {"1", 4}};
    table.put("b", 5);
    // Removes only the int key; Byte 1 stays and prints as 1=2.
    table.remove(1);
    EXPECT_EQ(table.toString(), R"({"b"=5, 1=2, "1"=4})");
    // Equality ignores order, while toString above shows it.
    EXPECT_EQ(table, (Hashtable{{"1", 4}, {"b", 5}, {Byte{1}, 2}}));
    EXPECT_NE(table, (Hashtable{{"1", 4}, {"b", 5}, {1, 2}}));
}

TEST(Table, ReadsMissingAndMistypedValuesAsAbsent) {
    const Hashtable table{{"bet", Byte{7}}};
    // A Byte is not widened to int: the stored 7 reads as the fallback -1.
    EXPECT_EQ(table.get<int>("bet", -1), -1);
    EXPECT_EQ(table.find<JString>("bet"), nullptr);
    EXPECT_TRUE(table["other"].isNull());
    EXPECT_EQ(table.get<Byte>("bet"), 7);
}

TEST(Messages, LeaveSecretsOutOfTheirTextForms) {
    const Dictionary parameters{{ParameterCode::AppId, "hush"},          {ParameterCode::Secret, "hush"},
                                {ParameterCode::AuthParameters, "hush"}, {ParameterCode::AuthData, "hush"},
                                {ParameterCode::EncryptionData, "hush"}, {ParameterCode::Region, "asia"}};
    OperationResponse response{.code = OperationCode::Authenticate, .parameters = parameters};
    response.parameters.put(ParameterCode::Data, "hush");
    for (const JString& text :
         {OperationRequest{OperationCode::Authenticate, parameters}.toString(true, true), response.toString(),
          EventData{EventCode::Join, parameters}.toString()}) {
        // Proves that the parameters were printed at all; without it an empty text would pass the
        // next check.
        EXPECT_THAT(text, HasSubstr("asia"));
        EXPECT_THAT(text, Not(HasSubstr("hush")));
    }
}

TEST(Address, NeedsAHostAndAPort) {
    for (const char* text : {"example.org:4533", "127.0.0.1:1", "[::1]:65535"}) {
        EXPECT_EQ(Address::parse(text).value_or(Address{}).toString(), text);
    }
    // Ports 0 and 65536 lie just outside the accepted range, and the colons within "[::1]" must
    // not count as the start of a port.
    for (const char* text : {"", "host", "host:", ":4533", "host:0", "host:65536", "host:12x", "[::1]"}) {
        EXPECT_FALSE(Address::parse(text)) << text;
    }
}

TEST(ServerClock, FollowsTheServerAcrossTheWrapAndIsNotMisledByAPongThatWaited) {
    constexpr int kAlmostWrapped = std::numeric_limits<int>::max() - 500;
    ServerClock clock(1'000, 0);
    // The reading belongs somewhere between 1'000 and 1'020. Halfway, at 1'010, it makes 2'010
    // exactly 1'000 later, past the wrap; the tolerance of 10 covers both ends.
    clock.correct({.clientTime = 1'000, .serverTime = kAlmostWrapped}, 1'020);
    EXPECT_NEAR(timeBetween(kAlmostWrapped, clock.at(2'010)), 1'000, 10);

    const int before = clock.at(63'000);
    // This pong took 60'000 to arrive. Placing its reading halfway, at 33'000, would set the clock
    // back by about 30'000, so the clock must not move.
    clock.correct({.clientTime = 3'000, .serverTime = clock.at(3'010)}, 63'000);
    EXPECT_EQ(clock.at(63'000), before);
}

}  // namespace
}  // namespace RoomService::Transport
