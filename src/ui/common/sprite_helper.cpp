/*
 * Turns table rows and plain names into sprites. The public functions reduce their argument to an
 * image name and hand it to LoadOr, mostly with a default for that kind of picture. Null rows are
 * not read: an empty name goes in their place. Nothing is kept between calls, so they may come in
 * any order.
 */
#include "ui/common/sprite_helper.h"

#include <string>

#include "data/config.h"
#include "data/guild_tables.h"
#include "data/progression_tables.h"
#include "data/reward_tables.h"
#include "data/shop_table.h"
#include "framework/l10n.h"
#include "platform/text.h"

using engine::Sprite;

namespace {

constexpr const char* kDefaultSkillImage = "icons/bolt";
constexpr const char* kNeutralFlag = "flags/neutral";

// Tries `name` first, then `fallback` through a second call that has no fallback of its own. The
// recursion therefore stops after one step, and when the default cannot be loaded either, the
// caller gets an empty Sprite.
Sprite LoadOr(std::string_view name, std::string_view fallback = {}) {
  if (Sprite sprite = Sprite::Load(name)) return sprite;
  return fallback.empty() ? Sprite() : LoadOr(fallback);
}

// Either condition is enough: the CML region with any language, or Simplified Chinese in any
// region.
bool FollowsMainlandRules() {
  return Config::AppRegion == Config::Region::CML ||
         Tarnwell::L10N::Instance().CurLanguage() == SystemLanguage::ChineseSimplified;
}

}  // namespace

Sprite SpriteHelper::SpriteForShopSkill(std::string_view image) { return LoadOr(image, kDefaultSkillImage); }

Sprite SpriteHelper::ShopIAPSpriteBySDShopItem(const SDShopItem* item) {
  return LoadOr(item ? item->Image() : "", Default_ShopIcon);
}

Sprite SpriteHelper::StationSpriteBySDGuildLevel(const SDGuildLevel* level) {
  return LoadOr(level ? level->Image : "", Default_StationImage);
}

Sprite SpriteHelper::AlienSpriteBySDAlien(const SDAlien* alien) {
  return LoadOr(alien ? alien->Image() : "", Default_AlienImage);
}

Sprite SpriteHelper::AlienShadowSpriteBySDAlien(const SDAlien* alien) {
  return LoadOr(alien ? alien->Image() + "_shadow" : "", Default_AlienImage);
}

Sprite SpriteHelper::BuildingSpriteBySDBuilding(const SDBuilding* building) {
  return LoadOr(building ? building->Image() : "", Default_BuildingImage);
}

Sprite SpriteHelper::AchievementSpriteBySDAchievement(const SDAchievement* achievement) {
  return LoadOr(achievement ? achievement->Image() : "", Default_AchievementImage);
}

Sprite SpriteHelper::ResearchSpriteBySDResearch(const SDResearch* research) {
  return LoadOr(research ? research->Image() : "", Default_ResearchImage);
}

Sprite SpriteHelper::SpriteShipComponentByName(std::string_view name) { return LoadOr("ship/" + std::string(name)); }

Sprite SpriteHelper::DailyRewardSpriteBySDDailyReward(const SDDailyReward* reward) {
  return LoadOr(reward ? reward->image : "");
}

Sprite SpriteHelper::GetNationalFlag(std::string_view code) {
  std::string country = platform::ToLower(code);
  // The comparison needs the lower-case copy. "TW" becomes "tw" and loads "flags/tw", or
  // "flags/cn" under the mainland rules.
  if (country == "tw" && FollowsMainlandRules()) country = "cn";
  return LoadOr("flags/" + country, kNeutralFlag);
}
