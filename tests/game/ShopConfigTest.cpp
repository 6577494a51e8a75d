/*
 * Feeds small CSV texts to ShopConfig and compares the products it makes of them, then checks the
 * coins a card brings. The texts are written to the same temporary file one after another, and a
 * fresh config reads each, so no case sees the products of another.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "menus/ShopConfig.h"
#include "tests/support/TempDir.h"

namespace {

using Rows = std::vector<std::string>;

// Flattens each product to index|id|price|value|note, so a failed comparison prints whole rows. A
// price or value that could not be read shows as 0.
Rows productsIn(const std::filesystem::path& file) {
    const ShopConfig config(file);
    Rows rows;
    for (const ItemInfo& item : config.getProducts()) {
        rows.push_back(
            fmt::format("{}|{}|{}|{}|{}", item.index, item.productId, item.price, item.value, item.note));
    }
    return rows;
}

TEST(ShopConfig, KeepsWhatIsUsableOfAFaultyFile) {
    const std::string head = "ProductId,ProductPrice,ProductValue,ProductNote\nstring,float,int,string\n";
    // Columns are found by their exact header name, in any order, and the line after the header
    // gives their types. A row without an id is dropped and uses up no index. A number that is
    // unreadable or too large for int becomes 0, but its row stays. Ids come out in lower case.
    const std::vector<std::pair<std::string, Rows>> cases{
        {"", {}},
        {head, {}},
        {head + "ADS,,1000,@ads\nBag,0.99,5,\"a, b\"\n", {"1|ads|0|1000|@ads", "2|bag|0.99|5|a, b"}},
        {head + "\n,1,2,no id\na,1,2,\n\n", {"1|a|1|2|"}},
        {head + "a,cheap,7,\nb,2,many,\nc,3,99999999999,\nshort\nd,4,8,",
         {"1|a|0|7|", "2|b|2|0|", "3|c|3|0|", "4|short|0|0|", "5|d|4|8|"}},
        {"ProductValue,Extra,ProductId\r\nint,string,string\r\n7,x,a\r\n", {"1|a|0|7|"}},
        {"productid,ProductValue\nstring,int\na,7\n", {}},
    };
    const TempDir folder;
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(productsIn(folder.write("shop.csv", text)), expected) << text;
    }
    EXPECT_EQ(productsIn(folder / "missing.csv"), Rows{});
}

TEST(ShopConfig, ACardsBonusBeginsExactlyAtItsAmount) {
    // A card brings half its amount plus a bonus of 0, 20, 25, 30 or 40 percent, with fractions
    // dropped: 299,999 gives 149,999.5 plus 25 percent, so 187,499. The last case would overflow
    // if the percentage were multiplied out in 32 bits.
    const std::vector<std::pair<int, int>> cases{{1, 0},
                                                 {3, 1},
                                                 {99'999, 49'999},
                                                 {100'000, 60'000},
                                                 {199'999, 119'999},
                                                 {200'000, 125'000},
                                                 {299'999, 187'499},
                                                 {300'000, 195'000},
                                                 {499'999, 324'999},
                                                 {500'000, 350'000},
                                                 {2'147'483'647, 1'503'238'552}};
    for (const auto& [amount, coins] : cases)
        EXPECT_EQ(ShopConfig::getMoneyTopupItem(amount), coins) << amount;
}

}  // namespace
