// The bridge between the game and its host: a table of methods, found by name and signature, which
// the host fills, and three native methods through which the host answers. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

template <typename Signature>
struct BridgeMethod {
    std::string_view name;
};

// The methods that the game asks for. It has a fallback for each one that a host leaves out.
namespace bridge {

using Text = const std::string&;

inline constexpr BridgeMethod<std::string(Text key, Text fallback)> getDataInCloud{"getDataInCloud"};
inline constexpr BridgeMethod<void(Text key, Text value)> storeDataInCloud{"storeDataInCloud"};
// What is stored between these two survives a crash whole or not at all. Pairs may nest.
inline constexpr BridgeMethod<void()> beginDataBatch{"beginDataBatch"};
inline constexpr BridgeMethod<void()> endDataBatch{"endDataBatch"};

inline constexpr BridgeMethod<std::string()> getIMEI{"getIMEI"};
inline constexpr BridgeMethod<std::string()> getAppVersion{"getAppVersion"};
inline constexpr BridgeMethod<std::string()> getOSVersion{"getOSVersion"};
inline constexpr BridgeMethod<double()> getCurrentTime{"getCurrentTime"};
inline constexpr BridgeMethod<bool(Text package)> isPackageInstalled{"isPackageInstalled"};

inline constexpr BridgeMethod<void(bool visible)> setBannerVisible{"setBannerVisible"};
inline constexpr BridgeMethod<bool()> showInterstitial{"showInterstitial"};
inline constexpr BridgeMethod<bool()> showVideoAd{"showVideoAd"};
inline constexpr BridgeMethod<void(Text category, Text action, Text label, std::int64_t value)>
    logGoogleAnalytics{"logGoogleAnalytics"};

inline constexpr BridgeMethod<void(Text recipient, Text subject, Text body)> sendMail{"sendMail"};
inline constexpr BridgeMethod<void(Text url)> openLink{"openLink"};
inline constexpr BridgeMethod<void()> rateApp{"rateApp"};
inline constexpr BridgeMethod<void()> showApps{"showApps"};

inline constexpr BridgeMethod<void(Text board)> showLeaderboard{"showLeaderboard"};
inline constexpr BridgeMethod<void(Text board, std::int64_t score)> submitScore{"submitScore"};
inline constexpr BridgeMethod<void()> pickPhoto{"pickPhoto"};

}  // namespace bridge

class JNIConnection {
public:
    template <typename Signature>
    static void provide(BridgeMethod<Signature> method, std::type_identity_t<std::function<Signature>> body) {
        insert(method.name, std::move(body));
    }

    // Null when the host has no method of that name and signature.
    template <typename Signature>
    static const std::function<Signature>* find(BridgeMethod<Signature> method) {
        return std::any_cast<std::function<Signature>>(lookUp(method.name));
    }

    // Empties the table, for a host that is going away.
    static void withdrawAll();

    // The native methods.
    static void uploadImageComplete(const std::string& picture, bool success);
    static void onCloseAds();
    static void onFinishAuthenLocalPlayer(bool success, const std::string& name, const std::string& playerId,
                                          const std::string& avatar);

    // Where the native methods lead. The game sets this; until then they do nothing.
    struct Natives {
        decltype(&JNIConnection::uploadImageComplete) uploadImageComplete = nullptr;
        decltype(&JNIConnection::onCloseAds) onCloseAds = nullptr;
        decltype(&JNIConnection::onFinishAuthenLocalPlayer) onFinishAuthenLocalPlayer = nullptr;
    };
    static void setNatives(const Natives& natives);

private:
    static void insert(std::string_view name, std::any body);
    static const std::any* lookUp(std::string_view name);
};
