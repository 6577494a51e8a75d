/*
 * Answers the game's platform calls on a desktop, through handlers that the constructor puts in
 * the bridge's table and the destructor takes out. Stored values go to the profile's own file,
 * identity and scores to the neighbours, and links to the launcher. Adverts, the leaderboard and
 * failed links appear as sheets. Handlers hold `this`, so work that runs later is wrapped by
 * `lifetime` where it touches this object.
 */
#include "services/desktop/DesktopServices.h"

#include <random>

#include <sys/utsname.h>

#include "base/Log.h"
#include "engine/io/Device.h"
#include "services/JNIConnection.h"
#include "services/desktop/StoreFile.h"

namespace desktop {
namespace {

using bridge::Text;

// The player's own row may come on top of these, so a sheet has at most seven.
constexpr std::size_t kLeaderboardRows = 6;

// Not from the game's source of chance, which a test may seed alike on two devices.
std::string deviceIdIn(engine::KeyValueStore& values) {
    const std::string key = "DesktopDeviceId";
    std::random_device random;
    // A stored id wins over the new one, so a profile keeps its first id for as long as its values
    // last. Four numbers of eight hex digits each make 32 digits.
    values.set(key, values.get(key, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(),
                                                random())));
    return values.get(key, "");
}

// This is the release of the kernel, not of the distribution, or "0" when uname fails.
std::string systemVersion() {
    utsname system{};
    return uname(&system) == 0 ? system.release : "0";
}

}  // namespace

// The order of the members matters: `neighbours` keeps a reference to `game` and takes its id out
// of `values`. If the store file is refused, the exception leaves before anything has been
// provided, so there is nothing to withdraw.
DesktopServices::DesktopServices(const std::filesystem::path& profileFolder, GameFacts facts,
                                 Launcher launcher)
    : game(std::move(facts)),
      launcher(std::move(launcher)),
      values(checkedStoreFile(profileFolder / "values.db")),
      neighbours(profileFolder, deviceIdIn(values), game) {
    provideStorage();
    provideDevice();
    provideAdverts();
    provideLinks();
    provideLeaderboard();
    IAP::setStore(&store);
    PluginFacebook::setNetwork(&network);
    introduceSoon();
}

// Both plugins point at members and the table's handlers hold `this`, so all of them must be let
// go before the members are destroyed.
DesktopServices::~DesktopServices() {
    PluginFacebook::setNetwork(nullptr);
    IAP::setStore(nullptr);
    JNIConnection::withdrawAll();
}

// Each stored value queues an introduction. That stays cheap, because Neighbours::introduce
// returns early while name and picture are unchanged.
void DesktopServices::provideStorage() {
    JNIConnection::provide(bridge::getDataInCloud,
                           [this](Text key, Text fallback) { return values.get(key, fallback); });
    JNIConnection::provide(bridge::storeDataInCloud, [this](Text key, Text value) {
        values.set(key, value);
        introduceSoon();  // The game stores something whenever the player's name or picture changes.
    });
    JNIConnection::provide(bridge::beginDataBatch, [this] { values.beginBatch(); });
    JNIConnection::provide(bridge::endDataBatch, [this] { values.endBatch(); });
}

void DesktopServices::provideDevice() {
    // The id belongs to the profile, so two profiles on one machine count as two devices.
    JNIConnection::provide(bridge::getIMEI, [this] { return neighbours.ownId(); });
    JNIConnection::provide(bridge::getAppVersion, [] { return ZELVANE_VERSION; });
    JNIConnection::provide(bridge::getOSVersion, systemVersion);
    JNIConnection::provide(bridge::getCurrentTime, [] {
        return std::chrono::duration<double>(engine::device::currentTime()).count();
    });
    JNIConnection::provide(bridge::isPackageInstalled, [](Text /*package*/) { return false; });
    JNIConnection::provide(bridge::pickPhoto, [this] { photoPicker.pick(); });
}

