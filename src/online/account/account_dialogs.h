#pragma once

#include "engine/prefab.h"
#include "framework/dialog.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

/// Shows the player's account, or offers to bind one, and leads to the login of another.
class DlgAccountSetting final : public Tarnwell::Dialog {
 public:
  void RefreshUI();
  void OnBtnChangeAccount();
  /// Does nothing: there is no social network to ask for a token.
  void OnBtnBindFacebook() {}

  /// Shown to a player without an account.
  engine::Ref<engine::Node> goGroupButton;
  /// Shown to a player with one.
  engine::Ref<engine::Node> goGroupLabelInfo;
  engine::Ref<engine::Text> textAccount;
  engine::Ref<engine::Text> textDisplayName;
  /// What an account is for, to a player without one and to one with one. Each says where the account lives.
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textBound;
  engine::Prefab prefabChangeAccount;

 protected:
  void OnBegin() override;

 private:
  engine::Routine RefreshOnceBound();
};

/// Gives the present player an e-mail address and a password. It closes when the server has accepted them.
class DlgBindAccount final : public Tarnwell::Dialog {
 public:
  void OnBtnBind();

  engine::Ref<engine::InputField> inputAccount;
  engine::Ref<engine::InputField> inputPassword;
  engine::Ref<engine::InputField> inputConfirmPassword;
  engine::Ref<engine::Button> btnBind;

 protected:
  void OnBegin() override;
};

/// Logs in to another account. It stays open, since a login that succeeds reloads the scene.
class DlgChangeAccount final : public Tarnwell::Dialog {
 public:
  void OnBtnLogin();

  engine::Ref<engine::InputField> inputAccount;
  engine::Ref<engine::InputField> inputPassword;
  engine::Ref<engine::Button> btnLogin;

 protected:
  void OnBegin() override;
};

/// Offers the login through a social network. No screen opens it while the game has none.
class DlgSelectLoginWay final : public Tarnwell::Dialog {
 public:
  /// Does nothing: there is no social network to ask for a token.
  void OnBtnLoginWithFacebook() {}
};

/// Holds play while a switch to another account has signed in and waits for that account's game. It closes once the
/// game is in place, or once the switch is over some other way; the game comes as soon as the server answers, and the
/// button asks again at once.
class DlgFinishSwitch final : public Tarnwell::Dialog {
 public:
  DlgFinishSwitch();
  void OnBtnRetry();

 protected:
  void Update() override;
};
