#include "services/desktop/SandboxStore.h"

#include <algorithm>

#include <fmt/core.h>

namespace desktop {

void SandboxStore::listProducts(std::function<void(const std::vector<Product>&)> done) {
    std::vector<Product> products;
    for (const GameFacts::Offer& offer : game.offers()) products.push_back({offer.productId});
    done(products);
}

void SandboxStore::purchase(const Product& product, std::function<void(PurchaseOutcome)> done) {
    const std::vector<GameFacts::Offer> offers = game.offers();
    const auto offer = std::ranges::find(offers, product.id, &GameFacts::Offer::productId);
    if (offer == offers.end()) return done(PurchaseOutcome::Refused);

    sheets.show({.content = {.titleKey = "SANDBOX_PURCHASE_TITLE",
                             .textKey = "SANDBOX_PURCHASE_TEXT",
                             .rows = {{game.text("SANDBOX_COINS"), game.number(offer->coins), true},
                                      {game.text("SANDBOX_PRICE"), fmt::format("${:.2f}", offer->price)}}},
                 .onClosed = [done](bool confirmed) {
                     done(confirmed ? PurchaseOutcome::Bought : PurchaseOutcome::Cancelled);
                 }});
}

}  // namespace desktop
