// An address that holds as many rooms as it may in the default lobby, each listed with a property of 1.9 KB,
// and flips that property in every one of them ten times a second, so that every member of the lobby would
// be sent each flip: for the tests and the bench alike.
#pragma once

#include <chrono>
#include <list>
#include <string>
#include <thread>

#include "tests/server/Attackers.h"

namespace RoomService::Server {

class ListingFlipper final : public Attack {
public:
    static constexpr int kRooms = 64;  // As many as one address may hold.
    static constexpr std::size_t kListingBytes = 1'900;

    // The rooms are made at once; they flip from `flip` on, until `hold`.
    ListingFlipper(std::string nameServer, const char* address)
        : nameServer(std::move(nameServer)), address(address) {
        begin();
    }
    ~ListingFlipper() override { stop(); }

    void flip() { flipping = true; }
    void hold() { flipping = false; }
    // The rooms are listed, whether or not they flip yet.
    bool areListed() const { return listed; }

private:
    struct Host {
        explicit Host(const char* address) : visitor(address) {}

        Visitor visitor;
        int unanswered = 0;
    };

    // So many flips of one room may wait for the server at once; an address over its budget waits.
    static constexpr int kMostUnanswered = 4;

    static Hashtable listing(char filler) { return {{"ballast", JString(kListingBytes, filler)}}; }

    void run() override {
        std::list<Host> hosts;
        while (hosts.size() < kRooms) {
            Visitor& host = hosts.emplace_back(address).visitor;
            Hashtable properties = listing('x');
            properties.put(RoomProperty::ListedInLobby, JVector<JString>{"ballast"});
            if (host.logIn(nameServer) != ErrorCode::Ok ||
                host.holdRoom({{ParameterCode::RoomProperties, properties}}) != ErrorCode::Ok)
                return;
        }
        listed = true;
        for (int round = 0; !stopped; ++round) {
            underWay = underWay || flipping;
            const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
            const Transport::OperationRequest change{
                OperationCode::SetProperties,
                {{ParameterCode::Properties, listing(round % 2 == 0 ? 'y' : 'x')}}};
            for (Host& host : hosts) {
                Visitor& visitor = host.visitor;
                visitor.peer.service();
                for (const OperationResponse& answer : visitor.responses) {
                    --host.unanswered;
                    refused += answer.returnCode != ErrorCode::Ok;
                    gained += answer.returnCode == ErrorCode::Ok;
                }
                visitor.responses.clear();
                visitor.events.clear();
                if (flipping && host.unanswered < kMostUnanswered) {
                    visitor.peer.opCustom(change);
                    ++host.unanswered;
                }
                visitor.peer.sendOutgoingCommands();
            }
            std::this_thread::sleep_until(next);
        }
    }

    const std::string nameServer;
    const char* const address;
    std::atomic<bool> flipping = false;
    std::atomic<bool> listed = false;
};

}  // namespace RoomService::Server
