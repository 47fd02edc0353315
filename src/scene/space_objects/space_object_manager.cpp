/*
 * Makes tappable objects while the ship flies and hands taps to the one that was hit. Each kind
 * keeps its own due time, which `Update` compares with the game's clock. Planet events open and
 * close `_showObjects`, and skill events change the shared `ModifySpeed`, which shortens the waits
 * here and quickens the fall in `GOSpaceObjectMoveTopDown`.
 */
#include "scene/space_objects/space_object_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/travel_tables.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/time.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "game/ship/voyage.h"
#include "platform/random.h"
#include "scene/planet_events.h"
#include "scene/skills/speed_skills.h"
#include "scene/space_objects/go_space_object.h"
#include "services/analytics/vx_analytics.h"

using Type = SpaceObjectManager::SpaceObjectInfo::Type;

namespace {

// Indexed by the value of `Type`, so the order must follow the enum: `VIDEO` is 2 and finds the
// third name.
constexpr const char* kTypeNames[] = {"SC", "HC", "VIDEO", "BLACKHOLE", "TIPS"};

// Separate keys let both factors act at once: 3 times 30 makes 90.
constexpr char kSpeedBoostKey[] = "SpeedBoost";
constexpr int kSpeedBoostFactor = 3;
constexpr char kTimeShiftKey[] = "TimeShift";
constexpr int kTimeShiftFactor = 30;
constexpr double kTimeShiftDelay = 0.2;
constexpr int kGreatestTilt = 30;

// Varies the wait by a tenth either way, so an interval of 60 gives 54 to 66.
double DrawPeriod(const SDSpaceObject& row) { return row.interval * platform::random::Range(0.9, 1.1); }

}  // namespace

SpaceObjectManager::SpaceObjectInfo::SpaceObjectInfo(Type kind, engine::Prefab look)
    : type(kind),
      model(Game::spaceObjDataManager.GetSpaceObjectByClass(kTypeNames[int(kind)])),
      prefab(std::move(look)) {
  // Fails here because the timers use `model` without a check.
  if (!model) throw std::runtime_error(fmt::format("space_objects: add a row of class {}", kTypeNames[int(kind)]));
}

void SpaceObjectManager::OnInit() {
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniEnterStart, [this] { _showObjects = false; });
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniLeaveFinish, [this] { OnPlanetLeft(); });
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniAutoPassFinish, [this] { _showObjects = true; });
  ListenWhileAlive(GOSkillSpeedBoost::Notify_BeginSpeedBoost, [](GOSkillSpeedBoost* skill) {
    // Boosts outside the main group leave the sky's pace alone. The finish makes the same test, so
    // that such a boost can't take off a main skill's factor.
    if (skill->InGroup(SkillGroup::Main)) ModifySpeed.SetModifier(kSpeedBoostKey, kSpeedBoostFactor);
  });
  ListenWhileAlive(GOSkillSpeedBoost::Notify_FinishSpeedBoost, [](GOSkillSpeedBoost* skill) {
    if (skill->InGroup(SkillGroup::Main)) ModifySpeed.RemoveModifier(kSpeedBoostKey);
  });
  ListenWhileAlive(GOSkillTimeShift::Notify_SkillTimeShiftBegin, [this] { OnTimeShiftBegin(); });
  ListenWhileAlive(GOSkillTimeShift::Notify_SkillTimeShiftFinish, [this] { OnTimeShiftFinish(); });
  ListenWhileAlive(GOSkillBlackHole::Notify_SkillBlackHoleBegin, [this] { _canHandleTap = false; });
  ListenWhileAlive(GOSkillBlackHole::Notify_SkillBlackHoleFinish, [this] { _canHandleTap = true; });
}

void SpaceObjectManager::OnBegin() {
  _infos = {{Type::BLACKHOLE, blackHole},
            {Type::SC, softCurrency},
            {Type::HC, hardCurrency},
            {Type::VIDEO, videoAD},
            {Type::TIPS, tips}};
  // The first object of each kind comes only after a full wait.
  for (SpaceObjectInfo& info : _infos) info.nextTime = engine::time::Now() + DrawPeriod(*info.model);
  _showObjects = voyage::IsFlying();
  _canHandleTap = true;
}

bool SpaceObjectManager::GenerateObjects() const {
  const SDTarget* target = Game::ship->currentTarget;
  // The way to the first target stays empty, unless that target is endless.
  return _showObjects && (target->id > 1 || target->IsEndless());
}

void SpaceObjectManager::Update() {
  if (!GenerateObjects()) return;
  const double now = engine::time::Now();
  for (SpaceObjectInfo& info : _infos) {
    if (now <= info.nextTime) continue;
    // A wait of 60 becomes 20 under a factor of 3. Counting from now means a late timer makes one
    // object, not several, and a due time drawn earlier keeps its old wait.
    info.nextTime = now + DrawPeriod(*info.model) / int(ModifySpeed);
    createSpaceObject(info);
  }
}

void SpaceObjectManager::createSpaceObject(const SpaceObjectInfo& info) {
  auto& object = info.prefab.Instantiate<GOSpaceObject>(node());
  // A copy, so later changes to the timer don't reach the object.
  object.soInfo = info;
  if (info.type == Type::VIDEO) {
    VXAnalytics::ProgressionUFOCouldOpen(GAProgressionStatus::Start);
  } else {
    // Tilts the body alone and leaves the node as it is. The saucer stays upright.
    object.body->SetRotation(float(platform::random::Range(-kGreatestTilt, kGreatestTilt)));
  }
}

bool SpaceObjectManager::HandleTap(const engine::Finger& finger) {
  if (!_canHandleTap) return false;
  const engine::Collider* hit = engine::HitScene(finger.position);
  auto* object = hit ? hit->node().Get<GOSpaceObject>() : nullptr;
  if (object) object->OnTap();
  return object != nullptr;
}

void SpaceObjectManager::OnPlanetLeft() {
  _showObjects = true;
  const double now = engine::time::Now();
  // Otherwise everything that fell due during the visit would come at once.
  for (SpaceObjectInfo& info : _infos) {
    // Due times are absolute and pass during a visit. At 1000 with an offset of 20, an overdue
    // kind comes at 1020; one still ahead keeps its time.
    if (info.nextTime < now) info.nextTime = now + info.model->offset;
  }
}

void SpaceObjectManager::OnTimeShiftBegin() {
  if (!_showObjects) _showObjects = voyage::IsFlying();
  // Leaves one delayed call at most when a shift begins during another.
  timeShiftRush_.Cancel();
  timeShiftRush_ = Invoke(kTimeShiftDelay, [] { ModifySpeed.SetModifier(kTimeShiftKey, kTimeShiftFactor); });
}

void SpaceObjectManager::OnTimeShiftFinish() {
  // Without this, a finish within the 0.2 seconds would let the delayed call set the factor after
  // its removal, and it would stay.
  timeShiftRush_.Cancel();
  ModifySpeed.RemoveModifier(kTimeShiftKey);
}
