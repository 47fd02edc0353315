#pragma once

#include <string>
#include <vector>

#include "data/csv_data_manager.h"

/// A skill as the play scene shows and runs it.
class SDSkill final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  std::string Name() const;

  std::string key;
  /// The behaviour class that runs the skill.
  std::string skillClass;
  /// The id of the skill's SDSkillData.
  int dataID = 0;
  std::string name;
  std::string desc;
  /// A set of SkillGroup bits.
  int skillGroup = 0;
  /// The target after which the skill unlocks; -1 when it is there from the start.
  int unlockPlanet = -1;
  float durationModifier = 1;
  float cdModifier = 1;
  std::string image;
};

class SDSkillManager final : public CSVDataManager<SDSkill> {
 public:
  SDSkillManager() : CSVDataManager("SDSkillManager") {}

  /// The skills that share a bit with `group`.
  std::vector<const SDSkill*> SkillsByGroup(int group) const;
};

/// The value, cost and timing progressions of an upgradable skill model.
class SDSkillData final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;

  /// The model class made for this row.
  std::string skillClass;
  double baseValue = 100;
  double valueInc = 100;
  /// The name of the Currency that pays for upgrades.
  std::string currency = "SC";
  double baseCost = 100;
  double costInc = 1.2;
  float duration = 0;
  float cd = 0;
  float cdInc = 1.5f;
};

class SDSkillDataManager final : public CSVDataManager<SDSkillData> {
 public:
  SDSkillDataManager() : CSVDataManager("SDSkillDataManager") {}
};
