// The social plugin. The game calls PluginFacebook and hears the answers as a FacebookListener, in a
// later frame, on the main thread. A host puts a SocialNetwork behind it; without one every request fails.
#pragma once

#include <map>
#include <string>
#include <vector>

struct ShareInfo {
    enum class Kind { Link = 1 };

    Kind kind = Kind::Link;
    std::string link;
    std::string title;
    std::string text;
    std::string image;
};

class FacebookListener {
public:
    virtual ~FacebookListener() = default;

    virtual void onLogin(bool success, const std::string& message) = 0;
    virtual void onSharedSuccess(const std::string& message) = 0;
    virtual void onSharedFailed(const std::string& message) = 0;
    virtual void onSharedCancel() = 0;
    virtual void onAPI(const std::string& tag, const std::string& json) = 0;
    virtual void onPermission(bool success, const std::string& message) = 0;
    virtual void onFetchFriends(bool success, const std::string& message) = 0;
    virtual void onRequestInvitableFriends(const std::string& json) = 0;
    virtual void onInviteFriendsWithInviteIdsResult(bool success, const std::string& message) = 0;
    virtual void onInviteFriendsResult(bool success, const std::string& message) = 0;
    virtual void onGetUserInfo(const std::string& json) = 0;
};

class SocialNetwork;

class PluginFacebook {
public:
    using Parameters = std::map<std::string, std::string>;

    // Neither is owned, and either may be null.
    static void setListener(FacebookListener* listener);
    static void setNetwork(SocialNetwork* network);

    static void init();
    static void login(const std::vector<std::string>& permissions);
    static void logout();
    static bool isLoggedIn();
    static std::vector<std::string> getPermissionList();
    static void requestPublishPermissions(const std::vector<std::string>& permissions);

    // The answer comes to onAPI under `tag`.
    static void api(const std::string& path, const std::string& method, const Parameters& parameters,
                    const std::string& tag);

    // A post is made through the network's own app (`dialog`) when that can present it, else by `share`.
    static bool canPresentWithFBApp(const ShareInfo& info);
    static void dialog(const ShareInfo& info);
    static void share(const ShareInfo& info);

    static void inviteFriends(const std::string& appLink, const std::string& previewImage);
    static void inviteFriendsWithInviteIds(const std::vector<std::string>& ids, const std::string& title,
                                           const std::string& text);
};
