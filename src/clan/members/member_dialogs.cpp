/*
 * Implements the dialogs around clan members: a member's card with role change and kick, the
 * choice of role, the hand-over of the clan and the list of another clan's members. The actions on
 * the own clan go through Game::clanSys, and AnnounceAndClose turns their success into an event on
 * which open pages redraw. The list of another clan is fetched from the backend and changes
 * nothing.
 */
#include "clan/members/member_dialogs.h"

#include "clan/clan_screens.h"
#include "clan/clan_system.h"
#include "clan/members/clan_member_cell.h"
#include "data/config.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "framework/l10n.h"
#include "game/game.h"
#include "online/busy_request.h"
#include "online/illegal_words_filter.h"
#include "platform/number_text.h"

using Tarnwell::UI;

namespace {

/// The callback for a dialog's request, whose success is announced and closes the dialog.
API::DoneWithError AnnounceAndClose(Tarnwell::Dialog& dialog, const char* event) {
  // The event is posted whether or not the dialog still exists, because the change has happened
  // either way; only closing needs the dialog.
  return BusyRequest(dialog.node().Parent(), [dialog = engine::Ref(dialog), event] {
    NotificationCenter::PostEvent(event);
    if (dialog) dialog->Close();
  });
}

std::string QuestionAbout(const char* key, const PlayerShortInfo& member) {
  return platform::Format(Tarnwell::L10N::T(key), FilterWords(member.displayName));
}

}  // namespace

void DlgClanMemberInfo::UpdateUI() {
  using Right = SDGuildRight::Right;
  DlgPlayerInfo::UpdateUI();
  // An owner can be neither changed nor kicked. For an elder the first right decides, for others
  // the second: with KICK_MEMBER but not KICK_ELDER, an elder's card gives false and a plain
  // member's true.
  const auto holds = [role = playerInfo.clan.Role()](Right overElder, Right overMember) {
    return role != EClanRole::Owner && Game::clanSys->HaveRight(role == EClanRole::Elder ? overElder : overMember);
  };
  const bool mayChange = holds(Right::CHANGE_ELDER, Right::CHANGE_MEMBER);
  const bool mayKick = holds(Right::KICK_ELDER, Right::KICK_MEMBER);
  goBtnDouble->SetActive(mayChange && mayKick);
  goBtnSingleChange->SetActive(mayChange && !mayKick);
  goBtnSingleKick->SetActive(mayKick && !mayChange);
}

void DlgClanMemberInfo::OnBtnChangeRole() {
  const auto dialog = UI::ShowDialog<DlgClanChangeRole>(templateDlgChangeRole, node().Parent());
  dialog->BindData(playerInfo.clan.Role());
  dialog->OnActionChangedRole = [self = engine::Ref(this)](EClanRole role) {
    if (self) self->ChangeRole(role);
  };
}

void DlgClanMemberInfo::ChangeRole(EClanRole role) {
  // Choosing the role the member already has sends no request.
  if (role == playerInfo.clan.Role()) return;
  Game::clanSys->ChangeMemberRole(playerInfo, role,
                                  AnnounceAndClose(*this, Config::Notify_ClanChangeMemberRoleSuccess));
}

void DlgClanMemberInfo::OnBtnKickOut() {
  clan_screens::Confirm(QuestionAbout("TEXT_KICK_CONFIRM", playerInfo), node().Parent(), [self = engine::Ref(this)] {
    if (!self) return;
    Game::clanSys->KickOutMember(self->playerInfo, AnnounceAndClose(*self, Config::Notify_ClanKickOutSuccess));
  });
}

void DlgClanChangeRole::BindData(EClanRole role) {
  tglElder->SetIsOn(role == EClanRole::Elder);
  tglMember->SetIsOn(role == EClanRole::Member);
}

void DlgClanChangeRole::OnBtnOK() {
  // Anything but a set elder toggle counts as member.
  if (OnActionChangedRole) OnActionChangedRole(tglElder->IsOn() ? EClanRole::Elder : EClanRole::Member);
  Close();
}

void DlgClanTransferOwner::OnBegin() {
  Dialog::OnBegin();
  // Nobody is selected yet; OnCellClicked enables the button.
  btnOK->SetInteractable(false);
  const auto& members = Game::clanSys->selfClan.members;
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i]->clan.Role() == EClanRole::Owner) continue;
    auto& cell = *cells.emplace_back(templateCell.Instantiate<ClanMemberCell>(*transContent));
    cell.OnActionClickCell = [self = engine::Ref(this)](const PlayerShortInfo& player) { self->OnCellClicked(player); };
    // The index in the full list is kept, so with the owner skipped at 0 the first row shows rank
    // 2.
    cell.BindData(*members[i], i);
  }
}

void DlgClanTransferOwner::OnCellClicked(const PlayerShortInfo& player) {
  _selectPlayer = player;
  btnOK->SetInteractable(player.id != API::UserId());
  for (const auto& cell : cells) cell->SelectPlayerInfo(player);
}

void DlgClanTransferOwner::OnBtnOK() {
  if (!_selectPlayer) return;
  // The heir is copied now, so the clan goes to the player named in the question even if the
  // selection changes while it is open.
  const auto handOver = [self = engine::Ref(this), heir = *_selectPlayer] {
    if (self) Game::clanSys->TransferOwner(heir, AnnounceAndClose(*self, Config::Notify_ClanTransferOwnerSuccess));
  };
  clan_screens::Confirm(QuestionAbout("TEXT_GUILD_TRANSFER_CONFIRM", *_selectPlayer), node().Parent(), handOver);
}

void DlgClanMemberList::BindData(const ClanInfo& clan) {
  clanInfo = clan;
  clan_screens::ShowBadge(*imgIcon, clan.curIcon);
  textName->SetText(FilterWords(clan.teamName));
  textLv->SetText(clan_screens::LevelText(clan));
  goLoading->SetActive(true);
  API::ClanGetInfoByClanId(clan.teamId, [self = engine::Ref(this)](bool success, const Json& answer) {
    if (self) self->OnAnswer(success, answer);
  });
}

void DlgClanMemberList::OnAnswer(bool success, const Json& clan) {
  goLoading->SetActive(false);
  if (!success) return AlertError(Config::ErrorInfo_NoNetwork, node().Parent());

  ClanInfo fetched;
  fetched.loadJson(clan);
  for (size_t i = 0; i < fetched.members.size(); ++i) {
    auto& cell = templateCell.Instantiate<ClanMemberCell>(*transContent);
    // Another clan's member gets the plain player card, without the role and kick buttons of
    // DlgClanMemberInfo.
    cell.OnActionClickCell = [self = engine::Ref(this)](const PlayerShortInfo& member) {
      UI::ShowDialog<DlgPlayerInfo>(self->templateDlgPlayerInfo, self->node().Parent())->BindData(member);
    };
    // The row holds its own copy of the member, so it does not depend on fetched, which is gone
    // once this method returns.
    cell.BindData(*fetched.members[i], i);
  }
}
