/*
 * Reads the ship's distance every frame, turns it into a share of the current leg and hands it to
 * the scroll bar. The bar's value is then the source for the percent text and for the fill of the
 * foreground image. Apart from that, the menu bar's notification moves the animator between its
 * long and short forms.
 */
#include "ui/hud/ui_ship_progress.h"

#include <array>

#include "engine/animator.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/scroll_bar.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "platform/number_text.h"

namespace {

// The leg starts at the previous target, or at 0 when there is none. With targets at 100 and 300
// and the ship at 150, this gives 1 - 150 / 200 = 0.25.
double ShareOfLegFlown(const Ship& ship) {
  const SDTarget* target = ship.currentTarget;
  // Returns before an endless target's distance enters the division, so the bar stays at 0.
  if (target->IsEndless()) return 0;
  const SDTarget* last = Game::targetDataManager.GetLastTarget(target);
  const double leg = target->distance - (last ? last->distance : 0);
  return 1 - (target->distance - ship.distance) / leg;
}

}  // namespace

void UIShipProgress::OnInit() {
  ListenWhileAlive(UIMenuBar::Notify_MenuListStateChanged,
                   [this](UIMenuBar::State state) { OnNotifyMenuListStateChanged(state); });
}

void UIShipProgress::UpdateProgress() {
  const auto progress = static_cast<float>(ShareOfLegFlown(*Game::ship));
  sbProgress->SetValue(progress);
  textTargetID->SetText(std::to_string(Game::ship->currentTarget->id));
  textProgress->SetText(platform::Format("{0:P}", sbProgress->Value()));
}

void UIShipProgress::OnScrollbarValueChanged() { imgForeground->fillAmount = sbProgress->Value(); }

// Sets the resting pose at once, where the notification handler below plays the transition into
// it.
void UIShipProgress::ResetAnimatorStatusByMenuBarState(UIMenuBar::State state) {
  Play(state == UIMenuBar::State::None ? AniState::Long : AniState::Short);
}

void UIShipProgress::OnNotifyMenuListStateChanged(UIMenuBar::State state) {
  Play(state == UIMenuBar::State::None ? AniState::ShortToLong : AniState::LongToShort);
}

void UIShipProgress::Play(AniState state) {
  // The names must stay in the order of `AniState`, whose value is the index: `LongToShort` is 2.
  constexpr std::array kStateNames = {"Long", "Short", "LongToShort", "ShortToLong"};
  animator()->Play(kStateNames.at(static_cast<size_t>(state)));
}
