// Hears the purchase plugin: keeps CrossPlatform's progress flags and passes each outcome on.
#pragma once

#include "services/IAP.h"

class IAPHandler : public IAPListener {
public:
    void onInitialized(bool success) override;
    void onSuccess(const Product& product) override;
    void onFailure(const Product& product, const std::string& message) override;
    void onCanceled(const Product& product) override;
    void onRestored(const Product& product) override;
    void onProductRequestSuccess(const std::vector<Product>& products) override;
    void onProductRequestFailure(const std::string& message) override;
    void onRestoreComplete(bool success, const std::string& message) override;
};
