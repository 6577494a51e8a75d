// A player reduced to its traffic: the three hops into a room, then moves and the pings of an idle game.
// It is driven by socket events, since pumping thousands of peers in turn would measure the pumping.
#pragma once

#include <chrono>
#include <functional>

#include "transport/Dial.h"
#include "transport/Link.h"

namespace load {

using Clock = std::chrono::steady_clock;

struct Target {
    RoomService::Transport::Address nameServer;
    std::string fingerprint;
};

class Player final : RoomService::Transport::Link::Listener {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void onSeated(Player& player) = 0;
        virtual void onMove(Clock::duration delay) = 0;
        virtual void onFailure(const std::string& reason) = 0;
    };

    // The connections come from `source`, unless that is the unspecified address.
    Player(asio::io_context& io, const Target& target, Observer& observer, const asio::ip::address& source)
        : io(io), target(target), observer(observer), source(source) {}
    ~Player() override;

    // With no name the player creates a room, which the server names, and which keeps the seat of a
    // creator who hangs up for `seatKept`.
    void enterRoom(std::string name, std::chrono::milliseconds seatKept = {});
    // Ends the connection without a word, as a device that lost the network.
    void hangUp();
    const std::string& roomName() const { return room; }

    void move();
    void pingIfIdle();

private:
    enum class Hop { NameServer, Master, GameServer };

    void hopTo(Hop next, const RoomService::Transport::Address& address);
    void onSecured() override;
    void onFrame(std::string_view body) override;
    void onEnded(RoomService::Transport::Link::Ending ending) override;
    void onResponse(const RoomService::Transport::OperationResponse& response);
    void requestRoom();
    void send(const RoomService::Wire::Message& message);

    asio::io_context& io;
    const Target& target;
    Observer& observer;
    const asio::ip::address source;
    RoomService::Wire::PeerKey key{};
    Hop hop = Hop::NameServer;
    std::unique_ptr<RoomService::Transport::Dial> dial;
    std::shared_ptr<RoomService::Transport::Link> link;
    std::string token;
    std::string room;
    bool isCreator = false;
    std::chrono::milliseconds seatKept{};
    Clock::time_point lastReceipt;
};

}  // namespace load
