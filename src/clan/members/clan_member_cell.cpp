/*
 * Draws one clan member as a row and keeps a copy of that member, which later serves the selection
 * test and the click callback. BindData therefore has to run before either of them.
 */
#include "clan/members/clan_member_cell.h"

#include <string>

#include "clan/clan_screens.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/util.h"
#include "online/api.h"
#include "online/illegal_words_filter.h"
#include "ui/common/sprite_helper.h"

void ClanMemberCell::BindData(const PlayerShortInfo& member, size_t index) {
  playerShortInfo = member;
  // The index counts from 0 and the shown rank from 1, so index 0 reads 1.
  textRank->SetText(std::to_string(index + 1));
  imgFlag->sprite = SpriteHelper::GetNationalFlag(member.NationalFlag());
  textName->SetText(FilterWords(member.displayName));
  clan_screens::ShowRole(*imgRole, member.clan, sprRoleLeader, sprRoleElder);
  textCurDevote->SetText(Util::FormatAmount(static_cast<double>(member.clan.ContributionThisUpgrade)));
  textTotalDevote->SetText(Util::FormatAmount(static_cast<double>(member.clan.ContributionTotal)));
  imgBG->sprite = member.id == API::UserId() ? sprSelfCellBG : sprNormalCellBG;
}

// Called on each row with the same player, this moves the mark: the row with the matching id gains
// it, the others lose it.
void ClanMemberCell::SelectPlayerInfo(const PlayerShortInfo& player) {
  imgSelected->node().SetActive(player.id == playerShortInfo.id);
}

void ClanMemberCell::OnBtnClickCell() {
  if (OnActionClickCell) OnActionClickCell(playerShortInfo);
}
