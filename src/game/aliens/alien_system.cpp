/*
 * Grants aliens to the player and turns each one's count into multipliers on engines, skills and
 * the ship. FindNewAlien adds the copy, then SetupModifierByAlien finds the affected values
 * through TargetsOf and sets the factor on them. Saves hold ids and counts but no factors, so
 * SetupRelationship must rebuild these once the aliens, engines and skills are in place.
 */
#include "game/aliens/alien_system.h"

#include <cmath>
#include <string>

#include "data/config.h"
#include "data/progression_tables.h"
#include "framework/notification_center.h"
#include "game/amount.h"
#include "game/bonus_targets.h"
#include "game/game.h"
#include "game/save_fields.h"
#include "game/ship/ship.h"
#include "platform/json.h"
#include "platform/log.h"
#include "scene/skills/go_skill_runner.h"
#include "services/operate_log/operate_log_manager.h"

namespace {

// The result points into live engines, skills and the ship, so it is used at once and not kept. An
// id without an owner gives an empty list, and the bonus then changes nothing.
BonusTargets TargetsOf(const SDAlienFunction& function) {
  using enum SDAlienFunction::Class;
  Ship& ship = *Game::ship;
  const GOSkillRunner& skills = *Game::goSkillRunner;

  switch (function.objClass) {
    case ENGINE_SPEED:
      return OfOne(ship.GetEngineByID(function.objID), &MDEngine::modifyAlien);
    case ENGINE_SPEED_ALL:
      return OfEach(ship.engines, &MDEngine::modifyAlien);
    case ENGINE_COST:
      return OfOne(ship.GetEngineByID(function.objID), &MDEngine::modifyCost);
    case ENGINE_COST_ALL:
      return OfEach(ship.engines, &MDEngine::modifyCost);
    case SKILL_CD:
      return OfOne(skills.GetGoSkillByID(function.objID), &GOSkill::modifierCD);
    case SKILL_CD_ALL:
      return OfEach(skills.GetSkillsByGroup(SkillGroup::SkillList), &GOSkill::modifierCD);
    case SKILL_VALUE:
      return OfOne(skills.GetGoSkillByID(function.objID), &GOSkill::modifierValueAlien);
    case SKILL_DURATION:
      return OfOne(skills.GetGoSkillByID(function.objID), &GOSkill::modifierDuration);
    case SKILL_DURATION_ALL:
      return OfEach(skills.GetSkillsByGroup(SkillGroup::SkillList), &GOSkill::modifierDuration);
    case SHIP_SC_RATE:
      return {&ship.modifySCMultiplier};
    case NONE:
    case SHIP_SPEED_OFFLINE:
      break;
  }
  return {};
}

}  // namespace

MDAlien::MDAlien(int id, bool isNew) : id_(id), _model(Game::alienDataManager.GetObjectByID(id)), _isNew(isNew) {}

void MDAlien::loadJson(const Json& json) { _count = BoundedCount(platform::json::GetInt(json, "count", _count)); }

Json MDAlien::dumpJson() { return {{"id", id_}, {"count", _count}}; }

AlienSystem::AlienSystem() : SyncedSection(Config::KEY_D_ALIEN_SYS) {}

void AlienSystem::FindNewAlien(int id, LogSource source) {
  // Keeps a null model out of the list, since SetupModifierByAlien reads the model's functions
  // unchecked.
  if (!Game::alienDataManager.GetObjectByID(id)) {
    platform::log::Warning("Alien {} from {} was not granted: the aliens table has no such row", id, ToString(source));
    return;
  }
  auto alien = GetAlienByID(id);
  if (!alien) alien = dictAliens.emplace_back(std::make_shared<MDAlien>(id, true));
  // The count must rise before the bonus is set, as it is the exponent there; a new entry starts
  // at 0, which would give a factor of 1.
  alien->AddOneNewAlien();
  SetupModifierByAlien(*alien);
  NotificationCenter::PostEvent(Notify_FindNewAlien, alien.get());
  OperateLogManager::Instance().LogGetAlien(id, AlienCount(), source);
}

std::shared_ptr<MDAlien> AlienSystem::GetAlienByID(int id) const { return ModelWithID(dictAliens, id); }

int AlienSystem::AlienCount() const {
  int count = 0;
  // Capped at each step, so that many large counts cannot overflow the sum.
  for (const auto& alien : dictAliens) count = BoundedCount(count + alien->Count());
  return count;
}

void AlienSystem::SetupModifierByAlien(const MDAlien& alien) {
  const std::string context = "alien" + std::to_string(alien.id());
  for (const SDAlienFunction* function : alien.model()->functions) {
    // The factor covers all copies, not just the latest: a value of 1.5 with 3 copies gives 3.375.
    // This relies on SetModifier replacing what the same context set before.
    const double factor = std::pow(static_cast<float>(function->value), static_cast<float>(alien.Count()));
    for (auto* target : TargetsOf(*function)) target->SetModifier(context, factor);
  }
}

void AlienSystem::SetupRelationship() {
  for (const auto& alien : dictAliens) SetupModifierByAlien(*alien);
}

void AlienSystem::loadJson(const Json& json) {
  dictAliens =
      LoadKnown(platform::json::Member(json, "aliens"), [](int id) { return std::make_shared<MDAlien>(id, false); });
}

Json AlienSystem::dumpJson() { return {{"aliens", DumpEach(dictAliens)}}; }
