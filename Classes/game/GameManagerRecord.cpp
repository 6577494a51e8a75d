/*
 * Builds the player's own record from what the device has stored, and passes changes to it on to
 * storage, the network and the open screens. At start the identity overrides are read first, the
 * record is assembled from them, and registering for callbacks comes last, when myInfo is set.
 * Later changes of money and exp go through updateMyPlayerInfo, which bounds both before they are
 * stored or shown.
 */
#include <algorithm>
#include <exception>

#include "base/Log.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/text/ZLanguageMgr.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/Access.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Properties.h"
#include "game/StoredKeys.h"
#include "menus/GUILobby.h"
#include "menus/GUIPortal.h"
#include "menus/GUIShop.h"
#include "menus/GUITopup.h"

namespace {

// Upper bound of money and exp. It does not fit in 32 bits, so both need 64-bit arithmetic.
constexpr std::int64_t kMaxAmount = 9'999'999'999;

// The suffix is derived from the device id, so the same id gives the same name again without the
// name being stored.
std::string generatedName() {
    return ZLocalizedString("DEFAULT_NAME") +
           std::to_string(ZUtility::encodeCRC(CrossPlatform::getDeviceId()));
}

// A device name counts only when somebody seems to have chosen it.
std::string defaultName() {
    std::string device = CrossPlatform::getDeviceName();
    // A space is the sign of a chosen name: "Living Room Tablet" is kept, while "iPhone" gives way
    // to the generated name. The simulator's name has a space too, so it needs its own exclusion.
    const bool isChosen = device != "iPhone Simulator" && device.find(' ') != std::string::npos;
    return isChosen ? device : generatedName();
}

// The text under `key`, as long as the switch under `switchKey` is on.
std::string readSwitched(const char* switchKey, const char* key) {
    return CrossPlatform::getBoolForKey(switchKey, false) ? CrossPlatform::getKeychainData(key, "") : "";
}

// The list must not be empty, since front() would then be undefined. With {1, 4, 7} offered, 4
// stays 4 and 5 becomes 1.
int offeredOrFirst(const std::vector<int>& offered, int id) {
    return std::ranges::find(offered, id) != offered.end() ? id : offered.front();
}

}  // namespace

GameManager* GameManager::getInstance() {
    // Nothing that the constructor runs may call getInstance: re-entering the initialization of a
    // local static is undefined behaviour.
    static Immortal<GameManager> instance;
    return instance.get();
}

GameManager::GameManager() {
    appearanceBoardId = CrossPlatform::getIntForKey(stored::kAppearanceBoardId, 0);
    appearancePiecesId = CrossPlatform::getIntForKey(stored::kAppearancePiecesId, 0);
    isUnlockedAvatar = CrossPlatform::getBoolForKey(stored::kIsUnlockedAvatar, false);
    // The value was just read, so it is applied without setChessType, which would store it again
    // and name the lobby.
    showChessType(static_cast<ChessGameType>(
        CrossPlatform::getIntForKey(stored::kChessType, static_cast<int>(ChessGameType::ChineseChess))));
    loadIdentity();
    myInfo = getStoredMyInfo(CrossPlatform::getDeviceId());
    network().registerForStateUpdates(this);
    CrossPlatform::setListener(this);
}

void GameManager::loadIdentity() {
    facebookName = readSwitched(stored::kLoadedFacebookInfo, stored::kFacebookName);
    facebookAvatar = readSwitched(stored::kLoadedFacebookInfo, stored::kFacebookAvatar);
    // Name and avatar count only as a pair; with one of them empty, getStoredMyInfo uses neither.
    loadedFacebookInfo = !facebookName.empty() && !facebookAvatar.empty();

    changedName = readSwitched(stored::kIsChangedName, stored::kChangedName);
    isChangedName = !changedName.empty();
    if (isChangedName) logging::debug("changed name {}", changedName);

    changedAvatar = readSwitched(stored::kIsChangedAvatar, stored::kChangedAvatar);
    isChangedAvatar = !changedAvatar.empty();

    canMigrate = CrossPlatform::getBoolForKey(stored::kCanMigrate, true);
}

