// One client's connection, as the server's rules see it. They reach the network through `Outlet` alone.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Request.h"
#include "transport/Wire.h"

namespace RoomService::Server {

class Lobby;
class Realm;
class Room;

enum class Role { NameServer, Master, GameServer };

// Neither function may call back into the service before it returns.
class Outlet {
public:
    virtual ~Outlet() = default;
    virtual void send(std::string_view frame) = 0;
    // A frame that many are sent alike, which an outlet may keep without a copy of its own.
    virtual void sendShared(const Wire::SharedFrame& frame) { send(*frame); }
    // What it was sent and has not passed on towards the client yet.
    virtual std::size_t unsentBytes() const { return 0; }
    // Ends the connection, which is later reported to `Service::close` like any other end.
    virtual void hangUp() = 0;
    // While held, nothing more is read from the connection.
    virtual void holdReading(bool /*held*/) {}
};

// Others can learn the user id; the key never leaves the connection.
struct Identity {
    bool operator==(const Identity&) const = default;

    JString userId;
    Wire::PeerKey key{};
};

// The frame of a message that the server made; its bounds on what it stores keep that within the limits.
std::string frameOf(const Wire::Message& message);

struct Session;

// What the request in hand costs beyond its own frame, which its sender's address pays for. A request costs
// 1 and 1 a KB, and so does every frame that it makes the server send to another, so that an event to 47
// seats costs as much as 47 to one; what it is answered costs 1 a KB, and a walk over rooms or connections
// costs too.
class CostMeter {
public:
    static constexpr double kBytesPerCredit = 1024;

    struct Cost {
        double work = 0;    // Walks, which the session pays for too.
        double output = 0;  // What it made the server send.
    };

    void start(const Session& sender) {
        payer = &sender;
        cost = {};
    }
    // What the request cost since `start`.
    Cost stop() {
        payer = nullptr;
        return cost;
    }
    void countFrame(const Session& receiver, std::size_t bytes) {
        if (payer == nullptr) return;
        cost.output += static_cast<double>(bytes) / kBytesPerCredit + (&receiver == payer ? 0 : 1);
    }
    void countWork(double units) { cost.work += units; }

private:
    const Session* payer = nullptr;
    Cost cost;
};

struct Session {
    // `host` is the name under which this client reaches the server; `address` is where it comes from, as
    // limits count it, which the client cannot choose.
    Session(Role role, Outlet& outlet, JString host, JString address = {})
        : role(role), outlet(outlet), host(std::move(host)), address(std::move(address)) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void send(const Wire::Message& message) const { deliver(frameOf(message)); }
    void deliver(std::string_view frame) const {
        if (meter != nullptr) meter->countFrame(*this, frame.size());
        outlet.send(frame);
    }
    void deliverShared(const Wire::SharedFrame& frame) const {
        if (meter != nullptr) meter->countFrame(*this, frame->size());
        outlet.sendShared(frame);
    }
    void answer(const Request& request, Dictionary parameters = {}) const;
    // Sends the client away; whatever it still sends is ignored.
    void dismiss(const char* reason);

    const Role role;
    Outlet& outlet;
    const JString host;
    const JString address;

    bool saidHello = false;
    bool dismissed = false;
    Identity identity;
    bool wantsLobbyStats = false;

    Realm* realm = nullptr;  // Set by authentication on the master or the game server.
    Lobby* lobby = nullptr;
    Room* room = nullptr;
    std::vector<JString> promisedRooms;

    CostMeter* meter = nullptr;  // Set while the service has the session open.
    // Requests are paid from this, and time refills it.
    double credit = 0;
    Time lastRefill;
    Time lastHeard;  // When the client last sent a frame.
    // Requests that wait for the address's budget, oldest first, and their bytes.
    std::deque<std::string> waiting;
    std::size_t waitingBytes = 0;
    bool readingHeld = false;
};

}  // namespace RoomService::Server
