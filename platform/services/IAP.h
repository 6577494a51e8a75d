// The purchase plugin. The game calls IAP and hears the answers as an IAPListener, in a later frame,
// on the main thread. A host puts a Store behind it; without one every request fails.
#pragma once

#include <string>
#include <vector>

struct Product {
    std::string id;
};

class IAPListener {
public:
    virtual ~IAPListener() = default;

    virtual void onInitialized(bool success) = 0;
    // A purchase ends in exactly one of these three.
    virtual void onSuccess(const Product& product) = 0;
    virtual void onFailure(const Product& product, const std::string& message) = 0;
    virtual void onCanceled(const Product& product) = 0;
    virtual void onRestored(const Product& product) = 0;
    virtual void onProductRequestSuccess(const std::vector<Product>& products) = 0;
    virtual void onProductRequestFailure(const std::string& message) = 0;
    virtual void onRestoreComplete(bool success, const std::string& message) = 0;
};

class Store;

class IAP {
public:
    // Neither is owned, and either may be null.
    static void setListener(IAPListener* listener);
    static void setStore(Store* store);

    // No store needs a configuration so far.
    static void init(const char* configuration = nullptr);
    static void refresh();
    static void purchase(const std::string& name);
    static void restore();
};
