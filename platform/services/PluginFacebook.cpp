/*
 * Forwards the game's social requests to the host's network and turns each outcome into a listener
 * call. Most requests go through ask, which takes a callback made by reportTo or reportShare; api
 * has its own, since it answers with JSON. The callbacks end in the slot's tell, so even a failure
 * found at once reaches the listener later. The plain queries return directly, with false or an
 * empty list when there is no network.
 */
#include "services/PluginFacebook.h"

#include "services/ListenerSlot.h"
#include "services/SocialNetwork.h"

namespace {

using Outcome = SocialNetwork::Outcome;

ListenerSlot<FacebookListener> game;
SocialNetwork* hostNetwork = nullptr;

std::string describe(Outcome outcome) {
    switch (outcome) {
        case Outcome::Done: return "done";
        case Outcome::Cancelled: return "cancelled";
        case Outcome::Failed: break;
    }
    return "failed";
}

// Fits the listener methods that take a success flag and a message. Cancelling counts as no
// success, and only the message "cancelled" tells it from a failure.
SocialNetwork::Done reportTo(void (FacebookListener::*callback)(bool, const std::string&)) {
    return [callback](Outcome outcome) { game.tell(callback, outcome == Outcome::Done, describe(outcome)); };
}

// Sharing has a listener method for each outcome, so it cannot use reportTo.
void reportShare(Outcome outcome) {
    switch (outcome) {
        case Outcome::Done: return game.tell(&FacebookListener::onSharedSuccess, describe(outcome));
        case Outcome::Cancelled: return game.tell(&FacebookListener::onSharedCancel);
        case Outcome::Failed: return game.tell(&FacebookListener::onSharedFailed, describe(outcome));
    }
}

// `done` is passed last, so an operation used here must take its callback as the final parameter.
template <typename Operation, typename... Args>
void ask(const SocialNetwork::Done& done, Operation operation, const Args&... args) {
    if (!hostNetwork) return done(Outcome::Failed);
    (hostNetwork->*operation)(args..., done);
}

}  // namespace

void PluginFacebook::setListener(FacebookListener* listener) {
    game.listener = listener;
}

void PluginFacebook::setNetwork(SocialNetwork* network) {
    hostNetwork = network;
}

// A host hands its network over ready for use.
void PluginFacebook::init() {}

void PluginFacebook::login(const std::vector<std::string>& permissions) {
    ask(reportTo(&FacebookListener::onLogin), &SocialNetwork::login, permissions);
}

void PluginFacebook::logout() {
    // Logging out has no listener call, so without a network nothing is reported.
    if (hostNetwork) hostNetwork->logout();
}

bool PluginFacebook::isLoggedIn() {
    return hostNetwork && hostNetwork->isLoggedIn();
}

std::vector<std::string> PluginFacebook::getPermissionList() {
    return hostNetwork ? hostNetwork->permissions() : std::vector<std::string>();
}

void PluginFacebook::requestPublishPermissions(const std::vector<std::string>& permissions) {
    ask(reportTo(&FacebookListener::onPermission), &SocialNetwork::requestPermissions, permissions);
}

void PluginFacebook::api(const std::string& path, const std::string& method, const Parameters& parameters,
                         const std::string& tag) {
    // The tag is copied into the callback, which may run after this method has returned.
    const auto done = [tag](const std::string& json) { game.tell(&FacebookListener::onAPI, tag, json); };
    // onAPI has no success flag, so the failure travels as an error object in the JSON.
    if (!hostNetwork) return done(R"({"error":{"message":"there is no network"}})");
    hostNetwork->request(path, method, parameters, done);
}

bool PluginFacebook::canPresentWithFBApp(const ShareInfo& /*info*/) {
    // The answer depends on the network alone, whatever the post holds.
    return hostNetwork && hostNetwork->hasApp();
}

// Whether its app or a page presents the post is the network's own business.
void PluginFacebook::dialog(const ShareInfo& info) {
    share(info);
}

void PluginFacebook::share(const ShareInfo& info) {
    ask(reportShare, &SocialNetwork::share, info);
}

void PluginFacebook::inviteFriends(const std::string& appLink, const std::string& /*previewImage*/) {
    // Both kinds of invitation share one operation. This one passes no ids, and the link takes the
    // place of the text.
    ask(reportTo(&FacebookListener::onInviteFriendsResult), &SocialNetwork::invite,
        std::vector<std::string>(), appLink);
}

void PluginFacebook::inviteFriendsWithInviteIds(const std::vector<std::string>& ids, const std::string& title,
                                                const std::string& text) {
    // Title and text are joined into one string: "Play" and "Join me" become "Play: Join me".
    ask(reportTo(&FacebookListener::onInviteFriendsWithInviteIdsResult), &SocialNetwork::invite, ids,
        title + ": " + text);
}
