// Everything that the platform has to tell the game manager and the screens, which lie above it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

// Where a finished share went.
enum class ShareTarget { Facebook = 0, NoReward = 2 };

struct SocialFriend {
    std::string id;
    std::string name;
    std::string pictureUrl;
    std::int64_t score = 0;

    bool operator==(const SocialFriend&) const = default;
};

class PlatformListener {
public:
    virtual ~PlatformListener() = default;

    // The design resolution has been set anew: every shown screen has to lay itself out again.
    virtual void onOrientationChanged() = 0;

    virtual void onFinishAuthenLocalPlayer(bool success, const std::string& name, const std::string& playerId,
                                           const std::string& avatar) = 0;
    virtual void onFinishLoadPlayerInfo(bool success, const std::string& playerId, const std::string& name,
                                        const std::shared_ptr<engine::Texture>& texture) = 0;

    // The player is about to pick a photo, and is to be shown a waiting box meanwhile.
    virtual void onPickPhotoStarted() = 0;
    // That box is to go, and after a failure a notice to come. A success goes on to uploadImageComplete.
    virtual void onPickPhotoEnded(bool success) = 0;
    virtual void uploadImageComplete(const std::string& url) = 0;

    // An advert is about to be asked for: the reward promised for an earlier one lapses.
    virtual void onAdRequested() = 0;
    virtual void onCloseFullScreenAd() = 0;

    virtual void onCompletedTransaction(const std::string& productId, bool success) = 0;
    virtual void onCompletedRestore(bool success) = 0;

    // The login succeeded: the friends screen opens now if the main menu was waiting for that.
    virtual void onFacebookLogin() = 0;
    virtual void updateFacebookInfo(const std::string& name, const std::string& pictureUrl) = 0;
    // The friends in the network's order, without the local player; none for an answer that made no sense.
    virtual void onFacebookFriends(const std::vector<SocialFriend>& friends) = 0;
    virtual void onCompletedShare(bool success, ShareTarget target) = 0;
};
