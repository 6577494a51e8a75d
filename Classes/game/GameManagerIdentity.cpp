// The name comes from the player's own choice, else the social network, else the platform's sign-in, else
// the store; and so does the picture.

#include <algorithm>

#include "base/Log.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZEffectMgr.h"
#include "game/Access.h"
#include "game/GameManager.h"
#include "game/Messages.h"
#include "game/StoredKeys.h"
#include "menus/GUIFriends.h"
#include "menus/GUIPortal.h"

namespace {

// Progress may be stored under the player id or under the device id, and a missing entry counts as
// 0. With 300 under the player and 500 under the device the result is 500.
std::int64_t largerStored(const std::string& playerId, const char* key) {
    return std::max(CrossPlatform::getLongLongForKey(playerId + key, 0),
                    CrossPlatform::getLongLongForKey(CrossPlatform::getDeviceId() + key, 0));
}

}  // namespace

void GameManager::onFinishAuthenLocalPlayer(bool success, const std::string& name,
                                            const std::string& playerId, const std::string& avatar) {
    // Set even on failure: it records that the sign-in has answered, not that it succeeded.
    authenticated = true;
    logging::debug("GameManager::onFinishAuthenLocalPlayer success {:d}, player id {}, name {}, avatar {}",
                   success, playerId, name, avatar);
    if (!success) return;

    const CrossPlatform::Batch batch;
    // Runs once: the exchange clears the flag in memory and the write below clears the stored one.
    // A failed sign-in returns earlier and so leaves the migration for a later success.
    if (std::exchange(canMigrate, false)) {
        myInfo->money = largerStored(playerId, stored::kUserMoney);
        myInfo->exp = largerStored(playerId, stored::kUserExp);
        CrossPlatform::setBoolForKey(stored::kCanMigrate, false);
    }
    // Facebook details outrank the platform's, so once they are loaded a sign-in changes neither
    // name nor picture.
    if (!loadedFacebookInfo) {
        // The name is set before the avatar, because the fallback below reads it.
        myInfo->name = isChangedName ? changedName : name;
        if (!isChangedName) storeMyName(name);
        // An avatar equal to the name stands for the picture that the platform caches under it.
        const std::string& platformAvatar = avatar.empty() ? myInfo->name : avatar;
        myInfo->avatar = isChangedAvatar ? changedAvatar : platformAvatar;
        if (!isChangedAvatar) storeMyAvatar(platformAvatar);
    }
    updateMyPlayerInfo(myInfo);
}

// A picture may arrive after the screen has closed or the players have changed, so its id is
// compared with whoever is seated now. Either seat may be empty.
void GameManager::onFinishLoadPlayerInfo(bool success, const std::string& playerId, const std::string& name,
                                         const std::shared_ptr<engine::Texture>& texture) {
    logging::debug("GameManager::onFinishLoadPlayerInfo success {:d}, id {}, name {}", success, playerId,
                   name);
    if (!success || !panel().isShown()) return;
    if (mySidePlayer && mySidePlayer->id == playerId) {
        panel().updateAvatar(true, texture);
    } else if (rivalPlayer && rivalPlayer->id == playerId) {
        panel().updateAvatar(false, texture);
    }
}

void GameManager::onFacebookLogin() {
    // The wish to see the friends is used up here, so a login made for another reason opens
    // nothing.
    if (!std::exchange(screens().portal->openFriendsAfterLogin, false)) return;
    // A disconnect during the login has put the lobby in the menu's place.
    screens().hideAllGUI();
    screens().friends->showGUI();
}

// The Facebook name and picture are kept in their own fields and keys even when the player's own
// choice wins. Each is judged separately: with a chosen name but no chosen picture, the name stays
// and the picture follows Facebook.
void GameManager::updateFacebookInfo(const std::string& name, const std::string& pictureUrl) {
    const CrossPlatform::Batch batch;
    loadedFacebookInfo = true;
    facebookName = name;
    facebookAvatar = pictureUrl;
    CrossPlatform::setBoolForKey(stored::kLoadedFacebookInfo, true);
    CrossPlatform::setKeychainData(stored::kFacebookName, name);
    CrossPlatform::setKeychainData(stored::kFacebookAvatar, pictureUrl);

    if (!isChangedName) {
        storeMyName(name);
        myInfo->name = name;
    }
    if (!isChangedAvatar) {
        storeMyAvatar(pictureUrl);
        myInfo->avatar = pictureUrl;
    }
    // Skipped only when both are the player's own choice, since then myInfo has not changed.
    if (!isChangedName || !isChangedAvatar) updateMyPlayerInfo(myInfo);
}

void GameManager::onFacebookFriends(const std::vector<SocialFriend>& friends) {
    GUIFriends& screen = *screens().friends;
    // The message is hidden only while the friends screen is up; otherwise it may belong to
    // another screen. The list is rebuilt either way.
    if (screen.isShown()) hideMessage();
    screen.friends.clear();
    for (const SocialFriend& each : friends) {
        screen.friends.emplace_back(each.id, each.name, each.pictureUrl, each.score);
    }
    // The player joins the friends' list too, with experience in the place of the score.
    screen.friends.emplace_back(myInfo->id, myInfo->name, myInfo->avatar, myInfo->exp);
    if (screen.isShown()) screen.refreshTable();
}

void GameManager::changeNameManual(const std::string& name) {
    const CrossPlatform::Batch batch;
    // From now on neither a sign-in nor Facebook replaces the name. The flag and the name are
    // stored together, as both are needed to restore the choice.
    isChangedName = true;
    changedName = name;
    CrossPlatform::setBoolForKey(stored::kIsChangedName, true);
    CrossPlatform::setKeychainData(stored::kChangedName, name);
    myInfo->name = name;
    updateMyPlayerInfo(myInfo);
}

// The waiting message stays until onPickPhotoEnded takes it away.
void GameManager::onPickPhotoStarted() {
    showWaiting("TITLE_WAITING", "MESSAGE_UPLOADING_AVATAR");
}

void GameManager::onPickPhotoEnded(bool success) {
    // The connection may have broken meanwhile, and the notice of it is about to go.
    hideMessage();
    if (success) return connectIfDisconnected();
    // The reconnect waits until this notice is answered, because connect shows a waiting message
    // of its own.
    showNotice("TITLE_FAILED", "MESSAGE_FAILED_CHANGE_AVATAR", [this] { connectIfDisconnected(); });
}

// The price is charged here, once the picture has its address, so a pick that fails earlier costs
// nothing. The flag keeps later sign-ins and Facebook updates from replacing the paid picture.
void GameManager::uploadImageComplete(const std::string& url) {
    const CrossPlatform::Batch batch;
    isChangedAvatar = true;
    changedAvatar = url;
    CrossPlatform::setBoolForKey(stored::kIsChangedAvatar, true);
    CrossPlatform::setKeychainData(stored::kChangedAvatar, url);
    myInfo->avatar = url;
    ZEffectMgr::flyCoins(-kAvatarPrice, ZUtility::getVisibleSize().center());
    changeMyMoney(-kAvatarPrice);
    storeMyAvatar(url);
}
