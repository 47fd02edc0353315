#pragma once

#include "framework/behaviour.h"

/// The main screen's buttons that come and go: each is shown only while it has something to offer.
class UIActivity final : public Tarnwell::SceneBehaviour {
 public:
  void UpdateChildrenActive();
  void Update() override { UpdateChildrenActive(); }

  engine::Ref<engine::Node> goPowerupPack;
  engine::Ref<engine::Node> goBeginnerPack;
  engine::Ref<engine::Node> goVIPPack;
  engine::Ref<engine::Node> goDailyReward;
  engine::Ref<engine::Node> goTask;
  engine::Ref<engine::Node> goEmail;
  engine::Ref<engine::Node> goNoOfflineIncome;
  engine::Ref<engine::Node> goInviteFriend;
  /// It shows and hides itself.
  engine::Ref<engine::Node> goHotApp;

 protected:
  void OnBegin() override { UpdateChildrenActive(); }
};
