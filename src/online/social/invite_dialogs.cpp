/*
 * Runs the invite dialogs: the main one with the player's code, one to enter a friend's code and
 * one to collect rewards. The main dialog redraws and looks for a waiting reward when it opens,
 * when a fetch brings news and when a code is accepted. The reward dialog then works through the
 * waiting rewards by itself and reports each answer back, so that the totals are redrawn. Server
 * answers hold their dialogs by Ref, as the player may have closed them meanwhile.
 */
#include "online/social/invite_dialogs.h"

#include <filesystem>

#include "data/config.h"
#include "data/global.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "framework/game.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "online/busy_request.h"
#include "online/illegal_words_filter.h"
#include "online/social/social_reward.h"
#include "online/upload_queue.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "services/analytics/vx_analytics.h"
#include "services/share/share_manager.h"

using platform::Format;
using Tarnwell::L10N;
using Tarnwell::UI;

namespace {

std::string RewardLine() { return Format("x{0}", Global::SOCIAL_INVITE_FRIEND_REWARD_HC); }

void CopyInvitation() {
  platform::device::SetClipboard(Format(L10N::T("TEXT_INVITRE_SHARE"), Game::socialSys->inviteCode));
}

}  // namespace

void DlgSocialEnterInviteCode::OnBegin() {
  Dialog::OnBegin();
  inputCode->characterLimit = Global::SOCIAL_INVITE_CODE_LENGTH;
  inputCode->onEndEdit.Add(*this, [this](const std::string& code) { inputCode->SetValue(platform::ToUpper(code)); });
  inputCode->onSubmit.Add(*this, [this](const std::string&) { OnBtnOK(); });
  StartRoutine(FocusOnceOpen());
}

engine::Routine DlgSocialEnterInviteCode::FocusOnceOpen() {
  // The field is focused only once the opening animation is over and that frame has ended. The
  // player may have begun to close the dialog by then, hence the test before focusing.
  co_await engine::Until([this] { return animatorContent->openAnimationFinished; });
  co_await engine::EndOfFrame();
  if (!IsClosing()) inputCode->Focus();
}

void DlgSocialEnterInviteCode::OnBtnOK() {
  // Counts characters, not bytes, against the limit set in OnBegin. With a limit of 6, a code of 5
  // characters brings the alert and is not sent.
  if (platform::CharacterCount(inputCode->Value()) < inputCode->characterLimit) {
    return AlertError("TEXT_INPUT_CODE_WRONG", node().Parent());
  }
  // Put in capitals again, so that the code sent does not depend on the edit having ended first.
  OnActionEnterCodeEnd(platform::ToUpper(inputCode->Value()));
}

void DlgSocialGetReward::BindData(const SocialPlayerInfo& pInfo) {
  sPlayerInfo = pInfo;
  RefreshUI();
}

void DlgSocialGetReward::RefreshUI() {
  // Two players may have invited each other, so the id alone does not say which reward this is.
  const bool invitedMe = sPlayerInfo.isInviter && Game::socialSys->IsInviterWhoInviteMe(sPlayerInfo);
  // The B text is for the player who invited this one, the A text for a friend whom this player
  // invited. The name is another player's own, so it goes through the word filter.
  textDesc->SetText(Format(L10N::T(invitedMe ? "TEXT_DESC_AWARD_INVITE_B" : "TEXT_DESC_AWARD_INVITE_A"),
                           FilterWords(sPlayerInfo.displayName),
                           Util::FormatMoney(Global::SOCIAL_INVITE_FRIEND_REWARD_HC)));
  textRewardAmount->SetText(RewardLine());
}

void DlgSocialGetReward::OnBtnCollect() {
  // The button and the claim callback are copied in, so a reward that the server has granted is
  // still paid out when this dialog is gone.
  const auto onAnswer = [self = engine::Ref(this), button = btnCollect, claimed = actionClaimed](bool success) {
    // The server has marked the reward as claimed, and pays it no more: the save that holds it and the write that takes
    // it to the copy are asked for together.
    if (success) {
      // Lives to the end of this block, so it covers the whole grant and ends before the callbacks
      // below run.
      const platform::preferences::Transaction together;
      upload_queue::Granted(
          [&] { GrantSocialReward(Global::SOCIAL_INVITE_FRIEND_REWARD_HC, LogSource::INVITE, kNoSourceId, button); });
    }
    // This and the next step also run after a failure: the totals are redrawn, and the dialog
    // moves to whichever reward is next or closes.
    if (claimed) claimed();
    if (self) self->OfferNextReward();
  };
  Game::socialSys->GetInviteReward(sPlayerInfo, BusyUntil(onAnswer));
}

void DlgSocialGetReward::OfferNextReward() {
  const auto next = Game::socialSys->NextCanGetRewardInfo();
  if (!next) return Close();
  // The same dialog is filled again and reopened for each further reward, until none is left and
  // it closes.
  BindData(*next);
  Open();
}

