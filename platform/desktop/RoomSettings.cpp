/*
 * Merges the command line and the settings into what the room client needs, and rejects a
 * malformed server or fingerprint before anything connects. A named server goes through
 * `withPort`, which completes the address, parses it and accepts an IPv4 literal, an IPv6 literal
 * or a host name. When no server is named, the result points at the local server and carries a
 * callback that starts it on demand.
 */
#include "desktop/RoomSettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include <arpa/inet.h>
#include <fmt/core.h>

#include "RoomClient/LoadBalancing/ServerAddress.h"
#include "transport/Address.h"
#include "transport/TransportPeer.h"

namespace desktop {
namespace {

// The DNS limits, counted without the final dot of a name.
constexpr std::size_t kLongestName = 253;
constexpr std::size_t kLongestLabel = 63;

bool isLiteral(int family, const std::string& host) {
    // Sized for an IPv6 address, which leaves room for the four bytes of an IPv4 one.
    std::array<unsigned char, sizeof(in6_addr)> bytes{};
    return inet_pton(family, host.c_str(), bytes.data()) == 1;
}

// An IPv6 literal, with a zone for a link-local one as in fe80::1%eth0.
bool isIpv6(std::string_view host) {
    // inet_pton does not take a zone, so it is checked apart and cut off. In fe80::1%eth0 the sign
    // is at index 7, the zone is "eth0" and "fe80::1" goes to the parser. Without a sign,
    // `percent` is npos and the whole text is kept.
    const std::size_t percent = host.find('%');
    if (percent != std::string_view::npos) {
        const std::string_view zone = host.substr(percent + 1);
        const auto isZoneCharacter = [](unsigned char c) {
            return std::isalnum(c) || c == '.' || c == '-' || c == '_';
        };
        if (zone.empty() || !std::ranges::all_of(zone, isZoneCharacter)) return false;
    }
    return isLiteral(AF_INET6, std::string(host.substr(0, percent)));
}

bool isLabel(std::string_view label) {
    const auto isLabelCharacter = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return !label.empty() && label.size() <= kLongestLabel && !label.starts_with('-') &&
           !label.ends_with('-') && std::ranges::all_of(label, isLabelCharacter);
}

// Labels joined by dots, with an optional final dot. The last label is not all digits, or 1.2.3 would be
// a name.
bool isHostName(std::string_view name) {
    // Only one dot goes: "a.." becomes "a.", whose last label is empty and is refused.
    if (name.ends_with('.')) name.remove_suffix(1);
    if (name.empty() || name.size() > kLongestName) return false;
    std::size_t start = 0;
    // For "a.b" the loop checks "a" and sets `start` to 2; "b" is left for the stricter test of
    // the last label.
    for (std::size_t dot = name.find('.'); dot != std::string_view::npos; dot = name.find('.', start)) {
        if (!isLabel(name.substr(start, dot - start))) return false;
        start = dot + 1;
    }
    const std::string_view last = name.substr(start);
    return isLabel(last) && !std::ranges::all_of(last, [](unsigned char c) { return std::isdigit(c); });
}

// Brackets are for IPv6 alone, which needs no brackets where no port follows.
bool isHost(const std::string& host, bool isBracketed) {
    if (isBracketed || host.find(':') != std::string::npos) return isIpv6(host);
    return isLiteral(AF_INET, host) || isHostName(host);
}

std::string withPort(const std::string& server) {
    using namespace RoomService;
    std::string address = LoadBalancing::addPortToAddress(server, LoadBalancing::ServerType::NameServer,
                                                          Transport::ConnectionProtocol::Tcp);
    // The check is made on the completed address, the very string that is returned, while the
    // error quotes what the user wrote.
    const auto parsed = Transport::Address::parse(address);
    if (parsed && isHost(parsed->host, address.starts_with('['))) return address;
    throw std::runtime_error(
        fmt::format("\"{}\" is not a server's address: expected HOST or HOST:PORT", server));
}

}  // namespace

RoomServiceSettings chooseRoomService(const Options& options, const Settings& settings, LocalServer& local) {
    // The fingerprint in the settings belongs to the server in the settings.
    const bool isOverridden = !options.server.empty();
    const std::string& server = isOverridden ? options.server : settings.nameServer;
    // With --server alone the fingerprint is empty, even if the settings hold one. With
    // --fingerprint alone it replaces the stored one and applies to the server in the settings.
    const std::string& fingerprint =
        isOverridden || !options.fingerprint.empty() ? options.fingerprint : settings.fingerprint;

    if (!fingerprint.empty() && !RoomService::Transport::parseFingerprint(fingerprint)) {
        throw std::runtime_error("a fingerprint is the 64 hex digits that the server prints when it starts");
    }
    if (!server.empty()) return {settings.applicationId, withPort(server), fingerprint};

    // No server is named at this point, so the fingerprint would have nothing to vouch for.
    if (!fingerprint.empty())
        throw std::runtime_error("a fingerprint needs a server: name one with --server");
    return {.applicationId = settings.applicationId,
            .nameServerAddress = local.address(),
            .beforeConnect = [&local] {
                // Does nothing while this process already runs the server. Otherwise it tries for
                // the port again, so this game can take over once the one that held it has ended.
                local.startUnlessRunning();
                return std::nullopt;
            }};
}

}  // namespace desktop
