/*
 * Loads a clan record from JSON, writes it back under the same keys, and resets it to starting
 * values. Loading rebuilds the badge and member lists and works out how far the device's clock is
 * from the server's. dumpJson stores that offset and no server time, so a record loaded from its
 * output keeps the offset first measured. The current badge and the highest level are looked up in
 * the tables held by Game.
 */
#include "clan/clan_info.h"

#include <algorithm>
#include <functional>

#include "data/guild_tables.h"
#include "game/game.h"
#include "game/save_fields.h"
#include "online/record_fields.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/number_text.h"

using online::Read;
using online::ReadIfNumber;
using platform::json::GetArray;
using platform::json::Member;

namespace {

constexpr int kFirstCapacity = 15;

}  // namespace

void ClanInfo::loadJson(const Json& json) {
  // A null record changes nothing, whereas an object without the list keys would still empty both
  // lists below.
  if (json.is_null()) return;
  Read(json, "teamId", teamId);
  Read(json, "teamName", teamName);
  Read(json, "desc", desc);
  Read(json, "curIcon", curIcon);
  iconOwn.clear();
  for (const Json& icon : GetArray(json, "iconOwn")) iconOwn.push_back(platform::json::AsInt64(icon));
  Read(json, "isPrivate", isPrivate);
  Read(json, "password", password);
  Read(json, "level", level);
  Read(json, "exp", EnergyCollected);
  Read(json, "curMembers", curMembers);
  Read(json, "maxMembers", maxMembers);
  Read(json, "ownerName", ownerName);
  Read(json, "expandTime", expandTime);
  owner.loadJson(Member(json, "owner"));
  LoadMembers(GetArray(json, "members"));
  ReadIfNumber(json, "timeStampLastUpgradeFinished", TimeStampLastUpgradeFinish);
  ReadIfNumber(json, "timeStampNextUpgradeBegin", TimeStampNextUpgradeBegin);
  ReadIfNumber(json, "timeStampNextUpgradeFinish", TimeStampNextUpgradeFinish);
  Read(json, "rank", rank);
  LoadClockOffset(json);
}

void ClanInfo::LoadMembers(const Json& array) {
  members.clear();
  for (const Json& entry : array) members.emplace_back(std::make_shared<PlayerShortInfo>())->loadJson(entry);
  // Totals of 5, 20 and 5 come out as 20, 5 and 5, and the two equal members keep their order from
  // the record.
  std::ranges::stable_sort(members, std::greater(), [](const auto& member) { return member->clan.ContributionTotal; });
}

void ClanInfo::LoadClockOffset(const Json& json) {
  // Output of dumpJson has no serverTime and takes this path. Its offset is read back as stored,
  // because it can't be measured again later.
  if (!platform::json::Has(json, "serverTime")) return Read(json, "deltaTime", deltaTime);
  const DateTime now = platform::clock::UtcNow();
  // Starts as the device's own time, so the offset comes out as 0 if no number is read.
  int64_t serverTime = now.ToUnixMilliseconds();
  ReadIfNumber(json, "serverTime", serverTime);
  // A device at 12:00:10 with the server at 12:00:00 gives 10. A device that is behind gives a
  // negative number.
  deltaTime = platform::ToInt64((now - DateTime::FromUnixMilliseconds(serverTime)).TotalSeconds());
}

Json ClanInfo::dumpJson() {
  return {{"teamId", teamId},
          {"teamName", teamName},
          {"desc", desc},
          {"curIcon", curIcon},
          {"iconOwn", iconOwn},
          {"isPrivate", isPrivate},
          {"password", password},
          {"level", level},
          {"exp", EnergyCollected},
          {"curMembers", curMembers},
          {"maxMembers", maxMembers},
          {"ownerName", ownerName},
          {"expandTime", expandTime},
          {"owner", owner.dumpJson()},
          {"members", DumpEach(members)},
          {"timeStampLastUpgradeFinished", TimeStampLastUpgradeFinish},
          {"timeStampNextUpgradeBegin", TimeStampNextUpgradeBegin},
          {"timeStampNextUpgradeFinish", TimeStampNextUpgradeFinish},
          {"rank", rank},
          {"deltaTime", deltaTime}};
}

void ClanInfo::ResetData() {
  ClanInfo fresh;
  fresh.curIcon = 1;
  fresh.isPrivate = true;
  fresh.level = 1;
  fresh.curMembers = 1;
  fresh.maxMembers = kFirstCapacity;
  // Only expandTime and deltaTime survive the reset. All else is replaced, so teamId ends up
  // empty, which stands for no clan, and the member list is emptied.
  fresh.expandTime = expandTime;
  fresh.deltaTime = deltaTime;
  *this = fresh;
}

const SDGuildBadge* ClanInfo::CurBadge() const {
  return Game::guildBadgeDataManager.GetObjectByID(static_cast<int>(curIcon));
}

// A level above the highest in the table also counts as the maximum.
bool ClanInfo::IsMaxLevel() const { return level >= Game::GuildLevelManager.MaxGuildLevel(); }
