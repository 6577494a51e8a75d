/*
 * Fills the settings from an optional file and then from environment variables. Both readers work
 * on one map from setting names to the strings they fill, so a setting added to fieldsByName is
 * known to both. A faulty file ends the load with an exception.
 */
#include "services/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "base/Immortal.h"

namespace {

using Fields = std::map<std::string, std::string*>;

// The map points into `settings`, which must stay in place for as long as the map is used.
Fields fieldsByName(Settings& settings) {
    Fields fields{
        {"application_id", &settings.applicationId},
        {"name_server", &settings.nameServer},
        {"fingerprint", &settings.fingerprint},
        {"gateway_a_url", &settings.gatewayA.url},
        {"gateway_b_url", &settings.gatewayB.url},
        {"gateway_b_merchant_id", &settings.gatewayB.merchantId},
        {"gateway_b_merchant_account", &settings.gatewayB.merchantAccount},
        {"gateway_b_merchant_password", &settings.gatewayB.merchantPassword},
    };
    for (std::size_t index = 0; index < settings.gatewayA.profiles.size(); ++index) {
        auto& profile = settings.gatewayA.profiles[index];
        // Numbers start at 0, as in "gateway_a_access_key_0".
        fields[fmt::format("gateway_a_access_key_{}", index)] = &profile.accessKey;
        fields[fmt::format("gateway_a_secret_{}", index)] = &profile.secret;
    }
    return fields;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

void readFile(const std::filesystem::path& file, const Fields& fields) {
    std::ifstream input(file);
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        // Only the first "=" separates, so "name_server = a=b" gives the value "a=b".
        const std::size_t equals = line.find('=');
        const auto field = fields.find(trimmed(line.substr(0, equals)));
        // The line is not quoted: it may hold a secret.
        if (equals == std::string::npos || field == fields.end()) {
            throw std::runtime_error(fmt::format(
                "{}, line {}: expected the name of a setting, \"=\" and its value", file.string(), number));
        }
        *field->second = trimmed(line.substr(equals + 1));
    }
    // Reading to the end sets eof. A file that could not be opened never gets there, so it is
    // reported here too.
    if (!input.eof()) throw std::runtime_error("cannot read the configuration file " + file.string());
}

void readEnvironment(const Fields& fields) {
    for (const auto& [name, field] : fields) {
        std::string variable = "zelvane_" + name;
        // toupper is undefined for negative values, hence the unsigned char.
        std::ranges::transform(variable, variable.begin(), [](unsigned char c) { return std::toupper(c); });
        // A variable that is set wins even when it is empty.
        if (const char* value = std::getenv(variable.c_str())) *field = value;
    }
}

}  // namespace

Settings Settings::load(const std::filesystem::path& file) {
    Settings settings;
    const Fields fields = fieldsByName(settings);
    if (!file.empty()) readFile(file, fields);
    // This comes after the file so that the environment overrides it.
    readEnvironment(fields);
    return settings;
}

Settings& Settings::current() {
    // Starts with the defaults. load returns a separate object and leaves this one alone.
    static Immortal<Settings> settings;
    return *settings;
}
