// Any bytes as a CSV file, and any cells written out as one.

#include <fuzzer/FuzzedDataProvider.h>

#include "framework/util/CsvReader.h"
#include "tests/fuzz/Invariant.h"

namespace {

// Names and types for seven columns. With these two rows in front, the fuzzed bytes are read as
// typed cells without having to spell out a valid head first.
constexpr std::string_view kTypedHead = "a,b,c,d,e,f,g\nboo,wchar,uint,int,float,double,string\n";

void readAll(std::string_view text) {
    csv::CsvReader reader;
    const bool converted = reader.ParseString(text);
    invariant(converted == (reader.error == 0), "a failure is both returned and recorded");
    for (const std::string& column : reader.GetHeaderList()) {
        // The first row, the last and an impossible one. With no rows, size() - 1 wraps round to
        // SIZE_MAX, so all three are out of range.
        for (const std::size_t row : {std::size_t{0}, reader.rows.size() - 1, SIZE_MAX})
            reader.GetContentForHeaderAt(column, row);
    }
}

void writeAndReadBack(FuzzedDataProvider input) {
    std::vector<std::string> cells;
    std::string line;
    while (input.remaining_bytes() > 0) {
        std::string cell = input.ConsumeRandomLengthString();
        // The round trip is claimed only for cells without carriage returns.
        std::erase(cell, '\r');
        line += '"';
        // Quotes are doubled inside the quoted cell, so a"b is written as "a""b". The comma after
        // the last cell must not add an empty one.
        for (const char byte : cell) line.append(byte == '"' ? 2 : 1, byte);
        line += "\",";
        cells.push_back(std::move(cell));
    }
    csv::CsvReader reader;
    reader.ParseString(line);
    invariant(reader.GetHeaderList() == cells, "quoted cells come back as they were");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readAll(text);
    readAll(std::string(kTypedHead).append(text));
    writeAndReadBack({data, size});
    return 0;
}
