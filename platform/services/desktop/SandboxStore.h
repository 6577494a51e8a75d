// A store that asks for a confirmation in place of money.
#pragma once

#include "services/Store.h"
#include "services/desktop/GameFacts.h"
#include "services/desktop/Sheets.h"

namespace desktop {

class SandboxStore final : public Store {
public:
    SandboxStore(const GameFacts& game, Sheets& sheets) : game(game), sheets(sheets) {}

    void listProducts(std::function<void(const std::vector<Product>&)> done) override;
    void purchase(const Product& product, std::function<void(PurchaseOutcome)> done) override;
    // It sells only coins, which nobody owns for good.
    void restore(std::function<void(const std::vector<Product>&)> done) override { done({}); }

private:
    const GameFacts& game;
    Sheets& sheets;
};

}  // namespace desktop
