// The players of this machine, in one file that all their profiles share. The game can do without
// it: when the file cannot be used, that is logged and nobody is listed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Database.h"
#include "services/desktop/GameFacts.h"

namespace desktop {

class Neighbours {
public:
    // A score is reported to each of the two services separately.
    enum class Service { Leaderboard, SocialNetwork };

    struct Entry {
        std::string id;
        GameFacts::Player player;
        std::int64_t score = 0;
        bool isSelf = false;
    };

    // The neighbours are the profiles whose folders lie beside this one.
    Neighbours(std::filesystem::path profileFolder, std::string deviceId, const GameFacts& game);

    std::string profileName() const { return folder.filename(); }
    const std::string& ownId() const { return deviceId; }

    // Lets the others see the player's present name and picture.
    void introduce();
    void setScore(Service service, std::int64_t score);

    // Everybody, the highest score first.
    std::vector<Entry> list(Service service);

private:
    std::vector<engine::Database::Row> run(const std::string& sql,
                                           std::initializer_list<std::string_view> arguments = {});

    std::filesystem::path folder;
    std::string deviceId;
    const GameFacts& game;
    std::optional<engine::Database> database;
    std::optional<GameFacts::Player> introduced;
};

}  // namespace desktop
