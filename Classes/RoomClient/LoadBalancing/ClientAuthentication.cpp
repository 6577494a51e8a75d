// Choosing a region on the name server, and authenticating on every server.
#include <algorithm>
#include <numeric>

#include "RoomClient/LoadBalancing/Client.h"

namespace RoomService::LoadBalancing {
namespace {

using Common::DebugLevel;

constexpr unsigned kPingsPerRegion = 5;

enum class EncryptionKey : Byte { Mode = 0, Secret = 1 };
enum class EncryptionMode : Byte { Payload = 0, Datagram = 10 };

// An empty result means that the code names no cause of its own; onAuthentication then keeps the
// cause already stored.
std::optional<DisconnectCause> causeOfRefusal(int returnCode) {
    switch (returnCode) {
        case ErrorCode::BadToken: return DisconnectCause::AuthRejected;
        case ErrorCode::ServerFull: return DisconnectCause::ServerFull;
        case ErrorCode::BadRegion: return DisconnectCause::RegionRejected;
        case ErrorCode::NotAllowedNow: return DisconnectCause::StateRejected;
        case ErrorCode::CustomAuthRejected: return DisconnectCause::CustomAuthRejected;
        default: return std::nullopt;
    }
}

// Times beyond `count` are ignored, so regions are compared on equally many pings. The list must
// hold at least `count` entries. Division drops the remainder: 20, 21 and 24 with a count of 3
// give 65 / 3 = 21.
unsigned averageOfFirst(const JVector<unsigned>& times, unsigned count) {
    return count == 0 ? 0 : std::accumulate(times.begin(), times.begin() + count, 0U) / count;
}

}  // namespace

bool Client::authenticate() {
    // Without a secret the request asks for encryption; once takeSecret has stored one, later
    // requests do not.
    const bool encrypted = authValues.getSecret().empty();
    return peer->opAuthenticate(appId, appVersion, encrypted, authValues, autoLobbyStats, selectedRegion);
}

bool Client::authenticateIn(const JString& region) {
    selectedRegion = region;
    return authenticate();
}

bool Client::opGetRegions(bool encrypted, const JString& applicationId) {
    return peer->opGetRegions(encrypted, applicationId);
}

bool Client::selectRegion(const JString& region) {
    // In another mode the check fails first, so selectedRegion stays as it was and nothing is
    // sent.
    return allowedIf(regionSelectionMode == RegionSelectionMode::SELECT, __func__,
                     "this function should only be called, when you have explicitly specified in the "
                     "constructor to use RegionSelectionMode::SELECT.") &&
           authenticateIn(region);
}

bool Client::opCustomAuthenticationSendNextStepData(const AuthenticationValues& values) {
    if (state != ClientState::AuthStepPending) return false;
    // Back to the state in which onAuthentication treats the next answer as the name server's.
    // Without this it would be taken for an arrival.
    state = ClientState::NameServerUp;
    // Replaces the stored values whole, user ID and secret included, so the caller must pass all
    // that should be kept.
    authValues = values;
    return authenticate();
}

void Client::takeSecret(const Dictionary& parameters) {
    const auto* secret = parameters.find<JString>(ParameterCode::Secret);
    // An answer without a secret leaves the earlier one in place.
    if (secret == nullptr) return;
    Internal::AuthenticationValuesSecretSetter::setSecret(authValues, *secret);
    logger.log(DebugLevel::Info, "Server returned secret");
    listener.onSecretReceival(*secret);
}

void Client::onRegionList(const Transport::OperationResponse& response) {
    // Else the connection would wait for nothing until the server ends it.
    if (failed("GetRegions", response))
        return handleConnectionFlowError(state, response.returnCode, response.debugMessage);
    availableRegions = response.parameters.get<JVector<JString>>(ParameterCode::Region);
    availableRegionServers = response.parameters.get<JVector<JString>>(ParameterCode::Address);
    // Brings the servers to one per region, padding with empty addresses or cutting, because
    // onPingResponse uses one index for both lists.
    availableRegionServers.resize(availableRegions.size());
    pingResults.clear();

    if (regionSelectionMode == RegionSelectionMode::SELECT) {
        // The flow stops here until the game calls selectRegion. The listener is told even when
        // the list is empty.
        listener.onAvailableRegions(availableRegions, availableRegionServers);
    } else if (availableRegions.empty()) {
        logger.log(DebugLevel::Errors, "the name server offers no region");
    } else if (regionSelectionMode != RegionSelectionMode::BEST) {
        authenticateIn(availableRegions.front());
    } else if (regionWithBestPing.empty()) {
        pingBestRegion(kPingsPerRegion);
    } else {
        // The result of an earlier ping is used again, which saves a new round.
        authenticateIn(regionWithBestPing);
    }
}

void Client::pingBestRegion(unsigned pings) {
    logger.log(DebugLevel::Info, "{}", __func__);
    for (const JString& server : availableRegionServers) peer->pingServer(server, pings);
    pingResults.assign(availableRegionServers.size(), {});
    pingsPerRegion = pings;
}

void Client::onPingResponse(const JString& address, unsigned roundTripMs) {
    // Regions that share a server are settled early, and a ping can outlast its connection.
    if (pingResults.empty() || state != ClientState::NameServerUp) return;
    for (std::size_t i = 0; i < pingResults.size(); ++i) {
        // Two regions on one server are pinged separately, and each answer counts for both. With 5
        // pings per region, 10 answers are due, and both regions are complete after the first 5.
        if (availableRegionServers[i] == address) pingResults[i].push_back(roundTripMs);
    }
    if (std::ranges::any_of(pingResults, [&](const auto& times) { return times.size() < pingsPerRegion; }))
        return;

    // On a tie the region listed first wins: averages of 40, 25 and 25 pick the second region.
    const auto best = std::ranges::min_element(
        pingResults, {}, [&](const auto& times) { return averageOfFirst(times, pingsPerRegion); });
    regionWithBestPing = availableRegions[best - pingResults.begin()];
    // Emptied before authenticating, so that answers still to come stop at the check at the top
    // and cannot start a second authentication.
    pingResults.clear();
    authenticateIn(regionWithBestPing);
}

void Client::onAuthentication(const Transport::OperationResponse& response) {
    if (response.returnCode != ErrorCode::Ok) {
        logger.log(DebugLevel::Errors, "authentication failed with errorcode {}: {}", response.returnCode,
                   response.debugMessage);
        // Set before the error is handled; a code without a cause of its own does not wipe out an
        // earlier one.
        disconnectedCause = causeOfRefusal(response.returnCode).value_or(disconnectedCause);
        return handleConnectionFlowError(state, response.returnCode, response.debugMessage);
    }
    // The name server's answer leads on to a master and is not an arrival. On a game server
    // takeIdentity is skipped, since it may replace the local player.
    if (state == ClientState::NameServerUp) return onNameServerAuthentication(response.parameters);
    if (state == ClientState::MasterUp || state == ClientState::MasterUpAgain)
        takeIdentity(response.parameters);
    onArrivalAndAuthentication();
}

void Client::takeIdentity(const Dictionary& parameters) {
    if (const auto* userID = parameters.find<JString>(ParameterCode::UserId)) {
        authValues.setUserID(*userID);
        // Replacing the player comes before the nickname is set, so that the nickname lands on the
        // new player. If the server sends none, the old name has been carried over.
        replaceLocalPlayer(Player::kNoNumber, *userID);
        logger.log(DebugLevel::Info, "Setting userID sent by server: {}", *userID);
    }
    if (const auto* nickname = parameters.find<JString>(ParameterCode::Nickname)) {
        getLocalPlayer().setName(*nickname);
        logger.log(DebugLevel::Info, "Setting nickname sent by server: {}", *nickname);
    }
}

void Client::takeEncryptionData(const Dictionary& data) {
    switch (static_cast<EncryptionMode>(data.get<Byte>(EncryptionKey::Mode))) {
        case EncryptionMode::Payload:
            return peer->initUserDataEncryption(data.get<JVector<Byte>>(EncryptionKey::Secret));
        case EncryptionMode::Datagram:
            return logger.log(DebugLevel::Errors, "UDP packet encryption is not supported on this platform.");
    }
    // The cast accepts any byte, so a mode that matches neither case ends up here. It is logged,
    // and authentication goes on.
    logger.log(DebugLevel::Errors, "Unsupported encryption mode!");
}

void Client::onNameServerAuthentication(const Dictionary& parameters) {
    takeIdentity(parameters);
    if (const auto* data = parameters.find<Dictionary>(ParameterCode::EncryptionData))
        takeEncryptionData(*data);
    // The current cluster serves as the default when the answer names none.
    cluster = parameters.get(ParameterCode::Cluster, cluster);
    if (parameters.contains(ParameterCode::Data)) {
        // The state is set before the callback because the listener may answer from inside it, and
        // opCustomAuthenticationSendNextStepData refuses in any other state. Returning here keeps
        // the connection open for the next step.
        state = ClientState::AuthStepPending;
        return listener.onCustomAuthenticationIntermediateStep(
            parameters.get<Dictionary>(ParameterCode::Data));
    }
    masterServerAddress = parameters.get<JString>(ParameterCode::Address);
    // Authentication is complete, so the name server is left; the master's address has to be
    // stored by now.
    closeConnection(ClientState::NameServerClosing);
}

}  // namespace RoomService::LoadBalancing
