// Everything that the device offers outside the engine: stored values, identity, adverts, links, the
// store and the social network. A service that the host lacks gives its fallback, silently.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/shell/PlatformListener.h"

class CrossPlatform {
public:
    // The listener is not owned. While there is none, what it would be told is dropped.
    static void setListener(PlatformListener* listener);
    static PlatformListener* getListener();

    // --- Stored values. Without a store every read gives the empty text, 0 or false, not the default.

    // The values stored while one of these lives survive a crash together or not at all. They may nest.
    class Batch {
    public:
        [[nodiscard]] Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    static std::string getKeychainData(const std::string& key, const std::string& fallback);
    static int getIntForKey(const std::string& key, int fallback);
    static long getLongForKey(const std::string& key, long fallback);
    static std::int64_t getLongLongForKey(const std::string& key, std::int64_t fallback);
    static bool getBoolForKey(const std::string& key, bool fallback);
    static float getFloatForKey(const std::string& key, float fallback);

    static void setKeychainData(const std::string& key, const std::string& value);
    static void setIntForKey(const std::string& key, int value);
    static void setLongForKey(const std::string& key, long value);
    static void setLongLongForKey(const std::string& key, std::int64_t value);
    static void setBoolForKey(const std::string& key, bool value);
    static void setFloatForKey(const std::string& key, float value);

    // --- The device.

    static constexpr bool isAndroid() { return true; }
    static constexpr bool isIOS() { return false; }
    static constexpr bool isIpad() { return false; }
    static constexpr bool isIphoneX() { return false; }

    // Doubles as the local player's id.
    static std::string getDeviceId();
    static std::string getDeviceName();
    static std::string getAppVersion();
    static std::string getOSVersion();
    static bool isPackageInstalled(const std::string& package);
    // Whole seconds since 1970.
    static std::int64_t getCurrentTime();
    static void onOrientationChanged(bool portrait);

    // --- Adverts and analytics.

    static void setBannerVisible(bool visible);
    // True when an advert is shown; onCloseFullScreenAd then follows in a later frame.
    static bool showInterstitial();
    static bool showVideoAd();
    static void onCloseFullScreenAd();
    static void logGoogleAnalytics(const std::string& category, const std::string& action,
                                   const std::string& label, int value);

    // --- Other programs.

    static void sendMail(const std::string& recipient, const std::string& subject, const std::string& body);
    static void openLink(const std::string& url);
    static void openFacebookFanpage(const std::string& pageLink, const std::string& pageId);
    static void rateApp();
    static void showApps();

    // --- The platform's game service and photo picker.

    // False when the host has no leaderboard.
    static bool showLeaderboard();
    static void reportScore(int score, const std::string& leaderboardName);
    static void authenticateLocalPlayer();
    static void onFinishAuthenLocalPlayer(bool success, const std::string& name, const std::string& playerId,
                                          const std::string& avatar);
    static void loadPlayerInfo(const std::string& playerId);
    static void onFinishLoadPlayerInfo(bool success, const std::string& playerId, const std::string& name,
                                       const std::shared_ptr<engine::Texture>& texture);
    static void pickPhoto();
    static void uploadImageComplete(const std::string& picture, bool success);

    // --- Purchases. IAPHandler keeps the flags up to date.

    static inline bool isProductsLoaded = false;
    static inline bool isBuying = false;
    static inline bool isRestoring = false;

    static void requestProducts();
    static void buyProduct(const std::string& name);
    static void restoreCompletedTransaction();
    static void onCompletedTransaction(const std::string& productId, bool success);
    static void onCompletedRestore(bool success);

    // --- The social network. FacebookGameListener hears its answers.

    static void loginFacebook();
    static void logoutFacebook();
    static bool isLoggedInFacebook();
    static void requestFacebookPublishPermission();
    static bool checkHaveFacebookPublishPermission();
    static void postFacebookScore(int score);
    static void requestFriendsFacebook();
    static void inviteFriendsFacebook(const std::string& appLink, const std::string& previewImage);
    static void inviteFriendsFacebookWithIds(const std::vector<std::string>& ids, const std::string& title,
                                             const std::string& text);
    static void shareScore(const std::string& text, const std::string& link, const std::string& image);
    static void onCompletedShare(bool success, ShareTarget target);
};
