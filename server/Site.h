// What the realms of one server have in common: its settings, what each address holds, and the ports.
#pragma once

#include <random>

#include "server/AddressLedger.h"
#include "server/Session.h"

namespace RoomService::Server {

struct Site {
    Settings settings;
    AddressLedger ledger{settings.perAddress, settings.maxMemory};
    CostMeter cost{};  // Of the request in hand.
    int masterPort = 0;
    int gamePort = 0;
    int roomCount = 0;
    std::mt19937 random{std::random_device()()};
};

}  // namespace RoomService::Server
