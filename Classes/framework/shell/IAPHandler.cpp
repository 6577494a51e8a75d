/*
 * Answers the purchase plugin's callbacks by logging them and, for all but the one about start-up,
 * setting a static progress flag of CrossPlatform. However a purchase ends, it goes through one
 * helper that clears the buying flag and reports the product id with the result. A restore is
 * reported once, by onRestoreComplete.
 */
#include "framework/shell/IAPHandler.h"

#include "base/Log.h"
#include "framework/shell/CrossPlatform.h"

namespace {

// The flag is cleared before the report, so that code run by onCompletedTransaction already finds
// no purchase in progress.
void endPurchase(const Product& product, bool success) {
    CrossPlatform::isBuying = false;
    CrossPlatform::onCompletedTransaction(product.id, success);
}

}  // namespace

void IAPHandler::onInitialized(bool success) {
    logging::debug("IAPHandler::onInitialized {:d}", success);
}

void IAPHandler::onSuccess(const Product& product) {
    logging::debug("IAPHandler::onSuccess");
    endPurchase(product, true);
}

void IAPHandler::onFailure(const Product& product, const std::string& message) {
    logging::debug("IAPHandler::onFailure {}", message);
    endPurchase(product, false);
}

// A cancelled purchase reaches CrossPlatform as success false, exactly like a failed one; only the
// log tells them apart.
void IAPHandler::onCanceled(const Product& product) {
    logging::debug("IAPHandler::onCanceled");
    endPurchase(product, false);
}

// Coins are used up, so a restored purchase credits nothing.
void IAPHandler::onRestored(const Product& /*product*/) {
    logging::debug("IAPHandler::onRestored");
    CrossPlatform::isRestoring = false;
}

void IAPHandler::onProductRequestSuccess(const std::vector<Product>& products) {
    logging::debug("IAPHandler::onProductRequestSuccess num products {}", products.size());
    CrossPlatform::isProductsLoaded = true;
}

void IAPHandler::onProductRequestFailure(const std::string& message) {
    logging::debug("IAPHandler::onProductRequestFailure {}", message);
    CrossPlatform::isProductsLoaded = false;
}

void IAPHandler::onRestoreComplete(bool success, const std::string& message) {
    logging::debug("IAPHandler::onRestoreComplete {:d} {}", success, message);
    CrossPlatform::isRestoring = false;
    CrossPlatform::onCompletedRestore(success);
}
