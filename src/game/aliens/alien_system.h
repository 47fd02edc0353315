#pragma once

#include <memory>
#include <vector>

#include "game/json_persistable.h"
#include "game/synced_section.h"
#include "services/log_source.h"

class SDAlien;

/// The copies of one alien that the player owns.
class MDAlien final : public IJsonPersistable {
 public:
  MDAlien(int id, bool isNew);

  /// Null when the table has no such alien.
  const SDAlien* model() const { return _model; }
  int id() const { return id_; }
  int Count() const { return _count; }
  /// From finding the first copy until the player has looked at it. Not saved.
  bool IsNew() const { return _isNew; }
  void AddOneNewAlien() { ++_count; }
  void MarkNotNew() { _isNew = false; }

  void loadJson(const Json& json) override;
  Json dumpJson() override;

 private:
  int id_;
  const SDAlien* _model;
  int _count = 0;
  bool _isNew;
};

/// The player's aliens and their lasting bonuses. Each further copy of an alien multiplies its bonuses in again.
class AlienSystem final : public SyncedSection {
 public:
  /// Payload: `MDAlien*`.
  static constexpr const char* Notify_FindNewAlien = "Notify_FindNewAlien";

  AlienSystem();

  /// Adds one copy. An id that the table lacks adds nothing and is logged.
  void FindNewAlien(int id, LogSource source);
  /// Null when the player owns no copy.
  std::shared_ptr<MDAlien> GetAlienByID(int id) const;
  /// The copies of all aliens together.
  int AlienCount() const;

  void SetupModifierByAlien(const MDAlien& alien);

  void SetupRelationship();
  void ResetData() { dictAliens.clear(); }
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  /// One entry for each alien owned, in the order in which they were found.
  std::vector<std::shared_ptr<MDAlien>> dictAliens;
};
