/*
 * Fills the rows that show a clan in a list or in the ranking. BindData stores a copy of the clan
 * and calls the virtual UpdateUI, so a ranking row first draws the common fields and then adds its
 * own.
 */
#include "clan/info/clan_cells.h"

#include <string>

#include "clan/clan_screens.h"
#include "clan/clan_system.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "game/game.h"
#include "online/illegal_words_filter.h"

void ClanListCell::BindData(const ClanInfo& ci) {
  clanInfo = ci;
  UpdateUI();
}

void ClanListCell::UpdateUI() {
  clan_screens::ShowBadge(*imgIcon, clanInfo.curIcon);
  textName->SetText(FilterWords(clanInfo.teamName));
  textDesc->SetText(FilterWords(clanInfo.desc));
  textLevel->SetText(std::to_string(clanInfo.level));
  textMembers->SetText(clan_screens::MemberCountText(clanInfo));
}

void ClanListCell::OnBtnClickCell() {
  if (OnActionCellClicked) OnActionCellClicked(clanInfo);
}

void ClanLeaderboardCell::UpdateUI() {
  ClanListCell::UpdateUI();
  textRank->SetText(std::to_string(clanInfo.rank));
  // At 15 of 15 members the count takes fullInk, at 14 of 15 roomLeftInk.
  textMembers->color = clanInfo.curMembers == clanInfo.maxMembers ? fullInk : roomLeftInk;
  imgBG->sprite = Game::clanSys->IsOwnClan(clanInfo.teamId) ? sprSelfCellBG : sprNormalCellBG;
}
