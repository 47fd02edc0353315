/*
 * Plays one exploration from the begin notification to the finish notification. The animator sets
 * the pace: its clip events deal the loot and later report the end. In between, finger events are
 * turned into OnBtnContinue calls, which reveal cards one by one and then start the closing state.
 * Touches are heard only from shortly after the deal until that closing state starts.
 */
#include "scene/exploration/go_explore_planet.h"

#include <array>

#include "data/travel_tables.h"
#include "engine/animator.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/input/input.h"
#include "framework/l10n.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "platform/log.h"
#include "scene/exploration/go_planet_loot.h"
#include "ui/planet/ui_planet_info.h"

namespace {

/// Keeps a player who is still tapping from turning the cards over before they are dealt.
constexpr double kDeafSeconds = 0.6;

}  // namespace

const char* StateName(ExploreAniState state) {
  // Indexed by the enum's value, so the order must match its declaration: Begin is 1 and gives
  // kNames[1]. A new state needs a name at the same position, and at() throws for a value past the
  // end.
  constexpr std::array kNames = {"None",
                                 "Begin",
                                 "Exploring",
                                 "Explored",
                                 "ResultLiveable",
                                 "ResultUnliveable",
                                 "ResultLiveableShowing",
                                 "ResultUnliveableShowing",
                                 "FinishLiveable",
                                 "FinishUnliveable"};
  return kNames.at(static_cast<size_t>(state));
}

void GOExplorePlanet::OnInit() {
  ListenWhileAlive(UIPlanetInfo::Notify_ExplorePlanetBegin, [this] { BeginExploring(); });
}

void GOExplorePlanet::BeginExploring() {
  const SDTarget* target = Game::ship->currentTarget;
  if (target->IsEndless()) return;
  animator()->Play(StateName(ExploreAniState::Begin));

  const SDPlanet* planet = Game::planetDataManager.GetPlanetByTarget(target);
  // A target without a planet counts as 0, so the survey ends in the uninhabitable verdict.
  const int live = planet ? planet->live : 0;
  animator()->SetBool(kLiveable, live > 0);
  goLiveable->SetActive(live > 0);
  imgLiveEnable->sprite = live != 0 ? sprLife : sprNoLife;
  textLiveEnable->SetText(Tarnwell::L10N::T(live != 0 ? "TEXT_PLANET_INHABITABLE" : "TEXT_PLANET_UNINHABITABLE"));
}

void GOExplorePlanet::OnEvnetAniBeforeResultFinish() {
  // The cards are dealt before touches are heard, because OnBtnContinue relies on the row's count
  // and position being set for this exploration.
  goPlanetLoot->AniDisplayAllLoot();
  NotificationCenter::PostEvent(Notify_ExploreAniBeforeResultFinish, this);
  StartRoutine(ListenToTouchesSoon());
}

engine::Routine GOExplorePlanet::ListenToTouchesSoon() {
  co_await engine::Seconds(kDeafSeconds);
  auto& gestures = engine::input::gestures();
  gestures.fingerDown.Add(*this, [this](const engine::Finger& finger) { OnFingerDown(finger); });
  gestures.fingerUp.Add(*this, [this](const engine::Finger& finger) { OnFingerUp(finger); });
  gestures.fingerTap.Add(*this, [this](const engine::Finger& finger) { OnFingerTap(finger); });
}

void GOExplorePlanet::StopListeningToTouches() {
  auto& gestures = engine::input::gestures();
  for (auto* event : {&gestures.fingerDown, &gestures.fingerUp, &gestures.fingerTap}) event->Remove(this);
  // That finger's lifting would go unheard, and the next exploration would wait for it for ever.
  _currentFinger.reset();
}

void GOExplorePlanet::OnFingerDown(const engine::Finger& finger) {
  // Only the first finger is followed. A second one that lands while it is down is ignored, as is
  // one that starts on the UI.
  if (!_currentFinger && !finger.IsOverUi()) _currentFinger = finger.id;
}

void GOExplorePlanet::OnFingerUp(const engine::Finger& finger) {
  // An empty _currentFinger equals no id, so the lifting of a finger that was never followed ends
  // here.
  if (_currentFinger != finger.id) return;
  _currentFinger.reset();
  if (!finger.IsOverUi()) OnBtnContinue();
}

void GOExplorePlanet::OnFingerTap(const engine::Finger& finger) {
  // Taps on the UI count only once every card has turned, so that tapping a card before then does
  // not also advance the row. Taps elsewhere are left to OnFingerUp, or one touch would continue
  // twice.
  if (finger.IsOverUi() && GOPlanetLoot::HaveShownAll()) OnBtnContinue();
}

void GOExplorePlanet::OnBtnContinue() {
  // Two conditions, because a card counts as shown only when its clip ends. With three finds, a
  // touch during the third card's turn finds no card left but a count of 2, and does nothing. With
  // no finds, 0 equals 0 and the first touch ends the exploration.
  if (goPlanetLoot->ShowNextLoot() || !GOPlanetLoot::HaveShownAll()) return;

  const bool liveable = animator()->GetBool(kLiveable);
  animator()->Play(StateName(liveable ? ExploreAniState::FinishLiveable : ExploreAniState::FinishUnliveable));
  goPlanetLoot->ResetLootState();
  StopListeningToTouches();
  platform::log::Info("=++++++++++++++++  GOExplorePlanet.OnBtnContinue");
}

void GOExplorePlanet::OnEventAniFinishFinish() { NotificationCenter::PostEvent(Notify_ExplorePlanetFinish, this); }
