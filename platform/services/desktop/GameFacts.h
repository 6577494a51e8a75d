// What the desktop's services need to know of the game, which lies above them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace desktop {

struct GameFacts {
    struct Player {
        std::string name;
        std::string picture;  // An address, or empty.

        bool operator==(const Player&) const = default;
    };

    struct Offer {
        std::string productId;
        float price = 0;
        int coins = 0;
    };

    // All three in the player's language.
    std::function<std::string(const std::string& key)> text;
    std::function<std::string(std::int64_t)> number;
    std::function<std::string()> fontFile;

    std::function<Player()> player;
    std::function<std::vector<Offer>()> offers;
};

}  // namespace desktop
