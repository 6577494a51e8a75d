// Decides which room server the game talks to.
#pragma once

#include "RoomClient/RoomServiceSettings.h"
#include "desktop/LocalServer.h"
#include "desktop/Options.h"
#include "services/Settings.h"

namespace desktop {

// The command line overrides the settings; when neither names a server it is `local`, which has to outlive
// the result. Throws std::runtime_error with a line for the user.
RoomServiceSettings chooseRoomService(const Options& options, const Settings& settings, LocalServer& local);

}  // namespace desktop
