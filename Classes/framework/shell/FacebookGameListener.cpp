/*
 * Receives the Facebook plugin's answers and turns those that the game needs into listener calls.
 * A successful login sends the profile request, and the tag given with a request decides in onAPI
 * which method reads the answer. Missing or mistyped fields become empty texts or 0 instead of
 * errors. Share results go by way of CrossPlatform, while the remaining callbacks only write to
 * the debug log.
 */
#include "framework/shell/FacebookGameListener.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include "base/Log.h"
#include "framework/shell/BridgeCall.h"
#include "framework/shell/CrossPlatform.h"

namespace {

// Serves as both the path of the request and the tag by which onAPI knows its answer.
constexpr const char* kProfileRequest = "me";
constexpr const char* kPictureUrl = "/picture/data/url";

// Text that does not parse gives a null document, in which every path is missing.
rapidjson::Document parse(const std::string& json) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json);  // Deep nesting must not exhaust the stack.
    return document;
}

const rapidjson::Value* valueAt(const rapidjson::Value& root, const char* path) {
    // Null if a step of the path is missing. The result points into root, so it must not outlive
    // the document.
    return rapidjson::Pointer(path).Get(root);
}

std::string textAt(const rapidjson::Value& root, const char* path) {
    const rapidjson::Value* value = valueAt(root, path);
    // A number or null in place of a text reads as empty, just like a missing field.
    return value && value->IsString() ? value->GetString() : "";
}

int scoreOf(const rapidjson::Value& entry) {
    const rapidjson::Value* list = valueAt(entry, "/score/data");
    // The score is in the first entry of a list: {"score":{"data":[{"score":42}]}} gives 42. An
    // empty list, a fraction or a number too large for int gives 0. Without the array check, /0
    // would also match an object's member named 0.
    const rapidjson::Value* score = list && list->IsArray() ? valueAt(*list, "/0/score") : nullptr;
    return score && score->IsInt() ? score->GetInt() : 0;
}

void logAnswer(const char* callback, const std::string& message) {
    logging::debug("##FB {}, {}", callback, message);
}

}  // namespace

void FacebookGameListener::onLogin(bool success, const std::string& message) {
    logAnswer("onLogin", message);
    if (!success) return;
    PluginFacebook::api(kProfileRequest, "GET", {{"fields", "name,id,picture,scores"}}, kProfileRequest);
    // The login is reported without waiting for the profile; name and picture follow through
    // updateFacebookInfo when onAPIMe has read them.
    tellGame(&PlatformListener::onFacebookLogin);
}

void FacebookGameListener::onSharedSuccess(const std::string& message) {
    logAnswer("onSharedSuccess", message);
    CrossPlatform::onCompletedShare(true, ShareTarget::Facebook);
}

void FacebookGameListener::onSharedFailed(const std::string& message) {
    logAnswer("onSharedFailed", message);
    CrossPlatform::onCompletedShare(false, ShareTarget::Facebook);
}

void FacebookGameListener::onSharedCancel() {
    logging::debug("##FB onSharedCancel");
    // A cancelled share is reported as a failed one, so the listener cannot tell them apart.
    CrossPlatform::onCompletedShare(false, ShareTarget::Facebook);
}

void FacebookGameListener::onAPI(const std::string& tag, const std::string& json) {
    logging::debug("##FB onAPI, {}, {}", tag, json);
    if (tag == kProfileRequest) onAPIMe(json);
    if (tag == kFriendsRequest) onAPIFriends(json);
}

void FacebookGameListener::onAPIMe(const std::string& json) {
    const rapidjson::Document answer = parse(json);
    const std::string name = textAt(answer, "/name");
    const std::string picture = textAt(answer, kPictureUrl);
    // Both or nothing: an answer with a name but no picture is dropped whole.
    if (!name.empty() && !picture.empty()) tellGame(&PlatformListener::updateFacebookInfo, name, picture);
}

void FacebookGameListener::onAPIFriends(const std::string& json) {
    const rapidjson::Document answer = parse(json);
    std::vector<SocialFriend> friends;
    // An answer without a list under data, such as one that does not parse, leaves friends empty.
    if (const rapidjson::Value* list = valueAt(answer, "/data"); list && list->IsArray()) {
        for (const rapidjson::Value& entry : list->GetArray()) {
            // An entry with missing fields is still added, with empty texts and a score of 0.
            friends.push_back(
                {textAt(entry, "/id"), textAt(entry, "/name"), textAt(entry, kPictureUrl), scoreOf(entry)});
        }
    }
    // Called for an empty list too, so the listener hears that the request has ended.
    tellGame(&PlatformListener::onFacebookFriends, friends);
}

// The result is not passed on; checkHaveFacebookPublishPermission asks the plugin itself when it
// matters.
void FacebookGameListener::onPermission(bool /*success*/, const std::string& message) {
    logAnswer("onPermission", message);
}

void FacebookGameListener::onFetchFriends(bool /*success*/, const std::string& message) {
    logAnswer("onFetchFriends", message);
}

void FacebookGameListener::onRequestInvitableFriends(const std::string& json) {
    logAnswer("onRequestInvitableFriends", json);
}

void FacebookGameListener::onInviteFriendsWithInviteIdsResult(bool /*success*/, const std::string& message) {
    logAnswer("onInviteFriendsWithInviteIdsResult", message);
}

void FacebookGameListener::onInviteFriendsResult(bool /*success*/, const std::string& message) {
    logAnswer("onInviteFriendsResult", message);
}

void FacebookGameListener::onGetUserInfo(const std::string& json) {
    logAnswer("onGetUserInfo", json);
}
