// A social network that ends at this machine: the account is the profile, and its friends are the others.
#pragma once

#include "engine/io/KeyValueStore.h"
#include "services/SocialNetwork.h"
#include "services/desktop/Neighbours.h"
#include "services/desktop/Sheets.h"

namespace desktop {

class SandboxNetwork final : public SocialNetwork {
public:
    SandboxNetwork(engine::KeyValueStore& values, Neighbours& neighbours, Sheets& sheets)
        : values(values), neighbours(neighbours), sheets(sheets) {}

    void login(const std::vector<std::string>& wanted, Done done) override;
    void logout() override;
    bool isLoggedIn() const override;
    std::vector<std::string> permissions() const override;
    void requestPermissions(const std::vector<std::string>& wanted, Done done) override;

    void request(const std::string& path, const std::string& method,
                 const PluginFacebook::Parameters& parameters,
                 std::function<void(const std::string& json)> done) override;

    bool hasApp() const override { return false; }
    void share(const ShareInfo& info, Done done) override;
    void invite(const std::vector<std::string>& ids, const std::string& text, Done done) override;

private:
    void ask(SheetContent content, const Done& done);
    void askToGrant(SheetContent content, const std::vector<std::string>& wanted, const Done& done);
    std::string answer(const std::string& request, const PluginFacebook::Parameters& parameters);

    engine::KeyValueStore& values;
    Neighbours& neighbours;
    Sheets& sheets;
};

}  // namespace desktop
