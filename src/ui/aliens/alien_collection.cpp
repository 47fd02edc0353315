/*
 * Shows aliens as cells, in the player's list and in the catalogue. Both go through BindData,
 * which draws the cell; after that, the cell's Update looks only at the new mark. The list is
 * built in OnBegin and then kept up to date by the notification for found aliens.
 */
#include "ui/aliens/alien_collection.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/progression_tables.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/aliens/alien_market_system.h"
#include "game/aliens/alien_system.h"
#include "game/game.h"
#include "tools/tester_switches.h"
#include "ui/aliens/alien_cards.h"
#include "ui/common/sprite_helper.h"
#include "ui/prompts/ui_prompt_manager.h"
#include "ui/tips/dlg_space_obj_tips.h"

using Tarnwell::UI;

void UIAlienCell::BindData(std::shared_ptr<MDAlien> alien) {
  // Has to come before RefreshUI, which reads `withShadow` to choose the picture and the count.
  if (TesterSwitches::ShowAllAliens) withShadow = false;
  mdAlien = std::move(alien);
  debugTextID->SetText(std::to_string(AlienID()));
  debugTextID->node().SetActive(TesterSwitches::ShowAllAliens);
  RefreshUI();
}

int UIAlienCell::AlienID() const { return mdAlien ? mdAlien->id() : 0; }

bool UIAlienCell::IsUndiscovered() const { return withShadow && mdAlien->Count() == 0; }

void UIAlienCell::RefreshUI() {
  const SDAlien* row = mdAlien->model();
  // Turns stars into an index: 1 gives 0, and 5 with three sprites gives 2. `sprStars` must not be
  // empty, and `glowColors` needs as many entries, as it shares the index.
  const int rank = std::clamp(row->star, 1, static_cast<int>(sprStars.size())) - 1;
  imgStar->sprite = sprStars[rank];
  imgStar->SetNativeSize();
  imgGlow->color = glowColors[rank];

  const bool undiscovered = IsUndiscovered();
  imgStar->node().SetActive(!undiscovered);
  imgGlow->node().SetActive(!undiscovered);
  imgIcon->sprite =
      undiscovered ? SpriteHelper::AlienShadowSpriteBySDAlien(row) : SpriteHelper::AlienSpriteBySDAlien(row);
  textCount->SetText(withShadow && !undiscovered ? "x" + std::to_string(mdAlien->Count()) : "");
}

void UIAlienCell::Update() {
  const bool isNew = mdAlien && mdAlien->IsNew();
  // The exchange stores the new state and returns the old one, so the prompt manager is called
  // only on a change.
  if (std::exchange(markedNew_, isNew) != isNew) Game::promptManager->SetNewOnCell(node(), isNew);
}

void UIAlienCell::OnBtnClick() {
  if (!mdAlien || IsUndiscovered()) return;
  // The card reads this field as it begins, so it is set before the dialog is shown.
  DlgAlienInfo::alien = mdAlien;
  UI::ShowDialog(prefabDlgInfo);
  mdAlien->MarkNotNew();
}

void UIAlienList::OnInit() {
  ListenWhileAlive(AlienSystem::Notify_FindNewAlien, [this](const std::any& found) {
    // The pointer form of any_cast gives null for another type, so such a message is ignored. The
    // message carries a raw pointer; the shared one that the cell keeps is looked up by id.
    if (auto* alien = std::any_cast<MDAlien*>(&found)) AddCellByAlien(Game::alienSys->GetAlienByID((*alien)->id()));
  });
}

void UIAlienList::OnBegin() {
  for (const auto& alien : Game::alienSys->dictAliens) AddCellByAlien(alien);
  textNoAliens->node().SetActive(allCells.empty());
}

void UIAlienList::AddCellByAlien(const std::shared_ptr<MDAlien>& alien) {
  // Relies on `allCells` being sorted by id. With cells 2, 5 and 9, alien 5 finds its own cell and
  // is bound again, while alien 7 gets a new cell at index 2, before 9.
  auto place = std::ranges::lower_bound(allCells, alien->id(), {}, [](const auto& cell) { return cell->AlienID(); });
  if (place == allCells.end() || (*place)->AlienID() != alien->id()) {
    // A new cell may report id 0 until BindData runs below, so no search may come in between. The
    // sibling index keeps the order on screen the same as in the list.
    place = allCells.insert(place, prefabCell.Instantiate<UIAlienCell>(*transContent));
    (*place)->node().SetSiblingIndex(static_cast<int>(place - allCells.begin()));
  }
  (*place)->BindData(alien);
  textNoAliens->node().SetActive(false);
}

void UIAlienList::Update() {
  Game::promptManager->SetNewOnCell(*transMarketButton, Game::alienMarketSys->HaveAutoRefreshed());
}

void UIAlienList::OnBtnHelp() {
  UI::ShowDialog<DlgSpaceObjTips>(prefabDlgHelp)->strTips = Tarnwell::L10N::T("TEXT_ALIEN_HELP");
}

void UIAlienList::OnBtnAllAliens() { UI::ShowDialog(prefabDlgAllAliens); }

void UIAlienList::OnBtnMarket() { UI::ShowDialog(prefabDlgMarket); }

void DlgAllAliens::OnBegin() {
  Dialog::OnBegin();
  for (const SDAlien* row : Game::alienDataManager.objects) {
    const auto owned = Game::alienSys->GetAlienByID(row->id);
    // Any star count other than 1 or 2 lands on the third shelf.
    const auto& shelf = row->star == 1 ? transContentStar1 : row->star == 2 ? transContentStar2 : transContentStar3;
    prefabCell.Instantiate<UIAlienCell>(*shelf).BindData(owned ? owned : std::make_shared<MDAlien>(row->id, false));
  }
}
