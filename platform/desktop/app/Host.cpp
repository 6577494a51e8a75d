/*
 * Builds the desktop in order of need: the settings configure the room client, then the profile is
 * locked, and its folder supplies the writable files, the preferences and the services. A bad
 * server address therefore throws before a profile folder is made. On the way out, HTTP and the
 * preferences are closed first, while the profile is still locked.
 */
#include "desktop/app/Host.h"

#include "RoomClient/RoomClient.h"
#include "desktop/RoomSettings.h"
#include "engine/Files.h"
#include "engine/io/Http.h"
#include "engine/io/UserDefaults.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/text/ZLanguageMgr.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GameManager.h"
#include "game/StoredKeys.h"
#include "menus/ShopConfig.h"
#include "services/desktop/StoreFile.h"

namespace desktop {
namespace {

std::vector<GameFacts::Offer> shopOffers() {
    std::vector<GameFacts::Offer> offers;
    for (const ItemInfo& item : ShopConfig::getInstance()->getProducts()) {
        if (!item.isAdvert()) offers.push_back({item.productId, item.price, item.value});
    }
    return offers;
}

GameFacts gameFacts() {
    // These are functions and not values because the host is made before the game: `game()` must
    // not be called until something asks for the player.
    return {.text = [](const std::string& key) { return ZLocalizedString(key); },
            .number = [](std::int64_t number) { return ZUtility::standardizeNumber(number); },
            .fontFile = [] { return ZLanguageMgr::FONT_60; },
            .player =
                [] {
                    return GameFacts::Player{game().myInfo->name, game().myInfo->avatar};
                },
            .offers = shopOffers};
}

}  // namespace

Host::Host(const Options& options, Launcher launcher) {
    Settings::current() = Settings::load(options.configFile);
    // The result may hold a reference to `localServer`, which is a member for that reason: it has
    // to outlast this constructor.
    RoomClient::configure(chooseRoomService(options, Settings::current(), localServer));

    profile.emplace(options.dataDir, options.profile);
    engine::files::setWritableDirectory(profile->writableFolder());
    engine::user_defaults::open(checkedStoreFile(profile->folder() / "preferences.db"));
    services.emplace(profile->folder(), gameFacts(), std::move(launcher));

    // Without --game the stored choice is left as it was.
    if (options.game) CrossPlatform::setIntForKey(stored::kChessType, static_cast<int>(*options.game));
}

Host::~Host() {
    engine::http::shutdown();
    engine::user_defaults::close();
}

}  // namespace desktop
