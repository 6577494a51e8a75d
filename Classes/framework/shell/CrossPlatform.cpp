/*
 * Carries calls between the game and the host. Requests go out through tellHost and askHost, which
 * do nothing or give a fallback where the host has no such method. Reports from the host come in
 * through the native functions that setListener registers, and go on to the one listener. Some
 * requests tell the listener first, so that it can prepare before the host acts.
 */
#include "framework/shell/CrossPlatform.h"

#include "engine/runtime/Engine.h"
#include "framework/shell/BridgeCall.h"
#include "framework/text/ZLocalizedString.h"

namespace {

// Ids already stored are found under this key; with another one getDeviceId would ask the host
// afresh.
constexpr const char* kDeviceIdKey = "IMEI";

// Null until setListener is called. tellGame looks it up for each event, so a new listener counts
// from the next event on.
PlatformListener* game = nullptr;

// The listener hears of the request before the host is asked, and so even when no advert follows
// and the result is false.
bool showAd(BridgeMethod<bool()> method) {
    tellGame(&PlatformListener::onAdRequested);
    return askHost(method, false);
}

std::string leaderboardId() {
    return ZLocalizedString("ANDROID_LEADERBOARD_ID");
}

}  // namespace

void CrossPlatform::setListener(PlatformListener* listener) {
    game = listener;
    // Registered after the listener is stored, so that a report sent at once already finds it.
    JNIConnection::setNatives({uploadImageComplete, onCloseFullScreenAd, onFinishAuthenLocalPlayer});
}

PlatformListener* CrossPlatform::getListener() {
    return game;
}

std::string CrossPlatform::getDeviceId() {
    std::string id = getKeychainData(kDeviceIdKey, "");
    // An id is asked for once and then read from the store. An empty answer is stored too but
    // counts as missing, so the next call asks again.
    if (id.empty()) {
        id = askHost(bridge::getIMEI, "");
        setKeychainData(kDeviceIdKey, id);
    }
    return id;
}

std::string CrossPlatform::getDeviceName() {
    return "";
}

std::string CrossPlatform::getAppVersion() {
    return askHost(bridge::getAppVersion, "1.0.0");
}

std::string CrossPlatform::getOSVersion() {
    return askHost(bridge::getOSVersion, "0");
}

bool CrossPlatform::isPackageInstalled(const std::string& package) {
    return askHost(bridge::isPackageInstalled, false, package);
}

std::int64_t CrossPlatform::getCurrentTime() {
    return static_cast<std::int64_t>(askHost(bridge::getCurrentTime, 0));
}

// The engine always knows the window's true size, so there is no frame to turn.
void CrossPlatform::onOrientationChanged(bool portrait) {
    // Set before the listener is told, so that its hook already finds the new design size.
    engine::Engine::get().setDesignSize(portrait ? engine::kPortraitDesign : engine::kLandscapeDesign);
    tellGame(&PlatformListener::onOrientationChanged);
}

void CrossPlatform::setBannerVisible(bool visible) {
    tellHost(bridge::setBannerVisible, visible);
}

bool CrossPlatform::showInterstitial() {
    return showAd(bridge::showInterstitial);
}

bool CrossPlatform::showVideoAd() {
    return showAd(bridge::showVideoAd);
}

void CrossPlatform::onCloseFullScreenAd() {
    tellGame(&PlatformListener::onCloseFullScreenAd);
}

void CrossPlatform::logGoogleAnalytics(const std::string& category, const std::string& action,
                                       const std::string& label, int value) {
    tellHost(bridge::logGoogleAnalytics, category, action, label, value);
}

void CrossPlatform::sendMail(const std::string& recipient, const std::string& subject,
                             const std::string& body) {
    tellHost(bridge::sendMail, recipient, subject, body);
}

void CrossPlatform::openLink(const std::string& url) {
    tellHost(bridge::openLink, url);
}

void CrossPlatform::openFacebookFanpage(const std::string& pageLink, const std::string& /*pageId*/) {
    openLink(pageLink);
}

void CrossPlatform::rateApp() {
    tellHost(bridge::rateApp);
}

void CrossPlatform::showApps() {
    tellHost(bridge::showApps);
}

bool CrossPlatform::showLeaderboard() {
    tellHost(bridge::showLeaderboard, leaderboardId());
    // Tells whether the host has a leaderboard method, not whether the board really opened.
    return JNIConnection::find(bridge::showLeaderboard) != nullptr;
}

void CrossPlatform::reportScore(int score, const std::string& /*leaderboardName*/) {
    // The name passed in is ignored; scores go to the same board that showLeaderboard opens.
    tellHost(bridge::submitScore, leaderboardId(), score);
}

// A host that has a sign-in starts it by itself, and reports through the native method.
void CrossPlatform::authenticateLocalPlayer() {}

void CrossPlatform::onFinishAuthenLocalPlayer(bool success, const std::string& name,
                                              const std::string& playerId, const std::string& avatar) {
    tellGame(&PlatformListener::onFinishAuthenLocalPlayer, success, name, playerId, avatar);
}

// No host can look other players up.
void CrossPlatform::loadPlayerInfo(const std::string& /*playerId*/) {
    // The failure is reported within this call, before loadPlayerInfo returns.
    onFinishAuthenLocalPlayer(false, "", "", "");
}

void CrossPlatform::onFinishLoadPlayerInfo(bool success, const std::string& playerId, const std::string& name,
                                           const std::shared_ptr<engine::Texture>& texture) {
    tellGame(&PlatformListener::onFinishLoadPlayerInfo, success, playerId, name, texture);
}

void CrossPlatform::pickPhoto() {
    // Told first, so that the start is heard before the end even if the host answers within the
    // call.
    tellGame(&PlatformListener::onPickPhotoStarted);
    tellHost(bridge::pickPhoto);
}

void CrossPlatform::uploadImageComplete(const std::string& picture, bool success) {
    // The end is reported on success and failure alike, and before the picture, which follows only
    // a success.
    tellGame(&PlatformListener::onPickPhotoEnded, success);
    if (success) tellGame(&PlatformListener::uploadImageComplete, picture);
}
