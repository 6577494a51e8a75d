// The server's rules with a clock that the test moves, and clients that hand it their frames directly.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "server/Service.h"
#include "transport/Crypto.h"

namespace RoomService::Server {

using Transport::EventData;
using Transport::OperationResponse;

struct OfflineServer {
    explicit OfflineServer(const Settings& settings = {}) : service(settings, 1, 2) {}

    void wait(std::chrono::milliseconds duration) { service.tick(now += duration); }

    Service service;
    Time now = Time() + std::chrono::hours(1);
};

class OfflineClient : Outlet {
public:
    OfflineClient(OfflineServer& server, JString userId) : userId(std::move(userId)), server(server) {}
    ~OfflineClient() override { drop(); }

    void connect(Role role) {
        drop();
        events.clear();
        wasSentAway = false;
        session = std::make_unique<Session>(role, static_cast<Outlet&>(*this), "host", address);
        server.service.open(*session, server.now);
        say(Wire::Hello{.key = key});
    }

    void drop() {
        if (session) server.service.close(*session, server.now);
        session.reset();
    }

    void sayBytes(std::string_view body) { server.service.receive(*session, body, server.now); }
    void say(const Wire::Message& message) { sayBytes(frameOf(message).substr(Wire::kLengthBytes)); }

    // An event that goes through has no answer, which reads as success.
    OperationResponse ask(OperationCode code, Dictionary parameters = {}) {
        responses.clear();
        say(Transport::OperationRequest{code, std::move(parameters)});
        return code == OperationCode::RaiseEvent && responses.empty() ? OperationResponse{} : responses.at(0);
    }

    // Connects and authenticates, by way of the name server when it has no token yet.
    int goTo(Role role) {
        if (token.empty()) {
            connect(Role::NameServer);
            const OperationResponse answer =
                ask(OperationCode::Authenticate, {{ParameterCode::AppId, realm.appId},
                                                  {ParameterCode::AppVersion, realm.version},
                                                  {ParameterCode::Region, realm.region},
                                                  {ParameterCode::UserId, userId}});
            if (answer.returnCode != ErrorCode::Ok) return answer.returnCode;
            token = answer.parameters.get<JString>(ParameterCode::Secret);
        }
        connect(role);
        return ask(OperationCode::Authenticate, {{ParameterCode::Secret, token}}).returnCode;
    }

    // The parameters of the events of that code since the last call.
    std::vector<Dictionary> take(EventCode code) {
        std::vector<Dictionary> taken;
        for (const EventData& event : events) {
            if (event.code == code) taken.push_back(event.parameters);
        }
        std::erase_if(events, [&](const EventData& event) { return event.code == code; });
        return taken;
    }

    JString userId;
    JString address = "127.0.0.1";  // Where its connections come from.
    Wire::PeerKey key = Transport::randomKey();
    RealmId realm{"app", "1.0", "asia"};
    JString token;
    std::vector<OperationResponse> responses;
    std::vector<EventData> events;
    bool wasSentAway = false;
    bool isHeld = false;  // Not read from for now.
    // What its outlet says that it has not read yet, though each frame is handed over at once.
    std::size_t unread = 0;

private:
    std::size_t unsentBytes() const override { return unread; }

    // Throws for a frame that a real client would not take.
    void send(std::string_view frame) override {
        Wire::Message message = Wire::decode(frame.substr(Wire::kLengthBytes), Wire::kToClient).value();
        if (auto* response = std::get_if<OperationResponse>(&message))
            responses.push_back(std::move(*response));
        if (auto* event = std::get_if<EventData>(&message)) events.push_back(std::move(*event));
    }

    void hangUp() override { wasSentAway = true; }
    void holdReading(bool held) override { isHeld = held; }

    OfflineServer& server;
    std::unique_ptr<Session> session;
};

}  // namespace RoomService::Server
