#include "services/desktop/SandboxNetwork.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "services/desktop/Portrait.h"

namespace desktop {
namespace {

// The granted permissions, separated by blanks. A player who has none is logged out.
constexpr const char* kPermissionsKey = "SandboxPermissions";
constexpr Neighbours::Service kService = Neighbours::Service::SocialNetwork;

// A JSON object, built by giving paths their values.
class Answer {
public:
    template <typename Value>
    Answer& set(const std::string& path, const Value& value) {
        rapidjson::Pointer(path).Set(document, value);
        return *this;
    }

    Answer& setPerson(const std::string& path, const std::string& id, const GameFacts::Player& player) {
        return set(path + "/id", id)
            .set(path + "/name", player.name)
            .set(path + "/picture/data/url", player.picture);
    }

    void setEmptyList(const std::string& path) { rapidjson::Pointer(path).Create(document).SetArray(); }

    std::string json() const {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer writer(buffer);
        document.Accept(writer);
        return buffer.GetString();
    }

private:
    rapidjson::Document document;
};

std::string refusal(const std::string& reason) {
    return Answer().set("/error/message", reason).json();
}

std::string friendsAmong(const std::vector<Neighbours::Entry>& everybody) {
    Answer answer;
    answer.setEmptyList("/data");
    int count = 0;
    for (const Neighbours::Entry& entry : everybody) {
        if (entry.isSelf) continue;
        const std::string path = "/data/" + std::to_string(count++);
        answer.setPerson(path, entry.id, entry.player).set(path + "/score/data/0/score", entry.score);
    }
    return answer.json();
}

}  // namespace

void SandboxNetwork::login(const std::vector<std::string>& wanted, Done done) {
    askToGrant({.titleKey = "SANDBOX_LOGIN_TITLE",
                .textKey = "SANDBOX_LOGIN_TEXT",
                .quote = neighbours.profileName()},
               wanted, done);
}

void SandboxNetwork::logout() {
    values.remove(kPermissionsKey);
}

bool SandboxNetwork::isLoggedIn() const {
    return !values.get(kPermissionsKey, "").empty();
}

std::vector<std::string> SandboxNetwork::permissions() const {
    std::istringstream words(values.get(kPermissionsKey, ""));
    return {std::istream_iterator<std::string>(words), {}};
}

void SandboxNetwork::requestPermissions(const std::vector<std::string>& wanted, Done done) {
    if (!isLoggedIn()) return done(Outcome::Failed);
    askToGrant({.titleKey = "SANDBOX_PERMISSION_TITLE", .textKey = "SANDBOX_PERMISSION_TEXT"}, wanted, done);
}

void SandboxNetwork::request(const std::string& path, const std::string& method,
                             const PluginFacebook::Parameters& parameters,
                             std::function<void(const std::string& json)> done) {
    done(isLoggedIn() ? answer(method + ' ' + path, parameters) : refusal("not logged in"));
}

std::string SandboxNetwork::answer(const std::string& request, const PluginFacebook::Parameters& parameters) {
    if (request == "GET me") {
        const std::string name = neighbours.profileName();
        return Answer().setPerson("", neighbours.ownId(), {name, portraitForName(name)}).json();
    }
    if (request == "GET me/friends") return friendsAmong(neighbours.list(kService));
    if (request == "POST /me/scores" && parameters.contains("score")) {
        neighbours.setScore(kService, std::atoll(parameters.at("score").c_str()));
        return Answer().set("/success", true).json();
    }
    return refusal("unknown request");
}

void SandboxNetwork::share(const ShareInfo& info, Done done) {
    ask({.titleKey = "SANDBOX_SHARE_TITLE", .textKey = "SANDBOX_SHARE_TEXT", .quote = info.text}, done);
}

void SandboxNetwork::invite(const std::vector<std::string>& ids, const std::string& text, Done done) {
    SheetContent content{.titleKey = "SANDBOX_INVITE_TITLE", .textKey = "SANDBOX_INVITE_TEXT", .quote = text};
    for (const Neighbours::Entry& entry : neighbours.list(kService)) {
        if (std::ranges::count(ids, entry.id) > 0) content.rows.push_back({entry.player.name});
    }
    ask(std::move(content), done);
}

void SandboxNetwork::ask(SheetContent content, const Done& done) {
    sheets.show({std::move(content),
                 [done](bool confirmed) { done(confirmed ? Outcome::Done : Outcome::Cancelled); }});
}

void SandboxNetwork::askToGrant(SheetContent content, const std::vector<std::string>& wanted,
                                const Done& done) {
    ask(std::move(content), [this, wanted, done](Outcome outcome) {
        if (outcome == Outcome::Done) {
            const std::vector<std::string> held = permissions();
            std::string granted = values.get(kPermissionsKey, "");
            for (const std::string& permission : wanted) {
                if (std::ranges::count(held, permission) == 0) granted += permission + ' ';
            }
            values.set(kPermissionsKey, granted);
        }
        done(outcome);
    });
}

}  // namespace desktop
