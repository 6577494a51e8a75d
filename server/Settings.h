// What can be chosen about a room server. The defaults suit a real one; tests shorten the times.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

#include "transport/Codes.h"

namespace RoomService::Server {

// What one source address may hold at once, and how fast it may connect: enough for a household or a
// school of some thirty players behind one address. A player's hop overlaps two connections, and a broken
// one lingers until TCP notices.
struct AddressLimits {
    int connections = 128;  // Before and after authentication.
    int players = 96;       // Authenticated connections to the master and the game server.
    int rooms = 64;         // Rooms that its connections made and have not left to others.
    // Promises of a seat, the companions named with them, and seats active and inactive, in all rooms.
    int seats = 128;
    // New connections, and with them TLS handshakes: so many at once, refilled at so many a second.
    int connectionBurst = 120;
    int connectionsPerSecond = 30;
    // What its sessions ask of the server together, in the units of each session's own budget below.
    int requestBurst = 40'000;
    int requestsPerSecond = 10'000;
};

struct Settings {
    std::string listenAddress = "127.0.0.1";
    // The name server's; the master is 3 below it and the game server 2 below. 0 picks free ports.
    int port = kNameServerPort;
    // The name under which clients are sent on to the next hop. Empty: the address that they reached.
    std::string publicHost{};

    // A certificate chain and its key, as PEM. Without them the server makes a certificate,
    // and keeps it in `dataDir` when there is one.
    std::filesystem::path certificateFile{};
    std::filesystem::path keyFile{};
    std::filesystem::path dataDir{};

    int maxPlayers = 20'000;
    int maxRooms = 50'000;
    // What the server may hold for rooms and players in all: properties, seats, players' connections and
    // the output that waits for them.
    std::size_t maxMemory = std::size_t{1'024} << 20;
    AddressLimits perAddress{};
    // What the clients of one address may be owed and not have read, all their connections together: as much
    // as four connections that each fill their own bound, so that a household's players can each be sent a
    // long list of rooms at once.
    std::size_t unreadPerAddress = 32 << 20;
    // The times to live that a room may ask for, for an inactive seat and for an empty room. The game
    // asks for one turn, three minutes at most; a room in which nobody is connected ends after
    // `longestAbandonment` anyway.
    std::chrono::milliseconds longestPlayerTtl{600'000};
    std::chrono::milliseconds longestEmptyRoomTtl{600'000};

    // From accepting a connection to its authentication.
    std::chrono::milliseconds timeToAuthenticate{15'000};
    // How long a connection that is in no room may say nothing before it is closed. A running game pings
    // every few seconds; a minimised one says nothing, and connects again when it comes back.
    std::chrono::milliseconds longestSilence{60'000};
    // How long a seat or a room name promised on the master waits for its player.
    std::chrono::milliseconds seatHold{15'000};
    // How long a room in which nobody is connected can last, whatever times to live it asked for.
    std::chrono::milliseconds longestAbandonment{600'000};
    // How often room-list changes are sent and everything that expires is looked at.
    std::chrono::milliseconds tick{100};
    // How often players on the master get statistics.
    std::chrono::milliseconds statisticsInterval{5'000};

    // How often one source address may come into one room, at once and over time. Every entry makes the
    // devices in the room answer the newcomer. At once: the largest room full, twice over.
    int roomEntryBurst = 100;
    double roomEntriesPerSecond = 1;

    // What a client may ask of the server, at once and over time. A small request costs 1.
    int requestBurst = 4'000;
    int requestsPerSecond = 1'000;
};

}  // namespace RoomService::Server
