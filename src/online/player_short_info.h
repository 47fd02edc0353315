#pragma once

#include <cstdint>
#include <string>

#include "game/json_persistable.h"
#include "platform/date_time.h"
#include "platform/json_fwd.h"

/// A member's rank in a clan.
enum class EClanRole { Member = 0, Elder = 1, Owner = 10 };

/// One player's membership of a clan. Loading keeps the fields whose keys are absent.
class PlayerClanInfo final : public IJsonPersistable {
 public:
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  /// `role` as a rank: a value that names none counts as a member.
  EClanRole Role() const;
  /// The rank's name in the player's language.
  std::string StrRole() const;
  DateTime DateNextFreeTask() const;
  /// The hard currency that the next paid task costs.
  int TaskCost() const;

  /// Empty for a player in no clan.
  std::string teamId;
  std::string teamName;
  int64_t teamIcon = 1;
  int64_t role = 0;
  int64_t curTasks = 0;
  int64_t totalTasks = 0;
  int64_t TasksCountThisUpgrade = 0;
  int64_t ContributionThisUpgrade = 0;
  int64_t ContributionTotal = 0;
  /// Milliseconds since 1970 on the server's clock.
  int64_t TimeStampNextFreeTask = 0;
  int CountPaidTaskThisUpgrade = 0;
};

/// What anybody may know about a player. Loading keeps the fields whose keys are absent.
class PlayerShortInfo final : public IJsonPersistable {
 public:
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  /// The flag that the player chose, or else their country.
  const std::string& NationalFlag() const { return nationalFlag.empty() ? country : nationalFlag; }
  bool HaveJoinClan() const { return !clan.teamId.empty(); }

  std::string id;
  std::string displayName;
  std::string country;
  double maxDistance = 0;
  int64_t maxPlanetId = 0;
  int64_t countAliens = 0;
  double totalHuman = 0;
  std::string nationalFlag;
  PlayerClanInfo clan;
};
