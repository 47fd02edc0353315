#include <algorithm>

#include "platform/number_text.h"
#include "server/features.h"

namespace server::saves {
namespace {

constexpr size_t kMaxSaveBytes = 256 << 10;
constexpr size_t kMaxSections = 32;

/// What every reply about a save tells of the server's copy.
Json Status(Store& store, const std::string& player) {
  const Json status = store.Row(R"(
      SELECT version AS serverDataVer, CAST(maxPlanet AS TEXT) AS maxPlanetId, gems AS curHC, copyId
      FROM saves WHERE player = ?)",
                                {player});
  if (!status.is_null()) return status;
  return {{"serverDataVer", 0}, {"maxPlanetId", "--"}, {"curHC", "--"}, {"copyId", ""}};
}

Json Load(Call& call) {
  const Json text = call.store.Value("SELECT document FROM saves WHERE player = ?", {call.player});
  return text.is_null() ? Json::object() : json::Parse(json::AsString(text)).value();
}

int64_t CountAliens(const Json& save) {
  int64_t count = 0;
  for (const Json& alien : json::GetArray(json::Member(save, "alienSys"), "aliens"))
    count += json::GetInt(alien, "count");
  return count;
}

/// An upload that names the version of the copy that it replaces is written only over that version or an older one, so
/// that a game never replaces what another device wrote after the copy that it descends from. One that names none, as
/// older games send, is written over whatever the copy is.
void RequireReplacesItsCopy(Call& call) {
  const Json& over = json::Member(call.request, "over");
  if (over.is_null()) return;
  Require(over.is_number_integer(), refusal::kBadRequest);
  const int64_t version = json::AsInt64(call.store.Value("SELECT version FROM saves WHERE player = ?", {call.player}));
  if (version <= json::AsInt64(over)) return;
  call.refusalDetails = Status(call.store, call.player);
  throw refusal::kCopyNewer;
}

Json Write(Call& call, const Json& save) {
  RequireReplacesItsCopy(call);
  const std::string text = json::Print(save);
  Require(text.size() <= kMaxSaveBytes && save.size() <= kMaxSections, refusal::kTooLarge);

  const Json& statistic = json::Member(save, "statistic");
  call.store.Run(R"(
      INSERT INTO saves VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT DO UPDATE
      SET version = max(?2, version + 1), copyId = ?3, gems = ?4, maxPlanet = ?5, maxDistance = ?6, aliens = ?7,
          document = ?8)",
                 {call.player, call.world.now, call.Tag("copyId"),
                  platform::NumberText(json::GetDouble(json::Member(save, "player"), "rmb")),
                  json::GetInt64(statistic, "maxHistoryPlanetId"),
                  platform::NumberText(json::GetDouble(statistic, "maxDistance")), CountAliens(save), text});
  mail::AcknowledgeWithWrite(call);
  call.world.sessions.PushToPlayer(call.player, VersionMessage(call.store, call.player), call.connection);
  return Status(call.store, call.player);
}

}  // namespace

Json UploadSection(Call& call) {
  Json save = Load(call);
  save[call.Text("Key")] = call.Object("Value");
  return Write(call, save);
}

Json UploadAll(Call& call) {
  const Json& sections = json::GetArray(call.Object("data"), "value");
  Require(!sections.empty() && sections.size() <= kMaxSections, refusal::kBadRequest);
  Json save = Json::object();
  // An ordered object copies its members whenever it grows.
  save.get_ref<Json::object_t&>().reserve(sections.size());
  for (const Json& section : sections) {
    Require(json::Member(section, "key").is_string(), refusal::kBadRequest);
    save[json::GetString(section, "key")] = json::Member(section, "value");
  }
  return Write(call, save);
}

Json Download(Call& call) {
  Json save = Load(call);
  save.update(Status(call.store, call.player));
  return save;
}

Json VersionMessage(Store& store, const std::string& player) {
  Json data = Status(store, player);
  data["userId"] = player;
  return ScriptMessage("SyncDataVer", std::move(data));
}

int64_t FurthestPlanet(Store& store, const std::string& player) {
  return json::AsInt64(store.Value("SELECT maxPlanet FROM saves WHERE player = ?", {player}));
}

}  // namespace server::saves
