/*
 * Keeps one row for each profile in a database beside the profile folders. Both writing a score
 * and listing first call introduce, so the player's own row is up to date. All statements go
 * through run, which turns a missing database or a failed statement into an empty result.
 */
#include "services/desktop/Neighbours.h"

#include <cstdlib>

#include "base/Log.h"

namespace desktop {
namespace {

// A placeholder cannot stand for a column, so the name is joined into the SQL; it comes from these
// two constants only.
std::string columnOf(Neighbours::Service service) {
    return service == Neighbours::Service::Leaderboard ? "leaderboard_score" : "social_score";
}

}  // namespace

Neighbours::Neighbours(std::filesystem::path profileFolder, std::string deviceId, const GameFacts& game)
    : folder(std::move(profileFolder)), deviceId(std::move(deviceId)), game(game) {
    try {
        database.emplace(folder.parent_path() / "neighbours.db");
    } catch (const engine::DatabaseError& error) {
        logging::error("no friends and no leaderboard: {}", error.what());
    }
    run("CREATE TABLE IF NOT EXISTS players (profile TEXT PRIMARY KEY, id TEXT, name TEXT, picture TEXT,"
        " leaderboard_score INTEGER DEFAULT 0, social_score INTEGER DEFAULT 0)");
    // A profile that was deleted and made again is another player.
    run("DELETE FROM players WHERE profile = ? AND id <> ?", {profileName(), ownId()});
}

// The first call always writes, since `introduced` starts empty. On a conflict only name and
// picture change, so the scores survive.
void Neighbours::introduce() {
    const GameFacts::Player player = game.player();
    if (introduced == player) return;
    introduced = player;
    run("INSERT INTO players (profile, id, name, picture) VALUES (?1, ?2, ?3, ?4)"
        " ON CONFLICT (profile) DO UPDATE SET name = ?3, picture = ?4",
        {profileName(), ownId(), player.name, player.picture});
}

void Neighbours::setScore(Service service, std::int64_t score) {
    // The update needs a row to work on, and this makes one for a new profile.
    introduce();
    run("UPDATE players SET " + columnOf(service) + " = ? WHERE profile = ?",
        {std::to_string(score), profileName()});
}

std::vector<Neighbours::Entry> Neighbours::list(Service service) {
    // The order must match that of the selected columns.
    enum Column { Profile, Id, Name, Picture, Score };
    introduce();
    std::vector<Entry> entries;
    for (const auto& row : run("SELECT profile, id, name, picture, " + columnOf(service) +
                               " AS score FROM players ORDER BY score DESC, profile")) {
        std::error_code ignored;
        // A profile without a folder is left out but keeps its row. An error while looking counts
        // as no folder.
        if (!std::filesystem::exists(folder.parent_path() / row[Profile], ignored)) continue;
        entries.push_back({row[Id],
                           {row[Name], row[Picture]},
                           std::atoll(row[Score].c_str()),
                           row[Profile] == profileName()});
    }
    return entries;
}

// Callers cannot tell a failure from a statement without rows.
std::vector<engine::Database::Row> Neighbours::run(const std::string& sql,
                                                   std::initializer_list<std::string_view> arguments) {
    try {
        if (database) return database->run(sql, arguments);
    } catch (const engine::DatabaseError& error) {
        logging::error("{}", error.what());
    }
    return {};
}

}  // namespace desktop
