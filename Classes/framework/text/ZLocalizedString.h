// The texts of the game, by key, in the current language.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The key's text, or the key itself when no table holds it.
std::string ZLocalizedString(std::string_view key);

// Nothing for an unknown key, which is not recorded as missing.
std::optional<std::string> findLocalizedString(std::string_view key);

// What goes in place of a marker such as "@num". A number is written with its thousands grouped.
struct Placeholder {
    Placeholder(std::string_view marker, std::string value) : marker(marker), value(std::move(value)) {}
    Placeholder(std::string_view marker, std::int64_t amount);

    std::string_view marker;
    std::string value;
};

// Fills each marker at its first occurrence. What was filled in is never searched for the next marker.
std::string fillPlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders);

//   ZLocalizedString("MESSAGE_NOT_ENOUGH_EXP", {{"@num", needed}, {"@rank", rankName}})
std::string ZLocalizedString(std::string_view key, std::initializer_list<Placeholder> placeholders);
