// A line of the friends' ranking: a friend on the social network, or the local player.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

struct FriendFBInfo {
    FriendFBInfo(std::string id, std::string name, std::string pictureUrl, std::int64_t score)
        : id(std::move(id)), name(std::move(name)), pictureUrl(std::move(pictureUrl)), score(score) {}

    std::string id;
    std::string name;
    std::string pictureUrl;  // May be empty.
    std::int64_t score;
    int rank = 0;  // From 1, once the list has been ranked.
};
