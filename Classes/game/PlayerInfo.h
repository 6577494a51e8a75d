// What is known of one player: the local one, a member of the room or the rival of a replay.
#pragma once

#include <cstdint>
#include <string>

struct PlayerInfo {
    static constexpr int kNoNumber = -1;

    std::string id;
    // Empty: the default picture. Equal to the name: a texture cached under that text. Else an address.
    std::string avatar;
    std::string name;
    std::int64_t money = 0;
    std::int64_t exp = 0;
    int number = kNoNumber;  // The actor number; only records of a room's members have one.
    std::string gameVersion;
    std::string language;
};
