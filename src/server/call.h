#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"
#include "server/refusal.h"
#include "server/rules.h"
#include "server/secrets.h"
#include "server/sessions.h"
#include "server/store.h"

namespace server {

namespace json = platform::json;

/// Everything that the features work on. It belongs to the service's thread.
struct World {
  Store store;
  const Rules rules;
  Sessions sessions;
  Throttle signIns;
  /// Wrong clan passwords, counted for the player who gives them and for the clan, whoever gives them.
  Throttle clanPasswords;
  Throttle clanPasswordsByClan;
  /// Milliseconds since 1970 UTC, read once for each batch of requests.
  int64_t now = 0;
};

class Call;

/// Serves a request and gives the reply's "scriptData", or throws a `Refusal`.
using Handler = std::function<Json(Call&)>;

/// One request on its way to its reply.
class Call {
 public:
  Call(World& world, ConnectionId connection, const Json& request);

  /// A field of the request or, for an event, one of its attributes. Null when absent.
  const Json& Field(std::string_view name) const;
  /// These refuse a field that is missing or of another kind, and a text with control characters or of a wrong length.
  std::string Text(std::string_view name, LengthRule length = kAnyShortText) const;
  int64_t Integer(std::string_view name) const;
  const Json& Object(std::string_view name) const;
  /// The request's optional "key" or "copyId".
  std::string Tag(std::string_view name) const;

  /// Runs `slowWork` on another thread, where it must not touch the world; the handler that it gives then answers the
  /// request. A handler returns what this returns.
  Json Offload(std::function<Handler()> slowWork);

  World& world;
  Store& store;
  const Rules& rules;
  const ConnectionId connection;
  /// Who is signed in on the connection. Requests act as this player, whatever ids they carry.
  const std::string player;
  const Json& request;

  /// The fields of the reply beside "scriptData".
  Json reply = Json::object();
  std::vector<Json> pushesAfterReply;
  std::function<Handler()> offloaded;
  /// What a refusal tells beside its word, under "details" of the reply's errors.
  Json refusalDetails;

 private:
  static constexpr LengthRule kAnyShortText{0, 256};
};

}  // namespace server
