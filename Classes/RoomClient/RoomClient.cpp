/*
 * Builds the shared client on first use, from settings that the host stored beforehand.
 */
#include "RoomClient/RoomClient.h"

#include "base/Immortal.h"

namespace {

RoomServiceSettings& hostSettings() {
    static Immortal<RoomServiceSettings> settings;
    return *settings;
}

}  // namespace

void RoomClient::configure(RoomServiceSettings settings) {
    hostSettings() = std::move(settings);
}

RoomClient* RoomClient::getInstance() {
    // Only the first call reads the settings; a later configure does not reach this client.
    static Immortal<RoomClient> instance(hostSettings());
    return instance.get();
}

RoomClient::RoomClient(RoomServiceSettings settings) : NetworkLogic(std::move(settings)) {
    client.setAutoJoinLobby(!isNotAutoJoinLobby());
}
