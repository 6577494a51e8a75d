/*
 * Reads the shop's products from a CSV file, and works out the coins for a scratch card from a
 * table of bonus tiers. The file is read when getInstance is first called, and later calls share
 * that list. The card functions are static and need no product data.
 */
#include "menus/ShopConfig.h"

#include <array>
#include <cmath>

#include "base/Immortal.h"
#include "framework/util/CsvReader.h"
#include "framework/util/ZUtility.h"

namespace {

struct Tier {
    int leastAmount;
    double factor;
};
// Must run from the largest amount down, as bonusFactor takes the first tier that is reached:
// 250'000 passes over two and gets 1.25.
constexpr std::array<Tier, 4> kTiers{{{500'000, 1.4}, {300'000, 1.3}, {200'000, 1.25}, {100'000, 1.2}}};
constexpr double kCoinsPerUnit = 0.5;

double bonusFactor(int amount) {
    for (const Tier& tier : kTiers) {
        if (amount >= tier.leastAmount) return tier.factor;
    }
    return 1;
}

// The reader stops converting at the first bad cell, which would leave every later product without coins.
template <typename Number>
Number numberIn(csv::TypeData cell, csv::Type type) {
    return cell.ProcessDataType(type) ? cell.as<Number>() : 0;
}

}  // namespace

ShopConfig* ShopConfig::getInstance() {
    static Immortal<ShopConfig> config("config/ShopConfig.csv");
    return config.get();
}

ShopConfig::ShopConfig(const std::string& file) {
    csv::CsvReader reader;
    reader.ParseCSVFile(file);
    for (std::size_t row = 0; reader.dataStartRow + row < reader.rows.size(); ++row) {
        const auto cell = [&reader, row](const char* column) {
            return reader.GetContentForHeaderAt(column, row);
        };
        const std::string id = ZUtility::toLowerString(cell("ProductId").text);
        if (id.empty()) continue;
        // Numbers the rows that are kept, so a skipped line leaves no gap.
        products.push_back({.index = static_cast<int>(products.size()) + 1,
                            .productId = id,
                            .price = numberIn<float>(cell("ProductPrice"), csv::Type::Float),
                            .value = numberIn<std::int32_t>(cell("ProductValue"), csv::Type::Int),
                            .note = cell("ProductNote").text});
    }
}

std::vector<int> ShopConfig::getListTopupItem() {
    return {10'000, 20'000, 50'000, 100'000, 200'000, 300'000, 500'000};
}

int ShopConfig::getMoneyTopupItem(int amount) {
    // For 200'000 this is 200'000 * 1.25 * 0.5 = 125'000 coins.
    return static_cast<int>(amount * bonusFactor(amount) * kCoinsPerUnit);
}

int ShopConfig::getTopupBonusPercent(int amount) {
    // Rounded because (1.4 - 1) * 100 falls just short of 40 in binary, and a plain cast would
    // give 39.
    return static_cast<int>(std::lround((bonusFactor(amount) - 1) * 100));
}