void DlgSocialInviteFriend::OnBegin() {
  Dialog::OnBegin();
  OnSocialInviteDataChanged();
  ListenWhileAlive(Config::Notify_HavePlayerAcceptInvite, [this] {
    // Fetched in the background, without a busy screen. A failed fetch leaves the dialog as it
    // was.
    Game::socialSys->GetInviteInfo([self = engine::Ref(this)](bool success) {
      if (success && self) self->OnSocialInviteDataChanged();
    });
  });
}

void DlgSocialInviteFriend::OnSocialInviteDataChanged() {
  RefreshUI();
  CheckReward();
}

void DlgSocialInviteFriend::RefreshUI() {
  const SocialSystem& social = *Game::socialSys;
  const bool haveInviter = social.HaveInviter();
  // The player's own inviter counts as one reward beside the friends: with an inviter and 3
  // friends that is 4, or 200 Gems at 50 each.
  const int rewards = (haveInviter ? 1 : 0) + social.AmountHaveInvited();
  textInviteCode->SetText(Format(L10N::T("TEXT_INVITE_CODE"), social.inviteCode));
  textRewardAmount->SetText(RewardLine());
  textAmountHaveInvited->SetText(Format(L10N::T("TEXT_DESC_FRIEND"), social.AmountHaveInvited()));
  textHaveGetReward->SetText(
      Format(L10N::T("TEXT_DESC_DARK_MATTER"), rewards * Global::SOCIAL_INVITE_FRIEND_REWARD_HC));
  textEnterCodeDesc->SetText(L10N::T("TEXT_DESC_CODE"));
  textHaveAcceptInvite->SetText(
      Format(L10N::T("TEXT_HAVE_ACCEPT_INVITE"), FilterWords(social.whoInviteMe.displayName)));

  // Entering a code and the line naming the inviter exclude each other: once there is an inviter,
  // the code button and its text are hidden.
  btnEnterCode->node().SetActive(!haveInviter);
  textEnterCodeDesc->node().SetActive(!haveInviter);
  textHaveAcceptInvite->node().SetActive(haveInviter);
}

void DlgSocialInviteFriend::CheckReward() {
  const auto next = Game::socialSys->NextCanGetRewardInfo();
  // A reward dialog still open finds the next reward itself, so a second one would offer the same
  // reward twice. One that is closing no longer counts.
  const bool alreadyOffering = dlgGetReward_ && !dlgGetReward_->IsClosing();
  if (!next || alreadyOffering || IsClosing()) return;
  dlgGetReward_ = UI::ShowDialog<DlgSocialGetReward>(prefabDlgGetReward, node().Parent());
  dlgGetReward_->BindData(*next);
  dlgGetReward_->actionClaimed = [self = engine::Ref(this)] {
    if (self) self->RefreshUI();
  };
}

void DlgSocialInviteFriend::OnBtnCopyCode() {
  CopyInvitation();
  UI::ShowAlert(L10N::T("TEXT_INVITE_COPY_INFO"));
}

void DlgSocialInviteFriend::OnBtnInviteFriend() {
  CopyInvitation();
  StartRoutine(OfferToShare());
}

engine::Routine DlgSocialInviteFriend::OfferToShare() {
  co_await engine::EndOfFrame();
  // Written anew at each invitation, over the previous picture.
  std::filesystem::path picture = platform::DataFolder() / "ShareImage.png";
  // The link is worth sharing even without its picture.
  if (!platform::WriteFile(picture, m_shareImage.EncodePng())) picture.clear();

  const std::string link = Format("{0}?code={1}", Global::SOCIAL_INVITE_WEB_LINK, Game::socialSys->inviteCode);
  // Link and picture are copied into the callback, so sharing does not depend on this dialog still
  // being open. If the picture could not be written, its path is passed on empty.
  UI::ShowAlert(L10N::T("TEXT_INVITE_COPY_INFO"))->actionConfirm = [link, picture] {
    Tarnwell::Game::shareManager->Share(link, picture.string(), link);
  };
  // Logged once the alert is up, whether or not the player goes on to share.
  VXAnalytics::EventInviteButtonTapped();
}

void DlgSocialInviteFriend::OnBtnEnterCode() {
  dlgEnterCode = UI::ShowDialog<DlgSocialEnterInviteCode>(prefabDlgEnterCode, node().Parent());
  dlgEnterCode->OnActionEnterCodeEnd = [self = engine::Ref(this)](const std::string& code) {
    if (self) self->AcceptCode(code);
  };
}

void DlgSocialInviteFriend::AcceptCode(const std::string& code) {
  const auto onAnswer = [self = engine::Ref(this)](const std::string& error) {
    if (!self) return;
    // The code dialog stays open after a refusal, so the player can correct the code. It closes
    // only when the server accepts.
    if (!error.empty()) return AlertError(error, self->node().Parent());
    if (self->dlgEnterCode) self->dlgEnterCode->Close();
    // Accepting a code gives the player an inviter, so the dialog is redrawn and a reward that has
    // come with it is offered at once.
    self->OnSocialInviteDataChanged();
  };
  Game::socialSys->AcceptInviteByCode(code, BusyUntil(onAnswer, node().Parent()));
}
