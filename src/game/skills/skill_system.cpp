/*
 * Builds one model for each row of the skill table, then finds, links, loads and saves them as a
 * group. OnStaticDataLoaded must run before a load, because loadJson fills existing models and
 * creates none. A rebuild replaces the objects, so a pointer kept from before it refers to a model
 * that is no longer in the list.
 */
#include "game/skills/skill_system.h"

#include "data/config.h"
#include "data/skill_tables.h"
#include "game/game.h"
#include "game/save_fields.h"
#include "platform/json.h"

namespace {

template <class Model>
std::shared_ptr<Model> FirstOfClass(const std::vector<std::shared_ptr<MDSkillBase>>& skills) {
  for (const auto& skill : skills) {
    if (auto match = std::dynamic_pointer_cast<Model>(skill)) return match;
  }
  return nullptr;
}

}  // namespace

SkillSystem::SkillSystem() : SyncedSection(Config::KEY_D_SKILL_SYS) {}

std::shared_ptr<MDSkillBase> SkillSystem::GetSkillByID(int id) const { return ModelWithID(_skills, id); }

std::shared_ptr<MDSkillTap> SkillSystem::SkillTap() const { return FirstOfClass<MDSkillTap>(_skills); }

std::shared_ptr<MDSkillGoldFinger> SkillSystem::SkillGoldFinger() const {
  return FirstOfClass<MDSkillGoldFinger>(_skills);
}

void SkillSystem::OnStaticDataLoaded() {
  _skills.clear();
  for (const SDSkillData* row : Game::skillDataManager.objects) _skills.push_back(MDSkillBase::Create(row));
}

void SkillSystem::SetupRelationship() {
  for (const auto& skill : _skills) skill->SetupRelationship();
}

void SkillSystem::ReturnEarth() {
  // Taken before the rebuild clears the list; this pointer keeps the old model alive until its
  // level is copied.
  const auto goldFinger = SkillGoldFinger();
  OnStaticDataLoaded();
  for (const auto& skill : _skills) {
    if (goldFinger && dynamic_cast<MDSkillGoldFinger*>(skill.get())) skill->level = goldFinger->level;
  }
}

void SkillSystem::loadJson(const Json& json) {
  const Json& entries = platform::json::Member(json, "skills");
  // Entries are matched by id, so their saved order may differ from the table's.
  for (const auto& skill : _skills) skill->loadJson(EntryWithID(entries, skill->id()));
}

Json SkillSystem::dumpJson() { return {{"skills", DumpEach(_skills)}}; }
