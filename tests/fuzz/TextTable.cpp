// Any bytes as a file of texts, between two well-formed lines.

#include "framework/text/TextTable.h"

#include "tests/fuzz/Invariant.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Alone in a table, the bytes only have to be read without a crash.
    TextTable().addEntries(bytes);

    TextTable table;
    // The line breaks keep the bytes off both good lines.
    table.addEntries("\"FIRST\" = \"one\";\n" + std::string(bytes) + "\n\"LAST\" = \"two\\nlines\";");
    const auto holds = [&](const char* key, const char* text) {
        const std::string* found = table.find(key);
        return found != nullptr && *found == text;
    };
    invariant(holds("FIRST", "one"), "the first entry of a key stays");
    // Bytes that contain LAST may have defined that key earlier, and the earlier entry would win.
    invariant(holds("LAST", "two\nlines") || bytes.find("LAST") != std::string_view::npos,
              "a bad line costs no other");
    return 0;
}
