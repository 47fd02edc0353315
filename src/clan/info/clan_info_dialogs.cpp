/*
 * Dialogs that show a clan's card, let the player join or leave, and compose an invitation.
 * BindData copies a clan and redraws through the virtual UpdateUI, where each kind of card sets
 * its own buttons. Joining, leaving and dissolving go through Game::clanSys; their success is then
 * posted as an event, on which the open dialogs close. The own clan's card follows other events by
 * copying the model again.
 */
#include "clan/info/clan_info_dialogs.h"

#include "clan/clan_screens.h"
#include "clan/clan_system.h"
#include "clan/finding/finding_dialogs.h"
#include "clan/members/member_dialogs.h"
#include "data/config.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/l10n.h"
#include "game/game.h"
#include "game/statistic.h"
#include "online/busy_request.h"
#include "online/illegal_words_filter.h"
#include "platform/device.h"
#include "platform/number_text.h"

using Tarnwell::L10N;
using Tarnwell::UI;

void ClanCardDialog::BindData(const ClanInfo& ci) {
  clanInfo = ci;
  UpdateUI();
}

void ClanCardDialog::UpdateUI() {
  clan_screens::ShowBadge(*imgIcon, clanInfo.curIcon);
  textName->SetText(FilterWords(clanInfo.teamName));
  textLv->SetText(clan_screens::LevelText(clanInfo));
  textId->SetText(clanInfo.teamId);
  textMembers->SetText(clan_screens::MemberCountText(clanInfo));
  textOwner->SetText(FilterWords(clanInfo.OwnerName()));
  textDesc->SetText(clan_screens::NoticeText(clanInfo));
}

void DlgClanInfo::OnInit() {
  Dialog::OnInit();
  ListenWhileShown(Config::Notify_ClanJoinSuccess, [this] { Close(); });
}

void DlgClanInfo::UpdateUI() {
  ClanCardDialog::UpdateUI();
  // Joining needs both a free place and a player without a clan: 14 of 15 members enables the
  // button, 15 of 15 does not.
  btnJoin->SetInteractable(clanInfo.curMembers < clanInfo.maxMembers && !Game::clanSys->HaveJoinedClan());
}

void DlgClanInfo::Close() {
  // The password dialog does not close itself, so it would stay on screen after a successful join.
  // The Ref is empty if no password was asked for.
  if (_dlgClanPassword) _dlgClanPassword->Close();
  Dialog::Close();
}

void DlgClanInfo::OnBtnJoinClan() {
  const int needed = Game::guildLimitsDataManager.NeedPlayerPlanetsForGuildLevel(static_cast<int>(clanInfo.level));
  // Reaching the number is enough: if 20 planets are needed, 19 brings the alert and 20 goes on.
  // JoinClan reports the statistics to the server before it asks, since the server checks the
  // limit again.
  if (Game::statistic->maxHistoryPlanetId < needed) {
    UI::ShowAlert(platform::Format(L10N::T("TEXT_GUILD_JOIN_LIMITED"), needed), node().Parent());
    return;
  }
  if (!clanInfo.isPrivate) return JoinClanByPassword("");

  const auto dialog = UI::ShowDialog<DlgClanPassword>(templateDlgPassword, node().Parent());
  dialog->OnActionEnterPasswordEnd = [self = engine::Ref(this)](const std::string& pwd) {
    // This may run several times, as the prompt stays open after a wrong password.
    if (self) self->JoinClanByPassword(pwd);
  };
  _dlgClanPassword = dialog;
}

void DlgClanInfo::JoinClanByPassword(const std::string& pwd) {
  Game::clanSys->JoinClan(clanInfo.teamId, pwd, BusyRequest(node().Parent(), [] {
                            clan_screens::PlaySound("fanfare");
                            // JoinClan has loaded the new clan by now, so listeners can already
                            // read it from the model.
                            NotificationCenter::PostEvent(Config::Notify_ClanJoinSuccess);
                          }));
}

