/*
 * Splits text into rows of cells, then converts the data cells to the types named in the type row.
 * The public reading calls lead to one character loop, which collects a cell's text and hands it
 * to appendCell. Conversion runs over the finished rows, because a cell's type depends on its
 * column. The layout fields, such as separator and dataStartRow, must be set before reading.
 * Lookups go through findCell, as rows may differ in length.
 */
#include "framework/util/CsvReader.h"

#include <algorithm>
#include <array>
#include <locale>
#include <sstream>
#include <type_traits>
#include <utility>

#include "base/Log.h"
#include "engine/Files.h"
#include "framework/util/ZUtility.h"

namespace csv {
namespace {

constexpr std::array<std::pair<std::string_view, Type>, 6> kTypeNames{{
    {"boo", Type::Bool},
    {"wchar", Type::Char},
    {"uint", Type::UInt},
    {"int", Type::Int},
    {"float", Type::Float},
    {"double", Type::Double},
}};

template <typename T>
bool convertTo(TypeData& cell) {
    T value{};
    // An empty cell counts as zero or false, but an empty character cell goes to the stream and
    // fails.
    const bool emptyMeansZero = !std::is_same_v<T, char>;
    if (!cell.text.empty() || !emptyMeansZero) {
        std::istringstream stream(cell.text);
        // The classic locale keeps the decimal point a dot, whatever locale the program runs in.
        stream.imbue(std::locale::classic());
        // Reading stops at the first character that does not fit, so "12px" as an int gives 12. A
        // bool must be written as 0 or 1; "true" fails.
        if (!(stream >> value)) return false;
    }
    cell.value = value;
    return true;
}

bool convert(TypeData& cell, Type type) {
    switch (type) {
        case Type::Bool: return convertTo<bool>(cell);
        case Type::Char: return convertTo<char>(cell);
        case Type::UInt: return convertTo<std::uint32_t>(cell);
        case Type::Int: return convertTo<std::int32_t>(cell);
        case Type::Float: return convertTo<float>(cell);
        case Type::Double: return convertTo<double>(cell);
        // A string cell needs no conversion: its text is the content, and value is left as it was.
        case Type::String: break;
    }
    return true;
}

}  // namespace

bool TypeData::ProcessDataType(Type wanted) {
    if (!convert(*this, wanted)) return false;
    type = wanted;
    return true;
}

bool CsvReader::ParseCSVFile(const std::string& fileName) {
    return ParseString(engine::files::read(fileName).value_or(""));
}

bool CsvReader::ParseString(std::string_view text, Encoding encoding) {
    error = 0;
    rows.clear();
    ParseState state;
    return ParseString(text.data(), text.size(), state, encoding);
}

bool CsvReader::ParseString(std::string_view text, Encoding encoding, std::size_t length) {
    return ParseString(text.substr(0, length), encoding);
}

// The state carries only whether a quote is open. Text still pending when the data ends becomes a
// cell, so a cell cannot continue in the next call.
bool CsvReader::ParseString(const char* data, std::size_t length, ParseState& state, Encoding) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        const char byte = data[i];
        // Dropped even inside quotes, so both common kinds of line end read alike.
        if (byte == '\r') continue;
        if (byte == quote) {
            // Inside quotes, two quote characters stand for one. The input "b,""c""" gives the
            // single cell b,"c" with its comma kept.
            const bool doubled = state.inQuotes && i + 1 < length && data[i + 1] == quote;
            if (doubled) {
                text += data[++i];
            } else {
                state.inQuotes = !state.inQuotes;
            }
        } else if (byte == separator && !state.inQuotes) {
            appendCell(text);
        } else if (byte == lineEnd && !(state.inQuotes && lineEndInQuotes)) {
            // Nothing is added for an empty last cell, so the line "1," gives a row of one cell,
            // while "1,,2" gives three.
            if (!text.empty()) appendCell(text);
            rows.emplace_back();
        } else {
            text += byte;
        }
    }
    if (!text.empty()) {
        if (rows.empty()) {
            rows.emplace_back();
            logging::debug("Pos4 size {}", rows.size());
        }
        appendCell(text);
    }

    if (hasTypes && !ProcessDataTypes()) {
        // The rows stay in place after a failure; the cells before the failing one are already
        // converted.
        error = -1;
        return false;
    }
    return true;
}

bool CsvReader::ProcessDataTypes() {
    if (!hasTypes) return false;
    // The header and type rows lie before dataStartRow in the default layout, and so remain plain
    // strings.
    for (std::size_t row = dataStartRow; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (!rows[row][column].ProcessDataType(GetTypeAt(row, column))) return false;
        }
    }
    return true;
}

TypeData CsvReader::GetContentForHeaderAt(std::string_view column, std::size_t dataRow) const {
    // dataRow is checked on its own first, so that a huge value cannot wrap round when
    // dataStartRow is added.
    if (!hasHeader || headerRow >= rows.size() || dataRow >= rows.size()) return {};
    const Row& header = rows[headerRow];
    const auto name = std::ranges::find(header, column, &TypeData::text);
    if (name == header.end()) return {};
    // Data rows count from dataStartRow: with the default of 2, data row 0 is rows[2]. Where two
    // columns share a name, the first is used.
    const TypeData* cell = findCell(dataStartRow + dataRow, name - header.begin());
    return cell ? *cell : TypeData{};
}

// The row plays no part, since a type holds for its whole column. A missing type cell, an unknown
// name and "string" itself all give String.
Type CsvReader::GetTypeAt(std::size_t, std::size_t column) const {
    const TypeData* cell = hasTypes ? findCell(typeRow, column) : nullptr;
    if (!cell) return Type::String;
    const std::string written = ZUtility::toLowerString(cell->text);
    for (const auto& [name, type] : kTypeNames) {
        if (name == written) return type;
    }
    return Type::String;
}

std::vector<std::string> CsvReader::GetHeaderList() const {
    std::vector<std::string> names;
    if (headerRow >= rows.size()) return names;
    names.reserve(rows[headerRow].size());
    for (const TypeData& cell : rows[headerRow]) names.push_back(cell.text);
    return names;
}

Encoding CsvReader::GetEncoding(std::istream&) {
    return Encoding::SingleByte;
}

const TypeData* CsvReader::findCell(std::size_t row, std::size_t column) const {
    return row < rows.size() && column < rows[row].size() ? &rows[row][column] : nullptr;
}

void CsvReader::appendCell(std::string& text) {
    if (rows.empty()) rows.emplace_back();
    // The exchange empties the caller's text, ready for the next cell.
    rows.back().emplace_back().text = std::exchange(text, {});
}

}  // namespace csv
