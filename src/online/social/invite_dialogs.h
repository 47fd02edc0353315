#pragma once

#include <functional>
#include <string>

#include "engine/drawing/sprite.h"
#include "engine/prefab.h"
#include "framework/dialog.h"
#include "online/social_system.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

/// Takes a friend's invite code. It stays open until its opener closes it.
class DlgSocialEnterInviteCode final : public Tarnwell::Dialog {
 public:
  void OnBtnOK();

  /// Gets the code in upper case.
  std::function<void(const std::string& code)> OnActionEnterCodeEnd;
  engine::Ref<engine::InputField> inputCode;

 protected:
  void OnBegin() override;

 private:
  engine::Routine FocusOnceOpen();
};

/// Claims the waiting invite rewards one after another, and closes after the last.
class DlgSocialGetReward final : public Tarnwell::Dialog {
 public:
  void BindData(const SocialPlayerInfo& pInfo);
  void OnBtnCollect();

  /// Called whenever the backend has answered a claim.
  std::function<void()> actionClaimed;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textRewardAmount;
  engine::Ref<engine::Button> btnCollect;
  SocialPlayerInfo sPlayerInfo;

 private:
  void RefreshUI();
  void OfferNextReward();
};

/// The player's invite code, what it has earned, and the ways to pass it on or to enter a friend's.
class DlgSocialInviteFriend final : public Tarnwell::Dialog {
 public:
  void OnSocialInviteDataChanged();
  void OnBtnCopyCode();
  void OnBtnInviteFriend();
  void OnBtnEnterCode();

  engine::Ref<engine::Text> textInviteCode;
  engine::Ref<engine::Text> textRewardAmount;
  engine::Ref<engine::Text> textHaveGetReward;
  engine::Ref<engine::Text> textAmountHaveInvited;
  engine::Ref<engine::Text> textEnterCodeDesc;
  engine::Ref<engine::Text> textHaveAcceptInvite;
  engine::Sprite m_shareImage;
  engine::Ref<engine::Button> btnCopyCode;
  engine::Ref<engine::Button> btnInviteFriend;
  engine::Ref<engine::Button> btnEnterCode;
  engine::Prefab prefabDlgEnterCode;
  engine::Prefab prefabDlgGetReward;

 protected:
  void OnBegin() override;

 private:
  void RefreshUI();
  void CheckReward();
  void AcceptCode(const std::string& code);
  engine::Routine OfferToShare();

  engine::Ref<DlgSocialEnterInviteCode> dlgEnterCode;
  engine::Ref<DlgSocialGetReward> dlgGetReward_;
};
