/*
 * Keeps two maps in step, from connection to player and from player to connections, and queues
 * pushes in the outbox as printed text. One player may be signed in on several connections, but a
 * connection has one player at a time.
 */
#include "server/sessions.h"

#include "platform/json.h"
#include "platform/random.h"

namespace server {

Json ScriptMessage(std::string_view code, Json data, std::string messageId) {
  if (messageId.empty()) messageId = platform::random::SecureHex(12);
  return {{"push", "script"}, {"messageId", messageId}, {"extCode", code}, {"data", std::move(data)}};
}

void Sessions::SignIn(ConnectionId connection, const std::string& player) {
  // Leaves the former player's set first, or a connection that changes players would go on getting
  // that player's pushes.
  SignOut(connection);
  players_[connection] = player;
  connections_[player].insert(connection);
}

void Sessions::SignOut(ConnectionId connection) {
  // The extracted node keeps the player's name alive after the entry has left the map, for the
  // lookups below.
  const auto session = players_.extract(connection);
  if (!session) return;
  auto& others = connections_[session.mapped()];
  others.erase(connection);
  if (others.empty()) connections_.erase(session.mapped());
}

std::string Sessions::PlayerOn(ConnectionId connection) const {
  const auto found = players_.find(connection);
  return found == players_.end() ? "" : found->second;
}

void Sessions::PushTo(ConnectionId connection, const Json& frame) {
  outbox.push_back({Output::Kind::Push, connection, platform::json::Print(frame)});
}

void Sessions::PushToPlayer(const std::string& player, const Json& frame, ConnectionId except) {
  const auto found = connections_.find(player);
  if (found == connections_.end()) return;
  for (const ConnectionId connection : found->second) {
    if (connection != except) PushTo(connection, frame);
  }
}

}  // namespace server
