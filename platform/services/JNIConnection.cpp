/*
 * Keeps the host's methods in one table and forwards the host's answers to the functions the game
 * has set. Each body is stored as a std::any holding a std::function, so the header's find gives
 * null for a wrong signature as well as for an unknown name.
 */
#include "services/JNIConnection.h"

#include <map>

#include "base/Immortal.h"

namespace {

using Table = std::map<std::string, std::any, std::less<>>;

Table& methods() {
    static Immortal<Table> table;
    return *table;
}

JNIConnection::Natives game;

}  // namespace

void JNIConnection::insert(std::string_view name, std::any body) {
    // Providing a name again replaces its body, even if the signature differs.
    methods().insert_or_assign(std::string(name), std::move(body));
}

const std::any* JNIConnection::lookUp(std::string_view name) {
    const auto found = methods().find(name);
    // This points into the table, so it must not be kept across withdrawAll.
    return found == methods().end() ? nullptr : &found->second;
}

void JNIConnection::withdrawAll() {
    methods().clear();
}

void JNIConnection::setNatives(const Natives& natives) {
    game = natives;
}

void JNIConnection::uploadImageComplete(const std::string& picture, bool success) {
    if (game.uploadImageComplete) game.uploadImageComplete(picture, success);
}

void JNIConnection::onCloseAds() {
    if (game.onCloseAds) game.onCloseAds();
}

void JNIConnection::onFinishAuthenLocalPlayer(bool success, const std::string& name,
                                              const std::string& playerId, const std::string& avatar) {
    if (game.onFinishAuthenLocalPlayer) game.onFinishAuthenLocalPlayer(success, name, playerId, avatar);
}
