// CrossPlatform's requests to the purchase and social plugins.

#include "base/Log.h"
#include "framework/shell/BridgeCall.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/shell/FacebookGameListener.h"
#include "framework/text/ZLocalizedString.h"
#include "services/IAP.h"
#include "services/PluginFacebook.h"

namespace {

// requestFacebookPublishPermission asks for this text and checkHaveFacebookPublishPermission looks
// for it, so both must share it.
constexpr const char* kPublishPermission = "publish_actions";

}  // namespace

void CrossPlatform::requestProducts() {
    // Cleared before the refresh: if the answer came within that call, clearing afterwards would
    // wipe out the flag it had set.
    isProductsLoaded = false;
    IAP::refresh();
}

void CrossPlatform::buyProduct(const std::string& name) {
    // Raised before the purchase starts, so that an answer within the call finds it set. Nothing
    // in this method lowers it again.
    isBuying = true;
    IAP::purchase(name);
}

void CrossPlatform::restoreCompletedTransaction() {
    isRestoring = true;
    IAP::restore();
}

// Only passes the result on; isBuying is left as it is.
void CrossPlatform::onCompletedTransaction(const std::string& productId, bool success) {
    tellGame(&PlatformListener::onCompletedTransaction, productId, success);
}

void CrossPlatform::onCompletedRestore(bool success) {
    tellGame(&PlatformListener::onCompletedRestore, success);
}

void CrossPlatform::loginFacebook() {
    // An exception from the plugin ends here with a log line, so the caller cannot tell from this
    // call that the login failed to start.
    try {
        PluginFacebook::login({"public_profile", "user_friends"});
    } catch (...) {
        logging::debug("Exception login Facebook");
    }
}

void CrossPlatform::logoutFacebook() {
    // Cleared even if nobody is logged in, so that a mark left by a session that ended in another
    // way goes too.
    setBoolForKey("LoadedFacebookInfo", false);
    if (PluginFacebook::isLoggedIn()) PluginFacebook::logout();
}

bool CrossPlatform::isLoggedInFacebook() {
    return PluginFacebook::isLoggedIn();
}

void CrossPlatform::requestFacebookPublishPermission() {
    PluginFacebook::requestPublishPermissions({kPublishPermission});
}

bool CrossPlatform::checkHaveFacebookPublishPermission() {
    // The list is fetched from the plugin on each call, so a permission that it gains or drops
    // counts at once. An empty list gives false.
    for (const std::string& permission : PluginFacebook::getPermissionList()) {
        logging::debug("perm {}", permission);
        if (permission == kPublishPermission) return true;
    }
    return false;
}

void CrossPlatform::postFacebookScore(int score) {
    // Without the permission the score is dropped: it is neither kept for later nor does this call
    // ask for the permission.
    if (!checkHaveFacebookPublishPermission()) return;
    PluginFacebook::api("/me/scores", "POST", {{"score", std::to_string(score)}}, "UserScore");
}

void CrossPlatform::requestFriendsFacebook() {
    // The same constant is the path of the request and its tag, by which
    // FacebookGameListener::onAPI recognises the answer.
    PluginFacebook::api(FacebookGameListener::kFriendsRequest, "GET", {{"fields", "name,id,picture,score"}},
                        FacebookGameListener::kFriendsRequest);
}

void CrossPlatform::inviteFriendsFacebook(const std::string& appLink, const std::string& previewImage) {
    PluginFacebook::inviteFriends(appLink, previewImage);
}

void CrossPlatform::inviteFriendsFacebookWithIds(const std::vector<std::string>& ids,
                                                 const std::string& title, const std::string& text) {
    PluginFacebook::inviteFriendsWithInviteIds(ids, title, text);
}

void CrossPlatform::shareScore(const std::string& text, const std::string& link, const std::string& image) {
    const ShareInfo info{.link = link, .title = ZLocalizedString("GAME_NAME"), .text = text, .image = image};
    // The app's own dialog comes first, and share is used only where the dialog cannot be
    // presented. The return keeps both from opening.
    if (PluginFacebook::canPresentWithFBApp(info)) return PluginFacebook::dialog(info);
    PluginFacebook::share(info);
}

void CrossPlatform::onCompletedShare(bool success, ShareTarget target) {
    tellGame(&PlatformListener::onCompletedShare, success, target);
}
