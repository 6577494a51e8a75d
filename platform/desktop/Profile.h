// One player's folder, locked against other processes for as long as this object lives. The system
// releases the lock of a process that dies, so a crash leaves nothing to clear away.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/FileDescriptor.h"

namespace desktop {

class Profile {
public:
    // Makes the profile if it is new. Without a name it is the first free one of player1, player2 and so on.
    // Throws std::runtime_error with a line for the user.
    Profile(const std::filesystem::path& dataDir, const std::optional<std::string>& name);

    const std::filesystem::path& folder() const { return path; }
    // Where the game may put files of its own, apart from the stored values.
    std::filesystem::path writableFolder() const { return path / "files"; }

private:
    bool tryToTake(const std::filesystem::path& folder);

    std::filesystem::path path;
    FileDescriptor lock;
};

}  // namespace desktop
