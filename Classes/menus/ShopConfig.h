// What coins cost: the shop's products, read once from a packaged file, and the rates of scratch cards.
#pragma once

#include <string>
#include <vector>

struct ItemInfo {
    // This row is not bought: its value is the reward for an advert.
    bool isAdvert() const { return productId == "ads"; }

    int index = 0;          // The row's number, from 1.
    std::string productId;  // The store's, in lower case.
    float price = 0;        // For display only; the store charges its own.
    int value = 0;          // Coins.
    std::string note;
};

class ShopConfig {
public:
    static ShopConfig* getInstance();

    // A missing file has no products, and neither has a line without an id. A bad number reads as 0.
    explicit ShopConfig(const std::string& file);

    const std::vector<ItemInfo>& getProducts() const { return products; }

    // The amounts that cards are sold for, smallest first.
    static std::vector<int> getListTopupItem();
    // The coins for a card, its bonus included.
    static int getMoneyTopupItem(int amount);
    static int getTopupBonusPercent(int amount);

private:
    std::vector<ItemInfo> products;
};