void DlgClanInfo::OnBtnMemberList() {
  UI::ShowDialog<DlgClanMemberList>(templateDlgMemberList, node().Parent())->BindData(clanInfo);
}

void DlgSelfClanInfo::OnInit() {
  Dialog::OnInit();
  // These events change the clan but leave the player in it, so the card is redrawn; after those
  // in the second loop the player has no clan to show.
  for (const char* event : {Config::Notify_ClanTransferOwnerSuccess, Config::Notify_ClanEditSuccess,
                            Config::Notify_ClanInfoChanged, Config::Notify_ClanExpandMaxMembers}) {
    ListenWhileShown(event, [this] { ShowOwnClan(); });
  }
  for (const char* event :
       {Config::Notify_ClanKickedOutByOwner, Config::Notify_ClanLeaveSuccess, Config::Notify_ClanDropSuccess}) {
    ListenWhileShown(event, [this] { Close(); });
  }
}

void DlgSelfClanInfo::OnBegin() {
  Dialog::OnBegin();
  ShowOwnClan();
}

void DlgSelfClanInfo::ShowOwnClan() {
  // The card works on a copy, so a change in the model shows only after another call. Without a
  // clan the last card is kept.
  if (Game::clanSys->HaveJoinedClan()) BindData(Game::clanSys->selfClan);
}

void DlgSelfClanInfo::UpdateUI() {
  ClanCardDialog::UpdateUI();
  // The role and the count come from the model and not from the bound copy. An owner among 5
  // members can transfer the clan, an owner who is alone can dissolve it, and anyone else can
  // quit.
  const bool isOwner = Game::clanSys->IsOwner();
  const int64_t members = Game::clanSys->selfClan.curMembers;
  btnQuit->node().SetActive(!isOwner);
  btnTransfer->node().SetActive(isOwner && members > 1);
  btnDrop->node().SetActive(isOwner && members == 1);
}

void DlgSelfClanInfo::OnBtnQuitGuild() { clan_screens::ConfirmAndLeave(node().Parent()); }

void DlgSelfClanInfo::OnBtnTransferGuild() { UI::ShowDialog(templateDlgTransferOwner, node().Parent()); }

void DlgSelfClanInfo::OnBtnDropGuild() {
  // The parent is captured and not the dialog, so the request does not depend on this dialog still
  // being open. The event follows DropClan's refetch.
  clan_screens::Confirm(L10N::T("TEXT_GUILD_QUIT_CONFIRM"), node().Parent(), [parent = engine::Ref(node().Parent())] {
    Game::clanSys->DropClan(
        BusyRequest(parent.Get(), [] { NotificationCenter::PostEvent(Config::Notify_ClanDropSuccess); }));
  });
}

void DlgClanShare::OnBegin() {
  Dialog::OnBegin();
  const ClanInfo& clan = Game::clanSys->selfClan;
  // Builds either text from a pair of keys. Only the private form is given the password, as its
  // third argument. Both strings are composed once, when the dialog begins, so later edits to the
  // clan do not reach them.
  const auto invitation = [&clan](const char* privateKey, const char* publicKey) {
    const std::string name = FilterWords(clan.teamName);
    return clan.isPrivate ? platform::Format(L10N::T(privateKey), name, clan.teamId, clan.password)
                          : platform::Format(L10N::T(publicKey), name, clan.teamId);
  };
  textShare->SetText(invitation("TEXT_INVITE_CONTENT_PRIVATE", "TEXT_INVITE_CONTENT_PUBLIC"));
  shareString = invitation("TEXT_GUILD_SHARE_PRIVATE", "TEXT_GUILD_SHARE_PUBLIC");
}

void DlgClanShare::OnBtnCopy() {
  // The copied text has its own wording and differs from the one shown in textShare.
  platform::device::SetClipboard(shareString);
  UI::ShowAlert(L10N::T("TEXT_INVITE_COPIED_TIPS"), node().Parent());
}
