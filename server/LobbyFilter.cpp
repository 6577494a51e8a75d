/*
 * Turns the text of a filter into a list of terms and tests a room's properties against them.
 * `parse` drives a `Scanner` once from left to right and gives up with nullopt at the first thing
 * that does not fit, so a filter is either whole or absent. A comparison is kept as its answers
 * for less, equal and greater, so `matches` only has to pick one of three flags and never looks at
 * the symbol again.
 */
#include "server/LobbyFilter.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace RoomService::Server {
namespace {

using namespace Common;

// A random join may test the filter on room after room, so this bounds the work for each of them.
constexpr std::size_t kMaxTerms = 16;

// The longer symbols come first, because "<" begins "<=".
constexpr std::array<LobbyFilter::Comparison, 7> kComparisons{{
    {"<=", true, true, false},
    {">=", false, true, true},
    {"<>", true, false, true},
    {"!=", true, false, true},
    {"<", true, false, false},
    {">", false, false, true},
    {"=", false, true, false},
}};

// Plain ASCII ranges, so the answer does not depend on the locale, and a char with a negative
// value is simply no digit.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isWordCharacter(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Every function takes its token together with the blanks behind it.
class Scanner {
public:
    // Taking nothing drops the leading blanks, so a text of blanks alone is at its end at once and
    // parses as the empty filter.
    explicit Scanner(std::string_view text) : rest(text) { take(0); }

    bool isAtEnd() const { return rest.empty(); }

    // Empty if no word character comes next; the caller has to check.
    std::string_view word() { return take(std::ranges::find_if_not(rest, isWordCharacter) - rest.begin()); }

    std::optional<LobbyFilter::Comparison> comparison() {
        for (const auto& candidate : kComparisons) {
            if (!rest.starts_with(candidate.symbol)) continue;
            take(candidate.symbol.size());
            return candidate;
        }
        return std::nullopt;
    }

    std::optional<std::int64_t> integer() {
        std::int64_t number = 0;
        const char* const end = rest.data() + rest.size();
        const auto parsed = std::from_chars(rest.data(), end, number);
        // The number must end where the word ends: "5x" and "5AND" fail, while "5 AND" gives 5. A
        // number that does not fit 64 bits fails too.
        if (parsed.ec != std::errc() || (parsed.ptr != end && isWordCharacter(*parsed.ptr)))
            return std::nullopt;
        take(parsed.ptr - rest.data());
        return number;
    }

private:
    std::string_view take(std::size_t count) {
        const std::string_view token = rest.substr(0, count);
        // Without a further non-blank, the search gives npos and `min` cuts it to the whole rest.
        // With "ab  <" and a count of 2, the token is "ab" and four characters go. Only spaces
        // count as blanks, not tabs.
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', count), rest.size()));
        return token;
    }

    std::string_view rest;
};

// Widens all integer types to one, so that a property sent as a byte 5 equals the 5 of a filter.
// Other types give nullopt.
std::optional<std::int64_t> integerOf(const Object& value) {
    if (value.is<int>()) return value.get<int>();
    if (value.is<std::int64_t>()) return value.get<std::int64_t>();
    if (value.is<std::int16_t>()) return value.get<std::int16_t>();
    if (value.is<Byte>()) return value.get<Byte>();
    return std::nullopt;
}

}  // namespace

std::optional<LobbyFilter> LobbyFilter::parse(std::string_view text) {
    LobbyFilter filter;
    for (Scanner scanner(text); !scanner.isAtEnd();) {
        if (!filter.terms.empty()) {
            const std::string_view joint = scanner.word();
            // A seventeenth term is refused at its joint. Only these two spellings pass, so "And"
            // is refused.
            if ((joint != "AND" && joint != "and") || filter.terms.size() == kMaxTerms) return std::nullopt;
        }
        const std::string_view property = scanner.word();
        const auto comparison = scanner.comparison();
        const auto number = scanner.integer();
        // Checked after all three were scanned: what a failed one left behind may confuse the
        // next, but the result is dropped anyway. This also catches a text that ends in AND, whose
        // next property is empty.
        if (property.empty() || isDigit(property.front()) || !comparison || !number) return std::nullopt;
        filter.terms.push_back({JString(property), *comparison, *number});
    }
    return filter;
}

bool LobbyFilter::matches(const Table& properties) const {
    return std::ranges::all_of(terms, [&](const Term& term) {
        const auto value = integerOf(properties[term.property]);
        if (!value) return false;
        // For "> 5", the value 5 takes `whenEqual` and fails, and 7 takes `whenGreater` and
        // passes.
        if (*value == term.number) return term.comparison.whenEqual;
        return *value < term.number ? term.comparison.whenLess : term.comparison.whenGreater;
    });
}

}  // namespace RoomService::Server
