/*
 * Builds one skill object per table row and passes group-wide actions on to them: pausing,
 * clearing cooldowns, resetting, saving and loading. CreateSkills must run first, since the
 * lookups and loops work on the list it fills. Loading then takes two steps: loadJson hands each
 * skill its saved timing, and SetupRelationship links the level models and turns that timing into
 * a state. Planet events pause running casts on entry and resume them after leaving or passing by.
 */
#include "scene/skills/go_skill_runner.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "data/global.h"
#include "engine/node.h"
#include "engine/task.h"
#include "engine/time.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/save_fields.h"
#include "game/skills/skill_system.h"
#include "platform/json.h"
#include "platform/number_text.h"
#include "scene/planet_events.h"
#include "scene/skills/speed_skills.h"

namespace {

// Returns the base type, so the functions for different skill classes share one signature and fit
// in one map.
template <class Skill>
GOSkill& Add(engine::Node& node) {
  return node.Add<Skill>();
}

GOSkill& AddSkill(engine::Node& parent, const SDSkill& row) {
  static const std::map<std::string_view, decltype(&Add<GOSkillTap>)> kClasses = {
      {"GOSkillTap", Add<GOSkillTap>},
      {"GOSkillAutoTap", Add<GOSkillAutoTap>},
      {"GOSkillTapBoost", Add<GOSkillTapBoost>},
      {"GOSkillGoldFinger", Add<GOSkillGoldFinger>},
      {"GOSkillSpeedBoost", Add<GOSkillSpeedBoost>},
      {"GOSkillBlackHole", Add<GOSkillBlackHole>},
      {"GOSkillTimeShift", Add<GOSkillTimeShift>},
      {"GOSkillGoldStorm", Add<GOSkillGoldStorm>},
      {"GOSkillHC2SC", Add<GOSkillHC2SC>},
      {"GOSkillClearCD", Add<GOSkillClearCD>},
  };
  const auto found = kClasses.find(row.skillClass);
  if (found == kClasses.end()) {
    throw std::runtime_error(
        fmt::format("skills, id {}: the class '{}' must name a skill, such as GOSkillTap", row.id, row.skillClass));
  }
  // Both checks come before the child node is added, so a bad row throws without leaving a node of
  // its own behind.
  if (!Game::skillDataManager.GetObjectByID(row.dataID)) {
    throw std::runtime_error(
        fmt::format("skills, id {}: data_id {} must name a row of skill_data", row.id, row.dataID));
  }
  GOSkill& skill = found->second(parent.AddChild(row.key));
  // The skill keeps a pointer to the row, so the table must outlive it.
  skill.sdSkill = &row;
  return skill;
}

}  // namespace

void GOSkillRunner::OnInit() {
  SceneBehaviour::OnInit();
  ListenWhileShown(PlanetEvents::Notify_PlanetAniEnterStart, [this] { PauseAllSkill(); });
  ListenWhileShown(PlanetEvents::Notify_PlanetAniLeaveFinish, [this] { ResumeAllSkill(); });
  // A planet passed automatically does not end with the leave event, so it needs its own way to
  // resume.
  ListenWhileShown(PlanetEvents::Notify_PlanetAniAutoPassFinish, [this] { ResumeAllSkill(); });
}

void GOSkillRunner::CreateSkills() {
  // A load that failed on a bad table is tried again on another.
  _goSkills.clear();
  node().DestroyChildren();
  for (const SDSkill* row : Game::skillManager.objects) _goSkills.emplace_back(AddSkill(node(), *row));
}

// Null when no skill has the key or its class is another one.
GOSkillTap* GOSkillRunner::SkillTap() const { return dynamic_cast<GOSkillTap*>(GetSkillByKey(GOSkillTap::SkillKey)); }

GOSkillGoldFinger* GOSkillRunner::SkillGoldFinger() {
  // Kept after the first find, because PlayScene asks on every held-finger event. A failed search
  // is not remembered and is repeated.
  if (!_skillGoldFinger)
    _skillGoldFinger = dynamic_cast<GOSkillGoldFinger*>(GetSkillByKey(GOSkillGoldFinger::SkillKey));
  return _skillGoldFinger.Get();
}

GOSkill* GOSkillRunner::GetSkillByKey(std::string_view key) const {
  const auto found = std::ranges::find_if(_goSkills, [key](const auto& skill) { return skill->sdSkill->key == key; });
  return found == _goSkills.end() ? nullptr : found->Get();
}

GOSkill* GOSkillRunner::GetGoSkillByID(int id) const {
  const auto found = std::ranges::find_if(_goSkills, [id](const auto& skill) { return skill->sdSkill->id == id; });
  return found == _goSkills.end() ? nullptr : found->Get();
}

std::vector<GOSkill*> GOSkillRunner::GetSkillsByGroup(SkillGroup group) const {
  std::vector<GOSkill*> skills;
  for (const auto& skill : _goSkills) {
    if (skill->InGroup(group)) skills.push_back(skill.Get());
  }
  return skills;
}

// Casting and paused skills count as not ready too, and an empty group gives true.
bool GOSkillRunner::NoReady4AllMainSkill() const {
  return std::ranges::none_of(GetSkillsByGroup(SkillGroup::Main),
                              [](const GOSkill* skill) { return skill->state == GOSkill::State::Ready; });
}

