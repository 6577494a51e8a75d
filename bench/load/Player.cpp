#include "bench/load/Player.h"

#include <fmt/core.h>

#include "transport/Crypto.h"

namespace load {
namespace {

using namespace RoomService;
using namespace RoomService::Common;
using namespace RoomService::Transport;

constexpr Byte kMoveEvent = 2;
constexpr Byte kSentAtKey = 2;
constexpr std::chrono::milliseconds kPingInterval{900};

// The three tables have the shape and the size of the game's own.
Hashtable roomProperties() {
    return {{"C0", 1000},
            {"C1", 2},
            {"C2", 1},
            {"C3", 0},
            {"C4", 0},
            {RoomProperty::MaxPlayers, Byte{2}},
            {RoomProperty::ListedInLobby, JVector<JString>{"C0", "C1", "C2", "C3", "C4"}}};
}

Hashtable playerProperties() {
    return {{"PlayerName", "A busy player"},
            {"PlayerMoney", 50'000},
            {"PlayerExp", 1'200},
            {"PlayerAvatar", ""},
            {"PlayerLanguage", "en"},
            {"PlayerGameVersion", "2.3.0"}};
}

Hashtable movePayload() {
    const std::int64_t sentAt = Clock::now().time_since_epoch().count();
    return {{Byte{0}, JVector<int>{1, 2, 4, 2, -1, -1}}, {Byte{1}, 899.5F}, {kSentAtKey, sentAt}};
}

}  // namespace

Player::~Player() {
    if (link) link->abort();
}

void Player::enterRoom(std::string name, std::chrono::milliseconds seatKeptFor) {
    key = randomKey();
    room = std::move(name);
    isCreator = room.empty();
    seatKept = seatKeptFor;
    hopTo(Hop::NameServer, target.nameServer);
}

void Player::hangUp() {
    if (link) link->abort();
    link.reset();
}

void Player::hopTo(Hop next, const Address& address) {
    if (link) link->close();
    hop = next;
    dial = std::make_unique<Dial>(
        io, address,
        [this, address](asio::ip::tcp::socket socket) {
            if (!socket.is_open()) return observer.onFailure("cannot connect to " + address.toString());
            const Tls::Expectation server{address.host, reachesLoopback(socket), target.fingerprint};
            link = std::make_shared<Link>(std::move(socket), Wire::kToClient,
                                          static_cast<Link::Listener&>(*this));
            link->startTls(Tls::connectTo(server));
        },
        source);
}

void Player::onSecured() {
    send(Wire::Hello{.key = key});
    const Dictionary application{{ParameterCode::AppId, "zelvane-load"},
                                 {ParameterCode::AppVersion, "1.0"},
                                 {ParameterCode::Region, "asia"}};
    send(OperationRequest{OperationCode::Authenticate,
                          token.empty() ? application : Dictionary{{ParameterCode::Secret, token}}});
}

void Player::onFrame(std::string_view body) {
    lastReceipt = Clock::now();
    const auto message = Wire::decode(body, Wire::kToClient);
    if (!message) return observer.onFailure("the server sent rubbish");
    if (const auto* response = std::get_if<OperationResponse>(&*message)) return onResponse(*response);

    const auto* event = std::get_if<EventData>(&*message);
    if (event == nullptr || event->code != EventCode{kMoveEvent}) return;
    if (const auto* move = event->parameters.find<Hashtable>(ParameterCode::Data)) {
        observer.onMove(lastReceipt.time_since_epoch() -
                        Clock::duration(move->get<std::int64_t>(kSentAtKey)));
    }
}

void Player::onEnded(Link::Ending ending) {
    observer.onFailure(ending == Link::Ending::HandshakeFailed ? "the TLS handshake failed"
                                                               : "a connection ended");
}

void Player::onResponse(const OperationResponse& response) {
    if (response.returnCode != ErrorCode::Ok)
        return observer.onFailure("the server refuses: " + response.debugMessage);
    if (response.code == OperationCode::Authenticate && hop != Hop::NameServer) return requestRoom();
    if (hop == Hop::GameServer) return observer.onSeated(*this);

    token = response.parameters.get(ParameterCode::Secret, token);
    room = response.parameters.get(ParameterCode::RoomName, room);
    const auto address = Address::parse(response.parameters.get<JString>(ParameterCode::Address));
    if (!address) return observer.onFailure("the server names no next hop");
    hopTo(hop == Hop::NameServer ? Hop::Master : Hop::GameServer, *address);
}

void Player::requestRoom() {
    OperationRequest request{
        isCreator ? OperationCode::CreateRoom : OperationCode::JoinRoom,
        {{ParameterCode::RoomName, room}, {ParameterCode::PlayerProperties, playerProperties()}}};
    if (isCreator) request.parameters.put(ParameterCode::RoomProperties, roomProperties());
    if (isCreator && seatKept.count() > 0)
        request.parameters.put(ParameterCode::PlayerTtl, static_cast<int>(seatKept.count()));
    send(request);
}

void Player::move() {
    send(OperationRequest{OperationCode::RaiseEvent,
                          {{ParameterCode::Data, movePayload()}, {ParameterCode::EventCode, kMoveEvent}}});
    link->flush();
}

void Player::pingIfIdle() {
    if (Clock::now() - lastReceipt >= kPingInterval) send(Wire::Ping{});
}

void Player::send(const Wire::Message& message) {
    link->send(Wire::encode(message, Wire::kToServer).value_or(""));
}

}  // namespace load
