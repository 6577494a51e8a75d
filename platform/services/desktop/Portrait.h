// Players' pictures as `data:` addresses, small enough to travel with a player's other properties.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

// The middle square of a PNG or JPEG file; nothing for any other file. Any thread may call this.
std::optional<std::string> portraitFromPhoto(const std::filesystem::path& file);

// A plain figure, on a colour that follows from the name.
std::string portraitForName(const std::string& name);

}  // namespace desktop
