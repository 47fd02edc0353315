/*
 * Fills a player's card from a summary. Binding stores the summary and redraws from the stored
 * one, so `UpdateUI` can run again without new data. The clan's part is filled only for a member
 * of a clan.
 */
#include "online/dlg_player_info.h"

#include <string>

#include "clan/clan_screens.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/util.h"
#include "online/illegal_words_filter.h"
#include "ui/common/sprite_helper.h"

void DlgPlayerInfo::BindData(const PlayerShortInfo& info) {
  // Copied, since the `PlayerShortInfo` that `API::GetPlayerShortInfo` hands over lives only as
  // long as its callback.
  playerInfo = info;
  UpdateUI();
}

void DlgPlayerInfo::UpdateUI() {
  imgCountry->sprite = SpriteHelper::GetNationalFlag(playerInfo.NationalFlag());
  textPlayerName->SetText(FilterWords(playerInfo.displayName));
  textMaxDistance->SetText(Util::FormatDistance(playerInfo.maxDistance));
  textMaxPlanetId->SetText(std::to_string(playerInfo.maxPlanetId));
  textAlienCount->SetText(std::to_string(playerInfo.countAliens));
  textTotalHumam->SetText(Util::FormatAmount(playerInfo.totalHuman));

  goClan->SetActive(playerInfo.HaveJoinClan());
  // The clan's widgets keep what an earlier player left in them; that stays unseen because
  // `goClan` has just been hidden.
  if (!playerInfo.HaveJoinClan()) return;
  const PlayerClanInfo& clan = playerInfo.clan;
  clan_screens::ShowBadge(*imgClanIcon, clan.teamIcon);
  clan_screens::ShowRole(*imgRole, clan, sprRoleOwner, sprRoleElder);
  textClanName->SetText(FilterWords(clan.teamName));
  textRole->SetText(clan.StrRole());
  textCurTasks->SetText(Util::FormatAmount(static_cast<double>(clan.ContributionThisUpgrade)));
  textTotalTasks->SetText(Util::FormatAmount(static_cast<double>(clan.ContributionTotal)));
}
