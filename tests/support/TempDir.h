// A folder of one test's own, removed with all it holds when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(std::string_view name) const { return folder / name; }

    // Makes a file, and the folders on the way to it.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;
    // Empty for a missing file.
    std::string read(std::string_view name) const;

private:
    std::filesystem::path folder;
};
