/*
 * Runs the lessons in order with two counters of the player: `tutStep` is the lesson still to be
 * done, `tutTipsStep` the one whose tip is still to be shown. Each frame `Update` counts down the
 * pause, then shows the current tip if its moment has come, or completes a lesson whose end was
 * cut short. Showing a tip puts its counter one ahead, and completing the lesson brings the other
 * level. Arrows and fingers have lists of the parents that hold one, so repeated calls add
 * nothing.
 */
#include "scene/tutorial/tutorial_creater.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/time.h"
#include "engine/world.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/buildings/building_system.h"
#include "game/game.h"
#include "game/player.h"
#include "game/research/research_system.h"
#include "game/ship/ship.h"
#include "game/ship/voyage.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/space_objects/go_space_object.h"
#include "scene/tutorial/dlg_tutorial.h"
#include "scene/tutorial/slow_motion_tips.h"
#include "services/analytics/vx_analytics.h"

using engine::Node;
using engine::Vec2;
using enum TutStep;

namespace {

constexpr float kPauseBetweenLessons = 3;
constexpr float kPauseBeforeLaunchTip = 0.7f;

using Parents = std::vector<engine::Ref<Node>>;

bool CanDo(TutStep step) {
  switch (step) {
    case TUT_LAUNCH:
      return !Game::player->Name().empty();
    case TUT_TAPTAP:
      return true;
    case TUT_FIRST_UPGRADE:
      return Game::goSkillRunner->SkillTap()->mdSkill->CanUpgrade();
    case TUT_FIRST_ENGINE:
      return Game::ship->HaveCanUnlockEngine();
    case TUT_FIRST_ASTEROID:
      return GOSpaceObjectFlyNumber::TriggerTut;
    case TUT_FIRST_BLACKHOLE:
      return GOSpaceObjectBlackHole::TriggerTut;
    case TUT_FIRST_BUILDING:
      return Game::buildingSys->HaveCanUnlockBuilding();
    case TUT_FIRST_RESEARCH:
      return Game::researchSys->HaveCanUpgradeResearch();
    case TUT_FIRST_PRESTIGE:
      return Game::ship->CanPrestige();
    default:
      // Reached by `TUT_FINISH` and by any number past it, so nothing opens once the tutorial is
      // over.
      return false;
  }
}

/// Whether the animation or dialog whose end completes the lesson was cut short, by a restart for instance.
bool WasInterrupted(TutStep step) {
  // The tip has been shown but the lesson is not done. For `TUT_FIRST_ASTEROID`, which is 5,
  // `tutTipsStep` is then 6.
  if (Game::player->tutTipsStep != int(step) + 1) return false;
  switch (step) {
    case TUT_LAUNCH:
      return voyage::IsFlying();
    case TUT_FIRST_ASTEROID:
      // The dialog completes its lesson when its closing clip ends. With the dialog gone that call
      // will not come, and the tutorial would stay at this lesson.
      return !TutTapStone::Instance();
    case TUT_FIRST_BLACKHOLE:
      return !TutTapBlackhole::Instance();
    default:
      return false;
  }
}

/// The point of the target's edge that the arrow's tip touches.
Vec2 AnchorOf(TutArrowDirection direction) {
  // In the order of `TutArrowDirection`, each with the opposite edge: an arrow that points up
  // touches the bottom of its target.
  constexpr Vec2 kAnchors[] = {engine::anchor::kBottom, engine::anchor::kTop, engine::anchor::kRight,
                               engine::anchor::kLeft};
  return kAnchors[int(direction)];
}

/// Null when the parent has its pointer already.
Node* AddPointer(Parents& parents, Node& parent, const engine::Prefab& prefab, const char* name) {
  if (std::ranges::count(parents, engine::Ref(parent)) > 0) return nullptr;
  // Parents that have been destroyed leave null references behind, which would otherwise pile up
  // in the list.
  std::erase_if(parents, [](const auto& each) { return !each; });
  parents.push_back(parent);
  Node& pointer = prefab.Instantiate(parent);
  pointer.name = name;
  return &pointer;
}

void RemovePointer(Parents& parents, Node& parent, const char* name) {
  // A parent that is not listed has no pointer, which spares a frame-by-frame caller the search by
  // name.
  if (std::erase(parents, engine::Ref(parent)) == 0) return;
  if (Node* pointer = parent.Find(name)) pointer->Destroy();
}

}  // namespace

