#include "tools/chat_viewer/team_chat_api.h"

#include <algorithm>

#include "platform/base64.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace http = platform::http;
namespace json = platform::json;
namespace settings = platform::settings;
using Duneshire::Guild::ChatMessage;

namespace {

http::Request FormRequest(std::string url, const http::Fields& fields) {
  http::Request request;
  request.url = std::move(url);
  request.headers = {{"Content-Type", http::kFormContentType}};
  request.body = http::EncodeFields(fields);
  return request;
}

Json BodyOf(const http::Response& response) {
  return response.Ok() ? json::Parse(response.body).value_or(Json()) : Json();
}

TeamChatAPI::Teams NamedAndRanked(TeamChatAPI::Teams teams, const Json& names, int skip) {
  for (const Json& entry : names) {
    const auto team = std::ranges::find(teams, json::GetString(entry, "_id"), &TeamInfo::id);
    if (team != teams.end()) team->LoadWithJson(entry);
  }
  std::ranges::stable_sort(teams, std::greater(), &TeamInfo::level);
  int64_t rank = skip;
  for (TeamInfo& team : teams) team.rank = ++rank;
  return teams;
}

ChatMessage MessageOf(const Json& entry) {
  ChatMessage message;
  message.msgId = json::Print(json::Member(json::Member(entry, "_id"), "$oid"));
  auto& sender = message.Sender.emplace();
  sender.ID = json::Print(json::Member(entry, "fromId"));
  sender.Name = json::Print(json::Member(entry, "who"));
  message.SetText(json::Print(json::Member(entry, "message")));
  message.Time = json::GetInt64(json::Member(json::Member(entry, "when"), "$date"), "$numberLong",
                                platform::clock::UtcNow().ToUnixMilliseconds());
  return message;
}

}  // namespace

void TeamInfo::LoadWithJson(const Json& obj) {
  id = json::GetString(obj, "teamId", id);
  name = json::GetString(obj, "teamName", name);
  level = json::GetInt64(obj, "level", level);
}

TeamChatAPI::TeamChatAPI() {
  const std::string key = platform::PercentEncode(settings::GetString("adminApiKey"));
  const std::string auth = settings::GetUrl("adminAuthHost") + "/restv2/auth/";
  const std::string collection = settings::GetUrl("adminRestHost") + "/restv2/game/" + key + "/mongo/collection/{0}/";
  URL_AUTH = auth + "user";
  URL_JWT = auth + "game/" + key + "/jwt/nosql";
  URL_FIND = collection + "find";
  URL_COUNT = collection + "count";
}

void TeamChatAPI::ClearToken() {
  SetAccessToken({});
  SetJWTToken({});
}

void TeamChatAPI::SetAccessToken(std::string token) {
  access_token = std::move(token);
  if (OnAccessTokenChanged) OnAccessTokenChanged();
}

void TeamChatAPI::SetJWTToken(std::string token) {
  jwt_token = std::move(token);
  if (OnJWTTokenChanged) OnJWTTokenChanged();
}

void TeamChatAPI::GetAccessToken() {
  const std::string account = settings::GetString("adminUser") + ":" + settings::GetString("adminPassword");
  http::Request request = FormRequest(URL_AUTH, {{"name", "value"}});
  request.headers.emplace_back("Authorization", "Basic " + platform::Base64(account));
  RequestToken(std::move(request), "X-GSAccessToken", [this](std::string token) {
    platform::log::Info(">>> GSAccessToken:");
    SetAccessToken(std::move(token));
    GetJWTToken();
  });
}

void TeamChatAPI::GetJWTToken() {
  const http::Fields form = {{"get_access_token", "application/json"}, {"X-GSAccessToken", access_token}};
  RequestToken(FormRequest(URL_JWT, form), "X-GS-JWT", [this](std::string token) {
    platform::log::Info(">>> GSJWTToken:");
    SetJWTToken(std::move(token));
  });
}

