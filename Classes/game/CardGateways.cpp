/*
 * Posts scratch cards to two payment gateways and reads what they answer. Each sending method
 * fills a form from the current settings and passes it to the shared post helper, which names the
 * GameManager member that is to receive the response. The parsers stand apart from this path: they
 * take only the body text, one as JSON and the other as fields between bars, and bring both to the
 * same CardAnswer.
 */
#include "game/CardGateways.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <fmt/core.h>
#include <rapidjson/document.h>

#include "engine/io/Http.h"
#include "framework/shell/CrossPlatform.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "services/Settings.h"

using engine::http::formEncode;

namespace {

// Compared as text, so a status of a single 0 does not count as charged.
constexpr std::string_view kCharged = "00";

// A closing separator adds no empty field.
std::vector<std::string_view> splitFields(std::string_view text, char separator) {
    // The fields are views into the caller's text and are valid only as long as it is. For
    // example, "00|5||" gives "00", "5" and one empty field.
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        // With no separator left, find returns npos, which the minimum turns into the end of the
        // text.
        const std::size_t end = std::min(text.find(separator), text.size());
        fields.push_back(text.substr(0, end));
        // The last field has no separator to skip, and remove_prefix must not go past the end.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return fields;
}

void post(const std::string& url, std::string body, const char* tag,
          void (GameManager::*onAnswer)(const engine::HttpResponse&)) {
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = url;
    request.body = std::move(body);
    request.tag = tag;
    // The callback holds only the member pointer and looks the manager up when the answer arrives.
    engine::http::send(std::move(request),
                       [onAnswer](const engine::HttpResponse& response) { (game().*onAnswer)(response); });
}

std::size_t profileOf(ChessGameType type) {
    if (type == ChessGameType::KingChess) return 0;
    return type == ChessGameType::ChineseChess ? 1 : 2;
}

}  // namespace

std::optional<CardAnswer> parseGatewayA(std::string_view body) {
    rapidjson::Document json;
    // The iterative parser keeps its stack on the heap, so deep nesting in a body cannot exhaust
    // the call stack.
    json.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
    // RapidJSON allows a search for members only on an object, so the lookups below depend on this
    // check.
    if (json.HasParseError() || !json.IsObject()) return std::nullopt;

    const auto text = [&json](const char* name) -> std::optional<std::string> {
        if (!json.HasMember(name) || !json[name].IsString()) return std::nullopt;
        return std::string(json[name].GetString(), json[name].GetStringLength());
    };
    const std::optional<std::string> status = text("status");
    if (!status) return std::nullopt;
    // An amount that is missing, quoted or too large for an int becomes 0 and does not spoil the
    // answer.
    const bool hasAmount = json.HasMember("amount") && json["amount"].IsInt();
    return CardAnswer{*status == kCharged, hasAmount ? json["amount"].GetInt() : 0, text("description")};
}

std::optional<CardAnswer> parseGatewayB(std::string_view body) {
    constexpr std::size_t kMinFields = 5;
    constexpr std::size_t kValueFromEnd = 3;

    const std::vector<std::string_view> fields = splitFields(body, '|');
    if (fields.size() < kMinFields) return std::nullopt;
    CardAnswer answer;
    answer.isCharged = fields.front() == kCharged;
    // The value is found from the end: of six fields it is number 3, counted from 0. The minimum
    // of five keeps the index at 2 or more, clear of the status.
    const std::string_view value = fields[fields.size() - kValueFromEnd];
    // Text that does not start with a number leaves the value at 0.
    std::from_chars(value.data(), value.data() + value.size(), answer.value);
    return answer;
}

bool GameUtility::processScratchNganLuong(const std::string& serial, const std::string& network,
                                          const std::string& pin) {
    const Settings::GatewayB& gateway = Settings::current().gatewayB;
    post(gateway.url,
         fmt::format("func=CardCharge&version=2.0&merchant_id={}&merchant_account={}&merchant_password={}"
                     "&pin_card={}&card_serial={}&type_card={}&ref_code='{}'"
                     "&client_fullname=''&client_email=''&client_mobile=",
                     formEncode(gateway.merchantId), formEncode(gateway.merchantAccount),
                     formEncode(gateway.merchantPassword), formEncode(pin), formEncode(serial),
                     formEncode(network), CrossPlatform::getCurrentTime()),
         "POST processScratchNganLuong", &GameManager::onProcessScratchNganLuongCompleted);
    // True says only that the request was handed over; whether the card was charged is known from
    // the response.
    return true;
}

bool GameUtility::processScratch(const std::string& serial, const std::string& network,
                                 const std::string& pin) {
    const Settings::GatewayA& gateway = Settings::current().gatewayA;
    const Settings::GatewayA::Profile& profile = gateway.profiles[profileOf(game().chessType)];
    const std::string fields =
        fmt::format("access_key={}&pin={}&serial={}&transRef={}_{}&type={}", formEncode(profile.accessKey),
                    formEncode(pin), formEncode(serial), formEncode(game().myInfo->id), getClientTime(),
                    formEncode(network));
    post(gateway.url, fields + "&signature=" + hmac(profile.secret, fields), "POST processScratch",
         &GameManager::onProcessScratchCompleted);
    return true;
}

std::string GameUtility::hmac(const std::string& /*key*/, const std::string& /*message*/) {
    return {};
}
