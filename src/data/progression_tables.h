/*
 * Declares the row types for research, buildings, aliens, their effects and market offers, each
 * with a manager that holds its table. Loading fills the public fields; the accessors then turn
 * text keys into translated text and ids into rows of other tables. Aliens are the exception, as
 * they hold direct pointers to their effects, which ties their manager to the one for effects.
 */
#pragma once

#include <string>
#include <vector>

#include "data/csv_data_manager.h"

// Only a pointer to it is used here, so the declaration is enough and the loot header stays out.
class SDLoot;

class SDResearch final : public CSVDataObject {
 public:
  /// What a research improves.
  enum class Class {
    // The values are positions in the name list that loadFromDictionary passes to Enum. Inserting
    // one here without a name at the same place there would shift the meaning of all later
    // classes.
    NONE = 0,
    REngineSpeed,
    REngineCost,
    RTapValue,
    RTapCost,
    RBuildingMana,
    RBuildingCost,
    RResearchCost,
    RStoneSC,
    RBlcakHoleValue,
    RBlackHoleDuration,
    RSkillDuration,
    RSkillCD,
    ROfflineSpeed,
    ROfflineSC,
    ROfflineMana,
  };

  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  std::string Name() const;
  std::string Desc() const;
  const std::string& Image() const { return _image; }
  /// True when the research lowers a cost or a cooldown.
  bool IsDecrease() const;

  Class objClass = Class::NONE;
  // A text key, not display text; Name() translates it. The same goes for _desc and Desc().
  std::string _name;
  std::string _desc;
  // Stays 0 when the table gives no building.
  int buildingID = 0;
  double valueBase = 0;
  double valueInc = 0;
  double costBase = 0;
  double costInc = 0;
  std::string _image;
};

class SDResearchDataManager final : public CSVDataManager<SDResearch> {
 public:
  SDResearchDataManager() : CSVDataManager("SDResearchDataManager") {}
};

class SDBuilding final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  std::string Name() const;
  std::string Desc() const;
  const std::string& Image() const { return image; }

  std::string _name;
  std::string _desc;
  // This and the numbers below are read leniently: a missing or invalid cell gives 0, not an
  // error.
  double unlockPrice = 0;
  double produce = 0;
  double produceInc = 0;
  double costBase = 0;
  double costInc = 0;
  std::string image;
};

class SDBuildingDataManager final : public CSVDataManager<SDBuilding> {
 public:
  SDBuildingDataManager() : CSVDataManager("SDBuildingDataManager") {}
};

/// One lasting effect of owning an alien.
class SDAlienFunction final : public CSVDataObject {
 public:
  enum class Class {
    // Bound by position to its own name list, as SDResearch::Class is.
    NONE = 0,
    ENGINE_SPEED,
    ENGINE_SPEED_ALL,
    ENGINE_COST,
    ENGINE_COST_ALL,
    SKILL_CD,
    SKILL_CD_ALL,
    SKILL_VALUE,
    SKILL_DURATION,
    SKILL_DURATION_ALL,
    SHIP_SC_RATE,
    SHIP_SPEED_OFFLINE,
  };

  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  /// The name of the engine or skill that the effect applies to; empty for an effect on everything.
  std::string ObjectName() const;
  // Translates the desc key and fills in the object's name and the value, so it needs the current
  // static tables.
  std::string Desc() const;

  Class objClass = Class::NONE;
  std::string desc;
  // An id in the engine table or the skill table, depending on objClass. For effects without a
  // single object it is read but not used by ObjectName.
  int objID = 1;
  double value = 0;
};

class SDAlienFunctionManager final : public CSVDataManager<SDAlienFunction> {
 public:
  SDAlienFunctionManager() : CSVDataManager("SDAlienFunctionManager") {}
};

class SDAlien final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  // The untranslated key, for callers that translate it themselves; Name() gives the text in the
  // current language.
  const std::string& NameKey() const { return _name; }
  const std::string& DescKey() const { return _desc; }
  std::string Name() const;
  std::string Desc() const;
  const std::string& Image() const { return image; }
  /// The effects, one bulleted line each.
  std::string DescFunc() const;

  std::string _name;
  std::string _desc;
  int star = 1;
  // Borrowed pointers, set by SDAlienDataManager::Link and not by loadFromDictionary. An alien
  // must not be used after the effects it points to are gone.
  std::vector<const SDAlienFunction*> functions;
  std::string image;
};

class SDAlienDataManager final : public CSVDataManager<SDAlien> {
 public:
  // Keeps a reference, not a copy, so the effect manager must outlive this one. Where both are
  // members of one class, declare the effects first.
  explicit SDAlienDataManager(const SDAlienFunctionManager& functions)
      : CSVDataManager("SDAlienDataManager"), functions_(functions) {}

 private:
  // Completes an alien with what its own cells cannot give: the ids under "functions" become
  // pointers to effects.
  void Link(SDAlien& alien, const Tarnwell::CSVRow& dict) const override;

  const SDAlienFunctionManager& functions_;
};

/// An offer of the alien market.
class SDAlienMarket final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  const SDLoot* Loot() const;

  int count = 0;
  // The id behind Loot(), which resolves it on each call.
  int _lootID = 0;
  double cost = 0;
};

class SDAlienMarketManager final : public CSVDataManager<SDAlienMarket> {
 public:
  SDAlienMarketManager() : CSVDataManager("SDAlienMarketManager") {}
};
