/*
 * Passes the game's purchase requests to the host's store and turns the store's answers into
 * listener calls. Every answer goes through the slot, which looks up the listener only on
 * delivery, so a listener replaced in the meantime gets answers to older requests.
 */
#include "services/IAP.h"

#include "services/ListenerSlot.h"
#include "services/Store.h"

namespace {

constexpr const char* kNoStore = "there is no store";

ListenerSlot<IAPListener> game;
Store* hostStore = nullptr;

}  // namespace

void IAP::setListener(IAPListener* listener) {
    game.listener = listener;
}

void IAP::setStore(Store* store) {
    hostStore = store;
}

void IAP::init(const char* /*configuration*/) {
    // Success means that a store is set at the time of this call, so setStore has to come first.
    game.tell(&IAPListener::onInitialized, hostStore != nullptr);
}

void IAP::refresh() {
    if (!hostStore) return game.tell(&IAPListener::onProductRequestFailure, kNoStore);
    hostStore->listProducts([](const std::vector<Product>& products) {
        if (products.empty()) return game.tell(&IAPListener::onProductRequestFailure, "nothing is for sale");
        game.tell(&IAPListener::onProductRequestSuccess, products);
    });
}

void IAP::purchase(const std::string& name) {
    const Product product{name};
    if (!hostStore) return game.tell(&IAPListener::onFailure, product, kNoStore);
    // The product is captured by value, as the store may answer after this method has returned.
    hostStore->purchase(product, [product](PurchaseOutcome outcome) {
        switch (outcome) {
            case PurchaseOutcome::Bought: return game.tell(&IAPListener::onSuccess, product);
            case PurchaseOutcome::Cancelled: return game.tell(&IAPListener::onCanceled, product);
            case PurchaseOutcome::Refused: return game.tell(&IAPListener::onFailure, product, "refused");
        }
    });
}

void IAP::restore() {
    if (!hostStore) return game.tell(&IAPListener::onRestoreComplete, false, kNoStore);
    hostStore->restore([](const std::vector<Product>& owned) {
        // The products are queued ahead of the completion call that closes the list.
        for (const Product& product : owned) game.tell(&IAPListener::onRestored, product);
        game.tell(&IAPListener::onRestoreComplete, true, "");
    });
}
