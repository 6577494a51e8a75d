/*
 * Checks how chooseRoomService combines command line, stored settings and local server into the
 * address to dial, the fingerprint to trust and a step to run before connecting. A named server
 * leaves that step empty; without one, the step tries to start the server in this process.
 */
#include <gtest/gtest.h>

#include "desktop/RoomSettings.h"

namespace desktop {
namespace {

using RoomService::Server::RoomServer;

TEST(RoomSettingsTest, TheCommandLineOverridesTheServerTogetherWithItsFingerprint) {
    LocalServer local;
    Options options;
    Settings settings;
    settings.nameServer = "chess.test";
    settings.fingerprint = std::string(64, 'a');
    RoomServiceSettings chosen = chooseRoomService(options, settings, local);
    EXPECT_EQ(chosen.nameServerAddress, "chess.test:4533");
    EXPECT_EQ(chosen.trustedFingerprint, settings.fingerprint);

    // The stored fingerprint belongs to chess.test. Kept for another address, it would be compared
    // with the wrong server's, so it has to go together with the name.
    options.server = "[::1]:99";
    chosen = chooseRoomService(options, settings, local);
    EXPECT_EQ(chosen.nameServerAddress, "[::1]:99");
    EXPECT_EQ(chosen.trustedFingerprint, "");
    EXPECT_FALSE(chosen.beforeConnect);
}

TEST(RoomSettingsTest, AServerIsANameOrAnIpLiteralWithAnOptionalPort) {
    LocalServer local;
    const auto chosen = [&](const std::string& server) {
        Options options;
        options.server = server;
        return chooseRoomService(options, {}, local).nameServerAddress;
    };
    // A missing port becomes 4533. A bare IPv6 literal also gains brackets, because otherwise its
    // own colons could not be told from the one before the port: "::1" is dialled as "[::1]:4533".
    for (const auto& [given, dialled] : {std::pair{"kitchen", "kitchen:4533"},
                                         {"chess.example.org:99", "chess.example.org:99"},
                                         {"xn--p1ai.example.", "xn--p1ai.example.:4533"},
                                         {"a-1.b_2", "a-1.b_2:4533"},
                                         {"10.0.0.1", "10.0.0.1:4533"},
                                         {"10.0.0.1:65535", "10.0.0.1:65535"},
                                         {"::1", "[::1]:4533"},
                                         {"::ffff:10.0.0.1", "[::ffff:10.0.0.1]:4533"},
                                         {"fe80::1%eth0", "[fe80::1%eth0]:4533"},
                                         {"[::1]", "[::1]:4533"},
                                         {"[2001:db8::7]:99", "[2001:db8::7]:99"}}) {
        EXPECT_EQ(chosen(given), dialled);
    }
    // DNS allows 63 characters in a label, so this is one too many.
    const std::string longLabel(64, 'a');
    for (const std::string& malformed :
         std::vector<std::string>{"a:b:c",       "[::1",       "::1]",        "::::",
                                  "1::2::3",     "[::1]:",     "[::1]x",      "[]:4",
                                  "[kitchen]:4", "[10.0.0.1]", "a name",      "tab\there",
                                  ":4533",       "host:",      "host:0",      "127.0.0.1:99999",
                                  "host:port",   "host:-1",    "-host",       "host-",
                                  "a..b",        ".a",         "10.0.0.256",  "1.2.3",
                                  "h\u00f6st",   "fe80::1%",   "fe80::1%a b", "a.b/c",
                                  "user@host",   longLabel}) {
        EXPECT_THROW(chosen(malformed), std::runtime_error) << malformed;
    }
}

TEST(RoomSettingsTest, WithoutAServerTheGameTakesOverWhenThePortComesFree) {
    // Port 0 lets the system pick a free port, so the test does not collide with a game that is
    // really running.
    std::optional<RoomServer> otherGame(RoomService::Server::Settings{.port = 0});
    const int port = otherGame->port();
    LocalServer local(port);
    const RoomServiceSettings chosen = chooseRoomService({}, {}, local);
    EXPECT_EQ(chosen.nameServerAddress, otherGame->address());
    // The port is still taken here, and the step has to accept that without throwing.
    chosen.beforeConnect();

    otherGame.reset();
    chosen.beforeConnect();
    // Nobody but `local` can hold the port now, so the failure to open a second server on it
    // proves the takeover.
    EXPECT_THROW(RoomServer({.port = port}), std::runtime_error);
}

}  // namespace
}  // namespace desktop
