/*
 * Answers a developer's viewer with read-only queries on clans and chat, in the paths and shapes
 * that the viewer expects. Serve picks the step from the path: the two token paths lead to
 * IssueAccessToken and IssueDatabaseToken, and the rest needs a database token before the body is
 * even parsed. Find and Count then choose a fixed SQL statement by the collection's name, so the
 * request supplies bound values and no SQL.
 */
#include "server/http/admin.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <sodium.h>

#include <algorithm>

#include "platform/base64.h"
#include "platform/random.h"
#include "server/http/forms.h"

namespace server {
namespace {

constexpr size_t kTokenBytes = 32;
constexpr size_t kMaxQueryBytes = 16 << 10;
constexpr int64_t kMaxPageSize = 100;

/// A '*' in `pattern` stands for one step of the path.
bool Matches(const std::string& path, const char* pattern) { return fnmatch(pattern, path.c_str(), FNM_PATHNAME) == 0; }

std::string Header(const HttpRequest& request, const std::string& name) {
  const auto found = request.headers.find(name);
  return found == request.headers.end() ? "" : found->second;
}

HttpResponse Unauthorised() { return ErrorResponse(401, "Wrong or missing credentials."); }
HttpResponse NotFound() { return ErrorResponse(404, "Not found."); }

Json FindChat(Store& store, const std::string& clan, int64_t limit, int64_t skip) {
  Json lines = Json::array();
  for (const Json& row :
       store.Rows("SELECT * FROM chat WHERE clan = ? ORDER BY id DESC LIMIT ? OFFSET ?", {clan, limit, skip})) {
    // The row id is padded to 24 hex digits, the length of a MongoDB ObjectId: 255 becomes 22
    // zeros and "ff". The time is wrapped in the same database's extended JSON, which carries a
    // 64-bit number as text.
    lines.push_back({{"_id", {{"$oid", fmt::format("{:024x}", row["id"].get<int64_t>())}}},
                     {"parentId", clan},
                     {"fromId", row["sender"]},
                     {"who", row["senderName"]},
                     {"message", row["message"]},
                     {"when", {{"$date", {{"$numberLong", json::GetString(row, "sentAt")}}}}}});
  }
  return lines;
}

HttpResponse Find(Store& store, const std::string& collection, const Json& body) {
  const Json& query = json::Member(body, "query");
  // A missing limit gives 100 rows, a larger one is cut to 100, and a negative one becomes 0,
  // which SQLite would otherwise take as no limit.
  const int64_t limit = std::clamp<int64_t>(json::GetInt64(body, "limit", kMaxPageSize), 0, kMaxPageSize);
  const int64_t skip = json::GetInt64(body, "skip");
  if (collection == "script.clans") {
    return JsonResponse(
        store.Rows("SELECT id AS teamId, level FROM clans ORDER BY level DESC, energy DESC, rowid LIMIT ? OFFSET ?",
                   {limit, skip}));
  }
  if (collection == "teams") {
    // The wanted ids travel as one JSON text that json_each unfolds into rows, so a single
    // statement with one parameter serves a list of any length.
    const std::string ids = json::Print(json::GetArray(json::Member(query, "_id"), "$in"));
    return JsonResponse(store.Rows(R"(SELECT id AS _id, name AS teamName FROM clans
                                      WHERE id IN (SELECT value FROM json_each(?)) LIMIT ? OFFSET ?)",
                                   {ids, limit, skip}));
  }
  if (collection == "teamChatHistory")
    return JsonResponse(FindChat(store, json::GetString(query, "parentId"), limit, skip));
  return NotFound();
}

HttpResponse Count(Store& store, const std::string& collection, const Json& body) {
  // Both names count the same table, and the query in the body is not looked at for them.
  if (collection == "teams" || collection == "script.clans") {
    return JsonResponse(store.Row("SELECT count(*) AS count FROM clans"));
  }
  if (collection == "teamChatHistory") {
    const std::string clan = json::GetString(json::Member(body, "query"), "parentId");
    return JsonResponse(store.Row("SELECT count(*) AS count FROM chat WHERE clan = ?", {clan}));
  }
  return NotFound();
}

}  // namespace

std::string Admin::Tokens::Issue(int64_t now) {
  // Expired entries are dropped whenever a token is issued, which keeps the map from growing for
  // good. The map holds the hash of a token; the token itself goes to the caller and is not kept.
  std::erase_if(expiryByHash_, [now](const auto& entry) { return now >= entry.second; });
  const std::string token = platform::random::SecureHex(kTokenBytes);
  expiryByHash_[HashKey(token)] = now + kHourMs;
  return token;
}

bool Admin::Tokens::Accepts(const std::string& token, int64_t now) const {
  const auto found = expiryByHash_.find(HashKey(token));
  // The end is exclusive, matching the clean-up in Issue: a token issued at time t is refused from
  // exactly t plus one hour. Using a token neither spends nor extends it, so one access token can
  // buy several database tokens.
  return found != expiryByHash_.end() && now < found->second;
}

Admin::Admin(const std::string& user, const std::string& password) {
  // This is the complete header value of HTTP Basic authentication, so a request can be checked by
  // comparing one text.
  if (!user.empty() && !password.empty()) authorization_ = "Basic " + platform::Base64(user + ":" + password);
}

HttpResponse Admin::Serve(World& world, const std::string& path, const HttpRequest& request) {
  // This must come before the token paths. With no credentials set, authorization_ is empty, and a
  // request without the header would compare equal to it.
  if (authorization_.empty()) return NotFound();
  if (path == "/restv2/auth/user") return IssueAccessToken(world.now, request);
  // The API key in these paths only names the game, and this server has one.
  if (Matches(path, "/restv2/auth/game/*/jwt/nosql")) return IssueDatabaseToken(world.now, request);
  if (!Matches(path, "/restv2/game/*/mongo/collection/*/*")) return NotFound();

  if (!databaseTokens_.Accepts(Header(request, "x-gs-jwt"), world.now)) return Unauthorised();
  const std::optional<Json> body = json::Parse(request.body, kMaxQueryBytes);
  if (!body) return ErrorResponse(400, "The query is not JSON, or is too long.");
  // Reading the URL as a file path gives its last two steps: ".../collection/teams/find" yields
  // "teams" and "find".
  const std::filesystem::path steps = path;
  const std::string collection = steps.parent_path().filename();
  if (steps.filename() == "find") return Find(world.store, collection, *body);
  if (steps.filename() == "count") return Count(world.store, collection, *body);
  return NotFound();
}

HttpResponse Admin::IssueAccessToken(int64_t now, const HttpRequest& request) {
  // The key is a constant, so all callers share one allowance of attempts. The attempt is taken
  // before the comparison, so right and wrong credentials alike are held back once it is used up.
  if (!throttle_.Attempt("admin", now)) return ErrorResponse(429, "Too many attempts. Wait a minute.");
  if (!SameSecret(Header(request, "authorization"), authorization_)) return Unauthorised();
  throttle_.Succeeded("admin");
  return JsonResponse({{"X-GSAccessToken", accessTokens_.Issue(now)}});
}

HttpResponse Admin::IssueDatabaseToken(int64_t now, const HttpRequest& request) {
  if (!accessTokens_.Accepts(json::GetString(ParseForm(request.body), "X-GSAccessToken"), now)) return Unauthorised();
  // The new token has its own full hour. Bought 59 minutes into the access token's life, it
  // outlasts that token by 59 minutes.
  return JsonResponse({{"X-GS-JWT", databaseTokens_.Issue(now)}});
}

}  // namespace server