// Later layers win: the stored name and avatar, then the Facebook pair, then whatever the player
// changed. A player with both a Facebook name and a changed name gets the changed name but keeps
// the Facebook avatar, unless that was changed too.
std::shared_ptr<PlayerInfo> GameManager::getStoredMyInfo(const std::string& id) const {
    logging::debug("myUnixId {}", id);
    auto info = std::make_shared<PlayerInfo>();
    info->id = id;
    info->name = CrossPlatform::getKeychainData(id + stored::kUserName, defaultName());
    info->money = std::max<std::int64_t>(0, CrossPlatform::getLongLongForKey(id + stored::kUserMoney, 0));
    info->exp = std::max<std::int64_t>(0, CrossPlatform::getLongLongForKey(id + stored::kUserExp, 0));
    info->avatar = CrossPlatform::getKeychainData(id + stored::kUserAvatar, "");
    info->gameVersion = CrossPlatform::getAppVersion();
    info->language = ZLanguageMgr::getInstance()->getCurLanguageCode();

    if (loadedFacebookInfo) {
        info->name = facebookName;
        info->avatar = facebookAvatar;
    }
    if (isChangedName) info->name = changedName;
    if (isChangedAvatar) info->avatar = changedAvatar;
    if (info->name.empty()) info->name = generatedName();
    return info;
}

std::string GameManager::getMyUnixId() const {
    return myInfo ? myInfo->id : CrossPlatform::getDeviceId();
}

// Must give the same id-plus-suffix keys that getStoredMyInfo reads, or stored values would not be
// found at the next start.
std::string GameManager::playerKey(std::string_view name) const {
    return getMyUnixId().append(name);
}

void GameManager::storeMyName(const std::string& name) {
    CrossPlatform::setKeychainData(playerKey(stored::kUserName), name);
}

void GameManager::storeMyAvatar(const std::string& avatar) {
    CrossPlatform::setKeychainData(playerKey(stored::kUserAvatar), avatar);
}

void GameManager::storeMyMoney(std::int64_t money) {
    CrossPlatform::setLongLongForKey(playerKey(stored::kUserMoney), money);
}

void GameManager::storeMyExp(std::int64_t exp) {
    CrossPlatform::setLongLongForKey(playerKey(stored::kUserExp), exp);
}

void GameManager::updateMyPlayerInfo(std::shared_ptr<PlayerInfo> info) {
    if (!info) return logging::debug("updateMyPlayerInfo NULL");
    myInfo = std::move(info);
    // Bounded before storing, so spending 800 out of 500 leaves 0 and not -300.
    myInfo->money = std::clamp<std::int64_t>(myInfo->money, 0, kMaxAmount);
    myInfo->exp = std::clamp<std::int64_t>(myInfo->exp, 0, kMaxAmount);
    {
        const CrossPlatform::Batch batch;
        storeMyMoney(myInfo->money);
        storeMyExp(myInfo->exp);
    }

    if (CrossPlatform::isLoggedInFacebook()) CrossPlatform::postFacebookScore(publishedAmount(myInfo->exp));
    // A failed send is only logged: the amounts are already stored, and the screens below must
    // still be refreshed.
    try {
        sendMyPlayerInfo();
    } catch (const std::exception&) {
        logging::error("Crash update player info");
    }

    const auto refresh = [this](const auto& screen) {
        if (screen->isShown()) screen->updatePlayerInfo(myInfo.get());
    };
    refresh(screens().portal);
    refresh(screens().shop);
    refresh(screens().topup);
    refresh(screens().lobby);
    // This compares pointers, not ids: a separate record of the same player, such as one decoded
    // from the room, does not refresh the panel here.
    if (panel().isShown() && mySidePlayer == myInfo) panel().updateMyInfo(myInfo.get());
}

void GameManager::changeMyMoney(std::int64_t amount) {
    myInfo->money += amount;
    updateMyPlayerInfo(myInfo);
}

// Checked on reading as well as on setting, because the stored id may no longer be among those
// offered. The stored value itself is left alone.
int GameManager::getAppearanceBoardId() const {
    return verifyBoardAppearanceId(appearanceBoardId);
}

int GameManager::getAppearancePiecesId() const {
    return verifyPiecesAppearanceId(appearancePiecesId);
}

void GameManager::setAppearanceBoardId(int id) {
    appearanceBoardId = verifyBoardAppearanceId(id);
    CrossPlatform::setIntForKey(stored::kAppearanceBoardId, appearanceBoardId);
}

void GameManager::setAppearancePiecesId(int id) {
    appearancePiecesId = verifyPiecesAppearanceId(id);
    CrossPlatform::setIntForKey(stored::kAppearancePiecesId, appearancePiecesId);
}

int GameManager::verifyBoardAppearanceId(int id) {
    return offeredOrFirst(GameUtility::getListBoardAppearanceId(), id);
}

int GameManager::verifyPiecesAppearanceId(int id) {
    return offeredOrFirst(GameUtility::getListPiecesAppearanceId(), id);
}

void GameManager::setChessType(ChessGameType type) {
    CrossPlatform::setIntForKey(stored::kChessType, static_cast<int>(type));
    showChessType(type);
    nameLobby(type);
}

void GameManager::showChessType(ChessGameType type) {
    chessType = type;
    game_type::set(type);
}