DateTime GOSkillRunner::MaxCDForMainSkill() const {
  // Starting from the current time keeps the result from lying in the past when every main skill
  // is ready.
  DateTime latest = game_clock::UtcNow();
  for (const GOSkill* skill : GetSkillsByGroup(SkillGroup::Main)) latest = std::max(latest, skill->ReadyDateTime());
  return latest;
}

bool GOSkillRunner::CanUnlock() const {
  // One and the same skill must pass both tests, that of its level model and that of the planet
  // reached.
  return std::ranges::any_of(GetSkillsByGroup(SkillGroup::Tap),
                             [](const GOSkill* skill) { return skill->mdSkill->CanUnlock() && skill->CanUnlock(); });
}

// Adds the cooldowns up although they run side by side: 60 and 30 seconds left give 90. A skill
// that is still casting adds nothing.
double GOSkillRunner::CalcRemaindCD() const {
  double seconds = 0;
  for (const GOSkill* skill : GetSkillsByGroup(SkillGroup::Main)) seconds += skill->RemaindCD();
  return seconds;
}

void GOSkillRunner::ClearCD() {
  for (GOSkill* skill : GetSkillsByGroup(SkillGroup::Main)) {
    // The skill stays in Cooling until its Update sees a time later than this one.
    if (skill->RemaindCD() > 0) skill->SetReadyTime(engine::time::Now());
  }
}

void GOSkillRunner::ClearCDByKey(std::string_view key, bool clearHalf) {
  GOSkill* skill = GetSkillByKey(key);
  if (!skill || skill->state != GOSkill::State::Cooling) return;

  const double remaining = skill->RemaindCD();
  // Shortening applies above the minimum; at or below it the cooldown is cleared outright. A
  // multiplier of 0.5, for instance, would take 50 seconds off a remaining 100.
  const bool onlyShortens = clearHalf && remaining > Global::SKILL_AD_CLEAR_CD_MIN_SECONDS;
  skill->SetReadyTime(onlyShortens ? skill->readyUnityTime - remaining * Global::SKILL_AD_CLEAR_CD_MULTIPLIER
                                   : engine::time::Now());
}

double GOSkillRunner::CostClearCD(double cd) const {
  if (cd <= 0) return 0;
  const GOSkill* clearSkill = GetSkillByKey(GOSkillClearCD::SkillKey);
  if (!clearSkill)
    throw std::runtime_error("skills: add a row with the key SK_CLEARCD, which prices cleared cooldowns");

  const double pricePerMinute = clearSkill->mdSkill->model()->baseCost;
  // At a price of 4 a minute, 90 seconds cost 6. Five seconds come to about 0.33, and the lower
  // bound makes that 1, so a running cooldown is not cleared for nothing.
  return std::max(platform::ToInt(cd / 60 * pricePerMinute), 1);
}

void GOSkillRunner::CatchUp() {
  for (const auto& skill : _goSkills) {
    if (skill && skill->IsRunning()) skill->Update();
  }
  engine::jobs::AdvanceCalls([this](const engine::Object& owner) {
    // Matches delayed calls by owner, so those belonging to anything but these skills are not
    // selected.
    return std::ranges::any_of(_goSkills, [&owner](const auto& skill) { return skill.Get() == &owner; });
  });
}

void GOSkillRunner::PauseAllSkill() {
  for (const auto& skill : _goSkills) {
    // Cooldowns run on during a visit, and so do shop skills. PauseSkill itself ignores skills
    // that are not pausable; they stay in Casting and the resume loop passes them over.
    if (!skill->InGroup(SkillGroup::StoreList) && skill->state == GOSkill::State::Casting) skill->PauseSkill();
  }
}

void GOSkillRunner::ResumeAllSkill() {
  for (const auto& skill : _goSkills) {
    if (!skill->InGroup(SkillGroup::StoreList) && skill->state == GOSkill::State::Pausing) skill->ResumeSkill();
  }
}

void GOSkillRunner::ActiveSkillGoldFinger() {
  if (GOSkillGoldFinger* goldFinger = SkillGoldFinger()) goldFinger->mdSkill->Upgrade();
}

void GOSkillRunner::SetupRelationship() {
  for (const auto& skill : _goSkills) skill->SetupRelatedObjects();
}

void GOSkillRunner::ResetData() {
  for (const auto& skill : _goSkills) {
    // The GOSkillHC2SC skill is passed over and keeps its timing and modifiers.
    if (!dynamic_cast<GOSkillHC2SC*>(skill.Get())) skill->ResetData();
  }
}

void GOSkillRunner::ReturnEarth() {
  // The skill system goes first, because each skill fetches its level model from it again while
  // returning.
  Game::skillSys->ReturnEarth();
  for (const auto& skill : _goSkills) skill->ReturnEarth();
}

void GOSkillRunner::loadJson(const Json& json) {
  const Json& entries = platform::json::Member(json, "skills");
  // Entries are matched by id, not by position, so reordering the table does not mix up saved
  // timings.
  for (const auto& skill : _goSkills) skill->loadJson(EntryWithID(entries, skill->sdSkill->id));
}

Json GOSkillRunner::dumpJson() { return {{"skills", DumpEach(_goSkills)}}; }
