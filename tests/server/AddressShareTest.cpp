// What one source address can take of the server's memory and file descriptors, with the real server in a
// process of its own, where both can be seen and limited. The attacker's clients come from 127.0.0.2, the
// honest ones from 127.0.0.1 and from other addresses that hold little.

#include <algorithm>
#include <cstdint>
#include <list>
#include <mutex>
#include <set>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "server/Request.h"
#include "tests/server/Attackers.h"
#include "tests/server/RawSocket.h"
#include "tests/server/Visitor.h"
#include "tests/support/ServerProcess.h"
#include "transport/Descriptors.h"

namespace RoomService::Server {
namespace {

using namespace Common;
using namespace Transport;
using Op = OperationCode;
using P = ParameterCode;
using asio::ip::tcp;

constexpr std::int64_t kMegabyte = 1 << 20;

// Two honest players, one of whom makes a room that the other asks for by its name.
bool twoHonestPlayersMeetByName(const std::string& nameServer) {
    Visitor host(kHonestAddress);
    Visitor guest(kHonestAddress);
    const Dictionary named{{P::RoomName, "by-name"}};
    if (host.logIn(nameServer) != ErrorCode::Ok || host.holdRoom(named) != ErrorCode::Ok) return false;
    if (guest.logIn(nameServer) != ErrorCode::Ok) return false;
    const OperationResponse promise = guest.ask(Op::JoinRoom, named);
    return promise.returnCode == ErrorCode::Ok &&
           guest.goTo(promise.parameters.get<JString>(P::Address)) == 0 &&
           guest.ask(Op::JoinRoom, named).returnCode == ErrorCode::Ok;
}

// Each of the attacker's sessions stands in a lobby of the longest name, so that the statistics of all
// lobbies are long: some 13 KB. Asked for them 200 times, a session is owed some 2.6 MB, within what one
// connection may be owed, and reads none of it. Its last request moves it to a lobby of another name, which
// others can see once it has been answered all the rest, or as soon as it is cut off.
TEST(AddressShare, SessionsOfOneAddressThatDoNotReadAddLittleToTheServerWhileItsReaderStays) {
    constexpr int kHoarders = 95;  // With the reader, as many players as one address may have.
    constexpr int kAsked = 200;
    const auto lobbyName = [](const char* prefix, int hoarder) {
        std::string name = fmt::format("{}-{}-", prefix, hoarder);
        name.resize(kMaxNameBytes, 'x');
        return name;
    };
    // With a budget of requests that lets every question through, so that only what is owed counts.
    const ServerProcess server(
        {"--address-request-burst", "10000000", "--address-requests-per-second", "10000000"});
    const std::int64_t before = server.program().residentBytes();
    // Of the attacker's household, and reading all that it is sent.
    Visitor reader(kIntrudersAddress);
    ASSERT_EQ(reader.logIn(server.address()), ErrorCode::Ok);
    std::list<Visitor> hoarders;
    for (int i = 0; i < kHoarders; ++i) {
        Visitor& hoarder = hoarders.emplace_back(kIntrudersAddress);
        ASSERT_EQ(hoarder.logIn(server.address()), ErrorCode::Ok);
        ASSERT_EQ(hoarder.ask(Op::JoinLobby, {{P::LobbyName, lobbyName("hoarding", i)}}).returnCode,
                  ErrorCode::Ok);
    }

    int index = 0;
    for (Visitor& hoarder : hoarders) {
        for (int i = 0; i < kAsked; ++i) hoarder.peer.opCustom({Op::LobbyStats});
        hoarder.peer.opCustom({Op::JoinLobby, {{P::LobbyName, lobbyName("answered", index++)}}});
        hoarder.peer.sendOutgoingCommands();
    }
    const auto stillHoarding = [&] {
        const auto names = reader.ask(Op::LobbyStats).parameters.get<JVector<JString>>(P::LobbyName);
        return std::ranges::count_if(names, [](const JString& name) { return name.starts_with("hoarding"); });
    };
    ASSERT_TRUE(eventually([&] { return stillHoarding() == 0; }, [] {}));

    if (kResidentSizeTellsWhatIsHeld) {
        EXPECT_LT(server.program().peakResidentBytes() - before, 150 * kMegabyte);
    }
    EXPECT_THAT(reader.statuses, testing::IsEmpty());
    EXPECT_TRUE(twoHonestPlayersMeetByName(server.address()));
}

// Twelve addresses that each hold all that one address may, rooms and inactive seats with the heaviest
// properties, would take some 400 MB; the server keeps what it holds for them within its bound of 128 MB, and
// the last of it for the honest. (The bench runs forty against 512 MB.)
TEST(AddressShare, ManyAddressesThatEachHoldAllTheyMayStayWithinTheServersMemoryAndAnHonestPlayerGetsIn) {
    // Fewer under the sanitizers, which make each of its many requests slow, against a bound as much smaller.
    constexpr int kAddresses = kResidentSizeTellsWhatIsHeld ? 12 : 4;
    const ServerProcess server({"--max-memory", kResidentSizeTellsWhatIsHeld ? "128" : "48"});
    const std::int64_t before = server.program().residentBytes();
    std::mutex mutex;
    std::multiset<int> refusals;
    std::vector<std::thread> hoarders;
    for (int host = 2; host < 2 + kAddresses; ++host) {
        hoarders.emplace_back([&, host] {
            const Hoard hoard(fmt::format("127.0.0.{}", host).c_str(), server.address());
            const std::lock_guard lock(mutex);
            refusals.insert(hoard.refusals.begin(), hoard.refusals.end());
        });
    }
    for (std::thread& hoarder : hoarders) hoarder.join();

    if (kResidentSizeTellsWhatIsHeld) {
        EXPECT_LT(server.program().residentBytes() - before, 150 * kMegabyte);
    }
    // Each with the code of the bound that it would have passed otherwise.
    EXPECT_THAT(refusals, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(refusals, testing::Each(testing::AnyOf(ErrorCode::TooLarge, ErrorCode::TooManyRooms,
                                                       ErrorCode::TooManySeats, ErrorCode::ServerFull)));
    Visitor honest(kHonestAddress);
    ASSERT_EQ(honest.logIn(server.address()), ErrorCode::Ok);
    EXPECT_EQ(honest.holdRoom(), ErrorCode::Ok);
}

// A host lets one address hold 5,000 connections, on a server that can hold about 1,000. The last quarter of
// the server's descriptors stays with addresses that hold less than a sixteenth of it.
TEST(AddressShare, AnAddressAllowedMoreConnectionsThanTheServerHoldsLeavesTheReserveToSmallOnes) {
    constexpr int kDescriptors = 1'024;
    constexpr int kAttempts = 1'100;
    // The test itself holds more than a thousand connections.
    allowAllDescriptors();
    const ServerProcess server({"--connections-per-address", "5000", "--connection-burst", "5000",
                                "--connections-per-second", "5000"});
    const rlimit limit{kDescriptors, kDescriptors};
    ASSERT_EQ(prlimit(server.program().id(), RLIMIT_NOFILE, &limit, nullptr), 0);

    asio::io_context io;
    std::list<tcp::socket> bare;
    for (int i = 0; i < kAttempts; ++i) bare.push_back(connectRaw(io, server.address(), kIntrudersAddress));

    // They are let in after all of those, and each at its first try: an address that had to try again might
    // find the attacker gone for other reasons.
    Visitor honest(kHonestAddress);
    EXPECT_EQ(honest.open(server.address()), StatusCode::EncryptionEstablished);
    std::list<Visitor> small;
    for (int host = 3; host <= 27; ++host) {
        const std::string source = fmt::format("127.0.0.{}", host);
        EXPECT_EQ(small.emplace_back(source.c_str()).open(server.address()),
                  StatusCode::EncryptionEstablished)
            << source;
    }
    const auto kept = std::ranges::count_if(bare, [](tcp::socket& socket) { return !isClosed(socket); });
    EXPECT_LE(kept, kDescriptors * 3 / 4);
}

}  // namespace
}  // namespace RoomService::Server
