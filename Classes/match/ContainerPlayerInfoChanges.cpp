// What the own card offers: a new name and a new avatar.

#include "base/Log.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/widgets/ZEffectMgr.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "game/Messages.h"
#include "game/StoredKeys.h"
#include "match/ContainerPlayerInfo.h"
#include "menus/GUIChangeName.h"

namespace {

// The count and the time are stored without a player id, so the wait applies to the device.
constexpr const char* kPickCountKey = "NumChangeAvatar";
constexpr const char* kLastPickTimeKey = "TimeChangeAvatar";

// After the first few picks, each has to wait a day.
constexpr int kPicksWithoutWait = 2;
constexpr std::int64_t kSecondsBetweenPicks = 86'400;

// The first two picks pass at once. After that more than 86400 seconds must have gone by: a last
// pick at 1000000 allows the next from 1086401.
bool mayPickNow() {
    if (CrossPlatform::getIntForKey(kPickCountKey, 0) < kPicksWithoutWait) return true;
    const std::int64_t lastPick = CrossPlatform::getLongLongForKey(kLastPickTimeKey, 0);
    return lastPick < CrossPlatform::getCurrentTime() - kSecondsBetweenPicks;
}

}  // namespace

void ContainerPlayerInfo::showGUIChangeName() {
    logging::debug("show gui change name");
    // Checked before the screen opens, so a player without renames left gets a notice instead.
    if (GUIChangeName::getRenamesLeft() < 1) {
        return showNotice("TITLE_ANNOUNCEMENT", "MESSAGE_FAIL_NUM_CHANGED_NAME");
    }
    screens().changeName->showGUI();
}

void ContainerPlayerInfo::offerNewAvatar() {
    if (!mayPickNow()) {
        return showNotice("TITLE_CHANGE_AVATAR",
                          ZLocalizedString("MESSAGE_CANNOT_CHANGE_AVATAR", {{"@num", kPicksWithoutWait}}));
    }
    // Nothing is counted or charged here; pickPhoto runs as the callback of the confirmation.
    showConfirm("TITLE_CHANGE_AVATAR",
                ZLocalizedString("MESSAGE_CHANGE_AVATAR", {{"@money", GameManager::kAvatarPrice}}),
                pickPhoto);
}

// The manager takes the coins, once the picture has arrived.
void ContainerPlayerInfo::pickPhoto() {
    // The funds are checked only now, after the player has agreed to the price.
    if (!checkFunds("TITLE_ANNOUNCEMENT", GameManager::kAvatarPrice)) return;
    // The pick counts from the moment the picker is opened, whether or not a picture follows.
    CrossPlatform::setIntForKey(kPickCountKey, CrossPlatform::getIntForKey(kPickCountKey, 0) + 1);
    CrossPlatform::setLongLongForKey(kLastPickTimeKey, CrossPlatform::getCurrentTime());
    CrossPlatform::pickPhoto();
}

void ContainerPlayerInfo::unlockAvatar() {
    if (!checkFunds("TITLE_ANNOUNCEMENT", GameManager::kAvatarPrice)) return;
    // Lives until the function returns, so it spans both the payment and the storing of the flag.
    const CrossPlatform::Batch batch;
    ZEffectMgr::flyCoins(-GameManager::kAvatarPrice);
    game().changeMyMoney(-GameManager::kAvatarPrice);
    // Set in memory for the running game and stored below for the next start.
    game().isUnlockedAvatar = true;
    CrossPlatform::setBoolForKey(stored::kIsUnlockedAvatar, true);
    CrossPlatform::logGoogleAnalytics("Avatar", "UnlockAvatar", "", 0);
}
