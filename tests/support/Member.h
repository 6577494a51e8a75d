// A player whose stored values a test chooses before the device starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

struct Member {
    std::string name;  // Also that of the profile.
    std::int64_t money = 26'000;
    std::int64_t exp = 300;
    bool hasHadFirstGift = true;
    std::map<std::string, std::string> stored{};  // Further values of the device.
};

void storeProfile(const Member& member, const std::filesystem::path& dataDir);
