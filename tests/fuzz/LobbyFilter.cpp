// Any text as the filter of a random join.

#include "server/LobbyFilter.h"

#include "tests/fuzz/Invariant.h"

using namespace RoomService;

// Only a text that parses is held to anything; a refused one ends the run there.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto filter = Server::LobbyFilter::parse(text);
    if (!filter) return 0;

    // Empty text counts as blank, while a tab does not.
    const bool isBlank = text.find_first_not_of(' ') == std::string_view::npos;
    invariant(filter->matches({}) == isBlank, "only the blank filter passes a room without properties");
    // The result is ignored: comparing values of mixed types only has to end.
    filter->matches({{"a", 0}, {"b", Common::Byte{1}}, {"c", std::int64_t{-1}}, {"d", "text"}});
    return 0;
}
