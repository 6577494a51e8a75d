#include "engine/io/UserDefaults.h"

#include <charconv>
#include <memory>

#include <fmt/core.h>

#include "base/Immortal.h"
#include "engine/io/KeyValueStore.h"

namespace engine::user_defaults {
namespace {

std::unique_ptr<KeyValueStore>& slot() {
    static Immortal<std::unique_ptr<KeyValueStore>> instance;
    return *instance;
}

KeyValueStore& store() {
    if (!slot()) slot() = std::make_unique<KeyValueStore>();
    return *slot();
}

template <typename Number>
Number getNumber(const std::string& key, Number fallback) {
    const std::string text = store().get(key, "");
    std::from_chars(text.data(), text.data() + text.size(), fallback);  // Leaves it alone on failure.
    return fallback;
}

}  // namespace

void open(const std::filesystem::path& file) {
    slot() = std::make_unique<KeyValueStore>(file);
}

void close() {
    slot().reset();
}

bool getBool(const std::string& key, bool fallback) {
    return getInt(key, fallback ? 1 : 0) != 0;
}

void setBool(const std::string& key, bool value) {
    setInt(key, value ? 1 : 0);
}

int getInt(const std::string& key, int fallback) {
    return getNumber(key, fallback);
}

void setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

double getDouble(const std::string& key, double fallback) {
    return getNumber(key, fallback);
}

void setDouble(const std::string& key, double value) {
    setString(key, fmt::format("{}", value));
}

std::string getString(const std::string& key, const std::string& fallback) {
    return store().get(key, fallback);
}

void setString(const std::string& key, const std::string& value) {
    store().set(key, value);
}

void remove(const std::string& key) {
    store().remove(key);
}

}  // namespace engine::user_defaults
