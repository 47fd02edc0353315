#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "clan/chat/chat_message.h"
#include "framework/behaviour.h"
#include "platform/http.h"
#include "platform/json_fwd.h"

/// A clan's row in the chat viewer.
struct TeamInfo {
  /// Takes only the keys that are present.
  void LoadWithJson(const Json& obj);

  int64_t rank = 0;
  std::string id;
  std::string name;
  int64_t level = 0;
};

/// Reads clans and their chat through the backend's administrative paths. A failed list is empty and a failed count is
/// 0. Nothing calls back once the component is gone.
class TeamChatAPI final : public Tarnwell::SceneSingleton<TeamChatAPI> {
 public:
  using JsonDone = std::function<void(const Json& answer)>;
  using CountDone = std::function<void(int count)>;
  using Teams = std::vector<TeamInfo>;
  using Messages = std::vector<Duneshire::Guild::ChatMessage>;

  TeamChatAPI();

  /// Signs in with the administrator's name and password of the settings, and then asks for the database token.
  void GetToken() { GetAccessToken(); }
  void ClearToken();
  const std::string& AccessToken() const { return access_token; }
  const std::string& JWTToken() const { return jwt_token; }

  void CountOfTeams(CountDone done);
  /// The highest level first.
  void GetTeamList(int limit, int skip, std::function<void(const Teams&)> done);
  void CountOfChat(const std::string& teamId, CountDone done);
  /// The newest first.
  void GetChatList(const std::string& teamId, int limit, int skip, std::function<void(const Messages&)> done);

  std::function<void()> OnAccessTokenChanged;
  std::function<void()> OnJWTTokenChanged;
  std::function<void(const std::string& reason)> OnTokenFailed;

 private:
  void GetAccessToken();
  void GetJWTToken();
  void SetAccessToken(std::string token);
  void SetJWTToken(std::string token);
  void RequestToken(platform::http::Request request, std::string field, std::function<void(std::string)> done);
  bool CheckJWTToken() const;
  void FindCollection(const std::string& collection, const Json& query, JsonDone done);
  void CountOfCollection(const std::string& collection, const Json& query, CountDone done);
  void Query(std::string url, const Json& query, JsonDone done);
  void Post(platform::http::Request request, platform::http::Callback done);

  std::string URL_AUTH;
  std::string URL_JWT;
  std::string URL_FIND;
  std::string URL_COUNT;
  std::string access_token;
  std::string jwt_token;
};
