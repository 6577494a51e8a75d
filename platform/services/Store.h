// What a host puts behind the purchase plugin. Each operation ends in one call of its `done`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/IAP.h"

enum class PurchaseOutcome { Bought, Cancelled, Refused };

class Store {
public:
    virtual ~Store() = default;

    // An empty list is a failure.
    virtual void listProducts(std::function<void(const std::vector<Product>&)> done) = 0;
    virtual void purchase(const Product& product, std::function<void(PurchaseOutcome)> done) = 0;
    // Lists what the player owns for good.
    virtual void restore(std::function<void(const std::vector<Product>&)> done) = 0;
};
