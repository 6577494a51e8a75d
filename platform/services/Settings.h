// Addresses and credentials of outside services. None has a built-in value, and none is ever logged.
#pragma once

#include <array>
#include <filesystem>
#include <string>

struct Settings {
    // The gateway that takes an access key, one for each game type, and answers in JSON.
    struct GatewayA {
        struct Profile {
            std::string accessKey;
            std::string secret;
        };
        std::string url;
        std::array<Profile, 3> profiles;
    };

    // The gateway that takes a merchant's account and answers in fields separated by "|".
    struct GatewayB {
        std::string url;
        std::string merchantId;
        std::string merchantAccount;
        std::string merchantPassword;
    };

    std::string applicationId;  // Players meet only those with the same one.
    std::string nameServer;     // HOST[:PORT]; empty for the room server on this machine.
    std::string fingerprint;    // Of that server's certificate, when the system does not trust it.
    GatewayA gatewayA;
    GatewayB gatewayB;

    // Reads the "name = value" lines of `file`, unless that is empty, and then the environment, where
    // ZELVANE_NAME overrides `name`. Throws std::runtime_error with a line for the user.
    static Settings load(const std::filesystem::path& file);

    // The settings of this run; all empty until the host assigns them.
    static Settings& current();
};
