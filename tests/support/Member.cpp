/*
 * Writes a player's values into the store of a profile, in the form of keys that begin with the
 * device's id.
 */
#include "tests/support/Member.h"

#include "engine/io/KeyValueStore.h"

void storeProfile(const Member& member, const std::filesystem::path& dataDir) {
    const std::filesystem::path profile = dataDir / "profiles" / member.name;
    std::filesystem::create_directories(profile);
    engine::KeyValueStore values(profile / "values.db");
    const std::string id = "id-of-" + member.name;
    values.set("DesktopDeviceId", id);
    // For the name Ann the key is id-of-AnnUserName, and the two below are built alike.
    values.set(id + "UserName", member.name);
    values.set(id + "UserMoney", std::to_string(member.money));
    values.set(id + "UserExp", std::to_string(member.exp));
    if (member.hasHadFirstGift) values.set(id + "FirstLogin", "0");
    for (const auto& [key, value] : member.stored) values.set(key, value);
}
