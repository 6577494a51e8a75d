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

    options.server = "[::1]:99";
    chosen = chooseRoomService(options, settings, local);
    EXPECT_EQ(chosen.nameServerAddress, "[::1]:99");
    EXPECT_EQ(chosen.trustedFingerprint, "");
    EXPECT_FALSE(chosen.beforeConnect);
}

TEST(RoomSettingsTest, WithoutAServerTheGameTakesOverWhenThePortComesFree) {
    std::optional<RoomServer> otherGame(RoomService::Server::Settings{.port = 0});
    const int port = otherGame->port();
    LocalServer local(port);
    const RoomServiceSettings chosen = chooseRoomService({}, {}, local);
    EXPECT_EQ(chosen.nameServerAddress, otherGame->address());
    chosen.beforeConnect();

    otherGame.reset();
    chosen.beforeConnect();
    EXPECT_THROW(RoomServer({.port = port}), std::runtime_error);
}

}  // namespace
}  // namespace desktop
