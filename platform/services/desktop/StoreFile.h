// The files of a profile's stored values. SQLite takes an empty file for a new store, so a file cut to
// nothing would pass for a new player; a store that has been opened once is never empty.
#pragma once

#include <filesystem>

namespace desktop {

// The same path. Throws engine::DatabaseError, and leaves the file alone, when it is there but empty.
std::filesystem::path checkedStoreFile(const std::filesystem::path& file);

}  // namespace desktop
