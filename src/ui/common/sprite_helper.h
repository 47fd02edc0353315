#pragma once

#include <string_view>

#include "engine/drawing/sprite.h"

class SDAchievement;
class SDAlien;
class SDBuilding;
class SDDailyReward;
class SDGuildLevel;
class SDResearch;
class SDShopItem;

/// Finds the picture of a table's row. A row whose picture is missing gets the default of its kind, so that no cell is
/// left empty.
class SpriteHelper {
 public:
  static constexpr const char* Default_ShopIcon = "icons/gem";
  static constexpr const char* Default_StationImage = "icons/station";
  static constexpr const char* Default_AlienImage = "aliens/alien_default";
  static constexpr const char* Default_BuildingImage = "icons/building";
  static constexpr const char* Default_AchievementImage = "icons/trophy";
  static constexpr const char* Default_ResearchImage = "icons/science";

  /// `image` is that of the skill's row.
  static engine::Sprite SpriteForShopSkill(std::string_view image);
  static engine::Sprite ShopIAPSpriteBySDShopItem(const SDShopItem* item);
  static engine::Sprite StationSpriteBySDGuildLevel(const SDGuildLevel* level);
  static engine::Sprite AlienSpriteBySDAlien(const SDAlien* alien);
  static engine::Sprite AlienShadowSpriteBySDAlien(const SDAlien* alien);
  static engine::Sprite BuildingSpriteBySDBuilding(const SDBuilding* building);
  static engine::Sprite AchievementSpriteBySDAchievement(const SDAchievement* achievement);
  static engine::Sprite ResearchSpriteBySDResearch(const SDResearch* research);

  /// These two have no default: they give no sprite when the picture is missing.
  static engine::Sprite SpriteShipComponentByName(std::string_view name);
  static engine::Sprite DailyRewardSpriteBySDDailyReward(const SDDailyReward* reward);

  /// The flag of a two-letter code in any case; the neutral flag for any other text.
  static engine::Sprite GetNationalFlag(std::string_view code);
};
