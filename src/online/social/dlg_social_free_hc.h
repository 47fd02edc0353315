/*
 * Declares the dialog that lists the ways to free Gems and the smaller one that presents a single
 * reward. The first opens the second from its reward prefab and attaches the payment to its
 * confirmation, so the second only shows the amount and passes on the tap.
 */
#pragma once

#include <string>

#include "engine/prefab.h"
#include "framework/dialog.h"

namespace engine {
// Named here only inside a Ref. Code that uses the button's members has to include its header.
class Button;
}

/// Presents a one-time reward. Its collect button is its confirm button.
class DlgSocialFollowReward final : public Tarnwell::Dialog {
 public:
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textRewardAmount;
  // Also passed to the payment as the button that the reward was collected from.
  engine::Ref<engine::Button> btnCollect;

 protected:
  void OnInit() override;
  void OnBegin() override;
};

/// The ways to free Gems: inviting friends and, once each, following the game's two pages and binding an account.
class DlgSocialFreeHC final : public Tarnwell::Dialog {
 public:
  void OnBtnFacebookFollow();
  void OnBtnTwitterFollow();
  void OnBtnAccountBind();

  engine::Ref<engine::Text> textInviteTitle;
  engine::Ref<engine::Text> textInviteDesc;
  engine::Ref<engine::Text> textFacebookTitle;
  engine::Ref<engine::Text> textFacebookDesc;
  engine::Ref<engine::Button> btnFacebookFollow;
  engine::Ref<engine::Text> textBtnFBFollow;
  engine::Ref<engine::Text> textTwitterTitle;
  engine::Ref<engine::Text> textTwitterDesc;
  engine::Ref<engine::Button> btnTwitterFollow;
  engine::Ref<engine::Text> textBtnTwitterFollow;
  engine::Ref<engine::Text> textAccountTitle;
  engine::Ref<engine::Text> textAccountDesc;
  engine::Ref<engine::Button> btnAccountBind;
  engine::Ref<engine::Text> textBtnAccountBind;
  // Has to carry a DlgSocialFollowReward, since it is opened as one.
  engine::Prefab prefabDlgReward;
  engine::Prefab prefabDlgAccountSetting;

 protected:
  void OnBegin() override;

 private:
  // Defined in the source file, which keeps the player and the log sources out of this header.
  struct OneTimeReward;

  void RefreshUI();
  void Follow(const std::string& link, OneTimeReward reward);
  engine::Routine OfferAfterVisit(OneTimeReward reward);
  engine::Routine OfferOnceBound();
  void Offer(OneTimeReward reward);

  // The wait for an account, kept so that a second one is not started while it runs.
  engine::Task bindAccountCoroutine;
};
