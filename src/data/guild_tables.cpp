/*
 * Turns rows of the guild tables into objects and answers questions about them, such as who holds
 * a right or which capacity comes next. Loaders use the strict readers for cells a row cannot do
 * without, and these throw TableError; the lenient ones fall back to a default. The threshold
 * lookups take the first or last matching row, so they rely on rows sorted by ascending bound.
 */
#include "data/guild_tables.h"

#include "data/global.h"
#include "engine/drawing/sprite.h"

using Tarnwell::CSVRow;

namespace {

constexpr std::string_view kRightPrefix = "GUILD_RIGHT_";
// ParseMember returns a position in this list and GetRightByString casts it to Right, so the order
// must equal that of the enumerators.
constexpr std::string_view kRights[] = {"CHANGE_NAME",  "CHANGE_BADGE", "CHANGE_DESC", "CHANGE_ACC", "CHANGE_MEMBER",
                                        "CHANGE_ELDER", "KICK_MEMBER",  "KICK_ELDER",  "EXTENSION",  "NONE"};

}  // namespace

void SDGuildBadge::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  order = dict.Int("order");
  price = dict.Real("price");
  image = dict.Text("image");
}

std::string SDGuildBadge::SprIcon() const { return engine::Sprite::Load(image) ? image : Default_BadgeImage; }

void SDGuildLevel::loadFromDictionary(const CSVRow& dict) {
  // The base loader is not called here: the id comes from the "level" column.
  id = dict.Int("level");
  ExpRequired = dict.Long("exp");
  SpeedMultiplier = dict.Real("speed");
  Image = dict.Text("image");
}

// Takes the last row as the highest level, so the table has to end with it. An empty table gives
// 0.
int SDGuildLevelManager::MaxGuildLevel() const { return objects.empty() ? 0 : LastRow()->id; }

void SDGuildRight::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  right = GetRightByString(dict.Text("right"));
  creator = dict.IntOr("creator", 1);
  elder = dict.IntOr("elder", 0);
}

SDGuildRight::Right SDGuildRight::GetRightByString(std::string_view text) {
  // substr throws when it starts past the end, so shorter texts go straight to the error.
  // "GUILD_RIGHT_KICK_MEMBER" leaves "KICK_MEMBER", position 6, which is Right::KICK_MEMBER.
  if (text.size() >= kRightPrefix.size()) {
    if (const auto member = cell::ParseMember(text.substr(kRightPrefix.size()), kRights))
      return static_cast<Right>(*member);
  }
  platform::log::Error("Can't parse guild right: {}", text);
  return Right::NONE;
}

bool SDGuildRightManager::HaveRightForOwner(SDGuildRight::Right right) const {
  const SDGuildRight* row = RowOf(right);
  // A right without a row is denied, even to the owner.
  return row && row->creator > 0;
}

bool SDGuildRightManager::HaveRightForElder(SDGuildRight::Right right) const {
  const SDGuildRight* row = RowOf(right);
  return row && row->elder > 0;
}

const SDGuildRight* SDGuildRightManager::RowOf(SDGuildRight::Right right) const {
  return First([right](const SDGuildRight& row) { return row.right == right; });
}

void SDGuildTaskText::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  Count = dict.Real("count");
  TextKey = dict.Text("text");
}

const SDGuildTaskText* SDGuildTaskTextManager::GetTextByCount(double count) const {
  // The bound is exclusive: with bounds 10 and 20, a count of 10 gets the row of 20, and 25 gets
  // the last row.
  const SDGuildTaskText* text = First([count](const SDGuildTaskText& row) { return row.Count > count; });
  return text ? text : LastRow();
}

void SDGuildLimit::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  // The field's own default serves as the fallback, so a missing cell leaves it unchanged.
  guildLevel = dict.IntOr("guild_level", guildLevel);
  playerPlanets = dict.IntOr("player_planets", playerPlanets);
}

int SDGuildLimitsDataManager::NeedPlayerPlanetsForGuildLevel(int level) const {
  // With rows for levels 5 and 10, a guild of level 7 uses the row of 5. Level 3 matches none and
  // gets PRESTIGE_PLANET.
  const SDGuildLimit* limit = Last([level](const SDGuildLimit& row) { return row.guildLevel <= level; });
  return limit ? limit->playerPlanets : Global::PRESTIGE_PLANET;
}

void SDGuildCapacity::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  count = dict.IntOr("count", count);
  cost = dict.RealOr("cost", cost);
}

const SDGuildCapacity* SDGuildCapacityDataManager::NextCapacityByCurCapacity(int capacity) const {
  // Strictly greater, so a guild already at a step is offered the one after it.
  return First([capacity](const SDGuildCapacity& step) { return step.count > capacity; });
}
