// A peer without a network and a client on top of it, for what our own server would never say.
#pragma once

#include <vector>

#include "RoomClient/LoadBalancing/Client.h"

namespace RoomService::LoadBalancing {

// Keeps what the client sends and takes every request. It never calls the client back, so a script
// has to report each status and answer itself.
class ScriptedPeer : public Peer {
public:
    struct Sent {
        Transport::OperationRequest request;
        bool reliable;
        Byte channel;
        bool encrypted;
    };

    using Peer::Peer;

    // Connected at once, but silently. It refuses unless the last connection has fully ended, so a
    // script must finish that one first.
    bool connect(const JString& address, const JString& appId, const Object&) override {
        if (state != Transport::PeerState::Disconnected) return false;
        state = Transport::PeerState::Connected;
        dialled = address + " " + appId;
        return true;
    }
    // Goes halfway, because a connection's end is reported later: endWith() completes it.
    void disconnect() override { state = Transport::PeerState::Disconnecting; }
    bool establishEncryption() override { return true; }
    bool pingServer(const JString&, unsigned) override { return true; }
    Transport::PeerState getPeerState() const override { return state; }
    bool opCustom(const Transport::OperationRequest& request, bool reliable, Byte channel,
                  bool encrypt) override {
        // Sending always succeeds here, so when a request method returns false, the refusal came
        // before this point.
        sent.push_back({request, reliable, channel, encrypt});
        return true;
    }

    Transport::PeerState state = Transport::PeerState::Disconnected;
    JString dialled;
    std::vector<Sent> sent;
};

class ScriptedClient : public Client {
public:
    static constexpr const char* kAppId = "an-app-id";

    // The function passed last makes the client build a ScriptedPeer, and the cast in wire()
    // relies on that.
    explicit ScriptedClient(Listener& listener, RegionSelectionMode mode = RegionSelectionMode::FIRST)
        : Client(listener, kAppId, "1.0", Transport::ConnectionProtocol::Tcp, false, mode,
                 [](TransportListener& owner, Transport::ConnectionProtocol protocol) {
                     return std::make_unique<ScriptedPeer>(owner, protocol);
                 }) {
        // Keeps the client from adding a lobby request of its own to those a test counts.
        setAutoJoinLobby(false);
        setDebugOutputLevel(Common::DebugLevel::All);
    }

    using Client::onEvent;
    using Client::onOperationResponse;
    using Client::onPingResponse;
    using Client::onStatusChanged;

    ScriptedPeer& wire() { return static_cast<ScriptedPeer&>(getPeer()); }

    // With no error given, the response keeps its default. A failure goes through refuse().
    void answer(OperationCode code, Dictionary parameters = {}) {
        onOperationResponse({.code = code, .parameters = std::move(parameters)});
    }
    void refuse(OperationCode code, int error) { onOperationResponse({code, error, "no"}); }
    // The state changes before the client is told, since the client may dial the next server from
    // within the call and connect() accepts that only when disconnected.
    void endWith(Transport::StatusCode status) {
        wire().state = Transport::PeerState::Disconnected;
        onStatusChanged(status);
    }

    // The steps of a well-behaved service, each up to the point where the client waits for an answer.
    void reachNameServer() {
        connect(AuthenticationValues().setUserID("me"), "Me", "names.test");
        secure();
    }
    // A change of servers: the old connection ends, the client dials the next address, and the new
    // connection is reported as up and encrypted.
    void hop() {
        endWith(Transport::StatusCode::Disconnected);
        secure();
    }
    // Authentication is answered twice. The name server's answer brings the secret and the
    // master's address, and the master's own answer needs no contents.
    void reachMaster() {
        reachNameServer();
        answer(OperationCode::GetRegions, {{ParameterCode::Region, JVector<JString>{"north"}}});
        answer(OperationCode::Authenticate,
               {{ParameterCode::Secret, "t0ken"}, {ParameterCode::Address, "master.test:1"}});
        hop();
        answer(OperationCode::Authenticate);
    }
    // After the room request `code` was made on the master.
    void reachGameServer(OperationCode code) {
        answer(code, {{ParameterCode::Address, "game.test:2"}, {ParameterCode::RoomName, "chosen"}});
        hop();
        answer(OperationCode::Authenticate);
    }
    // From the master into a room as actor 2, with actors 1 and 3.
    void enterRoom() {
        // The join is answered twice as well, first by the master with an address and then by the
        // game server with the seats. The numbers come unsorted, and the client's own 2 is among
        // them.
        opJoinRoom("room");
        reachGameServer(OperationCode::JoinRoom);
        answer(OperationCode::JoinRoom,
               {{ParameterCode::ActorNumber, 2}, {ParameterCode::ActorNumbers, JVector<int>{3, 1, 2}}});
    }

private:
    void secure() {
        onStatusChanged(Transport::StatusCode::Connected);
        onStatusChanged(Transport::StatusCode::EncryptionEstablished);
    }
};

}  // namespace RoomService::LoadBalancing
