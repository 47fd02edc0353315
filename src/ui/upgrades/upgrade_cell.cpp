/*
 * Runs the common cycle of an upgrade row: RefreshUI draws everything, and Update keeps the price,
 * buttons, badge and tutorial arrow current on each frame. Subclasses supply the model through
 * Item and decide through IsOffered whether it may be bought at all. A purchase redraws the row
 * first and reports to OnBought last.
 */
#include "ui/upgrades/upgrade_cell.h"

#include "engine/animator.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/upgradable.h"
#include "platform/number_text.h"
#include "scene/tutorial/tutorial_creater.h"
#include "ui/prompts/ui_prompt_manager.h"

using platform::Format;
using Tarnwell::L10N;

std::string UpgradeCell::LevelText(int level) { return Format("{0} {1}", L10N::T("TEXT_LEVEL_ABBREVIATION"), level); }

void UpgradeCell::OnEnable() {
  L10N::Instance().ActionOnLanguageChanged.Subscribe(this, [this] { OnLanguageChanged(); });
  RefreshUI();
}

void UpgradeCell::OnDisable() { L10N::Instance().ActionOnLanguageChanged.Unsubscribe(this); }

void UpgradeCell::RefreshUI() {
  // OnEnable can run before the cell has been given its model.
  if (!Item()) return;
  ShowItem();
  ShowLevel();
  ShowPrice();
  UpdateButtonActive();
}

void UpgradeCell::Update() {
  // Update has no null check, so the model must be set before the first frame. Comparing with the
  // values last shown also catches changes that no notification announces.
  if (Item()->Cost() != shownCost_ || Item()->CountLevel() != shownCount_) ShowPrice();
  UpdateButtonActive();
  UpdatePrompt();
  UpdateTutorial();
}

void UpgradeCell::ShowLevel() {
  // An item that is not owned yet has no level to show.
  textLevel->node().SetActive(Item()->level > 0);
  textLevel->SetText(LevelText(Item()->level));
}

void UpgradeCell::ShowPrice() {
  shownCost_ = Item()->Cost();
  shownCount_ = Item()->CountLevel();
  textCost->SetText(Util::FormatMoney(shownCost_));
  textCountLevel->SetText(OffersUnlock() ? L10N::T(unlockKey_)
                                         : Format("{0} x{1}", L10N::T("TEXT_LEVEL_ABBREVIATION"), shownCount_));
}

void UpgradeCell::UpdateButtonActive() {
  const bool canBuy = CanBuy();
  btnUnlock->node().SetActive(OffersUnlock());
  btnUpgrade->node().SetActive(!OffersUnlock());
  btnUnlock->SetInteractable(canBuy);
  btnUpgrade->SetInteractable(canBuy);
}

void UpgradeCell::UpdatePrompt() { Game::promptManager->SetNewOnCell(node(), IsOffered() && Item()->CanUnlock()); }

void UpgradeCell::UpdateTutorial() {
  // All three must hold: the lesson is due, this is its row, and the purchase is possible now.
  // Otherwise the arrow is taken away again.
  const bool points = Game::tutCreater->ShouldPointAt(lesson_) && IsLessonItem() && CanBuy();
  Game::tutCreater->SetArrow(*transButton, TutArrowDirection::Right, points);
  arrowRoom->SetActive(points);
}

void UpgradeCell::OnBtnUpgrade() {
  // A refused upgrade leaves the row as it is, with no animation and no lesson completed.
  if (!IsOffered() || !Item()->Upgrade()) return;
  RefreshUI();
  animator()->Restart(kBoughtState);
  OnBought();
}

bool UpgradeCell::IsJustUnlocked() const { return Item()->level == 1; }

void UpgradeCell::OnBought() { Game::tutCreater->CompleteTutStep(lesson_); }

bool UpgradeCell::CanBuy() const { return IsOffered() && Item()->CanUpgrade(); }

bool UpgradeCell::OffersUnlock() const { return !unlockKey_.empty() && Item()->level <= 0; }
