/*
 * Fills the two kinds of skill record from their rows and selects skills by group. A skill refers
 * to its progression record by id alone.
 */
#include "data/skill_tables.h"

#include "framework/l10n.h"

using Tarnwell::CSVRow;

void SDSkill::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  key = dict.Text("key");
  skillClass = dict.Text("class");
  dataID = dict.Int("data_id");
  name = dict.Text("name");
  desc = dict.Text("desc");
  // Optional, unlike its neighbours.
  unlockPlanet = dict.IntOr("unlock_planet", -1);
  skillGroup = dict.Int("group");
  durationModifier = dict.Single("duration_modifier");
  cdModifier = dict.Single("cd_modifier");
  image = dict.Text("image");
}

std::string SDSkill::Name() const { return Tarnwell::L10N::T(name); }

std::vector<const SDSkill*> SDSkillManager::SkillsByGroup(int group) const {
  // Groups are bits: a skill with group 6 is found for 2 or for 4 but not for 1. A group of 0 on
  // either side matches nothing.
  return All([group](const SDSkill& skill) { return (skill.skillGroup & group) != 0; });
}

void SDSkillData::loadFromDictionary(const CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  skillClass = dict.Text("class");
  baseValue = dict.Real("base_value");
  valueInc = dict.Real("value_inc");
  currency = dict.Text("currency");
  baseCost = dict.Real("base_cost");
  costInc = dict.Real("cost_inc");
  duration = dict.Single("duration");
  cd = dict.Single("cd");
  cdInc = dict.Single("cd_inc");
}
