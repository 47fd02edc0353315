#pragma once

#include <vector>

#include "engine/prefab.h"
#include "framework/behaviour.h"
#include "framework/modifiable.h"

class SDSpaceObject;

namespace engine {
struct Finger;
}

/// Sends things that can be tapped across the sky while the ship is between planets, each kind on a timer of its own.
class SpaceObjectManager final : public Tarnwell::SceneBehaviour {
 public:
  /// One kind of object and its timer.
  struct SpaceObjectInfo {
    enum class Type { SC, HC, VIDEO, BLACKHOLE, TIPS };

    SpaceObjectInfo() = default;
    /// Throws `std::runtime_error` when the table has no row for the kind.
    SpaceObjectInfo(Type kind, engine::Prefab look);

    Type type = Type::SC;
    const SDSpaceObject* model = nullptr;
    /// In game time.
    double nextTime = 0;
    engine::Prefab prefab;
  };

  /// While skills hurry the ship, objects come this many times as often and fall this many times as fast.
  static inline Tarnwell::Modifiable<int> ModifySpeed{1, Tarnwell::Aggregate::Product};

  /// Taps the object under the finger, and says whether there was one.
  bool HandleTap(const engine::Finger& finger);
  bool GenerateObjects() const;

  void Update() override;

  engine::Prefab blackHole;
  engine::Prefab softCurrency;
  engine::Prefab hardCurrency;
  engine::Prefab videoAD;
  engine::Prefab tips;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  void createSpaceObject(const SpaceObjectInfo& info);
  void OnPlanetLeft();
  void OnTimeShiftBegin();
  void OnTimeShiftFinish();

  std::vector<SpaceObjectInfo> _infos;
  bool _showObjects = true;
  bool _canHandleTap = true;
  engine::Task timeShiftRush_;
};
