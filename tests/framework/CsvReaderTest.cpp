/*
 * Checks the CSV reader in three stages: splitting raw text, typing cells by their column, and
 * reporting a cell that does not convert. The first test goes through tokenize, which switches
 * hasTypes off so that no line is taken for a row of types. The others leave it on: line one names
 * the columns, line two gives their types, and data rows count from zero.
 */
#include <gmock/gmock.h>

#include "framework/util/CsvReader.h"

namespace {

using Texts = std::vector<std::vector<std::string>>;

Texts tokenize(std::string_view text) {
    csv::CsvReader reader;
    reader.hasTypes = false;
    EXPECT_TRUE(reader.ParseString(text));
    Texts texts;
    for (const auto& row : reader.rows) {
        auto& cells = texts.emplace_back();
        for (const auto& cell : row) cells.push_back(cell.text);
    }
    return texts;
}

TEST(CsvReader, SplitsTextIntoRowsAndCells) {
    // A line break at the end opens one more, empty row, while one at the very start opens none. A
    // quote in mid-cell also protects commas, so x"y,z"w is the single cell xy,zw; an unclosed
    // quote runs to the end of the text.
    const std::pair<std::string_view, Texts> cases[] = {
        {"", {}},
        {"a", {{"a"}}},
        {"a,b\r\nc\r\n", {{"a", "b"}, {"c"}, {}}},
        {",a,\n\nb", {{"", "a"}, {}, {"b"}}},
        {"\na", {{"a"}}},
        {"\"a,\nb\",c", {{"a,\nb", "c"}}},
        {R"("say ""hi""",x"y,z"w)", {{R"(say "hi")", "xy,zw"}}},
        {"\"open,\nend", {{"open,\nend"}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(tokenize(text), expected) << text;
}

TEST(CsvReader, ConvertsCellsToTheTypeOfTheirColumn) {
    csv::CsvReader reader;
    // Type names ignore case, yet bool is not one of them: that column stays text, and boo is the
    // name that converts. The seventh cell has no header and must not make the parse fail.
    ASSERT_TRUE(
        reader.ParseString("Coins,Empty,Price,On,Word,Letter\n"
                           "INT,int,float,boo,bool,wchar\n"
                           "\"12abc\",,1.5,1,1, xy,surplus\n"));

    EXPECT_EQ(reader.GetContentForHeaderAt("Coins", 0).as<int>(), 12);
    EXPECT_EQ(reader.GetContentForHeaderAt("Coins", 0).text, "12abc");
    EXPECT_EQ(reader.GetContentForHeaderAt("Empty", 0).type, csv::Type::Int);
    EXPECT_EQ(reader.GetContentForHeaderAt("Price", 0).as<float>(), 1.5F);
    EXPECT_TRUE(reader.GetContentForHeaderAt("On", 0).as<bool>());
    EXPECT_EQ(reader.GetContentForHeaderAt("Word", 0).type, csv::Type::String);
    EXPECT_EQ(reader.GetContentForHeaderAt("Letter", 0).as<char>(), 'x');

    // Header names are matched with their case, and a lookup that finds nothing gives an empty
    // cell, which converts to 0.
    EXPECT_EQ(reader.GetContentForHeaderAt("coins", 0).text, "");
    EXPECT_EQ(reader.GetContentForHeaderAt("Coins", 1).text, "");
    EXPECT_EQ(reader.GetContentForHeaderAt("Coins", 2).as<int>(), 0);
}

TEST(CsvReader, ReportsACellThatDoesNotConvertUntilTheNextParse) {
    csv::CsvReader reader;
    // 3000000000 does not fit a 32-bit int. The last case has an empty cell under wchar, which
    // fails although an empty int cell is accepted above.
    for (const std::string typeAndCell : {"int\nabc", "int\n3000000000", "boo\n2", "wchar\n,x"}) {
        EXPECT_FALSE(reader.ParseString("Column\n" + typeAndCell)) << typeAndCell;
        EXPECT_EQ(reader.error, -1);
    }
    // Success with no rows must also clear the -1 that the loop left in this same reader.
    EXPECT_TRUE(reader.ParseCSVFile("config/Absent.csv"));
    EXPECT_EQ(reader.error, 0);
    EXPECT_TRUE(reader.rows.empty());
}

}  // namespace
