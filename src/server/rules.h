#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace server {

inline constexpr int64_t kMinuteMs = 60'000;
inline constexpr int64_t kHourMs = 60 * kMinuteMs;
inline constexpr int64_t kDayMs = 24 * kHourMs;

enum class Role { Member = 0, Elder = 1, Owner = 10 };

/// Bounds on the length of a text, in 16-bit units as the game's screens count it.
struct LengthRule {
  int min = 0;
  int max = 0;

  bool Allows(std::string_view text) const;
};

/// What the game's tables say about leaderboards, invites and clans: the server's own copy, read once.
struct Rules {
  struct RankReward {
    int fromRank;
    int toRank;
    int64_t gems;
    int loot;
  };
  struct CapacityStep {
    int id;
    int members;
  };
  struct JoinLimit {
    int clanLevel;
    int planet;
  };

  /// Throws TableError, naming the file and the cell, when a table is missing or wrong.
  explicit Rules(const std::filesystem::path& tablesDir);

  /// `right` as the rights table names it, without the prefix: "KICK_MEMBER".
  bool Holds(Role role, std::string_view right) const;
  int PlanetNeededToJoin(int clanLevel) const;
  int StartingCapacity() const { return capacitySteps.front().members; }
  /// Null at the largest capacity.
  const CapacityStep* StepAbove(int capacity) const;
  bool IsTopLevel(int clanLevel) const { return clanLevel >= energyByLevel.rbegin()->first; }
  int64_t TaskPrice(int paidTasks) const;

  int weeklyBoardSize;
  int totalBoardSize;
  std::vector<RankReward> rankRewards;
  int inviteCodeLength;

  int planetNeededToFound;
  int defaultPlanetToJoin;
  std::vector<JoinLimit> joinLimits;
  LengthRule clanName;
  LengthRule clanNotice;
  LengthRule clanPassword;
  std::set<int> badges;
  std::vector<CapacityStep> capacitySteps;
  /// The roles that hold each right.
  std::map<std::string, std::set<Role>, std::less<>> rights;

  /// What it takes to leave each level.
  std::map<int, int64_t> energyByLevel;
  int64_t upgradeMs;
  int64_t upgradeRestMs;
  int64_t freeTaskWaitMs;
  int taskScoreCap;
  double taskPriceBase;
  double taskPriceGrowth;
};

}  // namespace server
