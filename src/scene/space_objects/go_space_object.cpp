/*
 * Carries out taps on things in the sky: asteroids pay, a black hole starts its skill, and the
 * others open a dialog. Each subclass adds its own effect to the base `OnTap`, which plays the
 * clip and books the removal. `soInfo` is filled in only after the object has been made, so
 * `OnInit` can't count on it.
 */
#include "scene/space_objects/go_space_object.h"

#include "data/global.h"
#include "data/travel_tables.h"
#include "engine/animator.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/text.h"
#include "engine/input/hit_test.h"
#include "engine/tween.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/research/research_system.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "platform/random.h"
#include "scene/planet_events.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/space_objects/space_object_motion.h"
#include "services/analytics/vx_analytics.h"
#include "ui/currency/currency_display.h"

using Type = SpaceObjectManager::SpaceObjectInfo::Type;

namespace {

constexpr float kStartHeight = 6;
constexpr float kTutorialHeight = 4;
constexpr int kMostFlyingCoins = 5;
constexpr int kMostFlyingGems = 20;
constexpr engine::Vec2 kAheadOfTheShip{0, 3.3f};
constexpr double kGlideSeconds = 0.5;

}  // namespace

void GOSpaceObject::OnInit() { _collider = node().Get<engine::Collider>(); }

void GOSpaceObject::OnTap() {
  // The object stays in the scene for `removeDelay` seconds, and with its collider on, a second
  // tap would pay again.
  if (tapToRemove) _collider->SetEnabled(false);
  if (!tapAnimationName.empty()) PlayOnBody(tapAnimationName);
  node().DestroyAfter(removeDelay);
}

engine::Vec2 GOSpaceObject::randomStartPos(float minX, float maxX) {
  return {platform::random::Range(minX, maxX), kStartHeight};
}

void GOSpaceObject::PlayOnBody(const std::string& state) {
  if (auto* animator = body->Get<engine::Animator>()) animator->Restart(state);
}

void GOSpaceObject::StopFalling() {
  // The mover also destroys the object at the end of its path, so whoever stops it must see to the
  // removal, as the base `OnTap` does.
  if (auto* mover = node().Get<GOSpaceObjectMoveTopDown>()) mover->SetEnabled(false);
}

bool GOSpaceObject::IsWellInView() const { return node().Position().y < kTutorialHeight; }

const Tarnwell::Modifiable<double>& GOSpaceObjectFlyNumber::ModifyResearch() {
  return Game::researchSys->modifyStoneReward;
}

void GOSpaceObjectFlyNumber::OnInit() {
  GOSpaceObject::OnInit();
  numberFly->SetActive(false);
}

void GOSpaceObjectFlyNumber::Update() {
  if (IsWellInView()) TriggerTut = true;
}

void GOSpaceObjectFlyNumber::OnTap() {
  GOSpaceObject::OnTap();
  StopFalling();
  // `Pay` both credits the player and returns the amount, so call it just once per tap.
  numberFly->GetInChildren<engine::Text>()->SetText("+" + Util::FormatMoney(Pay()));
  numberFly->SetActive(true);
  Game::statistic->TapFallingStone();
}

double GOSpaceObjectFlyNumber::Pay() {
  // Other kinds are credited nothing, and the label shows zero.
  if (soInfo.type != Type::SC && soInfo.type != Type::HC) return 0;
  const bool gems = soInfo.type == Type::HC;
  const Currency currency = gems ? Currency::HC : Currency::SC;
  double amount = soInfo.model->value;
  // Gems are paid as the table gives them, while Coins grow with the ship's speed. A value of 60,
  // a distance of 100, a rate of 0.5 and a research factor of 1.2 make 3600.
  if (!gems) amount *= Game::ship->CalcDistanceWithShopBoost(1) * Global::SHIP_SC_RATE * ModifyResearch();

  Game::player->AddCurrency(currency, amount, LogSource::SO, soInfo.model->id);
  CurrencyDisplay::ShowFlyingCurrency(currency, amount, engine::Camera::WorldToDesign(node().WorldPosition()),
                                      gems ? kMostFlyingGems : kMostFlyingCoins);
  return amount;
}

void GOSpaceObjectBlackHole::OnInit() {
  GOSpaceObject::OnInit();
  // The skill is not pausable, so the arrival at a planet ends it along with the hole.
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniEnterStart, [this] {
    if (goSkill) goSkill->FinishSkill();
    DestroyGameObject();
  });
}

void GOSpaceObjectBlackHole::OnBegin() {
  goSkill = Game::goSkillRunner->GetSkillByKey(Key_SkillBlackHole);
  if (!goSkill) return DestroyGameObject();
  // Makes the hole last as long as the cast. It has to be set before the tap, because the base
  // `OnTap` reads it.
  removeDelay = goSkill->Duration();
  PlayOnBody("GOSpaceObject_BlackHoleNormal");
}

void GOSpaceObjectBlackHole::Update() {
  if (IsWellInView()) TriggerTut = true;
}

void GOSpaceObjectBlackHole::OnTap() {
  // Comes before the glide, or the mover and the tween would both set the position.
  StopFalling();
  engine::tween::Move(node(), kAheadOfTheShip, kGlideSeconds);
  GOSpaceObject::OnTap();
  if (!goSkill) goSkill = Game::goSkillRunner->GetSkillByKey(Key_SkillBlackHole);
  if (goSkill) goSkill->BeginSkill();
  Game::statistic->TapBlackHole();
}

void GOSpaceObjectShowDialog::OnTap() {
  if (soInfo.type == Type::VIDEO) {
    // Remembered for `OnDestroy`, which runs after a tapped saucer too and would otherwise report
    // a failure on top of this.
    _haveTapped = true;
    VXAnalytics::ProgressionUFOCouldOpen(GAProgressionStatus::Complete);
  }
  GOSpaceObject::OnTap();
  Tarnwell::UI::ShowDialog(dialogPrefab);
}

void GOSpaceObjectShowDialog::OnDestroy() {
  if (soInfo.type == Type::VIDEO && !_haveTapped) VXAnalytics::ProgressionUFOCouldOpen(GAProgressionStatus::Fail);
}
