/*
 * Lists each badge of the table as a cell and reports the chosen one when the player confirms. A
 * click only moves the mark; OnActionSelectIcon runs in OnBtnOK. Cells and dialog hold plain
 * pointers to table rows, so those rows must outlive them.
 */
#include "clan/settings/dlg_clan_icon_list.h"

#include "clan/clan_screens.h"
#include "clan/clan_system.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/util.h"
#include "game/game.h"

void ClanIconListCell::BindData(const SDGuildBadge* badge) {
  clanBadge = badge;
  clan_screens::ShowBadge(*imgIcon, badge->id);
  goPrice->SetActive(!Game::clanSys->HaveBoughtBadge(*badge));
  textPrice->SetText(Util::FormatAmount(badge->price));
}

void ClanIconListCell::ShowSelection(const SDGuildBadge* selected) {
  // A null selection marks no cell.
  imgSelected->node().SetActive(selected && selected->id == clanBadge->id);
}

void ClanIconListCell::OnBtnClickCell() {
  if (OnActionCellClick) OnActionCellClick(clanBadge);
}

void DlgClanIconList::OnBegin() {
  Dialog::OnBegin();
  for (const SDGuildBadge* badge : Game::guildBadgeDataManager.objects) {
    auto& cell = *cells.emplace_back(templateCell.Instantiate<ClanIconListCell>(*transContent));
    cell.OnActionCellClick = [self = engine::Ref(this)](const SDGuildBadge* picked) { self->OnCellClicked(picked); };
    cell.BindData(badge);
    // A selection made before the cells existed is applied here; later ones reach them through
    // SetCurSelectBadge.
    cell.ShowSelection(_selectedBadge);
  }
}

void DlgClanIconList::SetCurSelectBadge(const SDGuildBadge* badge) {
  _selectedBadge = badge;
  for (const auto& cell : cells) cell->ShowSelection(badge);
}

void DlgClanIconList::OnBtnOK() {
  if (OnActionSelectIcon && _selectedBadge) OnActionSelectIcon(_selectedBadge);
  Close();
}
