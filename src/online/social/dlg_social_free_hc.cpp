/*
 * Fills the dialog of free Gems and pays its one-time rewards. Following a page and binding an
 * account both come down to a OneTimeReward passed to Offer, which shows the reward dialog and
 * pays when the player confirms. They differ in what comes first: a follow opens the link and
 * waits a few seconds, while binding waits until there is an account. The player's own flags
 * decide what is paid, and RefreshUI draws the labels from them.
 */
#include "online/social/dlg_social_free_hc.h"

#include <functional>

#include "data/global.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "online/api.h"
#include "online/social/social_reward.h"
#include "platform/number_text.h"

using platform::Format;
using Tarnwell::L10N;
using Tarnwell::UI;

/// Gems, and the player's flag that says that they have been paid.
struct DlgSocialFreeHC::OneTimeReward {
  // Reads the player's flag at each call, so a copy of the reward held by a waiting routine or an
  // open dialog still sees a payment made meanwhile.
  bool IsPaid() const { return std::invoke(isPaid, *Game::player); }

  bool (Player::*isPaid)() const;
  void (Player::*markPaid)();
  int gems;
  LogSource source;
  int sourceId;
};

namespace {

constexpr double kVisitSeconds = 3;

// Either a user name or an FBID is enough.
bool HaveAccount() { return !API::UserName().empty() || !API::FBID().empty(); }

void Describe(engine::Text& title, engine::Text& desc, std::string_view descKey, int gems) {
  const std::string amount = Util::FormatAmount(gems);
  title.SetText(Format(L10N::T("TEXT_IAP_NAME"), amount));
  desc.SetText(Format(L10N::T(descKey), amount));
}

std::string FollowLabel(bool paid) { return L10N::T(paid ? "TEXT_BUTTON_RECEIVED" : "TEXT_BUTTON_FOLLOW"); }

// Paid wins over the account: "received" once paid, otherwise "collect" with an account and "bind"
// without one.
std::string BindLabel(bool paid) {
  if (paid) return L10N::T("TEXT_BUTTON_RECEIVED");
  return L10N::T(HaveAccount() ? "TEXT_COLLECT" : "TEXT_BIND");
}

}  // namespace

void DlgSocialFollowReward::OnInit() {
  Dialog::OnInit();
  btnCollect->onClick.Add(*this, [this] { OnButtonConfirm(); });
}

void DlgSocialFollowReward::OnBegin() {
  Dialog::OnBegin();
  textDesc->SetText(Format(L10N::T("TEXT_DESC_AWARD"), Util::FormatMoney(Global::SOCIAL_FOLLOW_US_REWARD_HC)));
  textRewardAmount->SetText(Format("x{0}", Global::SOCIAL_FOLLOW_US_REWARD_HC));
}

void DlgSocialFreeHC::OnBegin() {
  Dialog::OnBegin();
  RefreshUI();
}

void DlgSocialFreeHC::RefreshUI() {
  const Player& player = *Game::player;
  Describe(*textInviteTitle, *textInviteDesc, "TEXT_DESC_INVITE", Global::SOCIAL_INVITE_FRIEND_REWARD_HC);
  Describe(*textFacebookTitle, *textFacebookDesc, "TEXT_DESC_FACEBOOK", Global::SOCIAL_FOLLOW_US_REWARD_HC);
  Describe(*textTwitterTitle, *textTwitterDesc, "TEXT_DESC_TWITTER", Global::SOCIAL_FOLLOW_US_REWARD_HC);
  Describe(*textAccountTitle, *textAccountDesc, "TEXT_DESC_SIGNUP", Global::FREE_HC_BIND_ACCOUNT);
  textBtnFBFollow->SetText(FollowLabel(player.HaveFollowFacebook()));
  textBtnTwitterFollow->SetText(FollowLabel(player.HaveFollowTwitter()));
  textBtnAccountBind->SetText(BindLabel(player.HaveGetAccountAward()));
  // Only this button is switched off once paid. The follow buttons keep working, because Follow
  // opens the page whether or not the reward has been paid.
  btnAccountBind->SetInteractable(!player.HaveGetAccountAward());
}

void DlgSocialFreeHC::OnBtnFacebookFollow() {
  Follow(Global::ABOUT_FACEBOOK_LINK, {&Player::HaveFollowFacebook, &Player::FollowFacebook,
                                       Global::SOCIAL_FOLLOW_US_REWARD_HC, LogSource::FOLLOW, 0});
}

void DlgSocialFreeHC::OnBtnTwitterFollow() {
  Follow(Global::ABOUT_TWITTER_LINK, {&Player::HaveFollowTwitter, &Player::FollowTwitter,
                                      Global::SOCIAL_FOLLOW_US_REWARD_HC, LogSource::FOLLOW, 1});
}

void DlgSocialFreeHC::Follow(const std::string& link, OneTimeReward reward) {
  Tarnwell::UI::OpenLink(link);
  // A second tap during the wait starts another routine, and so a second dialog. The flag is
  // therefore tested again at the moment of paying.
  if (!reward.IsPaid()) StartRoutine(OfferAfterVisit(reward));
}

engine::Routine DlgSocialFreeHC::OfferAfterVisit(OneTimeReward reward) {
  co_await engine::RealSeconds(kVisitSeconds);
  Offer(reward);
}

void DlgSocialFreeHC::OnBtnAccountBind() {
  if (Game::player->HaveGetAccountAward()) return btnAccountBind->SetInteractable(false);
  if (HaveAccount()) {
    return Offer({&Player::HaveGetAccountAward, &Player::CollectBindAccountAward, Global::FREE_HC_BIND_ACCOUNT,
                  LogSource::BINDACCOUNT, 1});
  }
  UI::ShowDialog(prefabDlgAccountSetting);
  // A second tap opens the settings again but starts no second wait, which would bring a second
  // offer once the account is there.
  if (!bindAccountCoroutine.IsRunning()) bindAccountCoroutine = StartRoutine(OfferOnceBound());
}

engine::Routine DlgSocialFreeHC::OfferOnceBound() {
  co_await engine::Until(HaveAccount);
  RefreshUI();
  // Goes back through the button's own path, which now finds the account and makes the offer, or
  // finds the reward already paid and only switches the button off.
  OnBtnAccountBind();
}

void DlgSocialFreeHC::Offer(OneTimeReward reward) {
  const auto dialog = UI::ShowDialog<DlgSocialFollowReward>(prefabDlgReward, node().Parent());
  // The reward is held by value and this dialog by a Ref, so the payment still goes through if
  // this dialog is gone. Only the refresh is skipped.
  dialog->actionConfirm = [self = engine::Ref(this), button = dialog->btnCollect, reward] {
    if (reward.IsPaid()) return;
    // Marked before the Gems are granted, so another confirmation finds the reward paid and stops
    // at the test above.
    std::invoke(reward.markPaid, *Game::player);
    GrantSocialReward(reward.gems, reward.source, reward.sourceId, button);
    if (self) self->RefreshUI();
  };
}
