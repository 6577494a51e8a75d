// Puts one player's desktop under the game: the settings, the profile, the services and the room server.
// Make it before the engine, so that an unusable setting opens no window.
#pragma once

#include "desktop/LocalServer.h"
#include "desktop/Options.h"
#include "desktop/Profile.h"
#include "services/desktop/DesktopServices.h"

namespace desktop {

class Host {
public:
    // Throws std::runtime_error with a line for the user.
    Host(const Options& options, Launcher launcher);
    ~Host();

private:
    LocalServer localServer;
    std::optional<Profile> profile;
    std::optional<DesktopServices> services;
};

}  // namespace desktop