void DesktopServices::provideAdverts() {
    // Both kinds of advert show the same sheet. The handler returns true at once, while the advert
    // is still up; its end is reported separately through onCloseAds.
    for (const auto method : {bridge::showInterstitial, bridge::showVideoAd}) {
        JNIConnection::provide(method, [this] {
            showAdvert();
            return true;
        });
    }
    JNIConnection::provide(bridge::setBannerVisible,
                           [](bool visible) { logging::debug("banner visible: {}", visible); });
    JNIConnection::provide(bridge::logGoogleAnalytics,
                           [](Text category, Text action, Text label, std::int64_t value) {
                               logging::debug("analytics: {} / {} / {} / {}", category, action, label, value);
                           });
}

void DesktopServices::provideLinks() {
    JNIConnection::provide(bridge::openLink, [this](Text url) { open(url); });
    JNIConnection::provide(bridge::sendMail, [this](Text recipient, Text subject, Text body) {
        open(mailAddress(recipient, subject, body));
    });
    JNIConnection::provide(bridge::rateApp, [this] { open(game.text("LINK_RATE_GAME")); });
    JNIConnection::provide(bridge::showApps, [this] { open(game.text("LINK_MORE_GAMES")); });
}

// There is one leaderboard, whatever the game calls it.
void DesktopServices::provideLeaderboard() {
    JNIConnection::provide(bridge::showLeaderboard, [this](Text /*board*/) { showLeaderboard(); });
    JNIConnection::provide(bridge::submitScore, [this](Text /*board*/, std::int64_t score) {
        // A new score replaces the old one, even when it is lower.
        neighbours.setScore(Neighbours::Service::Leaderboard, score);
    });
}

// Not at once: the game may be half-way through a change, or not yet started.
void DesktopServices::introduceSoon() {
    // The call waits in the main thread's queue and may come up after this object is gone, hence
    // the guard.
    main_thread::post(lifetime.guard([this] { neighbours.introduce(); }));
}

// Without buttons the sheet shows a countdown instead. However it closes, the game is told, and
// through the queue rather than from within the closing.
void DesktopServices::showAdvert() {
    sheets.show({.content = {.titleKey = "SANDBOX_ADVERT_TITLE",
                             .textKey = "SANDBOX_ADVERT_TEXT",
                             .buttons = SheetContent::Buttons::None},
                 .onClosed = [](bool /*confirmed*/) { main_thread::post(JNIConnection::onCloseAds); }});
}

void DesktopServices::open(const std::string& address) {
    if (!isLaunchable(address)) return logging::warning("not a web or mail address: {}", address);
    // The launcher may report failure much later, so the callback keeps its own copy of the
    // address.
    launcher(address, lifetime.guard([this, address] {
        // The sheet shows the address for the user to use by hand. A mail address is cut before
        // its "?", which drops subject and body; without a "?" it stays whole.
        sheets.show(
            {{.titleKey = "SANDBOX_LINK_TITLE",
              .textKey = "SANDBOX_LINK_TEXT",
              .quote = address.starts_with("mailto:") ? address.substr(0, address.find('?')) : address,
              .buttons = SheetContent::Buttons::Acknowledge,
              .isSandbox = false}});
    }));
}

// The best few, and the player too when further down.
void DesktopServices::showLeaderboard() {
    SheetContent content{.titleKey = "SANDBOX_LEADERBOARD_TITLE",
                         .textKey = "SANDBOX_LEADERBOARD_TEXT",
                         .buttons = SheetContent::Buttons::Acknowledge};
    std::size_t rank = 0;
    for (const Neighbours::Entry& entry : neighbours.list(Neighbours::Service::Leaderboard)) {
        // Ranks count the skipped entries too, so the loop must not stop at six: a player in ninth
        // place appears as "9." below the sixth row. Equal scores still get different ranks.
        if (++rank > kLeaderboardRows && !entry.isSelf) continue;
        content.rows.push_back(
            {fmt::format("{}. {}", rank, entry.player.name), game.number(entry.score), entry.isSelf});
    }
    sheets.show({std::move(content)});
}

}  // namespace desktop
