// Everything that a phone would offer the game, in its desktop form, for one profile. While this lives
// it fills the bridge's table and stands behind both plugins. The engine may come and go within its life.
#pragma once

#include <filesystem>

#include "engine/io/KeyValueStore.h"
#include "services/desktop/GameFacts.h"
#include "services/desktop/Launcher.h"
#include "services/desktop/Neighbours.h"
#include "services/desktop/PhotoPicker.h"
#include "services/desktop/SandboxNetwork.h"
#include "services/desktop/SandboxStore.h"
#include "services/desktop/Sheets.h"

namespace desktop {

class DesktopServices {
public:
    // Throws std::runtime_error, with a line for the user, when the profile's values cannot be used.
    DesktopServices(const std::filesystem::path& profileFolder, GameFacts facts, Launcher launcher);
    ~DesktopServices();

private:
    void provideStorage();
    void provideDevice();
    void provideAdverts();
    void provideLinks();
    void provideLeaderboard();

    void introduceSoon();
    void showAdvert();
    void open(const std::string& address);
    void showLeaderboard();

    GameFacts game;
    Launcher launcher;
    engine::KeyValueStore values;
    Neighbours neighbours;
    Sheets sheets{game};
    PhotoPicker photoPicker{sheets};
    SandboxStore store{game, sheets};
    SandboxNetwork network{values, neighbours, sheets};
    Lifetime lifetime;
};

}  // namespace desktop
