// Hears the social plugin: reads its JSON answers into plain values for the PlatformListener.
#pragma once

#include "services/PluginFacebook.h"

class FacebookGameListener : public FacebookListener {
public:
    // The friends request has this as its path and as its tag.
    static constexpr const char* kFriendsRequest = "me/friends";

    void onLogin(bool success, const std::string& message) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;
    void onAPI(const std::string& tag, const std::string& json) override;
    void onPermission(bool success, const std::string& message) override;
    void onFetchFriends(bool success, const std::string& message) override;
    void onRequestInvitableFriends(const std::string& json) override;
    void onInviteFriendsWithInviteIdsResult(bool success, const std::string& message) override;
    void onInviteFriendsResult(bool success, const std::string& message) override;
    void onGetUserInfo(const std::string& json) override;

private:
    static void onAPIMe(const std::string& json);
    static void onAPIFriends(const std::string& json);
};
