// Reads comma-separated text into typed cells: one row names the columns, one gives their types, and the
// rows after them hold the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace csv {

// Written in the type row as boo, wchar, uint, int, float, double and string.
enum class Type { Bool, Char, UInt, Int, Float, Double, String };

enum class Encoding { SingleByte };

struct ParseState {
    bool inQuotes = false;
};

// One cell.
struct TypeData {
    std::variant<std::monostate, bool, char, std::uint32_t, std::int32_t, float, double> value;
    Type type = Type::String;
    std::string text;

    // The converted value; zero when the cell holds none of that type.
    template <typename T>
    T as() const {
        const T* held = std::get_if<T>(&value);
        return held ? *held : T{};
    }

    // Converts the text. A cell that fails stays a string.
    bool ProcessDataType(Type wanted);
};

class CsvReader {
public:
    using Row = std::vector<TypeData>;

    char separator = ',';
    char quote = '"';
    char lineEnd = '\n';
    bool lineEndInQuotes = true;
    int error = 0;  // -1 after a data cell failed to convert.
    std::size_t dataStartRow = 2;
    std::size_t headerRow = 0;
    std::size_t typeRow = 1;
    bool hasHeader = true;
    bool hasTypes = true;

    // Every row, header and types included. Text that ends with a line end has a last row without cells.
    std::vector<Row> rows;

    // Each is false when a data cell does not convert. A packaged file that is missing reads as empty.
    bool ParseCSVFile(const std::string& fileName);
    bool ParseString(std::string_view text, Encoding encoding = Encoding::SingleByte);
    bool ParseString(std::string_view text, Encoding encoding, std::size_t length);
    // Unlike the others, this one adds to the rows read so far.
    bool ParseString(const char* data, std::size_t length, ParseState& state, Encoding encoding);

    bool ProcessDataTypes();

    // An empty string cell when there is no such column, row or cell.
    TypeData GetContentForHeaderAt(std::string_view column, std::size_t dataRow) const;
    Type GetTypeAt(std::size_t row, std::size_t column) const;
    std::vector<std::string> GetHeaderList() const;

    static Encoding GetEncoding(std::istream& file);
    static constexpr std::size_t GetEncodingByteSize(Encoding) { return 1; }

private:
    const TypeData* findCell(std::size_t row, std::size_t column) const;
    void appendCell(std::string& text);
};

}  // namespace csv
