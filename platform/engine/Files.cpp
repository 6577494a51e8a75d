/*
 * Turns names into paths by way of two shared values, the search folders and the writable folder,
 * both behind one mutex. Lookups work on a copy of the folder list, so the lock is not held while
 * the disk is searched. `read` builds on `resolve` and reports a failure of either step as a
 * missing file; `writablePath` only works out a path and creates nothing.
 */
#include "engine/Files.h"

#include <algorithm>
#include <fstream>
#include <mutex>

#include "base/Immortal.h"
#include "engine/Missing.h"

namespace engine::files {
namespace fs = std::filesystem;
namespace {

struct Folders {
    std::mutex mutex;
    std::vector<fs::path> search{bundledDirectory()};
    std::string writable;
};

Folders& folders() {
    static Immortal<Folders> instance;
    return *instance;
}

bool isRegularFile(const fs::path& path) {
    std::error_code error;
    // With an error code, a path that cannot be examined counts as no file and does not throw.
    return fs::is_regular_file(path, error);
}

// The system would read such a name only up to its first zero.
bool holdsZero(std::string_view name) {
    return name.find('\0') != std::string_view::npos;
}

std::optional<std::string> readWhole(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string, not nullopt. A file that shrank after its size was
    // taken fails here.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace

fs::path bundledDirectory() {
    std::error_code error;
    // For /opt/game/bin/zelvane the two parent steps give /opt/game, and the result is
    // /opt/game/share/zelvane. If the link cannot be read, the path is the relative share/zelvane.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share" / "zelvane";
}

std::vector<fs::path> searchPaths() {
    const std::scoped_lock lock(folders().mutex);
    return folders().search;
}

void setSearchPaths(std::vector<fs::path> paths) {
    const std::scoped_lock lock(folders().mutex);
    folders().search = std::move(paths);
}

std::optional<fs::path> resolve(std::string_view name) {
    if (holdsZero(name)) return std::nullopt;
    const fs::path path(name);
    if (path.is_absolute()) return isRegularFile(path) ? std::optional(path) : std::nullopt;
    // The first folder that has the file wins, so earlier folders override later ones.
    for (const fs::path& folder : searchPaths()) {
        if (fs::path candidate = folder / path; isRegularFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool exists(std::string_view name) {
    return resolve(name).has_value();
}

std::optional<std::string> read(std::string_view name) {
    const auto path = resolve(name);
    auto bytes = path ? readWhole(*path) : std::nullopt;
    if (!bytes) missing::report(missing::Kind::File, name);
    return bytes;
}

void setWritableDirectory(const fs::path& folder) {
    const std::scoped_lock lock(folders().mutex);
    // Joining with "" adds the closing slash. An empty folder is kept empty, which `writablePath`
    // takes to mean that none is set.
    folders().writable = folder.empty() ? "" : (fs::absolute(folder) / "").string();
}

std::string writableDirectory() {
    const std::scoped_lock lock(folders().mutex);
    return folders().writable;
}

std::optional<fs::path> writablePath(std::string_view name) {
    const std::string folder = writableDirectory();
    const fs::path path(name);
    // "saves/a.txt" passes. "/a.txt", "../a.txt" and "saves/", which has no file name, do not.
    // Steps are compared whole, so "a..b" is allowed.
    const bool isPlain = path.is_relative() && path.has_filename() && !holdsZero(name) &&
                         std::none_of(path.begin(), path.end(),
                                      [](const fs::path& step) { return step == ".." || step == "."; });
    if (folder.empty() || !isPlain) return std::nullopt;
    return folder / path;
}

}  // namespace engine::files
