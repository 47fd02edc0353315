/*
 * Draws the own clan's head and member rows from the clan data held by Game::clanSys, and opens
 * the dialogs that act on them. Showing the tab and each event listed in OnInit lead to
 * OnNotifyUpdateUI, which redraws both parts and decides which buttons the player gets. Dialogs
 * such as the one for a kick post an event on success instead of calling back here.
 */
#include "clan/members/clan_members.h"

#include "clan/clan_screens.h"
#include "clan/clan_system.h"
#include "clan/members/clan_member_cell.h"
#include "clan/members/member_dialogs.h"
#include "data/config.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/l10n.h"
#include "game/game.h"
#include "online/busy_request.h"
#include "online/illegal_words_filter.h"
#include "platform/number_text.h"

using Tarnwell::L10N;
using Tarnwell::UI;

void ClanMembers::OnInit() {
  for (const char* event :
       {Config::Notify_ClanChangeMemberRoleSuccess, Config::Notify_ClanKickOutSuccess, Config::Notify_ClanEditSuccess,
        Config::Notify_ClanTransferOwnerSuccess, Config::Notify_ClanInfoChanged}) {
    ListenWhileShown(event, [this] { OnNotifyUpdateUI(); });
  }
}

void ClanMembers::OnNotifyUpdateUI() {
  const ClanSystem& clanSys = *Game::clanSys;
  // Without a clan there is nothing to draw, and the last contents stay as they are.
  if (!clanSys.HaveJoinedClan()) return;
  ShowHead(clanSys.selfClan);
  ShowMembers(clanSys.selfClan);
  btnEdit->node().SetActive(clanSys.CanEditClan());
  btnExpand->node().SetActive(clanSys.CanExpandCapacity());
  // A hand-over needs an heir, so an owner who is the sole member does not see the button.
  btnTransfer->node().SetActive(clanSys.IsOwner() && clanSys.selfClan.members.size() > 1);
  btnExit->node().SetActive(!clanSys.IsOwner());
}

void ClanMembers::ShowHead(const ClanInfo& clan) {
  clan_screens::ShowBadge(*imgIcon, clan.curIcon);
  textName->SetText(FilterWords(clan.teamName));
  textLv->SetText(platform::Format("{0} {1}", L10N::T("TEXT_LEVEL_ABBREVIATION"), clan.level));
  textMembers->SetText(
      platform::Format("{0}: {1}", L10N::T("TEXT_GUILD_MEMBER_MEMBER"), clan_screens::MemberCountText(clan)));
  textDesc->SetText(clan_screens::NoticeText(clan));
  textID->SetText(platform::Format("ID:{0}", clan.teamId));
}

void ClanMembers::ShowMembers(const ClanInfo& clan) {
  // Rows are reused: with 5 rows and 3 members the last 2 are destroyed, with 3 rows and 5 members
  // 2 are added, and then all are bound afresh.
  while (cells.size() > clan.members.size()) {
    cells.back()->DestroyGameObject();
    cells.pop_back();
  }
  while (cells.size() < clan.members.size()) {
    // The callback is set once per row, as the row passes on the member of its latest BindData.
    cells.emplace_back(templateCell.Instantiate<ClanMemberCell>(*transContent))->OnActionClickCell =
        [self = engine::Ref(this)](const PlayerShortInfo& member) { self->OnCellClicked(member); };
  }
  for (size_t i = 0; i < cells.size(); ++i) cells[i]->BindData(*clan.members[i], i);
}

void ClanMembers::Open(const engine::Prefab& dialog) { UI::ShowDialog(dialog, goDlgParent.Get()); }

void ClanMembers::OnCellClicked(const PlayerShortInfo& member) {
  UI::ShowDialog<DlgClanMemberInfo>(templateDlgClanMemberInfo, goDlgParent.Get())->BindData(member);
}

void ClanMembers::OnBtnExpand() {
  if (!Game::clanSys->NextCapacity()) return AlertError("TEXT_GUILD_EXPAND_IS_MAX", goDlgParent.Get());
  Open(templateDlgExtendMaxMembers);
}

void ClanMembers::OnBtnExit() { clan_screens::ConfirmAndLeave(goDlgParent.Get()); }
