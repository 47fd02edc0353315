/*
 * Declares a tab that redraws from the shared clan data when it is enabled or told of a change,
 * and whose simplest button handlers just open a dialog prefab. Apart from the scene objects and
 * prefabs it refers to, its only state is the list of member rows.
 */
#pragma once

#include <vector>

#include "engine/prefab.h"
#include "framework/behaviour.h"

// Forward declarations are enough here, since the types appear only in references and as arguments
// of Ref.
class ClanInfo;
class ClanMemberCell;
class PlayerShortInfo;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// The members tab: the own clan's head, its members, and what the player's role lets them do.
class ClanMembers final : public Tarnwell::SceneBehaviour {
 public:
  void OnCellClicked(const PlayerShortInfo& member);
  void OnBtnEidt() { Open(templateDlgEditClan); }
  void OnBtnClanInfo() { Open(templateDlgSelfClanInfo); }
  void OnBtnInvite() { Open(templateDlgClanShare); }
  void OnBtnTransfer() { Open(templateDlgTransferOwner); }
  void OnBtnExpand();
  void OnBtnExit();

  // Events are heard only while the tab is shown, so each showing redraws to catch up with what it
  // missed.
  void OnEnable() override { OnNotifyUpdateUI(); }

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textLv;
  engine::Ref<engine::Text> textMembers;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textID;
  engine::Ref<engine::Button> btnEdit;
  engine::Ref<engine::Button> btnExpand;
  engine::Ref<engine::Button> btnTransfer;
  engine::Ref<engine::Button> btnExit;
  engine::Ref<engine::Node> transContent;
  engine::Prefab templateCell;
  engine::Ref<engine::Node> goDlgParent;
  engine::Prefab templateDlgClanMemberInfo;
  engine::Prefab templateDlgEditClan;
  engine::Prefab templateDlgTransferOwner;
  engine::Prefab templateDlgClanShare;
  engine::Prefab templateDlgSelfClanInfo;
  engine::Prefab templateDlgExtendMaxMembers;

 protected:
  void OnInit() override;

 private:
  void Open(const engine::Prefab& dialog);
  void OnNotifyUpdateUI();
  void ShowHead(const ClanInfo& clan);
  void ShowMembers(const ClanInfo& clan);

  // One row per member, in the order of the clan's members; ShowMembers keeps the two in step.
  std::vector<engine::Ref<ClanMemberCell>> cells;
};
