// The filter of a random join: comparisons of a property with an integer, joined by AND.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "transport/Values.h"

namespace RoomService::Server {

class LobbyFilter {
public:
    // The empty text is the filter that every room passes.
    static std::optional<LobbyFilter> parse(std::string_view text);

    // A property that is missing or no integer fails every comparison.
    bool matches(const Common::Table& properties) const;
    // Its comparisons.
    std::size_t size() const { return terms.size(); }

    struct Comparison {
        std::string_view symbol;
        bool whenLess;
        bool whenEqual;
        bool whenGreater;
    };

private:
    struct Term {
        Common::Key property;
        Comparison comparison;
        std::int64_t number;
    };

    std::vector<Term> terms;
};

}  // namespace RoomService::Server
