#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/csv_data_manager.h"

class SDGuildBadge final : public CSVDataObject {
 public:
  static constexpr const char* Default_BadgeImage = "badges/badge_01";

  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  /// The name of the badge's picture, or of the default one when the game has no such picture.
  std::string SprIcon() const;

  int order = 0;
  double price = 0;
  std::string image;
};

class SDGuildBadgeDataManger final : public CSVDataManager<SDGuildBadge> {
 public:
  SDGuildBadgeDataManger() : CSVDataManager("SDGuildBadgeDataManger") {}
};

/// A level of a guild. Its id is the level.
class SDGuildLevel final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;

  std::int64_t ExpRequired = 0;
  double SpeedMultiplier = 0;
  /// The picture of the guild's station.
  std::string Image;
};

class SDGuildLevelManager final : public CSVDataManager<SDGuildLevel> {
 public:
  SDGuildLevelManager() : CSVDataManager("SDGuildLevelManager") {}

  int MaxGuildLevel() const;
};

/// Who in a guild may do one thing.
class SDGuildRight final : public CSVDataObject {
 public:
  enum class Right {
    CHANGE_NAME = 0,
    CHANGE_BADGE,
    CHANGE_DESC,
    CHANGE_ACC,
    CHANGE_MEMBER,
    CHANGE_ELDER,
    KICK_MEMBER,
    KICK_ELDER,
    EXTENSION,
    NONE,
  };

  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  /// Reads a text such as "GUILD_RIGHT_KICK_MEMBER". One that names no right is logged and gives NONE.
  static Right GetRightByString(std::string_view text);

  Right right = Right::NONE;
  int creator = 1;
  int elder = 0;
};

class SDGuildRightManager final : public CSVDataManager<SDGuildRight> {
 public:
  SDGuildRightManager() : CSVDataManager("SDGuildRightManager") {}

  bool HaveRightForOwner(SDGuildRight::Right right) const;
  bool HaveRightForElder(SDGuildRight::Right right) const;
  bool HaveRightForMember(SDGuildRight::Right /*right*/) const { return false; }

 private:
  const SDGuildRight* RowOf(SDGuildRight::Right right) const;
};

/// The praise for a guild task whose result is below `Count`.
class SDGuildTaskText final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;

  double Count = 0;
  std::string TextKey;
};

class SDGuildTaskTextManager final : public CSVDataManager<SDGuildTaskText> {
 public:
  SDGuildTaskTextManager() : CSVDataManager("SDGuildTaskTextManager") {}

  /// The first row whose bound lies above `count`, else the last.
  const SDGuildTaskText* GetTextByCount(double count) const;
};

/// The planet that a player must have reached to join a guild of `guildLevel` or above.
class SDGuildLimit final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;

  int guildLevel = 5;
  int playerPlanets = 15;
};

class SDGuildLimitsDataManager final : public CSVDataManager<SDGuildLimit> {
 public:
  SDGuildLimitsDataManager() : CSVDataManager("SDGuildLimitsDataManager") {}

  int NeedPlayerPlanetsForGuildLevel(int level) const;
};

/// A step of a guild's member capacity, and the price of extending to it.
class SDGuildCapacity final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;

  int count = 15;
  double cost = 30000;
};

class SDGuildCapacityDataManager final : public CSVDataManager<SDGuildCapacity> {
 public:
  SDGuildCapacityDataManager() : CSVDataManager("SDGuildCapacityDataManager") {}

  /// Null for a guild at the largest step.
  const SDGuildCapacity* NextCapacityByCurCapacity(int capacity) const;
  const SDGuildCapacity* MaxCapacity() const { return LastRow(); }
};
