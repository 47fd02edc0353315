#pragma once

#include <string>

#include "clan/clan_info.h"
#include "engine/prefab.h"
#include "framework/dialog.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// A dialog that presents one clan.
class ClanCardDialog : public Tarnwell::Dialog {
 public:
  void BindData(const ClanInfo& ci);
  virtual void UpdateUI();

  ClanInfo clanInfo;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textLv;
  engine::Ref<engine::Text> textId;
  engine::Ref<engine::Text> textMembers;
  engine::Ref<engine::Text> textOwner;
  engine::Ref<engine::Text> textDesc;
};

/// Another clan, which a player without one may join.
class DlgClanInfo final : public ClanCardDialog {
 public:
  void UpdateUI() override;
  /// Takes the password dialog with it.
  void Close() override;

  void OnBtnJoinClan();
  void OnBtnMemberList();
  void JoinClanByPassword(const std::string& pwd);

  engine::Ref<engine::Button> btnJoin;
  engine::Prefab templateDlgMemberList;
  engine::Prefab templateDlgPassword;

 protected:
  void OnInit() override;

 private:
  engine::Ref<Tarnwell::Dialog> _dlgClanPassword;
};

/// The player's own clan, with their one way out of it: a member leaves, an owner hands over or, when alone, dissolves.
class DlgSelfClanInfo final : public ClanCardDialog {
 public:
  void UpdateUI() override;

  void OnBtnQuitGuild();
  void OnBtnTransferGuild();
  void OnBtnDropGuild();

  engine::Ref<engine::Button> btnQuit;
  engine::Ref<engine::Button> btnTransfer;
  engine::Ref<engine::Button> btnDrop;
  engine::Prefab templateDlgTransferOwner;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  void ShowOwnClan();
};

/// Shows and copies an invitation to the own clan.
class DlgClanShare final : public Tarnwell::Dialog {
 public:
  void OnBtnCopy();

  engine::Ref<engine::Text> textShare;
  std::string shareString;

 protected:
  void OnBegin() override;
};
