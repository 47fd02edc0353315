#include <fmt/format.h>

#include <algorithm>

#include "platform/text.h"
#include "server/clans/clans.h"
#include "server/features.h"

namespace server::clans {
namespace {

constexpr std::string_view kEventPrefix = "<GROUP>";
constexpr LengthRule kLine{1, 500};
constexpr int kLinesServed = 100;
/// More than members are served, for the administrator to look back.
constexpr int kLinesKept = 1000;

/// The clan's newest lines, oldest first.
Json RecentLines(Store& store, const std::string& clan, int count) {
  Json lines = store.Rows(R"(
      SELECT printf('%s-%d', clan, id) AS id, sender AS fromId, senderName AS who, senderFlag AS senderCountry, message,
             sentAt AS sendDate, clan AS teamId
      FROM chat WHERE clan = ? ORDER BY chat.id DESC LIMIT ?)",
                          {clan, count});
  std::reverse(lines.begin(), lines.end());
  return lines;
}

/// Keeps a line, and gives it as the history will.
Json AddLine(World& world, const std::string& clan, const std::string& sender, const std::string& message) {
  Store& store = world.store;
  const std::string flag = json::AsString(store.Value("SELECT flag FROM players WHERE id = ?", {sender}));
  // The game orders lines by their time and finds unread ones by it, so no two of a clan share one.
  const int64_t last =
      json::AsInt64(store.Value("SELECT sentAt FROM chat WHERE clan = ? ORDER BY id DESC LIMIT 1", {clan}));
  store.Run("INSERT INTO chat (clan, sender, senderName, senderFlag, message, sentAt) VALUES (?, ?, ?, ?, ?, ?)",
            {clan, sender, accounts::NameOf(store, sender), flag, message, std::max(world.now, last + 1)});
  store.Run("DELETE FROM chat WHERE id IN (SELECT id FROM chat WHERE clan = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            {clan, kLinesKept});
  return RecentLines(store, clan, 1).front();
}

void PushToMembers(World& world, const std::string& clan, const Json& frame) {
  for (const Json& row : world.store.Rows("SELECT player FROM members WHERE clan = ?", {clan})) {
    world.sessions.PushToPlayer(row["player"], frame);
  }
}

}  // namespace

Json Say(Call& call) {
  const Member member = Caller(call, "teamId");
  const std::string message = call.Text("message", kLine);
  Require(!platform::Trim(message).starts_with(kEventPrefix), refusal::kBadText);

  const Json line = AddLine(call.world, member.clan, call.player, message);
  PushToMembers(call.world, member.clan,
                {{"push", "chat"},
                 {"messageId", line["id"]},
                 {"fromId", line["fromId"]},
                 {"who", line["who"]},
                 {"message", message},
                 {"teamId", member.clan},
                 {"scriptData", {{"senderCountry", line["senderCountry"]}, {"sendDate", line["sendDate"]}}}});
  call.reply["teams"] = Json::array();
  return {};
}

Json ChatHistory(Call& call) {
  const auto member = FindMember(call.store, call.player);
  return {{"messages", member ? RecentLines(call.store, member->clan, kLinesServed) : Json::array()}};
}

void Announce(World& world, const std::string& clan, const GuildEvent& event) {
  // A ';' in a name would read as a separator. The full-width one looks much the same.
  const std::string subject = platform::Replace(event.subject, ";", "；");
  const Json line =
      AddLine(world, clan, event.actor, fmt::format("{};{};{};{}", kEventPrefix, event.type, subject, event.number));
  PushToMembers(world, clan, ScriptMessage("ChatSystemInfo", line, line["id"]));
}

void AnnounceChange(World& world, const std::string& clan) {
  PushToMembers(world, clan, ScriptMessage("ClanSyncInfo", {{"teamId", clan}}));
}

}  // namespace server::clans
