// The player's small preferences. They last for the run only, until a host gives them a file.
#pragma once

#include <filesystem>
#include <string>

namespace engine::user_defaults {

// Throws std::runtime_error, with a line for the user, when the file is damaged or cannot be made.
void open(const std::filesystem::path& file);
// Goes back to an empty set of values in memory.
void close();

bool getBool(const std::string& key, bool fallback);
void setBool(const std::string& key, bool value);

int getInt(const std::string& key, int fallback);
void setInt(const std::string& key, int value);

double getDouble(const std::string& key, double fallback);
void setDouble(const std::string& key, double value);

std::string getString(const std::string& key, const std::string& fallback);
void setString(const std::string& key, const std::string& value);

void remove(const std::string& key);

}  // namespace engine::user_defaults
