// A folder of one test's own, removed with all it holds when the test ends.
#pragma once

#include <filesystem>
#include <string_view>

class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return folder; }

    // Makes a file, and the folders on the way to it.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path folder;
};
