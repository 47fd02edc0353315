// How the ship is set up, reset, saved and loaded.

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "data/global.h"
#include "game/amount.h"
#include "game/game.h"
#include "game/save_fields.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "platform/json.h"
#include "platform/number_text.h"

namespace {

constexpr std::array<std::string_view, 5> kStateNames = {"Stopped", "Launching", "Straight", "Looping", "AutoPassing"};
constexpr int kNoTarget = -1;
/// The most by which a distance changes, relative to itself, in being saved as text.
constexpr double kTextRounding = 1e-14;

/// Nothing would end an animation's state after a restart, so those are saved and loaded as plain flight. Older saves
/// may still hold them.
Ship::State Resumed(Ship::State state) {
  return state == Ship::State::Launching || state == Ship::State::AutoPassing ? Ship::State::Straight : state;
}

std::string_view SavedStateName(Ship::State state) { return kStateNames.at(static_cast<size_t>(Resumed(state))); }

}  // namespace

void Ship::OnStaticDataLoaded() {
  scRate = Global::SHIP_SC_RATE;
  engines.clear();
  for (const SDEngine* row : Game::engineDataManager.objects) engines.push_back(std::make_shared<MDEngine>(row));
  // A skill or a boost that runs while the engines are built goes on in the new ones, as it does on the ship: nothing
  // that runs would put it back.
  for (const auto& [key, value] : modifySkillMultiplier.Modifiers()) {
    for (const auto& engine : engines) engine->modifySkillBoost.SetModifier(key, value);
  }
}

void Ship::SetupRelationship() {
  for (const auto& engine : engines) engine->SetupRelationship();
  ApplyAllEngineBoosts();
  if (!lastCanLiveTarget) return;
  for (const SDPlanet* planet : Game::planetDataManager.GetCanLivePlanetsBeforeTarget(lastCanLiveTarget)) {
    CountHabitablePlanet(*planet);
  }
}

void Ship::ResetData() {
  OnStaticDataLoaded();
  StartRunOnEarth();
  totalDistance = 0;
  lastCanLiveTarget = nullptr;
  modifyOfflineSpeed.ClearModifiers();
  modifyOfflineSCRate.ClearModifiers();
}

void Ship::ReturnEarth() {
  for (const auto& engine : engines) engine->ReturnEarth();
  StartRunOnEarth();
}

void Ship::StartRunOnEarth() {
  distance = 0;
  targetID = 1;
  progressNextTarget = 0;
  status = State::Stopped;
  currentTarget = Game::targetDataManager.GetTargetByDistance(0);
  haveExploreCurPlanet = false;
  modifySCMultiplier.ClearModifiers();
  modifyHumanMultiplier.ClearModifiers();
  modifySkillMultiplier.ClearModifiers();
  for (const auto& engine : engines) engine->modifySkillBoost.ClearModifiers();
  _tapSpeed.clear();
}

void Ship::loadJson(const Json& json) {
  using platform::json::Has;
  if (json.is_object()) ReadSection(json);
  currentTarget = Game::targetDataManager.GetTargetByDistance(distance);
  if (Has(json, "targetID") && Has(json, "progressNextTarget")) RestorePosition();

  const bool atPlanet = status == State::Looping || status == State::AutoPassing;
  if (atPlanet && currentTarget->IsEndless()) status = State::Straight;
  Game::statistic->CheckPassPlanetAmount(currentTarget->id);
}

void Ship::ReadSection(const Json& json) {
  using namespace platform::json;
  LoadByID(Member(json, "engines"), engines);
  ReadAmount(json, "totalDistance", totalDistance);
  ReadAmount(json, "distance", distance);
  status = Resumed(MemberNamed<State>(GetString(json, "status"), kStateNames).value_or(State::Straight));
  haveExploreCurPlanet = GetBool(json, "haveExplored", haveExploreCurPlanet);
  lastCanLiveTarget = Game::targetDataManager.GetObjectByID(GetInt(json, "lastCanLiveTarget", kNoTarget));
  targetID = GetInt(json, "targetID", kNoTarget);
  progressNextTarget = static_cast<float>(std::clamp(GetDouble(json, "progressNextTarget"), 0.0, 1.0));
}

/// The target comes from its id and not from the rebuilt distance, which at either end of a leg could name a neighbour.
void Ship::RestorePosition() {
  const SDTargetDataManager& targets = Game::targetDataManager;
  if (targets.objects.empty()) return;

  const SDTarget* last = targets.objects.back();
  if (targetID >= last->id) {
    const bool beyondLast = targetID > last->id || distance > last->distance * (1 + kTextRounding);
    currentTarget = beyondLast ? targets.GetNextTarget(last) : last;
    distance = beyondLast ? std::max(distance, last->distance) : last->distance;
  } else if (const SDTarget* target = targets.GetObjectByID(targetID)) {
    const SDTarget* previous = targets.GetLastTarget(target);
    currentTarget = target;
    distance = std::lerp(previous ? previous->distance : 0.0, target->distance, double{progressNextTarget});
  }
}

Json Ship::dumpJson() {
  progressNextTarget = 0;
  if (!currentTarget->IsEndless()) {
    const double leg = Game::targetDataManager.DistanceBetweenLast(currentTarget);
    progressNextTarget = static_cast<float>(1 - (currentTarget->distance - distance) / leg);
  }
  return {
      {"engines", DumpEach(engines)},
      {"totalDistance", platform::NumberText(totalDistance)},
      {"distance", platform::NumberText(distance)},
      {"haveExplored", haveExploreCurPlanet},
      {"lastCanLiveTarget", lastCanLiveTarget ? lastCanLiveTarget->id : kNoTarget},
      {"targetID", currentTarget->id},
      {"progressNextTarget", progressNextTarget},
      {"status", SavedStateName(status)},
  };
}

Json Ship::JSONForShipModifier() const {
  return {
      {"human", modifyHumanMultiplier.DumpJSON()},    {"sc", modifySCMultiplier.DumpJSON()},
      {"skill", modifySkillMultiplier.DumpJSON()},    {"offline_speed", modifyOfflineSpeed.DumpJSON()},
      {"offline_sc", modifyOfflineSCRate.DumpJSON()},
  };
}

Json Ship::JSONForEnginesModifier() const {
  return {{"min_engine_lv", std::to_string(CurMinEngineLevel())}, {"engines", DumpModifiersOfBought(engines)}};
}
