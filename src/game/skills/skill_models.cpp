/*
 * Builds the model that a skill's table row names and works out its cooldown, strength and tap
 * speed from that row and the player's level. Rows with an unknown class or currency stop with an
 * exception that gives their id. Loading restores a level or falls back to the starting one; the
 * tap skill's milestones are derived from the level and have to be applied again when it changes.
 */
#include "game/skills/skill_models.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "clan/clan_system.h"
#include "data/skill_tables.h"
#include "data/travel_tables.h"
#include "game/game.h"
#include "game/save_fields.h"
#include "game/statistic.h"
#include "platform/json.h"

namespace {

// Gives every constructor the same signature, so that one map can hold them all.
template <class Model>
std::shared_ptr<MDSkillBase> Make(const SDSkillData* row) {
  return std::make_shared<Model>(row);
}

Currency CurrencyOf(const SDSkillData& row) {
  if (const auto currency = MemberNamed<Currency>(row.currency, kCurrencyNames)) return *currency;
  throw std::runtime_error(
      fmt::format("skill_data, id {}: the currency '{}' must be HC, SC or Science", row.id, row.currency));
}

}  // namespace

std::shared_ptr<MDSkillBase> MDSkillBase::Create(const SDSkillData* row) {
  static const std::map<std::string_view, decltype(&Make<MDSkillTap>)> kClasses = {
      {"MDSkillTap", Make<MDSkillTap>},
      {"MDSkillAutoTap", Make<MDSkillAutoTap>},
      {"MDSkillTapBoost", Make<MDSkillTapBoost>},
      {"MDSkillGoldFinger", Make<MDSkillGoldFinger>},
      {"MDSkillGoldStorm", Make<MDSkillGoldStorm>},
      {"MDSkillTimeShift", Make<MDSkillTimeShift>},
      {"MDSkillSpeedBoost", Make<MDSkillSpeedBoost>},
      {"MDSkillBlackHole", Make<MDSkillBlackHole>},
      {"MDSkillHC2SC", Make<MDSkillHC2SC>},
      {"MDSkillClearCD", Make<MDSkillClearCD>},
  };
  if (const auto found = kClasses.find(row->skillClass); found != kClasses.end()) return found->second(row);
  throw std::runtime_error(fmt::format("skill_data, id {}: the class '{}' must name a skill model, such as MDSkillTap",
                                       row->id, row->skillClass));
}

MDSkillBase::MDSkillBase(const SDSkillData* row, int startLevel)
    : _model(row), currency_(CurrencyOf(*row)), startLevel_(startLevel) {
  isSkill = true;
  base_cost = row->baseCost;
  cost_inc = row->costInc;
  level = startLevel;
}

int MDSkillBase::id() const { return _model->id; }

float MDSkillBase::Duration() const { return _model->duration; }

// The growth starts after level 1: a cooldown of 100 with a factor of 0.9 is 81 at level 3. Level
// 0 shows the plain value, where the formula would divide by the factor.
float MDSkillBase::CD() const {
  if (level <= 0) return _model->cd;
  return _model->cd * static_cast<float>(std::pow(double{_model->cdInc}, level - 1));
}

double MDSkillBase::ValueAtLevel() const { return GrownByLevel(_model->baseValue, _model->valueInc); }

void MDSkillBase::loadJson(const Json& json) {
  if (json.is_object()) {
    Upgradable::loadJson(json);
  } else {
    // The call is virtual, so a model that overrides the reset with nothing keeps the level it
    // has.
    ResetData();
  }
}

// At level 0 the milestone boosts are left out; the other multipliers apply at any level.
double MDSkillTap::SpeedPerTap() const {
  const double speed = level == 0 ? ValueAtLevel() : ValueAtLevel() * modifyUpgradeBoost;
  return speed * modifySkillBoost * Game::statistic->MultiplierReturnEarth() * modifyResearch *
         Game::clanSys->Multiplier();
}

bool MDSkillTap::Upgrade() {
  if (!MDSkillBase::Upgrade()) return false;
  SetupRelationship();
  return true;
}

// Keys carry the milestone's level, so milestones stay apart and a repeated call addresses the
// same entries. Boosts of 2 and 3 multiply to 6.
void MDSkillTap::SetupRelationship() {
  for (const SDEngineBoost* milestone : Game::engineBoostDataManger.GetBoostsByLevel(level)) {
    modifyUpgradeBoost.SetModifier("TapBoost" + std::to_string(milestone->level), milestone->tapBoost);
  }
}

// The level only tells whether the skill is owned; the strength doesn't grow with it.
double MDSkillGoldFinger::GoldMultiplier() const { return level <= 0 ? 1 : model()->baseValue; }

// Bypasses the base upgrade and with it the price. A repeated call leaves the level at 1 and still
// reports success.
bool MDSkillGoldFinger::Upgrade() {
  level = 1;
  return true;
}
