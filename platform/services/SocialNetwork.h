// What a host puts behind the social plugin. Each operation that takes a `done` ends in one call of it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/PluginFacebook.h"

class SocialNetwork {
public:
    enum class Outcome { Done, Cancelled, Failed };
    using Done = std::function<void(Outcome)>;

    virtual ~SocialNetwork() = default;

    virtual void login(const std::vector<std::string>& permissions, Done done) = 0;
    virtual void logout() = 0;
    virtual bool isLoggedIn() const = 0;
    virtual std::vector<std::string> permissions() const = 0;
    virtual void requestPermissions(const std::vector<std::string>& permissions, Done done) = 0;

    virtual void request(const std::string& path, const std::string& method,
                         const PluginFacebook::Parameters& parameters,
                         std::function<void(const std::string& json)> done) = 0;

    // Whether the network has an app of its own on this device.
    virtual bool hasApp() const = 0;
    virtual void share(const ShareInfo& info, Done done) = 0;
    // No ids mean every friend.
    virtual void invite(const std::vector<std::string>& ids, const std::string& text, Done done) = 0;
};
