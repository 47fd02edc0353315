#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/json_fwd.h"
#include "server/transport.h"

namespace server {

/// A push of the "script" kind. It gets a random id unless it is given one.
Json ScriptMessage(std::string_view code, Json data, std::string messageId = {});

/// Who is signed in on which connection, and the frames that wait until what they tell of is on disk.
class Sessions {
 public:
  void SignIn(ConnectionId connection, const std::string& player);
  void SignOut(ConnectionId connection);
  /// Empty before a sign-in.
  std::string PlayerOn(ConnectionId connection) const;

  void PushTo(ConnectionId connection, const Json& frame);
  /// To every connection of the player but `except`.
  void PushToPlayer(const std::string& player, const Json& frame, ConnectionId except = 0);

  std::vector<Output> outbox;

 private:
  std::unordered_map<ConnectionId, std::string> players_;
  std::map<std::string, std::set<ConnectionId>> connections_;
};

}  // namespace server
