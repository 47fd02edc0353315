#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "server/call.h"
#include "server/transport.h"

namespace server {

/// The paths under /restv2/, through which a developer's viewer reads clans and their chat.
///
/// The name and the password buy an access token, that buys a database token, and that opens the count and find
/// paths. Only the viewer's own queries are understood; each is mapped onto a prepared statement.
class Admin {
 public:
  /// Unless both are given, every path answers that it does not exist.
  Admin(const std::string& user, const std::string& password);

  HttpResponse Serve(World& world, const std::string& path, const HttpRequest& request);

 private:
  /// Random texts that are good for an hour.
  class Tokens {
   public:
    std::string Issue(int64_t now);
    bool Accepts(const std::string& token, int64_t now) const;

   private:
    std::map<std::string, int64_t> expiryByHash_;
  };

  HttpResponse IssueAccessToken(int64_t now, const HttpRequest& request);
  HttpResponse IssueDatabaseToken(int64_t now, const HttpRequest& request);

  /// What the "Authorization" header must hold; empty when the paths are off.
  std::string authorization_;
  Throttle throttle_;
  Tokens accessTokens_;
  Tokens databaseTokens_;
};

}  // namespace server
