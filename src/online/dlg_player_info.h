#pragma once

#include "engine/drawing/sprite.h"
#include "framework/dialog.h"
#include "online/player_short_info.h"

namespace engine {
class Image;
}

/// A player's card: how far they have come, and their place in their clan.
class DlgPlayerInfo : public Tarnwell::Dialog {
 public:
  void BindData(const PlayerShortInfo& info);
  virtual void UpdateUI();

  PlayerShortInfo playerInfo;
  engine::Ref<engine::Image> imgCountry;
  engine::Ref<engine::Text> textPlayerName;
  engine::Ref<engine::Text> textMaxDistance;
  engine::Ref<engine::Text> textMaxPlanetId;
  engine::Ref<engine::Text> textAlienCount;
  engine::Ref<engine::Text> textTotalHumam;

  /// Holds what follows, and is hidden for a player in no clan.
  engine::Ref<engine::Node> goClan;
  engine::Ref<engine::Image> imgClanIcon;
  engine::Ref<engine::Image> imgRole;
  engine::Ref<engine::Text> textClanName;
  engine::Ref<engine::Text> textRole;
  engine::Ref<engine::Text> textCurTasks;
  engine::Ref<engine::Text> textTotalTasks;
  engine::Sprite sprRoleOwner;
  engine::Sprite sprRoleElder;
};
