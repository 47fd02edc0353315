/*
 * Converts a player's public card, with the clan membership nested in it, to and from JSON, and
 * derives the clan role, the date of the next free task and the price of a paid one from the
 * stored fields. The card hands its "clan" member to the clan object for loading and embeds that
 * object's dump when saving.
 */
#include "online/player_short_info.h"

#include <cmath>

#include "data/global.h"
#include "framework/l10n.h"
#include "online/record_fields.h"
#include "platform/json.h"
#include "platform/number_text.h"

using online::Read;
using online::ReadIfNumber;

namespace {

/// An integer where one can hold it: the totals of a long game outgrow 64 bits.
Json WholePart(double value) {
  // Just below the largest 64-bit integer, about 9.22e18, so the conversion cannot overflow.
  // Larger values, and NaN, which fails the comparison, stay doubles.
  constexpr double kIntegerLimit = 9e18;
  return std::abs(value) < kIntegerLimit ? Json(platform::ToInt64(value)) : Json(value);
}

}  // namespace

void PlayerClanInfo::loadJson(const Json& json) {
  Read(json, "teamId", teamId);
  Read(json, "teamName", teamName);
  Read(json, "teamIcon", teamIcon);
  Read(json, "role", role);
  Read(json, "curTasks", curTasks);
  Read(json, "totalTasks", totalTasks);
  Read(json, "tasksCountThisUpgrade", TasksCountThisUpgrade);
  Read(json, "contributionThisUpgrade", ContributionThisUpgrade);
  Read(json, "contributionTotal", ContributionTotal);
  ReadIfNumber(json, "timeStampNextFreeTask", TimeStampNextFreeTask);
  Read(json, "countPaidTaskThisUpgrade", CountPaidTaskThisUpgrade);
}

Json PlayerClanInfo::dumpJson() {
  // These keys must match the ones in loadJson, or a saved value is not found again on loading.
  return {{"teamId", teamId},
          {"teamName", teamName},
          {"teamIcon", teamIcon},
          {"role", role},
          {"curTasks", curTasks},
          {"totalTasks", totalTasks},
          {"tasksCountThisUpgrade", TasksCountThisUpgrade},
          {"contributionThisUpgrade", ContributionThisUpgrade},
          {"contributionTotal", ContributionTotal},
          {"timeStampNextFreeTask", TimeStampNextFreeTask},
          {"countPaidTaskThisUpgrade", CountPaidTaskThisUpgrade}};
}

EClanRole PlayerClanInfo::Role() const {
  // Compares with the named ranks instead of casting, so an unknown number never becomes a
  // nameless enum value: 10 gives Owner, 7 gives Member.
  for (EClanRole rank : {EClanRole::Owner, EClanRole::Elder}) {
    if (role == static_cast<int64_t>(rank)) return rank;
  }
  return EClanRole::Member;
}

std::string PlayerClanInfo::StrRole() const {
  if (Role() == EClanRole::Owner) return Tarnwell::L10N::T("TEXT_ROLE_OWNER");
  return Tarnwell::L10N::T(Role() == EClanRole::Elder ? "TEXT_ROLE_ELDER" : "TEXT_ROLE_MEMBER");
}

// A stored 0 gives the start of 1970, a date that has already passed.
DateTime PlayerClanInfo::DateNextFreeTask() const { return DateTime::FromUnixMilliseconds(TimeStampNextFreeTask); }

int PlayerClanInfo::TaskCost() const {
  // The price grows by the multiplier with each task already paid for; the first costs the base.
  // With a base of 10 and a multiplier of 1.5, two paid tasks give 22.5, which rounds to 22.
  const double cost =
      Global::GUILD_TASK_PRICE_BASE * std::pow(Global::GUILD_TASK_PRICE_MULTIPLIER, CountPaidTaskThisUpgrade);
  return platform::ToInt(std::nearbyint(cost));  // A half goes to the even neighbour.
}

void PlayerShortInfo::loadJson(const Json& json) {
  Read(json, "id", id);
  Read(json, "displayName", displayName);
  Read(json, "country", country);
  Read(json, "maxDistance", maxDistance);
  Read(json, "maxPlanetId", maxPlanetId);
  Read(json, "countAliens", countAliens);
  Read(json, "totalHuman", totalHuman);
  // Loads into the existing clan object without clearing it. Reusing one card for a second player
  // would therefore keep the first one's values wherever the second lacks a key.
  clan.loadJson(platform::json::Member(json, "clan"));
  Read(json, "nationalFlag", nationalFlag);
}

Json PlayerShortInfo::dumpJson() {
  // The distance and the planet id are written as text, the aliens and humans as numbers; whoever
  // reads the dump has to expect both.
  return {{"id", id},
          {"displayName", displayName},
          {"country", country},
          {"maxDistance", platform::NumberText(maxDistance)},
          {"maxPlanetId", std::to_string(maxPlanetId)},
          {"countAliens", countAliens},
          {"totalHuman", WholePart(totalHuman)},
          {"clan", clan.dumpJson()},
          {"nationalFlag", nationalFlag}};
}
