// The answers of the two gateways that turn a scratch card into coins.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct CardAnswer {
    bool isCharged = false;
    int value = 0;
    std::optional<std::string> description;  // The gateway's own words for a refusal.
};

// Nothing when the body is not in the gateway's format.
std::optional<CardAnswer> parseGatewayA(std::string_view body);
std::optional<CardAnswer> parseGatewayB(std::string_view body);
