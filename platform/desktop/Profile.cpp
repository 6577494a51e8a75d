/*
 * Claims a profile by creating its folder and locking a file inside it. `tryToTake` has three
 * outcomes: true when the lock is won, false when another holder has it, and an exception when the
 * folder cannot be used. The search for a free number depends on that difference, since an
 * unwritable disk would otherwise keep it counting for ever.
 */
#include "desktop/Profile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 32;

// The name becomes a single folder under "profiles"; without slashes and dots it cannot point
// anywhere else.
bool isPlainName(const std::string& name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return !name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, isPlain);
}

std::runtime_error unwritable(const fs::path& folder, std::error_code reason) {
    return std::runtime_error(fmt::format("cannot write to {}: {}", folder.string(), reason.message()));
}

}  // namespace

Profile::Profile(const fs::path& dataDir, const std::optional<std::string>& name) {
    const fs::path profiles = fs::absolute(dataDir) / "profiles";
    if (!name) {
        // With player1 and player2 locked by other games, the third try takes player3.
        int number = 1;
        while (!tryToTake(profiles / fmt::format("player{}", number))) ++number;
    } else if (!isPlainName(*name)) {
        throw std::runtime_error(
            fmt::format("\"{}\" is not a profile name: use up to {} letters, digits, \"-\" and \"_\"", *name,
                        kLongestName));
    } else if (!tryToTake(profiles / *name)) {
        throw std::runtime_error(fmt::format("the profile \"{}\" is in use by another running game", *name));
    }
}

bool Profile::tryToTake(const fs::path& folder) {
    // Set first because `writableFolder` is built from it; a failed try is overwritten by the
    // next.
    path = folder;
    std::error_code error;
    // Making the inner folder also makes the profile folder, which must exist before the lock file
    // can be opened.
    fs::create_directories(writableFolder(), error);
    if (error) throw unwritable(folder, error);

    // Closed on exec, or a browser started from the game would hold the lock after it.
    lock = FileDescriptor(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (lock.isOpen() && flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    throw unwritable(folder, {errno, std::generic_category()});
}

}  // namespace desktop
