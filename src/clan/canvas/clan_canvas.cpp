/*
 * Switches the pages of the clan canvas. ClanCanvas chooses between the player's clan and the
 * `goClanLB` page, GroupMyClan between the views for players with and without a clan, and
 * ClanJoined between members, chat and station. The toggles hold the choice, and the
 * UpdateTglStatus methods copy it to the pages.
 */
#include "clan/canvas/clan_canvas.h"

#include "clan/clan_screens.h"
#include "clan/clan_system.h"
#include "data/config.h"
#include "data/global.h"
#include "engine/drawing/text.h"
#include "engine/widgets/toggle.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "online/illegal_words_filter.h"
#include "platform/number_text.h"
#include "ui/prompts/ui_prompt_manager.h"
#include "ui/tips/dlg_space_obj_tips.h"

using Tarnwell::L10N;
using Tarnwell::UI;

void ClanJoined::OnEnable() {
  UpdateTglStatus();
  InvokeWhileShown(0, delay, [this] {
    Game::promptManager->SetPrompt(tglChat->node(), Game::clanSys->HaveNewChatMsg());
    Game::promptManager->SetPrompt(tglStation->node(), Game::clanSys->CanFreeChannel());
  });
}

void ClanJoined::ResetTglState() {
  tglMembers->SetIsOn(true);
  // Called outright, so that the pages match the toggles without relying on SetIsOn to report a
  // change.
  UpdateTglStatus();
}

void ClanJoined::UpdateTglStatus() {
  goMembers->SetActive(tglMembers->IsOn());
  goChat->SetActive(tglChat->IsOn());
  goStation->SetActive(tglStation->IsOn());
}

void ClanNotJoin::OnEnable() {
  const std::string name = FilterWords(Util::Unicode2String(Game::player->Name()));
  textTips->SetText(platform::Format(L10N::T("TEXT_BEFORE_JOIN1"), name));
  textCost->SetText(Util::FormatMoney(Global::GUILD_CREATE_COST));
}

void ClanNotJoin::OnBtnCreate() {
  // Tests the same constant that OnEnable shows as the price. This method takes no Gems itself.
  if (!clan_screens::CheckGems(Global::GUILD_CREATE_COST, templateHCNotEnough, goDlgParent.Get())) return;
  UI::ShowDialog(templateDlgCreateClan, goDlgParent.Get());
}

void ClanNotJoin::OnBtnJoin() { UI::ShowDialog(templateDlgJoinClan, goDlgParent.Get()); }

void GroupMyClan::OnInit() {
  for (const char* event :
       {Config::Notify_ClanCreateSuccess, Config::Notify_ClanJoinSuccess, Config::Notify_ClanLeaveSuccess,
        Config::Notify_ClanDropSuccess, Config::Notify_ClanInfoChanged}) {
    // The handler asks the clan system afresh instead of trusting the event, so repeated events do
    // no harm.
    ListenWhileShown(event, [this] { UpdateUI(); });
  }
}

void GroupMyClan::UpdateUI() {
  goClanNotJoin->SetActive(!Game::clanSys->HaveJoinedClan());
  goClanJoined->SetActive(Game::clanSys->HaveJoinedClan());
}

void ClanCanvas::OnInit() {
  ListenWhileShown(Config::Notify_ClanJoinSuccess, [this] { ResetTglState(); });
}

void ClanCanvas::OnBtnClose() {
  node().SetActive(false);
  // Resets after hiding, so that the next opening starts on the first tabs and the player does not
  // see them jump.
  ResetTglState();
  // ClanJoined has its own toggles, which the call above does not touch.
  clanJoind->ResetTglState();
}

void ClanCanvas::OnBtnInfo() {
  UI::ShowDialog<DlgSpaceObjTips>(templateTips, &node())->strTips = L10N::T("TEXT_GUILD_INTRODUCTION");
}

void ClanCanvas::ResetTglState() {
  tglMyClan->SetIsOn(true);
  UpdateTglStatus();
}

void ClanCanvas::UpdateTglStatus() {
  goMyClan->SetActive(tglMyClan->IsOn());
  goClanLB->SetActive(tglClanLB->IsOn());
}