bool TutorialCreater::TriggerTutStep(TutStep step) const {
  if (_interval > 0 || int(step) != Game::player->tutStep) return false;
  // Every lesson but the launch also needs a flight under way.
  return (step == TUT_LAUNCH || voyage::IsFlying()) && CanDo(step);
}

bool TutorialCreater::ShouldPointAt(TutStep step) const { return DlgTutorial::Step != step && TriggerTutStep(step); }

void TutorialCreater::CompleteTutStep(TutStep step) {
  if (int(step) != Game::player->tutStep || step >= TUT_FINISH) return;
  // Prestige moves the counter only while its lesson is open. The other lessons move it as soon as
  // they are done, even during the pause.
  if (step != TUT_FIRST_PRESTIGE || TriggerTutStep(step)) {
    ++Game::player->tutStep;
    // A player who was quicker than the tip skips it. Left waiting, it would hold back every later one.
    CompleteTutTipsStep(step);
  }
  // The launch sets no pause, so the next lesson can follow it directly.
  if (step != TUT_LAUNCH) _interval = kPauseBetweenLessons;
  VXAnalytics::EventFinishTutorial(NameOf(step));
}

bool TutorialCreater::TriggerTutTipsStep(TutStep step) const {
  return int(step) == Game::player->tutTipsStep && TriggerTutStep(step);
}

void TutorialCreater::CompleteTutTipsStep(TutStep step) {
  if (int(step) == Game::player->tutTipsStep) ++Game::player->tutTipsStep;
}

void TutorialCreater::SetupLaunchInterval() {
  if (Game::player->tutStep == int(TUT_LAUNCH)) _interval = kPauseBeforeLaunchTip;
}

void TutorialCreater::Update() {
  // Counted down before the checks below, so that the pause also runs out in other scenes.
  if (_interval > 0) _interval -= float(engine::time::Delta());
  const auto step = TutStep(Game::player->tutStep);
  if (step >= TUT_FINISH || engine::World::SceneName() != "PlayScene") return;

  if (WasInterrupted(step)) {
    CompleteTutStep(step);
  } else if (TriggerTutTipsStep(step)) {
    ShowTutTipsByStep(step);
  }
}

void TutorialCreater::ShowTutTipsByStep(TutStep step) {
  VXAnalytics::EventStartTutorial(NameOf(step));
  // Counted as shown before the dialog opens, or the next frame would open it again.
  CompleteTutTipsStep(step);
  if (step == TUT_FIRST_ASTEROID) {
    Tarnwell::UI::ShowDialog(prefabTutTapAsteroid);
  } else if (step == TUT_FIRST_BLACKHOLE) {
    Tarnwell::UI::ShowDialog(prefabTutTapBlackHole);
  } else {
    // The dialog picks its clip from `Step` as it begins, so this has to come before `ShowDialog`.
    DlgTutorial::Step = step;
    Tarnwell::UI::ShowDialog<DlgTutorial>(prefabDlgTutorial)->SetTips(Tarnwell::L10N::T(NameOf(step)));
  }
}

void TutorialCreater::AddArrow(Node& parent, TutArrowDirection direction) {
  Node* arrow = AddPointer(_arrowParents, parent, prefabTutArrow, NAME_TUTARROW);
  if (!arrow) return;
  const Vec2 anchor = AnchorOf(direction);
  // The pivot mirrors the anchor. An arrow that points down is held by its own bottom edge at the
  // parent's top edge, so its body lies outside the parent.
  arrow->SetAnchors(anchor, anchor).SetPivot(1.0f - anchor);
  arrow->Get<TutArrow>()->SetArrowDirection(direction);
}

void TutorialCreater::RemoveArrow(Node& parent) { RemovePointer(_arrowParents, parent, NAME_TUTARROW); }

void TutorialCreater::SetArrow(Node& parent, TutArrowDirection direction, bool shown) {
  if (shown) {
    AddArrow(parent, direction);
  } else {
    RemoveArrow(parent);
  }
}

void TutorialCreater::AddFinger(Node& parent, Vec2 anchorMin, Vec2 anchorMax) {
  Node* finger = AddPointer(_fingerParents, parent, prefabTutFinger, NAME_TUTFINGER);
  if (finger) finger->SetAnchors(anchorMin, anchorMax);
}

void TutorialCreater::RemoveFinger(Node& parent) { RemovePointer(_fingerParents, parent, NAME_TUTFINGER); }

void TutArrow::SetArrowDirection(TutArrowDirection dir) {
  // Kept so that `OnEnable` can play the same state again when the node comes back.
  _direction = dir;
  animator()->Play(NameOf(dir));
}
