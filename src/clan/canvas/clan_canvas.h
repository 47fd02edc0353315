#pragma once

#include "engine/prefab.h"
#include "framework/behaviour.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

/// A member's view of their clan, with its three tabs.
class ClanJoined final : public Tarnwell::SceneBehaviour {
 public:
  void OnTglValueChanged() { UpdateTglStatus(); }
  /// Goes back to the members.
  void ResetTglState();

  void OnEnable() override;

  /// The toggles exclude each other.
  engine::Ref<engine::Toggle> tglMembers;
  engine::Ref<engine::Toggle> tglChat;
  engine::Ref<engine::Toggle> tglStation;
  engine::Ref<engine::Node> goMembers;
  engine::Ref<engine::Node> goChat;
  engine::Ref<engine::Node> goStation;
  /// Seconds between two looks at the reasons for the tabs' badges.
  float delay = 1;

 private:
  void UpdateTglStatus();
};

/// What a player without a clan sees: the ways to found one and to join one.
class ClanNotJoin final : public Tarnwell::SceneBehaviour {
 public:
  void OnBtnCreate();
  void OnBtnJoin();

  void OnEnable() override;

  engine::Ref<engine::Text> textTips;
  engine::Ref<engine::Text> textCost;
  engine::Ref<engine::Node> goDlgParent;
  engine::Prefab templateDlgCreateClan;
  engine::Prefab templateDlgJoinClan;
  engine::Prefab templateHCNotEnough;
};

/// The my-clan page: it shows one of its two views, by whether the player is in a clan.
class GroupMyClan final : public Tarnwell::SceneBehaviour {
 public:
  void OnEnable() override { UpdateUI(); }

  engine::Ref<engine::Node> goClanNotJoin;
  engine::Ref<engine::Node> goClanJoined;

 protected:
  void OnInit() override;

 private:
  void UpdateUI();
};

/// The frame around the clan screens, with the tabs for the own clan and for the ranking.
class ClanCanvas final : public Tarnwell::SceneBehaviour {
 public:
  /// Hides the canvas, so that it next opens on its first tabs.
  void OnBtnClose();
  void OnBtnInfo();
  void OnTglValueChanged() { UpdateTglStatus(); }

  void OnEnable() override { UpdateTglStatus(); }

  /// The toggles exclude each other.
  engine::Ref<engine::Toggle> tglMyClan;
  engine::Ref<engine::Toggle> tglClanLB;
  engine::Ref<engine::Node> goMyClan;
  engine::Ref<engine::Node> goClanLB;
  engine::Ref<ClanJoined> clanJoind;
  engine::Prefab templateTips;

 protected:
  void OnInit() override;

 private:
  void ResetTglState();
  void UpdateTglStatus();
};
