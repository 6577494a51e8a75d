// One device's way to the server, for all three hops: real TCP and TLS on a loopback address of its own.
// Every frame waits here until it is forwarded, so it can be held for a while or lost for good.
#pragma once

#include <functional>
#include <list>
#include <string>

#include "tests/soak/runner/Site.h"
#include "tests/soak/runner/Topic.h"
#include "tests/support/Device.h"

namespace soak {

enum class Direction { ToServer, ToDevice };

class Line {
public:
    enum class Fate { Sent, Delivered, Lost };  // Sent by the device, delivered to it, lost either way.

    Line(Site& site, int number);
    ~Line();

    // A connection to the site at this line's address.
    void accept(RoomService::Server::Role role, asio::ip::tcp::socket socket);

    std::string address() const;

    // Whether each end has read all that the other has written. It must see every report of the device.
    bool isLevelWith(const DeviceTraffic& traffic);
    // Passes on what waits and is not held. False when there was nothing.
    bool forward();

    // Brings the service clock of a device that has not run for a while to the game time.
    void tellTime();

    void hold(Direction direction) { held[static_cast<int>(direction)] = true; }
    void release() { held = {}; }
    // Loses what is under way on the present connection and all that follows. Neither end knows yet.
    void sever();
    void tellDevice();
    void tellServer();
    bool isSound() const;

    bool refusesConnections = false;
    // Asked once before each frame goes on; it may hold the line. `endsGame` when a result is right behind.
    std::function<void(Direction, Topic, bool endsGame)> onForward;
    // `actor` as `actorOf` tells it.
    std::function<void(Fate, Topic, int actor)> onFrame;
    // The device's steady clock in milliseconds, which its network reads in game time. A pong that echoes it
    // measures no trip, so the service clock it sets depends on the frames alone.
    std::function<int()> deviceClock;

private:
    class Connection;

    bool forward(Connection& connection, Direction direction);

    Site& site;
    std::string host;
    std::list<Connection> connections;
    std::array<bool, 2> held{};
    DeviceTraffic earlier;  // The device's counts from before its present connection.
};

}  // namespace soak
