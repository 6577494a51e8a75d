// Finds the game's files by name, and knows the one folder that the game may write to.
// Any thread may call these.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

// "../share/zelvane", seen from the folder of the running program.
std::filesystem::path bundledDirectory();

// The folders in which a relative name is looked for, in order. At first, only the bundled one.
std::vector<std::filesystem::path> searchPaths();
void setSearchPaths(std::vector<std::filesystem::path> folders);

// The regular file that `name` means. An absolute name means itself.
std::optional<std::filesystem::path> resolve(std::string_view name);
bool exists(std::string_view name);

// The bytes of a file. One that cannot be read is recorded as missing, so ask `exists` about an
// optional file first.
std::optional<std::string> read(std::string_view name);

// The folder must exist. Its name is kept absolute and with a closing slash; it is empty until set.
void setWritableDirectory(const std::filesystem::path& folder);
std::string writableDirectory();

// Where a file of that name belongs in the writable folder. Nothing when there is no such folder
// or the name would lead out of it.
std::optional<std::filesystem::path> writablePath(std::string_view name);

}  // namespace engine::files
