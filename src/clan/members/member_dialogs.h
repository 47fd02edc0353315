#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "clan/clan_info.h"
#include "engine/prefab.h"
#include "framework/dialog.h"
#include "online/dlg_player_info.h"
#include "online/player_short_info.h"

class ClanMemberCell;

namespace engine {
class Button;
class Toggle;
}  // namespace engine

/// The card of a member of the own clan, with what the player may do to them.
class DlgClanMemberInfo final : public DlgPlayerInfo {
 public:
  void UpdateUI() override;
  void OnBtnChangeRole();
  void OnBtnKickOut();

  /// At most one of these rows of buttons shows.
  engine::Ref<engine::Node> goBtnDouble;
  engine::Ref<engine::Node> goBtnSingleChange;
  engine::Ref<engine::Node> goBtnSingleKick;
  engine::Prefab templateDlgChangeRole;

 private:
  void ChangeRole(EClanRole role);
};

/// The choice between elder and member.
class DlgClanChangeRole final : public Tarnwell::Dialog {
 public:
  void BindData(EClanRole role);
  void OnBtnOK();

  std::function<void(EClanRole)> OnActionChangedRole;
  engine::Ref<engine::Toggle> tglElder;
  engine::Ref<engine::Toggle> tglMember;
};

/// Hands the clan over to another member.
class DlgClanTransferOwner final : public Tarnwell::Dialog {
 public:
  void OnCellClicked(const PlayerShortInfo& player);
  void OnBtnOK();

  engine::Ref<engine::Button> btnOK;
  engine::Ref<engine::Node> transContent;
  engine::Prefab templateCell;

 protected:
  void OnBegin() override;

 private:
  std::optional<PlayerShortInfo> _selectPlayer;
  std::vector<engine::Ref<ClanMemberCell>> cells;
};

/// The members of another clan.
class DlgClanMemberList final : public Tarnwell::Dialog {
 public:
  /// Shows the clan's head at once, and fetches its members.
  void BindData(const ClanInfo& clan);

  ClanInfo clanInfo;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textLv;
  engine::Ref<engine::Node> goLoading;
  engine::Ref<engine::Node> transContent;
  engine::Prefab templateCell;
  engine::Prefab templateDlgPlayerInfo;

 private:
  void OnAnswer(bool success, const Json& clan);
};
