// A client that comes from the loopback address of its choice and gives whatever user id it likes: an
// honest one from 127.0.0.1, or one of the attacker's from an address of the attacker's own.
#pragma once

#include "tests/transport/RawPeer.h"
#include "transport/Crypto.h"

namespace RoomService::Server {

using namespace Common;
using Transport::OperationResponse;
using Transport::StatusCode;

inline constexpr const char* kHonestAddress = "127.0.0.1";
inline constexpr const char* kIntrudersAddress = "127.0.0.2";

struct Visitor : Transport::RawPeer {
    using Op = OperationCode;
    using P = ParameterCode;

    // In the game's realm. A made-up user id is fresh, and so is every visitor's key.
    explicit Visitor(const char* source, JString userId = Transport::toHex(Transport::randomKey()))
        : userId(std::move(userId)) {
        peer.setSourceAddress(source);
    }

    // Through the name server to the master; the master's answer, or the status of a connection that
    // did not get that far.
    int logIn(const std::string& nameServer) {
        if (const int failed = reach(nameServer)) return failed;
        const OperationResponse welcome =
            ask(Op::Authenticate,
                {{P::AppId, ""}, {P::AppVersion, "1.0"}, {P::Region, "asia"}, {P::UserId, userId}});
        if (welcome.returnCode != ErrorCode::Ok) return welcome.returnCode;
        token = welcome.parameters.get<JString>(P::Secret);
        master = welcome.parameters.get<JString>(P::Address);
        return goTo(master);
    }

    // From the master into a room of its own making, where it stays; the first answer that is no success.
    int holdRoom(Dictionary options = {}) {
        const OperationResponse promise = ask(Op::CreateRoom, options);
        if (promise.returnCode != ErrorCode::Ok) return promise.returnCode;
        if (const int failed = goTo(promise.parameters.get<JString>(P::Address))) return failed;
        options.put(P::RoomName, promise.parameters.get<JString>(P::RoomName));
        return ask(Op::CreateRoom, options).returnCode;
    }

    int goTo(const std::string& address) {
        if (const int failed = reach(address)) return failed;
        return ask(Op::Authenticate, {{P::Secret, token}}).returnCode;
    }

    // Tries again while the server refuses the connection, as it does to an address that has used up its
    // new connections for the moment.
    int reach(const std::string& address) {
        StatusCode status{};
        const bool reached =
            eventually([&] { return (status = open(address)) == StatusCode::EncryptionEstablished; }, [] {});
        return reached ? 0 : static_cast<int>(status);
    }

    JString userId;
    JString token;
    JString master;  // Its address, once logged in.
};

}  // namespace RoomService::Server