void TeamChatAPI::RequestToken(http::Request request, std::string field, std::function<void(std::string)> done) {
  Post(std::move(request), [this, field, done](const http::Response& response) {
    const std::string token = json::GetString(BodyOf(response), field);
    if (!token.empty()) return done(token);
    if (OnTokenFailed) OnTokenFailed(response.Ok() ? "The answer holds no token" : response.error);
  });
}

bool TeamChatAPI::CheckJWTToken() const {
  if (jwt_token.empty()) platform::log::Info(">>> JWTToken is null");
  return !jwt_token.empty();
}

void TeamChatAPI::CountOfTeams(CountDone done) { CountOfCollection("teams", Json::object(), std::move(done)); }

void TeamChatAPI::CountOfChat(const std::string& teamId, CountDone done) {
  CountOfCollection("teamChatHistory", {{"query", {{"parentId", teamId}}}}, std::move(done));
}

void TeamChatAPI::GetTeamList(int limit, int skip, std::function<void(const Teams&)> done) {
  if (!CheckJWTToken()) return done({});
  const Json byLevel = {{"fields", {{"teamId", 1}, {"level", 1}}},
                        {"query", Json::object()},
                        {"sort", {{"level", -1}}},
                        {"limit", limit},
                        {"skip", skip}};
  FindCollection("script.clans", byLevel, [this, skip, done](const Json& clans) {
    if (!clans.is_array()) return done({});
    Teams teams;
    Json ids = Json::array();
    for (const Json& clan : clans) {
      teams.emplace_back().LoadWithJson(clan);
      ids.push_back(teams.back().id);
    }
    const Json byId = {{"fields", {{"_id", 1}, {"teamName", 1}}}, {"query", {{"_id", {{"$in", ids}}}}}};
    FindCollection("teams", byId, [teams, skip, done](const Json& names) {
      done(names.is_array() ? NamedAndRanked(teams, names, skip) : Teams());
    });
  });
}

void TeamChatAPI::GetChatList(const std::string& teamId, int limit, int skip,
                              std::function<void(const Messages&)> done) {
  if (!CheckJWTToken()) return done({});
  const Json newestFirst = {{"fields", Json::object()},
                            {"query", {{"parentId", teamId}}},
                            {"sort", {{"_id", -1}}},
                            {"limit", limit},
                            {"skip", skip}};
  FindCollection("teamChatHistory", newestFirst, [done](const Json& entries) {
    Messages messages;
    for (const Json& entry : json::AsArray(entries)) messages.push_back(MessageOf(entry));
    done(messages);
  });
}

void TeamChatAPI::FindCollection(const std::string& collection, const Json& query, JsonDone done) {
  Query(platform::Format(URL_FIND, collection), query, std::move(done));
}

void TeamChatAPI::CountOfCollection(const std::string& collection, const Json& query, CountDone done) {
  Query(platform::Format(URL_COUNT, collection), query,
        [done](const Json& answer) { done(json::GetInt(answer, "count")); });
}

void TeamChatAPI::Query(std::string url, const Json& query, JsonDone done) {
  http::Request request;
  request.url = std::move(url);
  request.headers = {
      {"Content-Type", "application/json;charset=UTF-8"}, {"Accept", "application/json"}, {"X-GS-JWT", jwt_token}};
  request.body = json::Print(query);
  Post(std::move(request), [done](const http::Response& response) {
    if (response.Ok()) platform::log::Info(">>> FindCollection:{}", response.body);
    done(BodyOf(response));
  });
}

void TeamChatAPI::Post(http::Request request, http::Callback done) {
  request.method = "POST";
  http::Send(std::move(request), [self = engine::Ref<TeamChatAPI>(this), done](const http::Response& response) {
    if (!self) return;
    if (!response.Ok()) platform::log::Info(">>> Error:{}", response.error);
    done(response);
  });
}
